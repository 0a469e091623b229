#pragma once
// The taxpayer register's lookup by CUIT (the person query of scope 5): the login for
// "ws_sr_padron_a5" with the company's certificate and key of the program folder, the query on
// behalf of the company (CuitSistemas), and the answer as the occasional-customer dialog takes
// it: name, address, locality, postal code, province and the system's VAT condition.
//
// The access ticket is kept in its own file ("<company CUIT>_PADRON_A5.xml" in the program
// folder, owner-only) and reused while it lives, because the authority refuses a second login
// while one ticket is valid; a ticket the register refuses is dropped so the next lookup logs in
// afresh. The connection trusts the authority's certificate named by
// rutaCertificadoAutCertificanteFE (afip_ca_info.crt by default). Hosts are settings
// (HostLoginPadronAFIP, HostPadronAFIP) with the production hosts by default.

#include "platform/ws/WSAA.h"
#include "platform/ws/WSSrPadronA5.h"

#include <QString>

#include <functional>
#include <memory>

namespace customers {

// The two components, one reference each: a new one on every call (null when it cannot be
// made, and then the reference keeps what it held). Tests stand in for the factories.
std::shared_ptr<ws::WSAA> ObtieneWSAA();
std::shared_ptr<ws::WSSrPadronA5> ObtienePadronA5();
struct FabricasPadron {
  std::function<std::shared_ptr<ws::WSAA>()> wsaa;
  std::function<std::shared_ptr<ws::WSSrPadronA5>()> padron;
};
void fijaFabricasPadron(FabricasPadron f);

// The register's imp_iva and MONOTRIBUTO as the system's VAT condition code.
QString CondicionIvaPadron(const QString& impIva, const QString& monotributo);

// A province the register gives (a name or the authority's number) as a TA_ESTADOS code, or
// empty.
QString CodProvincia(const QString& prov);

// The file that keeps the register's ticket for the company's CUIT (digits).
QString RutaTicketPadron(const QString& cuitDigitos);

// The lookup. Name, address, locality, postal code and province are emptied first; Iva is only
// written. Fallo and TextoFallo say why nothing came (a missing file has already shown its box).
void consultaPadronContribuyentesAFIP(const QString& Cuit, QString& Nombre, QString& Direccion, QString& Localidad,
                                      QString& CodPostal, QString& Provincia, QString& Iva, bool& Fallo,
                                      QString& TextoFallo);

}  // namespace customers
