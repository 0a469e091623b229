#pragma once
// The taxpayer register's person query (scope 5, service "ws_sr_padron_a5"): getPersona with the
// login's ticket, the represented CUIT and the person's CUIT, over SOAP 1.1 and TLS. Its answer
// (personaReturn) fills the result properties:
//   Denominacion  datosGenerales/razonSocial, else apellido + " " + nombre (a person);
//   Direccion, Localidad, cod_postal  datosGenerales/domicilioFiscal/direccion, localidad, codPostal;
//   Provincia     domicilioFiscal/descripcionProvincia (a name), else its idProvincia (a number);
//   imp_iva       "S" when datosRegimenGeneral lists tax 30 (IVA), "EX" for tax 32 (IVA exento),
//                 else "N";
//   MONOTRIBUTO   "S" when the answer carries datosMonotributo, else "N".
// A person the register refuses to certify (errorConstancia) still fills what it gives. Faults
// never raise: each member clears Excepcion when it starts and leaves there why it failed; the
// ticket's token and sign never reach it.

#include "platform/ws/SoapHttp.h"

#include <QString>

namespace ws {

inline constexpr char kPadronA5Ns[] = "http://a5.soap.ws.server.puc.sr/";

class WSSrPadronA5 {
 public:
  // The ticket as the login gave it (its XML): its token and sign are kept for the queries.
  void SetTicketAcceso(const QString& ticket);
  // The register's address from its description's; `cacert` is the certification authority the
  // connection trusts beside the system's store. The other arguments mean nothing here.
  bool Conectar(const QString& cache, const QString& wsdl, const QString& proxy = QString(),
                const QString& wrapper = QString(), const QString& cacert = QString());
  // The person of that CUIT (digits only); false after a fault or a refusal.
  bool Consultar(const QString& idPersona);

  QString Cuit;  // the represented taxpayer (digits)
  QString CACert;
  QString token, sign;

  QString Denominacion, Direccion, Localidad, Provincia, cod_postal, imp_iva, MONOTRIBUTO;
  QString Excepcion, Traceback, XMLResponse;
  int connectTimeoutMs = kConnectTimeoutMs;
  int transferTimeoutMs = kTransferTimeoutMs;

 private:
  void limpiaResultado();
  void falla(const QString& excepcion, const QString& traceback = QString());

  QString url_;
};

}  // namespace ws
