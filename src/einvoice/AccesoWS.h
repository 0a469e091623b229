#pragma once
// The login stage with which both authorisation roads begin: the components, the issuer's
// CUIT, certificate and key, the environment, the three certificate files, the access ticket
// (reused from its file while it lives, else asked for) and its hand-over to the invoicing
// component. One step of the road's step runner per step, so a fault raised inside one goes to
// the road's error path (retry, ignore or leave) like any other.
//
// The ticket file, "<CUIT digits>[_HOMO][_EX].xml" in the program folder, holds a live
// credential: it is created readable and writable by its owner only, written in one write
// followed by CR LF, and read back as its first line.
//
// Every station of the installation shares the ticket through the database as well (sealed with
// the issuer's key, see ws::SellaTicketAcceso): a station without a live file takes the shared
// one instead of logging in, and when the login service answers that it still holds a live
// ticket (coe.alreadyAuthenticated) the stage goes on with the cached or shared one; without
// either the operator is told when a new one can be had.

#include "einvoice/ResCpteEleC.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ws/WSAA.h"
#include "platform/ws/WSFEXv1.h"
#include "platform/ws/WSFEv1.h"

#include <QString>

#include <functional>
#include <memory>

namespace einvoice {

enum class CaminoWS { Electronico, Exportacion };

// What the stage works out and the rest of the road uses.
struct ContextoLogin {
  QString WsaaUrl;
  QString DireccionServicio;  // WSFE_URL, or the export service's address
  QString CuitLeido;          // as read (shown in the road's error texts)
  QString CuitDigitos;
  QString RutaCertificado;
  QString RutaClave;
  QString RutaCA;
  QString Ambiente;  // "PRODUCCION" or "HOMOLOGACION"
  QString RutaTicket;
  QString Token;
  QString Sign;
  QString Ticket;     // the LoginCMS result the token and sign come from
  // While a token error renews the login: the ticket in use, kept aside until the login says
  // whether it still lives.
  bool Renovando = false;
  QString Apartado;
};

// The four components of the module, one reference each; the factories make a new one every
// run, keep it in its reference and return it (null when it cannot be made).
std::shared_ptr<ws::WSAA> CreaWSAA();
std::shared_ptr<ws::WSAA> CreaWSAAExportacion();
std::shared_ptr<ws::WSFEv1> CreaWSFEv1();
std::shared_ptr<ws::WSFEXv1> CreaWSFEXv1();
std::shared_ptr<ws::WSAA> WSAAActual();
std::shared_ptr<ws::WSAA> WSAAExportacionActual();
std::shared_ptr<ws::WSFEv1> WSFEv1Actual();
std::shared_ptr<ws::WSFEXv1> WSFEXv1Actual();

// Tests stand in for the factories (one that returns null: a component that is missing); empty
// functions put the real ones back.
struct FabricasWS {
  std::function<std::shared_ptr<ws::WSAA>()> wsaa;
  std::function<std::shared_ptr<ws::WSFEv1>()> wsfe;
  std::function<std::shared_ptr<ws::WSFEXv1>()> wsfex;
};
void fijaFabricasWS(FabricasWS f);

// The export service's address: the settings "WSFEX_URL_HOMO" and "WSFEX_URL", the tax
// authority's own addresses when they are empty.
QString DireccionWSFEX(bool homologacion);

// Runs the stage's steps through `paso`. True when the invoicing component holds the ticket and
// the road goes on; false when a step failed with a message (`r` says it), after which the road
// goes to its exit step. A step the operator chose to leave throws rt::SalirRutina, as every
// step of the road does.
bool EtapaLogin(CaminoWS camino, const QString& unidad, ResCpteEleC& r, rt::StepRunner& paso, ContextoLogin& ctx);

// The road's error path: the ticket file goes, so the next run logs in afresh.
void BorraTicketAcceso(const ContextoLogin& ctx);
// A token error of the invoicing service (its errors 600, 601): the login stage again, asking
// for a new ticket with the one in use kept aside. A new ticket replaces it (file and shared
// copy; the old one is not taken again in the session); when the login service answers that it
// still holds a live ticket (coe.alreadyAuthenticated) the stage goes on with the kept one: the
// error was not about the ticket, and the caller's repeated call says what it was about. A login
// that fails throws nothing away. As EtapaLogin's outcome.
bool RenuevaTicketAcceso(CaminoWS camino, const QString& unidad, ResCpteEleC& r, rt::StepRunner& paso,
                         ContextoLogin& ctx);

// Tells the operator once a session (a progress line, and `r.Avisos` for after the save) that the
// station's clock is more than five minutes off the services' clock their answers tell; and, once
// per ticket, after the save that followed its login, that the login's answer had no expiry that
// could be read and how long the ticket is taken to live.
void AvisaRelojFE(ResCpteEleC& r);

// The shared copy of the ticket (table FE_TICKETS_ACCESO, sealed with the issuer's key): a new
// ticket is written there, a discarded one removed, when no transaction is open on the main
// connection; the save calls this after its commit or rollback.
void AplicaTicketCompartido();

}  // namespace einvoice
