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


namespace einvoice {

namespace {

// Run-time error of a file that cannot be read or written.
constexpr long kErrAccesoArchivo = 75;

// A change of the shared ticket waiting for no transaction to be open: its row, and the sealed
// ticket (empty: the row goes).
struct CambioTicket {
  QString cuit, ambiente, servicio, sellado;
};

struct Modulo {
  std::shared_ptr<ws::WSAA> wsaa, wsaaExportacion;
  std::shared_ptr<ws::WSFEv1> wsfe;
  std::shared_ptr<ws::WSFEXv1> wsfex;
  FabricasWS fabricas;
  QList<CambioTicket> cambios;
  // Tickets the service refused in this session: never taken again from the shared copy.
  QStringList descartados;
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

// The shared ticket of the issuer, opened with its key; empty when there is none.
QString ticketCompartido(CaminoWS camino, const ContextoLogin& ctx) {
  db::Connection* c = ConexionLecturaFE();
  if (!c) return QString();
  // A change of this session not yet written is newer than the row.
  for (const CambioTicket& k : modulo().cambios)
    if (k.cuit == ctx.CuitDigitos && k.ambiente == ctx.Ambiente && k.servicio == servicioDe(camino))
      return ws::AbreTicketAcceso(k.sellado, enDisco(ctx.RutaClave));
  db::ExecResult res;
  if (!CorreFE(*c, QStringLiteral("SELECT Ticket FROM FE_TICKETS_ACCESO") +
                       dondeTicket(ctx.CuitDigitos, ctx.Ambiente, servicioDe(camino)),
               &res) ||
      res.resultSets.isEmpty() || res.resultSets.first().rows.isEmpty())
    return QString();
  const QString t = ws::AbreTicketAcceso(TextoFE(res.resultSets.first(), res.resultSets.first().rows.first(), "Ticket"),
                                         enDisco(ctx.RutaClave));
  return modulo().descartados.contains(t) ? QString() : t;
}

void cambiaTicketCompartido(CaminoWS camino, const ContextoLogin& ctx, const QString& sellado) {
  QList<CambioTicket>& l = modulo().cambios;
  l.removeIf([&](const CambioTicket& k) {
    return k.cuit == ctx.CuitDigitos && k.ambiente == ctx.Ambiente && k.servicio == servicioDe(camino);
  });
  l << CambioTicket{ctx.CuitDigitos, ctx.Ambiente, servicioDe(camino), sellado};
  AplicaTicketCompartido();
}

// A ticket (a LoginCMS result) loaded into the login component: its token and sign when it
// still lives.
bool tomaTicket(ws::WSAA& wsaa, const QString& ticket, ContextoLogin& ctx) {
  if (ticket.isEmpty()) return false;
  wsaa.AnalizarXml(ticket);
  if (wsaa.Expirado()) return false;
  ctx.Token = wsaa.ObtenerTagXml(QStringLiteral("token"));
  ctx.Sign = wsaa.ObtenerTagXml(QStringLiteral("sign"));
  return !ctx.Token.isEmpty() && !ctx.Sign.isEmpty();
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
      ok = CorreFE(*c, QStringLiteral("INSERT INTO FE_TICKETS_ACCESO (Cuit, Ambiente, Servicio, Ticket) VALUES (") +
                           db::textLiteral(k.cuit) + QStringLiteral(", ") + db::textLiteral(k.ambiente) +
                           QStringLiteral(", ") + db::textLiteral(k.servicio) + QStringLiteral(", ") +
                           db::textLiteral(k.sellado) + QStringLiteral(")"));
    if (!ok) quedan << k;
  }
  modulo().cambios = quedan;
}

void DescartaTicketAcceso(const ContextoLogin& ctx) {
  if (!ctx.Token.isEmpty()) {
    const QString enArchivo = ws::LeeTicketAcceso(ctx.RutaTicket);
    if (!enArchivo.isEmpty()) modulo().descartados << enArchivo;
  }
  BorraTicketAcceso(ctx);
  const CaminoWS camino = ctx.RutaTicket.endsWith(QLatin1String("_EX.xml")) ? CaminoWS::Exportacion : CaminoWS::Electronico;
  const QString compartido = ticketCompartido(camino, ctx);
  if (!compartido.isEmpty()) modulo().descartados << compartido;
  cambiaTicketCompartido(camino, ctx, QString());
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

bool EtapaLogin(CaminoWS camino, const QString& unidad, ResCpteEleC& r, rt::StepRunner& paso, ContextoLogin& ctx) {
  const bool exportacion = camino == CaminoWS::Exportacion;
  bool fallo = false;
  auto falla = [&](const QString& mensaje) {
    r.success = false;
    r.Mensaje = mensaje;
    fallo = true;
  };
  // One step of the runner; false when it failed with a message.
  auto etapa = [&](auto&& cuerpo) {
    paso(cuerpo);
    return !fallo;
  };
  std::shared_ptr<ws::WSAA> wsaa;
  std::shared_ptr<ws::WSFEv1> wsfe;
  std::shared_ptr<ws::WSFEXv1> wsfex;
  const bool sinCache = cfg("NoReutilizarTicketAcceso").compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;

  if (!etapa([&] {  // 1. the login component
        progreso(QStringLiteral("Creando Objecto WSAA"));
        wsaa = exportacion ? CreaWSAAExportacion() : CreaWSAA();
        if (!wsaa)
          falla(QStringLiteral("No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada correctamente, "
                               "verifiquelo y vuelva a intentarlo"));
      }))
    return false;
  if (!etapa([&] {  // 2. the invoicing component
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
  if (!etapa([&] {  // 3. the addresses
        ctx.WsaaUrl = cfg("WSAA_URL");
        ctx.DireccionServicio = exportacion ? DireccionWSFEX(contieneHomo(ctx.WsaaUrl)) : cfg("WSFE_URL");
        if (ctx.WsaaUrl.isEmpty() || ctx.DireccionServicio.isEmpty())
          falla(QStringLiteral("No ha informado el modo de operacion del modulo de facturacion electronica, "
                               "verifiquelo y vuelva a intentarlo"));
      }))
    return false;
  etapa([&] {  // 4. the issuer (the export road is given no unit)
    const EmisorFE e = LeeEmisorFE(exportacion ? QString() : unidad);
    ctx.CuitLeido = e.cuitLeido;
    ctx.CuitDigitos = e.cuitDigitos;
    ctx.RutaCertificado = e.datosPropios ? e.rutaCrt : cfg("RUTA_CRT");
    ctx.RutaClave = e.datosPropios ? e.rutaKey : cfg("RUTA_ARCHIVOPRIVADA");
    repinta();
  });
  etapa([&] {  // 5. the environment and its certification authority
    ctx.Ambiente = QStringLiteral("PRODUCCION");
    ctx.RutaCA = cfg("rutaCertificadoAutCertificanteFE");
    if (ctx.RutaCA.isEmpty()) ctx.RutaCA = rt::programFile(QStringLiteral("afip_ca_info.crt"));
    if (contieneHomo(ctx.WsaaUrl)) {
      ctx.Ambiente = QStringLiteral("HOMOLOGACION");
      ctx.RutaCA = rt::programFile(QStringLiteral("afip_ca_info_homo.crt"));
    }
  });
  if (!etapa([&] {  // 6. the three files, in this order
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
      }))
    return false;
  etapa([&] {  // 7. the ticket file
    ctx.RutaTicket = rt::programFile(nombreTicket(camino, ctx));
  });
  etapa([&] {  // 8. a cached ticket still alive, this station's or the shared one
    QString token, sign;
    if (!sinCache && QFileInfo(ctx.RutaTicket).isFile()) {
      wsaa->AnalizarXml(primeraLinea(ctx.RutaTicket));
      if (!wsaa->Expirado()) {
        token = wsaa->ObtenerTagXml(QStringLiteral("token"));
        sign = wsaa->ObtenerTagXml(QStringLiteral("sign"));
      }
    }
    ctx.Token = token;
    ctx.Sign = sign;
    if (!sinCache && (token.isEmpty() || sign.isEmpty())) {
      const QString compartido = ticketCompartido(camino, ctx);
      if (tomaTicket(*wsaa, compartido, ctx)) {
        progreso(QStringLiteral("Ticket de acceso compartido por otra estación"));
        ws::GrabaTicketAcceso(ctx.RutaTicket, compartido);  // best effort: the shared one stays
      } else {
        ctx.Token.clear();
        ctx.Sign.clear();
      }
    }
  });
  etapa([&] { progreso(QStringLiteral("Obteniendo Token y Firma")); });  // 9.
  // 10. a new ticket. Its file is written in a step of its own: a retry of a failed write does
  // not log in again (the service refuses a second login while the ticket lives), and ignoring
  // it goes on with the ticket just granted.
  QString respuesta;
  const bool nuevo = ctx.Token.isEmpty() || ctx.Sign.isEmpty();
  etapa([&] {
    if (!nuevo) return;
    const QString tra = wsaa->CreateTRA(exportacion ? QStringLiteral("wsfex") : QStringLiteral("wsfe"), 36000);
    const QString cms = wsaa->SignTRA(tra, enDisco(ctx.RutaCertificado), enDisco(ctx.RutaClave));
    if (cms.isEmpty()) return;
    // The authority's certificate is trusted for the connection beside the system's store.
    wsaa->Conectar(QString(), ctx.WsaaUrl, QString(), QString(), enDisco(ctx.RutaCA));
    EnSegundoPlano([&] { respuesta = wsaa->LoginCMS(cms); });
    ctx.Token = wsaa->token;
    ctx.Sign = wsaa->sign;
  });
  etapa([&] {
    if (nuevo && !sinCache && !respuesta.isEmpty()) {
      cambiaTicketCompartido(camino, ctx, ws::SellaTicketAcceso(respuesta, enDisco(ctx.RutaClave)));
      grabaTicket(ctx.RutaTicket, respuesta);
    }
  });
  if (!etapa([&] {
        if (!nuevo || wsaa->Excepcion.isEmpty()) return;
        if (!wsaa->YaAutenticado) return falla(wsaa->Excepcion);
        // The service still holds a live ticket: the one kept here or shared, else wait for it.
        const QString motivo = wsaa->Excepcion;
        const QString enArchivo = sinCache ? QString() : ws::LeeTicketAcceso(ctx.RutaTicket);
        if (tomaTicket(*wsaa, enArchivo, ctx) || tomaTicket(*wsaa, ticketCompartido(camino, ctx), ctx)) {
          progreso(QStringLiteral("El servicio de acceso ya tenía un ticket vigente: se usa el guardado"));
          return;
        }
        ctx.Token.clear();
        ctx.Sign.clear();
        const QDateTime tope = QDateTime::currentDateTime().addSecs(12 * 3600);
        falla(QStringLiteral("El servicio de autenticación de la AFIP (WSAA) ya entregó un ticket de acceso vigente "
                             "para el CUIT ") +
              ctx.CuitLeido + QStringLiteral(" y el servicio ") + servicioDe(camino) +
              QStringLiteral(", que esta estación no tiene (lo pidió otro programa o una estación que no lo compartió). "
                             "No se puede pedir otro hasta que ese venza: a más tardar el ") +
              tope.toString(QStringLiteral("dd/MM/yyyy 'a las' HH:mm")) +
              QStringLiteral(" (los tickets valen hasta 12 horas). Respuesta del servicio: ") + motivo);
      }))
    return false;
  etapa([&] {  // 11. hand-over
    ws::ServicioSoap* servicio = exportacion ? static_cast<ws::ServicioSoap*>(wsfex.get()) : wsfe.get();
    servicio->token = ctx.Token;
    servicio->sign = ctx.Sign;
    servicio->Cuit = ctx.CuitDigitos;
    servicio->CACert = enDisco(ctx.RutaCA);
    if (!exportacion) servicio->LanzarExcepciones = false;
    repinta();
  });
  return true;
}

}  // namespace einvoice
