#pragma once
// The export-invoice component: the server check, the last number and the last request
// identifier, and the CAE request of one export voucher built by CrearFactura, AgregarItem and
// AgregarCmpAsoc. The service's error answer comes in ErrCode and ErrMsg ("0" and empty when
// none), which are no fault: faults alone go to Excepcion (see ServicioSoap).

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"
#include "platform/ws/SoapHttp.h"
#include "platform/ws/WSFEv1.h"

#include <QString>

#include <cstdint>

namespace ws {

inline constexpr char kWsfexNs[] = "http://ar.gov.afip.dif.fexv1/";

class WSFEXv1 : public ServicioSoap {
 public:
  WSFEXv1() : ServicioSoap(QString::fromLatin1(kWsfexNs)) {
    NombreServicio = QStringLiteral("el servicio de facturación de exportación de la AFIP (WSFEXv1)");
  }

  // The server check: the three statuses; false after a fault.
  bool Dummy() { return dummy(QStringLiteral("FEXDummy")); }

  // FEXGetLast_CMP: the last number, or null when the service gives none.
  rt::Value GetLastCMP(int16_t tipoCbte, const QString& puntoVenta);
  // FEXGetLast_ID: the last request identifier, or null.
  rt::Value GetLastID();

  void CrearFactura(int16_t tipoCbte, const QString& puntoVenta, int32_t cbteNro, const QString& fechaCbte,
                    const QString& impTotal, rt::Money tipoExpo, const QString& permisoExistente,
                    rt::Money dstCmp, const QString& cliente, const QString& cuitPaisCliente,
                    const QString& domicilioCliente, const QString& idImpositivo, const QString& monedaId,
                    const QString& monedaCtz, const QString& obsComerciales, const QString& obs,
                    const QString& formaPago, const QString& incoterms, int16_t idiomaCbte,
                    const QString& incotermsDs, const QString& fechaPago);
  // Quantity, price and amount may come in the workstation's number format.
  void AgregarItem(const QString& codigo, const QString& ds, const QString& qty, const QString& umed,
                   const QString& precio, const QString& total, const QString& bonificacion);
  void AgregarCmpAsoc(int16_t tipo, const QString& puntoVenta, const QString& numero, const QString& cuit);
  // FEXAuthorize with the request identifier: the CAE; an empty text when the service granted
  // none; null after a fault.
  rt::Value Authorize(const QString& id);
  // FEXGetCMP: a voucher as the service keeps it (FEXResultGet). `existe` false when the service
  // answers none: its error (ErrCode, ErrMsg) or a fault (Excepcion).
  WSFEv1::Consulta GetCMP(int16_t tipoCbte, const QString& puntoVenta, int32_t numero);
  // Whether the last error is the token check's (ErrCode 1000 "ValidacionDeToken: ..."): the
  // ticket is no longer taken.
  bool ErrorDeTicket() const;

  QString ErrCode;
  QString ErrMsg;
  QString Resultado;
  QString Obs;
  QString vencimiento;

 private:
  struct Item {
    QString codigo, ds, qty, umed, precio, total, bonificacion;
  };
  struct Asociado {
    int16_t tipo;
    QString puntoVenta, numero, cuit;
  };
  struct Factura {
    int16_t tipoCbte = 0, idioma = 0;
    int32_t nro = 0;
    QString puntoVenta, fecha, total, permiso, cliente, cuitPais, domicilio, idImpositivo, moneda, ctz,
        obsComerciales, obs, formaPago, incoterms, incotermsDs, fechaPago;
    rt::Money tipoExpo, dst;
    QList<Item> items;
    QList<Asociado> asociados;
  };
  void leeError(const XmlNodo& result);
  QByteArray sobreAutorizacion(const QString& id) const;

  Factura f_;
};

}  // namespace ws
