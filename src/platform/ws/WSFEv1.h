#pragma once
// The electronic-invoice component: the server check, the last authorised number and the CAE
// request of one voucher, which CrearFactura and the Agregar* members build up beforehand.
// Faults are reported as ServicioSoap says; the service's own errors come in ERRORES, its
// verdict in Resultado, observations in Obs.

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"
#include "platform/ws/SoapHttp.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace ws {

inline constexpr char kWsfeNs[] = "http://ar.gov.afip.dif.FEV1/";

// An amount text as the services take it: blanks trimmed and a decimal comma turned into a point
// when the text has no point (a text in the workstation's format with a decimal comma).
QString numeroServicio(const QString& texto);
// Money with two decimals and a point ("-12.50").
QString importeServicio(rt::Money m);

class WSFEv1 : public ServicioSoap {
 public:
  WSFEv1() : ServicioSoap(QString::fromLatin1(kWsfeNs)) {
    NombreServicio = QStringLiteral("el servicio de facturación electrónica de la AFIP (WSFEv1)");
  }

  // The server check: the three statuses; false after a fault.
  bool Dummy() { return dummy(QStringLiteral("FEDummy")); }

  // FECompUltimoAutorizado: the last number, or null when the service gives none.
  rt::Value CompUltimoAutorizado(int16_t tipoCbte, const QString& puntoVenta);

  // A new voucher; the amounts are texts with a point as decimal separator. Empty dates are
  // left out of the request.
  void CrearFactura(int16_t concepto, int16_t tipoDoc, const QString& nroDoc, int16_t tipoCbte,
                    const QString& puntoVenta, int32_t cbteDesde, int32_t cbteHasta, const QString& impTotal,
                    const QString& impTotConc, const QString& impNeto, const QString& impIva,
                    const QString& impTrib, const QString& impOpEx, const QString& fechaCbte,
                    const QString& fechaVencPago, const QString& fechaServDesde, const QString& fechaServHasta,
                    const QString& moneda, const QString& cotizacion, int16_t ultimo);
  void AgregarCmpAsoc(int16_t tipo, const QString& puntoVenta, const QString& numero, const QString& cuit,
                      const QString& fecha = QString());
  void AgregarOpcional(int id, const QString& valor);
  void AgregarIva(int id, rt::Money baseImp, rt::Money importe);
  void AgregarTributo(int id, const QString& desc, rt::Money baseImp, double alic, rt::Money importe);
  // The buyer's data the service has asked for since 2025, beside CrearFactura's twenty
  // arguments: the buyer's VAT condition (the service's code; 0 leaves it out) and, for a
  // currency other than "PES", whether the voucher is paid in that same currency ("S" or "N";
  // empty leaves it out). Kept until the next call; CrearFactura does not clear them.
  void DatosReceptor(int condicionIVAReceptorId, const QString& canMisMonExt);
  // FECAESolicitar of the voucher built: the CAE, or an empty text when none was granted.
  QString CAESolicitar();

  // FECompConsultar: a voucher as the service keeps it. `existe` false when the service has none
  // of that number (its error 602) and after a fault (Excepcion) or other errors (ERRORES).
  struct Consulta {
    bool existe = false;
    QString resultado, cae, vencimiento, total, docTipo, docNro, fecha;
  };
  Consulta CompConsultar(int16_t tipoCbte, const QString& puntoVenta, int32_t numero);
  // Whether ERRORES holds one of the token errors (600 and 601: the ticket is no longer taken).
  bool ErrorDeTicket() const;

  // FEParamGetCondicionIvaReceptor: the buyer's VAT conditions the service takes for a voucher
  // class ("A", "B", "C", "M"; empty: every class). Empty after a fault or errors (in ERRORES).
  struct CondicionIva {
    int id = 0;
    QString desc;
    QString clases;  // as the service gives them ("A/M/C")
  };
  QList<CondicionIva> FEParamGetCondicionIvaReceptor(const QString& claseCmp);

  // Read once by the road; this component keeps no log of its own.
  QString DebugLog;
  // Kept for the callers: the service itself answers a repeated request with the stored result.
  bool Reprocesar = false;
  // The buyer's VAT condition, sent when not 0, and the same-currency flag, sent when not empty.
  int CondicionIVAReceptorId = 0;
  QString CanMisMonExt;
  // The service's errors of the last call ("code: text"), header and voucher; the voucher's
  // observations of the last CAE request, the same way.
  QStringList ERRORES;
  QStringList OBSERVACIONES;
  QString Resultado;
  QString vencimiento;
  QString Obs;

 private:
  struct Asociado {
    int16_t tipo;
    QString puntoVenta, numero, cuit, fecha;
  };
  struct Iva {
    int id;
    rt::Money base, importe;
  };
  struct Tributo {
    int id;
    QString desc;
    rt::Money base;
    double alic;
    rt::Money importe;
  };
  struct Factura {
    int16_t concepto = 0, tipoDoc = 0, tipoCbte = 0;
    QString nroDoc, puntoVenta;
    int32_t desde = 0, hasta = 0;
    QString total, totConc, neto, iva, trib, opEx, fecha, vencPago, servDesde, servHasta, moneda, cotizacion;
    QList<Asociado> asociados;
    QList<std::pair<int, QString>> opcionales;
    QList<Iva> ivas;
    QList<Tributo> tributos;
  };
  void leeErrores(const XmlNodo& result);
  QByteArray sobreCAE() const;

  Factura f_;
};

}  // namespace ws
