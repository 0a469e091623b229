#pragma once
// The result of an authorisation road. A new record reads as "not authorised, no message":
// what a caller sees when no road ran.

#include <QString>
#include <QStringList>

namespace einvoice {

class ResCpteEleC {
 public:
  bool success = false;   // a CAE was granted
  QString Mensaje;        // the operator's reason of a failure; "ERROR EN LA NUMERACION..." renumbers
  QString DetalleError;   // the whole progress log of a failed road; empty on success
  QString Cae;            // as the service returns it (14 digits)
  QString vtoCae;         // its due date "YYYYMMDD"
  QString UltimoNumero;   // the last number the service reports as authorised
  QString Observaciones;  // the service's observations on a granted voucher ("code: text; ..."), kept with it
  QStringList Avisos;     // what the operator is told once the voucher is saved (observations, the clock)
};

}  // namespace einvoice
