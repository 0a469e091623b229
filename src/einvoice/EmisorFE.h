#pragma once
// Who issues a business unit's electronic vouchers. A unit that invoices with its own data
// (`usaefc` 1 or true) gives its own CUIT (when it has one), certificate and key; otherwise, and
// when its CUIT is empty, the CUIT is the setting "WSFE_CUIT", else "CUIT". The login, the CAE
// bar code and the printed QR code all take the issuer from here, so they name the same one.

#include <QString>

namespace einvoice {

struct EmisorFE {
  bool datosPropios = false;  // the unit's row says it invoices with its own data
  QString cuitLeido;          // as read: the unit's without dashes, else the setting as stored
  QString cuitDigitos;        // cuitLeido without "-", blanks and "/" (points stay)
  QString rutaCrt;            // the unit's certificate and key, trimmed (datosPropios only)
  QString rutaKey;
};

// `unidad`: the business-unit code (V_TA_UNIDADNEGOCIO.Codigo, compared without its leading
// blanks); empty reads no unit.
EmisorFE LeeEmisorFE(const QString& unidad);
// The issuer's CUIT digits.
QString CuitEmisorFE(const QString& unidad);

}  // namespace einvoice
