#include "einvoice/AccesoWS.h"

#include "common/Archivos.h"
#include "data/Settings.h"
#include "einvoice/ConexionFE.h"
#include "einvoice/EmisorFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/SegundoPlano.h"
#include "platform/db/Connection.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <optional>
#include <utility>


namespace einvoice {

namespace {

// Run-time error of a file that cannot be read or written.
constexpr long kErrAccesoArchivo = 75;
// How far the station's clock may be from the services' before the operator is told.
constexpr qint64 kDesfaseTolerado = 5 * 60;

// A change of the shared ticket waiting for no transaction to be open: its row, and the sealed
// ticket (empty: the row goes).
struct CambioTicket {
  QString cuit, ambiente, servicio, sellado, generado, vence;
};

struct Modulo {
  std::shared_ptr<ws::WSAA> wsaa, wsaaExportacion;
  std::shared_ptr<ws::WSFEv1> wsfe;
  std::shared_ptr<ws::WSFEXv1> wsfex;
  FabricasWS fabricas;
  QList<CambioTicket> cambios;
  // Tickets the service refused in this session: never taken again from the shared copy.
  QStringList descartados;
  // The operator was told that this station's clock is off.
  bool relojAvisado = false;
  // A ticket granted without an expiry that can be read, not yet told after a save.
  QString avisoVencimiento;
};

Modulo& modulo() {
  static Modulo m;
  return m;
}

std::shared_ptr<ws::WSAA> nuevoWSAA() {
  const auto& f = modulo().fabricas.wsaa;
  return f ? f() : std::make_shared<ws::WSAA>();
}

QString cfg(const char* clave) { return data::Cfg(QString::fromLatin1(clave)).trimmed(); }

void progreso(const QString& linea) { DisplayFE().agregaMensaje(linea); }

void repinta() { QCoreApplication::processEvents(); }

bool contieneHomo(const QString& url) { return url.contains(QLatin1String("homo"), Qt::CaseInsensitive); }

// A path as the files are read: double quotes dropped, a relative one under the program folder
// (where the program's own files are), letters found without regard to case.
QString enDisco(const QString& ruta) {
  QString r = ruta;
  r.remove(QLatin1Char('"'));
  if (r.isEmpty() || common::EsRutaAbsoluta(r)) return common::RutaEnDisco(r);
  return common::RutaEnDisco(QDir(rt::programFolder()).filePath(r));
}

// The file's first line, without its line end.
QString primeraLinea(const QString& ruta) {
  if (!QFileInfo(ruta).isReadable())
    throw rt::RuntimeError(kErrAccesoArchivo, QStringLiteral("Error de acceso a la ruta o el archivo: ") + ruta);
  return ws::LeeTicketAcceso(ruta);
}

// Created or emptied, owner-only, in one write.
void grabaTicket(const QString& ruta, const QString& ticket) {
  if (!ws::GrabaTicketAcceso(ruta, ticket))
    throw rt::RuntimeError(kErrAccesoArchivo, QStringLiteral("Error de acceso a la ruta o el archivo: ") + ruta);
}

QString nombreTicket(CaminoWS camino, const ContextoLogin& ctx) {
  const bool homo = ctx.Ambiente == QLatin1String("HOMOLOGACION");
  QString sufijo = homo ? QStringLiteral("_HOMO") : QString();
  if (camino == CaminoWS::Exportacion) sufijo += QStringLiteral("_EX");
  return ctx.CuitDigitos + sufijo + QStringLiteral(".xml");
}

QString servicioDe(CaminoWS camino) {
  return camino == CaminoWS::Exportacion ? QStringLiteral("wsfex") : QStringLiteral("wsfe");
}

QString dondeTicket(const QString& cuit, const QString& ambiente, const QString& servicio) {
  return QStringLiteral(" WHERE Cuit = ") + db::textLiteral(cuit) + QStringLiteral(" AND Ambiente = ") +
         db::textLiteral(ambiente) + QStringLiteral(" AND Servicio = ") + db::textLiteral(servicio);
}

QDateTime fechaIso(const QString& t) { return QDateTime::fromString(t, Qt::ISODateWithMs); }

// The shared ticket of the issuer, opened with its key; empty when there is none. `generado`:
// its generation time as the row keeps it.
QString ticketCompartido(CaminoWS camino, const ContextoLogin& ctx, QDateTime* generado = nullptr) {
  db::Connection* c = ConexionLecturaFE();
  if (!c) return QString();
  // A change of this session not yet written is newer than the row.
  for (const CambioTicket& k : modulo().cambios)
    if (k.cuit == ctx.CuitDigitos && k.ambiente == ctx.Ambiente && k.servicio == servicioDe(camino)) {
      if (generado) *generado = fechaIso(k.generado);
      return ws::AbreTicketAcceso(k.sellado, enDisco(ctx.RutaClave));
    }
  db::ExecResult res;
  if (!CorreFE(*c, QStringLiteral("SELECT Ticket, Generado, Vence FROM FE_TICKETS_ACCESO") +
                       dondeTicket(ctx.CuitDigitos, ctx.Ambiente, servicioDe(camino)),
               &res) ||
      res.resultSets.isEmpty() || res.resultSets.first().rows.isEmpty())
    return QString();
  const auto& filas = res.resultSets.first();
  // The ticket's own expiration, as the service wrote it, against the services' clock.
  const QDateTime vence = fechaIso(TextoFE(filas, filas.rows.first(), "Vence"));
  if (vence.isValid() && vence <= ws::ahoraServicio()) return QString();
  if (generado) *generado = fechaIso(TextoFE(filas, filas.rows.first(), "Generado"));
  const QString t = ws::AbreTicketAcceso(TextoFE(filas, filas.rows.first(), "Ticket"), enDisco(ctx.RutaClave));
  return modulo().descartados.contains(t) ? QString() : t;
}

// `ticket` (a LoginCMS result, received just now) becomes the shared one, sealed, with its own
// times; those it lacks are written as they were taken (the answer's time, its usual lifetime).
void cambiaTicketCompartido(CaminoWS camino, const ContextoLogin& ctx, const QString& ticket) {
  QList<CambioTicket>& l = modulo().cambios;
  l.removeIf([&](const CambioTicket& k) {
    return k.cuit == ctx.CuitDigitos && k.ambiente == ctx.Ambiente && k.servicio == servicioDe(camino);
  });
  const QDateTime recibido = ws::ahoraServicio();
  ws::WSAA leido;
  leido.AnalizarXml(ticket, recibido);
  QString generado = leido.ObtenerTagXml(QStringLiteral("generationTime"));
  if (!fechaIso(generado).isValid()) generado = recibido.toUTC().toString(Qt::ISODateWithMs);
  const QString vence = leido.VencimientoLegible() ? leido.ObtenerTagXml(QStringLiteral("expirationTime"))
                                                   : leido.Vence().toUTC().toString(Qt::ISODateWithMs);
  l << CambioTicket{ctx.CuitDigitos, ctx.Ambiente, servicioDe(camino),
                    ws::SellaTicketAcceso(ticket, enDisco(ctx.RutaClave)), generado, vence};
  AplicaTicketCompartido();
}

// A ticket (a LoginCMS result, received at `recibido`) loaded into the login component: its
// token and sign when it still lives. `vivoEnServicio`: the login service has just said it holds
// a live ticket, so one whose times cannot be read at all is taken.
bool tomaTicket(ws::WSAA& wsaa, const QString& ticket, ContextoLogin& ctx, const QDateTime& recibido = QDateTime(),
                bool vivoEnServicio = false) {
  if (ticket.isEmpty()) return false;
  wsaa.AnalizarXml(ticket, recibido);
  if (wsaa.Expirado() && !(vivoEnServicio && !wsaa.Vence().isValid())) return false;
  ctx.Token = wsaa.ObtenerTagXml(QStringLiteral("token"));
  ctx.Sign = wsaa.ObtenerTagXml(QStringLiteral("sign"));
  if (ctx.Token.isEmpty() || ctx.Sign.isEmpty()) return false;
  ctx.Ticket = ticket;
  return true;
}

}  // namespace

void AplicaTicketCompartido() {
  db::Connection* c = ConexionEscrituraFE();
  if (!c) return;
  QList<CambioTicket> quedan;
  for (const CambioTicket& k : modulo().cambios) {
    const QString donde = dondeTicket(k.cuit, k.ambiente, k.servicio);
    bool ok = CorreFE(*c, QStringLiteral("DELETE FROM FE_TICKETS_ACCESO") + donde);
    if (ok && !k.sellado.isEmpty())
      ok = CorreFE(*c, QStringLiteral("INSERT INTO FE_TICKETS_ACCESO (Cuit, Ambiente, Servicio, Ticket, Generado, Vence) "
                                      "VALUES (") +
                           QStringList{db::textLiteral(k.cuit), db::textLiteral(k.ambiente), db::textLiteral(k.servicio),
                                       db::textLiteral(k.sellado), db::textLiteral(k.generado), db::textLiteral(k.vence)}
                               .join(QStringLiteral(", ")) +
                           QStringLiteral(")"));
    if (!ok) quedan << k;
  }
  modulo().cambios = quedan;
}

bool RenuevaTicketAcceso(CaminoWS camino, const QString& unidad, ResCpteEleC& r, rt::StepRunner& paso,
                         ContextoLogin& ctx) {
  // The ticket in use is kept aside (file and shared copy untouched) until the login says what
  // became of it: a new one replaces it; "already authenticated" means it still lives.
  ctx.Apartado = ctx.Ticket;
  ctx.Renovando = true;
  const bool ok = EtapaLogin(camino, unidad, r, paso, ctx);
  ctx.Renovando = false;
  if (ok && !ctx.Apartado.isEmpty() && ctx.Ticket != ctx.Apartado) modulo().descartados << ctx.Apartado;
  ctx.Apartado.clear();
  return ok;
}

void AvisaRelojFE(ResCpteEleC& r) {
  if (!modulo().avisoVencimiento.isEmpty()) {
    // In this run's window too: a save that fails shows it there.
    progreso(modulo().avisoVencimiento);
    r.Avisos << std::exchange(modulo().avisoVencimiento, QString());
  }
  const std::optional<qint64> d = ws::desfaseServicio();
  if (!d || std::abs(*d) <= kDesfaseTolerado || modulo().relojAvisado) return;
  modulo().relojAvisado = true;
  const qint64 minutos = (std::abs(*d) + 30) / 60;
  const QString texto = QStringLiteral("El reloj de esta estación está %1 minutos %2 respecto del de la AFIP (%3). "
                                       "Los tickets de acceso se juzgan por el reloj de la AFIP; corrija la hora de la "
                                       "estación.")
                            .arg(minutos)
                            .arg(*d < 0 ? QStringLiteral("adelantado") : QStringLiteral("atrasado"))
                            .arg(ws::ahoraServicio().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
  progreso(texto);
  r.Avisos << texto;
}

std::shared_ptr<ws::WSAA> CreaWSAA() { return modulo().wsaa = nuevoWSAA(); }
std::shared_ptr<ws::WSAA> CreaWSAAExportacion() { return modulo().wsaaExportacion = nuevoWSAA(); }
std::shared_ptr<ws::WSFEv1> CreaWSFEv1() {
  const auto& f = modulo().fabricas.wsfe;
  return modulo().wsfe = f ? f() : std::make_shared<ws::WSFEv1>();
}
std::shared_ptr<ws::WSFEXv1> CreaWSFEXv1() {
  const auto& f = modulo().fabricas.wsfex;
  return modulo().wsfex = f ? f() : std::make_shared<ws::WSFEXv1>();
}
std::shared_ptr<ws::WSAA> WSAAActual() { return modulo().wsaa; }
std::shared_ptr<ws::WSAA> WSAAExportacionActual() { return modulo().wsaaExportacion; }
std::shared_ptr<ws::WSFEv1> WSFEv1Actual() { return modulo().wsfe; }
std::shared_ptr<ws::WSFEXv1> WSFEXv1Actual() { return modulo().wsfex; }

void fijaFabricasWS(FabricasWS f) { modulo().fabricas = std::move(f); }

QString DireccionWSFEX(bool homologacion) {
  const QString valor = cfg(homologacion ? "WSFEX_URL_HOMO" : "WSFEX_URL");
  if (!valor.isEmpty()) return valor;
  return homologacion ? QStringLiteral("https://wswhomo.afip.gov.ar/WSFEXv1/service.asmx?WSDL")
                      : QStringLiteral("https://servicios1.afip.gov.ar/wsfexv1/service.asmx?WSDL");
}

void BorraTicketAcceso(const ContextoLogin& ctx) {
  if (!ctx.RutaTicket.isEmpty() && common::VerificaArchivo(ctx.RutaTicket)) QFile::remove(ctx.RutaTicket);
}

namespace {

// One run of the login stage: what its steps share. A step that fails with a message sets
// `fallo`; the stage stops after it.
struct Etapa {
  CaminoWS camino;
  bool exportacion;
  const QString& unidad;
  ResCpteEleC& r;
  rt::StepRunner& paso;
  ContextoLogin& ctx;
  bool sinCache = cfg("NoReutilizarTicketAcceso").compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  bool fallo = false;
  bool nuevo = false;  // a new ticket is asked for
  QString respuesta;   // the login's answer
  std::shared_ptr<ws::WSAA> wsaa;
  std::shared_ptr<ws::WSFEv1> wsfe;
  std::shared_ptr<ws::WSFEXv1> wsfex;

  void falla(const QString& mensaje) {
    r.success = false;
    r.Mensaje = mensaje;
    fallo = true;
  }
  // One step of the runner; false when it failed with a message.
  template <class F>
  bool etapa(F&& cuerpo) {
    paso(cuerpo);
    return !fallo;
  }

  void componentes();
  void direcciones();
  void emisor();
  void ambiente();
  void archivos();
  void ticketGuardado();
  void pideTicket();
  void guardaTicket();
  void yaAutenticado();
  void entrega();
  bool corre();
};

void Etapa::componentes() {
  progreso(QStringLiteral("Creando Objecto WSAA"));
  wsaa = exportacion ? CreaWSAAExportacion() : CreaWSAA();
  if (!wsaa)
    return falla(QStringLiteral("No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada correctamente, "
                                "verifiquelo y vuelva a intentarlo"));
}

void Etapa::direcciones() {
  ctx.WsaaUrl = cfg("WSAA_URL");
  ctx.DireccionServicio = exportacion ? DireccionWSFEX(contieneHomo(ctx.WsaaUrl)) : cfg("WSFE_URL");
  if (ctx.WsaaUrl.isEmpty() || ctx.DireccionServicio.isEmpty())
    falla(QStringLiteral("No ha informado el modo de operacion del modulo de facturacion electronica, "
                         "verifiquelo y vuelva a intentarlo"));
}

// The export road is given no unit.
void Etapa::emisor() {
  const EmisorFE e = LeeEmisorFE(exportacion ? QString() : unidad);
  ctx.CuitLeido = e.cuitLeido;
  ctx.CuitDigitos = e.cuitDigitos;
  ctx.RutaCertificado = e.datosPropios ? e.rutaCrt : cfg("RUTA_CRT");
  ctx.RutaClave = e.datosPropios ? e.rutaKey : cfg("RUTA_ARCHIVOPRIVADA");
  repinta();
}

// The environment and its certification authority.
void Etapa::ambiente() {
  ctx.Ambiente = QStringLiteral("PRODUCCION");
  ctx.RutaCA = cfg("rutaCertificadoAutCertificanteFE");
  if (ctx.RutaCA.isEmpty()) ctx.RutaCA = rt::programFile(QStringLiteral("afip_ca_info.crt"));
  if (contieneHomo(ctx.WsaaUrl)) {
    ctx.Ambiente = QStringLiteral("HOMOLOGACION");
    ctx.RutaCA = rt::programFile(QStringLiteral("afip_ca_info_homo.crt"));
  }
}

// The three files, in this order.
void Etapa::archivos() {
  const QString finLinea = QStringLiteral("\r\n");
  if (!common::VerificaArchivo(enDisco(ctx.RutaCertificado)))
    falla(QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a "
                         "intentarlo ") + finLinea + ctx.RutaCertificado);
  else if (!common::VerificaArchivo(enDisco(ctx.RutaClave)))
    falla(QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y vuelva a "
                         "intentarlo ") + finLinea + ctx.RutaClave);
  else if (!common::VerificaArchivo(enDisco(ctx.RutaCA)))
    falla(QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, "
                         "verifiquelo y vuelva a intentarlo"));
}

// A cached ticket still alive, this station's or the shared one; none while renewing.
void Etapa::ticketGuardado() {
  ctx.Token.clear();
  ctx.Sign.clear();
  ctx.Ticket.clear();
  if (sinCache || ctx.Renovando) return;
  if (QFileInfo(ctx.RutaTicket).isFile()) {
    const QString enArchivo = primeraLinea(ctx.RutaTicket);
    wsaa->AnalizarXml(enArchivo, ws::RecibidoTicketAcceso(ctx.RutaTicket));
    if (!wsaa->Expirado()) {
      ctx.Token = wsaa->ObtenerTagXml(QStringLiteral("token"));
      ctx.Sign = wsaa->ObtenerTagXml(QStringLiteral("sign"));
      ctx.Ticket = enArchivo;
    }
  }
  if (!ctx.Token.isEmpty() && !ctx.Sign.isEmpty()) return;
  QDateTime generado;
  const QString compartido = ticketCompartido(camino, ctx, &generado);
  if (tomaTicket(*wsaa, compartido, ctx, generado)) {
    progreso(QStringLiteral("Ticket de acceso compartido por otra estación"));
    ws::GrabaTicketAcceso(ctx.RutaTicket, compartido);  // best effort: the shared one stays
  } else {
    ctx.Token.clear();
    ctx.Sign.clear();
    ctx.Ticket.clear();
  }
}

// The operator is told once, by the next save (its window, then its box), how long a ticket whose
// expiry cannot be read is taken to live.
void avisaVencimientoIlegible(const ws::WSAA& wsaa) {
  const QString leido = wsaa.ObtenerTagXml(QStringLiteral("expirationTime"));
  const bool conGeneracion = fechaIso(wsaa.ObtenerTagXml(QStringLiteral("generationTime"))).isValid();
  const QString texto =
      QStringLiteral("El servicio de autenticación de la AFIP (WSAA) entregó el ticket de acceso sin una fecha de "
                     "vencimiento que se pueda leer (expirationTime: ") +
      (leido.isEmpty() ? QStringLiteral("no vino") : QLatin1Char('"') + leido + QLatin1Char('"')) +
      QStringLiteral("). Se lo toma como vigente por %1 horas desde %2: hasta el ")
          .arg(ws::WSAA::kVidaTicket / 3600)
          .arg(conGeneracion ? QStringLiteral("su generación") : QStringLiteral("la respuesta del servicio")) +
      wsaa.Vence().toLocalTime().toString(QStringLiteral("dd/MM/yyyy 'a las' HH:mm")) + QLatin1Char('.');
  modulo().avisoVencimiento = texto;
}

void Etapa::pideTicket() {
  if (!nuevo) return;
  const QString tra = wsaa->CreateTRA(servicioDe(camino), 36000);
  const QString cms = wsaa->SignTRA(tra, enDisco(ctx.RutaCertificado), enDisco(ctx.RutaClave));
  if (cms.isEmpty()) return;
  // The authority's certificate is trusted for the connection beside the system's store.
  wsaa->Conectar(QString(), ctx.WsaaUrl, QString(), QString(), enDisco(ctx.RutaCA));
  EnSegundoPlano([&] { respuesta = wsaa->LoginCMS(cms); });
  ctx.Token = wsaa->token;
  ctx.Sign = wsaa->sign;
  ctx.Ticket = respuesta;
  if (!respuesta.isEmpty() && !wsaa->VencimientoLegible()) avisaVencimientoIlegible(*wsaa);
}

// Written in a step of its own: a retry of a failed write does not log in again (the service
// refuses a second login while the ticket lives), and ignoring it goes on with the ticket just
// granted.
void Etapa::guardaTicket() {
  if (nuevo && !sinCache && !respuesta.isEmpty()) {
    cambiaTicketCompartido(camino, ctx, respuesta);
    grabaTicket(ctx.RutaTicket, respuesta);
  }
}

// The service still holds a live ticket: the one kept aside, kept here or shared (each judged by
// the services' clock, which the refusal's answer has just told), else wait for it.
void Etapa::yaAutenticado() {
  if (!nuevo || wsaa->Excepcion.isEmpty()) return;
  if (!wsaa->YaAutenticado) return falla(wsaa->Excepcion);
  const QString motivo = wsaa->Excepcion;
  if (tomaTicket(*wsaa, ctx.Apartado, ctx, QDateTime(), true)) {
    progreso(QStringLiteral("El servicio de acceso confirma que el ticket de acceso sigue vigente: se sigue con él"));
    return;
  }
  const QString enArchivo = sinCache ? QString() : ws::LeeTicketAcceso(ctx.RutaTicket);
  QDateTime generado;
  const QString compartido = ticketCompartido(camino, ctx, &generado);
  if ((!modulo().descartados.contains(enArchivo) &&
       tomaTicket(*wsaa, enArchivo, ctx, ws::RecibidoTicketAcceso(ctx.RutaTicket), true)) ||
      tomaTicket(*wsaa, compartido, ctx, generado, true)) {
    progreso(QStringLiteral("El servicio de acceso ya tenía un ticket vigente: se usa el guardado"));
    return;
  }
  ctx.Token.clear();
  ctx.Sign.clear();
  ctx.Ticket.clear();
  const QDateTime tope = ws::ahoraServicio().toLocalTime().addSecs(12 * 3600);
  falla(QStringLiteral("El servicio de autenticación de la AFIP (WSAA) ya entregó un ticket de acceso vigente "
                       "para el CUIT ") +
        ctx.CuitLeido + QStringLiteral(" y el servicio ") + servicioDe(camino) +
        QStringLiteral(", que esta estación no tiene (lo pidió otro programa o una estación que no lo compartió). "
                       "No se puede pedir otro hasta que ese venza: a más tardar el ") +
        tope.toString(QStringLiteral("dd/MM/yyyy 'a las' HH:mm")) +
        QStringLiteral(" (los tickets valen hasta 12 horas). Respuesta del servicio: ") + motivo);
}

void Etapa::entrega() {
  ws::ServicioSoap* servicio = exportacion ? static_cast<ws::ServicioSoap*>(wsfex.get()) : wsfe.get();
  servicio->token = ctx.Token;
  servicio->sign = ctx.Sign;
  servicio->Cuit = ctx.CuitDigitos;
  servicio->CACert = enDisco(ctx.RutaCA);
  if (!exportacion) servicio->LanzarExcepciones = false;
  repinta();
}

bool Etapa::corre() {
  if (!etapa([&] { componentes(); })) return false;
  if (!etapa([&] {  // the invoicing component
        if (exportacion) {
          progreso(QStringLiteral("Creando Objecto WSFEXv1"));
          wsfex = CreaWSFEXv1();
          if (!wsfex)
            falla(QStringLiteral("No se encuentra la biblioteca WSFEXv1.DLL o la misma no esta registrada "
                                 "correctamente, verifiquelo y vuelva a intentarlo"));
        } else {
          progreso(QStringLiteral("Creando Objecto WSFEv1"));
          wsfe = CreaWSFEv1();
          if (!wsfe)
            falla(QStringLiteral("No se encuentra la biblioteca WSFEv1.DLL o la misma no esta registrada "
                                 "correctamente, verifiquelo y vuelva a intentarlo"));
        }
      }))
    return false;
  if (!etapa([&] { direcciones(); })) return false;
  etapa([&] { emisor(); });
  etapa([&] { ambiente(); });
  if (!etapa([&] { archivos(); })) return false;
  etapa([&] { ctx.RutaTicket = rt::programFile(nombreTicket(camino, ctx)); });
  etapa([&] { ticketGuardado(); });
  etapa([&] { progreso(QStringLiteral("Obteniendo Token y Firma")); });
  nuevo = ctx.Token.isEmpty() || ctx.Sign.isEmpty();
  etapa([&] { pideTicket(); });
  etapa([&] { guardaTicket(); });
  if (!etapa([&] { yaAutenticado(); })) return false;
  etapa([&] { entrega(); });
  return true;
}

}  // namespace

bool EtapaLogin(CaminoWS camino, const QString& unidad, ResCpteEleC& r, rt::StepRunner& paso, ContextoLogin& ctx) {
  Etapa e{camino, camino == CaminoWS::Exportacion, unidad, r, paso, ctx};
  return e.corre();
}

}  // namespace einvoice
