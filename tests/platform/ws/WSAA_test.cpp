// The login component and the SOAP transport under it, against the simulator: the access
// request and its signature as an outside verifier reads them, the ticket, and every way a
// call can fail without raising.
#include "platform/ws/WSAA.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ws/WSFEv1.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <openssl/cms.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

namespace wsaa_test {
using testsupport::LocalHttpServer;
using testsupport::wssim::SimuladorWS;

namespace {

// Given without a zone, so it is 09:30 in the local zone of the machine that runs the tests;
// comparisons against it are made between instants, not texts.
const QDateTime kAhora(QDate(2026, 3, 10), QTime(9, 30, 0));

// Holds the login component's clock at one instant for as long as the object lives. The clock is
// static, shared by every WSAA, so the destructor must clear it or later tests would run at this
// time. Where two overlap, the newer one sets the time and the first to be destroyed clears it for
// both.
struct RelojFijo {
  explicit RelojFijo(QDateTime t) { ws::WSAA::fijaReloj([t] { return t; }); }
  ~RelojFijo() { ws::WSAA::fijaReloj({}); }
};

// The signed request's content as OpenSSL verifies it against the authority; empty when it
// does not verify.
QByteArray verifica(const QString& base64, X509* ca) {
  // The memory BIO reads these bytes in place without copying them, so the array has to outlive
  // it.
  const QByteArray der = QByteArray::fromBase64(base64.toLatin1());
  BIO* in = BIO_new_mem_buf(der.constData(), static_cast<int>(der.size()));
  CMS_ContentInfo* cms = d2i_CMS_bio(in, nullptr);
  BIO_free(in);
  if (!cms) return {};
  X509_STORE* store = X509_STORE_new();
  // The store takes its own reference to the certificate, so freeing the store below leaves the
  // caller's pointer valid.
  X509_STORE_add_cert(store, ca);
  BIO* out = BIO_new(BIO_s_mem());
  QByteArray contenido;
  // No certificates and no detached content are passed, so the message must carry both the
  // signer's certificate and the signed content. CMS_BINARY keeps line endings untouched, which
  // lets callers compare the result byte by byte with what was signed.
  if (CMS_verify(cms, nullptr, store, nullptr, out, CMS_BINARY) == 1) {
    char* d = nullptr;
    const long n = BIO_get_mem_data(out, &d);
    // The pointer belongs to the BIO's own memory, so the content is copied out before the BIO is
    // freed.
    contenido = QByteArray(d, n);
  }
  BIO_free(out);
  X509_STORE_free(store);
  CMS_ContentInfo_free(cms);
  return contenido;
}

}  // namespace

TEST(WSAA, ElPedidoDeAccesoLlevaServicioVigenciaYFechasConHuso) {
  RelojFijo reloj(kAhora);
  ws::WSAA wsaa;
  ws::XmlNodo tra;
  ASSERT_TRUE(ws::leeXml(wsaa.CreateTRA(QStringLiteral("wsfe"), 36000).toUtf8(), tra));
  EXPECT_EQ(tra.nombre, QStringLiteral("loginTicketRequest"));
  EXPECT_EQ(tra.valor(QStringLiteral("service")), QStringLiteral("wsfe"));
  // The identifier is the clock's reading in whole seconds, which the fixed clock makes
  // predictable.
  EXPECT_EQ(tra.valor(QStringLiteral("uniqueId")), QString::number(kAhora.toSecsSinceEpoch()));
  const QString genera = tra.valor(QStringLiteral("generationTime"));
  const QString expira = tra.valor(QStringLiteral("expirationTime"));
  // ISO 8601 with the offset written out, as the service requires.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                  .match(expira).hasMatch())
      << expira.toStdString();
  // 36000 seconds are ten hours, so 09:30 gives 19:30. Parsing the text back compares instants,
  // and the test holds whatever offset the local zone writes.
  EXPECT_EQ(QDateTime::fromString(expira, Qt::ISODate), kAhora.addSecs(36000));
  const QDateTime g = QDateTime::fromString(genera, Qt::ISODate);
  // The generation time is set back from the present, by an hour at most, so it already lies in
  // the past when the request is made.
  EXPECT_LT(g, kAhora);
  EXPECT_GE(g, kAhora.addSecs(-3600));
  EXPECT_TRUE(wsaa.Excepcion.isEmpty());
}

TEST(WSAA, LaFirmaSeVerificaContraLaAutoridadYLlevaElPedidoAdentro) {
  SimuladorWS sim;
  ws::WSAA wsaa;
  const QString tra = wsaa.CreateTRA(QStringLiteral("wsfe"), 36000);
  const QString cms = wsaa.SignTRA(tra, sim.certificadoEmisor(), sim.claveEmisor());
  ASSERT_FALSE(cms.isEmpty()) << wsaa.Excepcion.toStdString();
  // Equality with the request's UTF-8 bytes proves two things at once: the signature chains to
  // this authority, and the content travels inside it unchanged.
  EXPECT_EQ(verifica(cms, sim.autoridad().certificado()), tra.toUtf8());

  // Another authority does not vouch for it.
  testsupport::wssim::Autoridad otra(QStringLiteral("Otra"));
  EXPECT_TRUE(verifica(cms, otra.certificado()).isEmpty());

  // The same check by the command-line tool, where it is installed.
  const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
  // The checks above have already run by now; skipping leaves out just the second opinion of the
  // tool.
  if (openssl.isEmpty()) GTEST_SKIP() << "openssl no está instalado";
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("tra.cms")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray::fromBase64(cms.toLatin1()));
  // Closing flushes the file, which the other process is about to read by name.
  f.close();
  QProcess p;
  p.start(openssl, {QStringLiteral("cms"), QStringLiteral("-verify"), QStringLiteral("-inform"), QStringLiteral("DER"),
                    QStringLiteral("-in"), f.fileName(), QStringLiteral("-CAfile"), sim.certificadoCA(),
                    QStringLiteral("-binary")});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  // The tool writes the verified content to its standard output, so this is the same comparison as
  // before, made outside this process.
  EXPECT_EQ(p.readAllStandardOutput(), tra.toUtf8());
}

TEST(WSAA, LoQueNoSePuedeFirmarDaVacioConElMotivo) {
  SimuladorWS sim;
  testsupport::wssim::Autoridad otra(QStringLiteral("Otra"));
  QTemporaryDir dir;
  // A sound certificate and key from another authority. The last case pairs this key with the
  // simulator's certificate: both files can be read, and they fail because they do not belong
  // together.
  const auto ajeno = otra.emiteEmisor(dir.path(), QStringLiteral("ajeno"), QStringLiteral("20111111112"));
  QFile basura(dir.filePath(QStringLiteral("basura.crt")));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write("no es un certificado");
  basura.close();
  struct Caso {
    QString crt, key, motivo;
  } casos[] = {
      {dir.filePath(QStringLiteral("falta.crt")), sim.claveEmisor(), QStringLiteral("No se pudo leer el certificado")},
      {sim.certificadoEmisor(), dir.filePath(QStringLiteral("falta.key")), QStringLiteral("No se pudo leer la clave")},
      {basura.fileName(), sim.claveEmisor(), QStringLiteral("no es un certificado PEM")},
      {sim.certificadoEmisor(), ajeno.clave, QStringLiteral("no corresponde al certificado")},
  };
  for (const Caso& c : casos) {
    // A new component for each case, so the reason found in Excepcion cannot be left over from the
    // case before.
    ws::WSAA wsaa;
    EXPECT_TRUE(wsaa.SignTRA(wsaa.CreateTRA(QStringLiteral("wsfe"), 36000), c.crt, c.key).isEmpty());
    EXPECT_TRUE(wsaa.Excepcion.contains(c.motivo)) << wsaa.Excepcion.toStdString();
  }
}

TEST(WSAA, ElLoginDaUnTicketEnUnaLineaYUnSegundoLoginEsRechazado) {
  SimuladorWS sim;
  ws::WSAA wsaa;
  // Signing is local work and comes before Conectar, which is where the service's address and the
  // authority file that vouches for its server are given.
  const QString cms = wsaa.SignTRA(wsaa.CreateTRA(QStringLiteral("wsfe"), 36000), sim.certificadoEmisor(), sim.claveEmisor());
  wsaa.Conectar(QString(), sim.urlWsaa(), QString(), QString(), sim.certificadoCA());
  const QString ticket = wsaa.LoginCMS(cms);
  ASSERT_FALSE(ticket.isEmpty()) << wsaa.Excepcion.toStdString();
  EXPECT_TRUE(wsaa.Excepcion.isEmpty());
  // The ticket comes back as one line, so it can be kept as a line of text and read again by
  // AnalizarXml, as done below.
  EXPECT_FALSE(ticket.contains(QLatin1Char('\n')));
  EXPECT_FALSE(wsaa.token.isEmpty());
  EXPECT_FALSE(wsaa.sign.isEmpty());
  EXPECT_FALSE(wsaa.Expirado());
  // The request went to the service's address, not to its description's.
  ASSERT_EQ(sim.cuenta(QStringLiteral("loginCms")), 1);
  EXPECT_EQ(sim.diario().first().ruta, QStringLiteral("/wsaahomo/ws/services/LoginCms"));
  // The signed request is a credential: it is not kept in the component.
  EXPECT_TRUE(wsaa.XMLRequest.isEmpty());

  // The ticket read back from its line gives the same token and sign.
  ws::WSAA otro;
  otro.AnalizarXml(ticket);
  EXPECT_EQ(otro.ObtenerTagXml(QStringLiteral("token")), wsaa.token);
  EXPECT_EQ(otro.ObtenerTagXml(QStringLiteral("sign")), wsaa.sign);
  EXPECT_FALSE(otro.Expirado());

  ws::WSAA segundo;
  // Without an address the call fails like any other: an empty result and a reason in Excepcion,
  // nothing raised.
  EXPECT_TRUE(segundo.LoginCMS(cms).isEmpty());  // never connected: no address
  EXPECT_FALSE(segundo.Excepcion.isEmpty());
  segundo.Conectar(QString(), sim.urlWsaa(), QString(), QString(), sim.certificadoCA());
  // A fresh request is signed for the second attempt, so the rejection is about the ticket already
  // granted and not about the same message arriving twice.
  const QString cms2 = segundo.SignTRA(segundo.CreateTRA(QStringLiteral("wsfe"), 36000), sim.certificadoEmisor(), sim.claveEmisor());
  EXPECT_TRUE(segundo.LoginCMS(cms2).isEmpty());
  EXPECT_EQ(segundo.Excepcion, QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"));
  // The detail of a failure is text that may be shown or stored, so the signed request, a
  // credential, must not appear in it.
  EXPECT_FALSE(segundo.Traceback.contains(cms2));
}

// An expiry that cannot be read is taken as the service's usual twelve hours from the ticket's
// generation, else from when it was received; with neither the ticket counts as expired.
TEST(WSAA, UnTicketVencidoOIlegibleCuentaComoExpirado) {
  const QString ticket = QStringLiteral(
      "<loginTicketResponse version=\"1.0\"><header><expirationTime>2026-03-10T21:30:00-03:00</expirationTime></header>"
      "<credentials><token>T0K</token><sign>S1G</sign></credentials></loginTicketResponse>");
  const auto hora = [](const char* t) { return QDateTime::fromString(QLatin1String(t), Qt::ISODate); };
  // The expiry becomes a word that is no date, which forces the fallback; the next variant adds a
  // generation time for it to start from.
  const QString sinVence = QString(ticket).replace(QStringLiteral("2026-03-10T21:30:00-03:00"), QStringLiteral("mañana"));
  const QString conGenera = QString(sinVence).replace(
      QStringLiteral("<header>"), QStringLiteral("<header><generationTime>2026-03-10T09:30:00-03:00</generationTime>"));
  // The limit itself counts as expired: at 21:29:59 the ticket is live, at 21:30:00 it is not. A
  // generation time of 09:30 plus twelve hours gives the same 21:30, and it wins over the
  // reception at 21:00, which would have lasted until 09:00 the next day. With the reception alone
  // that 09:00 is the limit. A ticket cut short, empty or without its sign is expired whatever the
  // clock says, even a year before its expiry.
  struct Caso {
    QString xml;
    QDateTime ahora;
    bool expirado;
    QDateTime recibido;
  } casos[] = {
      {ticket, hora("2026-03-10T21:29:59-03:00"), false, {}},
      {ticket, hora("2026-03-10T21:30:00-03:00"), true, {}},
      {ticket, hora("2026-03-10T21:30:00-03:00"), true, hora("2026-03-10T21:00:00-03:00")},
      {conGenera, hora("2026-03-10T21:29:59-03:00"), false, {}},
      {conGenera, hora("2026-03-10T21:30:00-03:00"), true, hora("2026-03-10T21:00:00-03:00")},
      {sinVence, hora("2026-03-11T08:59:59-03:00"), false, hora("2026-03-10T21:00:00-03:00")},
      {sinVence, hora("2026-03-11T09:00:00-03:00"), true, hora("2026-03-10T21:00:00-03:00")},
      {sinVence, hora("2026-03-10T21:00:01-03:00"), true, {}},
      {QStringLiteral("<loginTicketResponse><credentials><token>T</token>"), kAhora, true, kAhora},
      {QString(), kAhora, true, kAhora},
      {QString(ticket).replace(QStringLiteral("<sign>S1G</sign>"), QString()), kAhora.addYears(-1), true, {}},
  };
  for (const Caso& c : casos) {
    RelojFijo reloj(c.ahora);
    ws::WSAA wsaa;
    wsaa.AnalizarXml(c.xml, c.recibido);
    EXPECT_EQ(wsaa.Expirado(), c.expirado) << c.xml.toStdString() << " " << c.ahora.toString(Qt::ISODate).toStdString();
    // A ticket that cannot be read is reported through Expirado alone, not as an error.
    EXPECT_TRUE(wsaa.Excepcion.isEmpty());
  }
  ws::WSAA wsaa;
  wsaa.AnalizarXml(ticket);
  EXPECT_EQ(wsaa.ObtenerTagXml(QStringLiteral("token")), QStringLiteral("T0K"));
  // Tag names are looked up without regard to case, and an absent tag gives an empty string.
  EXPECT_EQ(wsaa.ObtenerTagXml(QStringLiteral("SIGN")), QStringLiteral("S1G"));
  EXPECT_EQ(wsaa.ObtenerTagXml(QStringLiteral("nada")), QString());
}

// A station whose clock runs ten minutes ahead: the services' answers tell their clock (the HTTP
// Date), and from then on a ticket's expiration and a new request's times go by it; moving the
// station's clock forgets the reading.
TEST(WSAA, ElVencimientoSeJuzgaPorElRelojQueDicenLasRespuestasDelServicio) {
  SimuladorWS sim;
  sim.fijaReloj([] { return kAhora; });
  RelojFijo reloj(kAhora.addSecs(10 * 60));
  // Setting the fixed clock has dropped whatever reading earlier tests left, so the offset starts
  // out unknown.
  EXPECT_FALSE(ws::desfaseServicio().has_value());
  ws::WSAA wsaa;
  const QString cms = wsaa.SignTRA(wsaa.CreateTRA(QStringLiteral("wsfe"), 36000), sim.certificadoEmisor(), sim.claveEmisor());
  wsaa.Conectar(QString(), sim.urlWsaa(), QString(), QString(), sim.certificadoCA());
  ASSERT_FALSE(wsaa.LoginCMS(cms).isEmpty()) << wsaa.Excepcion.toStdString();
  ASSERT_TRUE(ws::desfaseServicio().has_value());
  // The offset is the service's time minus the station's: 09:30 less 09:40 is minus 600 seconds.
  // Added to the station's clock it gives back the service's 09:30.
  EXPECT_EQ(*ws::desfaseServicio(), -600);
  EXPECT_EQ(ws::ahoraServicio(), kAhora);

  // Expires at 09:35, between the two clocks: live for the service at 09:30, past for the station
  // at 09:40. The verdict therefore tells which clock was used.
  const QString ticket = QStringLiteral("<loginTicketResponse version=\"1.0\"><header><expirationTime>") +
                         kAhora.addSecs(5 * 60).toString(Qt::ISODate) +
                         QStringLiteral("</expirationTime></header><credentials><token>T0K</token><sign>S1G</sign>"
                                        "</credentials></loginTicketResponse>");
  // This component never made a call; it benefits from the reading because the offset is shared
  // and not kept in the one that logged in.
  ws::WSAA leido;
  leido.AnalizarXml(ticket);
  EXPECT_FALSE(leido.Expirado());  // live at the service, though behind the station's clock
  ws::XmlNodo tra;
  ASSERT_TRUE(ws::leeXml(leido.CreateTRA(QStringLiteral("wsfe"), 36000).toUtf8(), tra));
  // Ten hours from the service's 09:30, that is 19:30; by the station's clock it would have been
  // 19:40.
  EXPECT_EQ(QDateTime::fromString(tra.valor(QStringLiteral("expirationTime")), Qt::ISODate), kAhora.addSecs(36000));

  // The same time is set again on purpose: setting the clock is enough to forget the offset, even
  // if the time does not change. The ticket that was live above is then judged at 09:40 and found
  // expired.
  RelojFijo otro(kAhora.addSecs(10 * 60));
  EXPECT_FALSE(ws::desfaseServicio().has_value());
  ws::WSAA solo;
  solo.AnalizarXml(ticket);
  EXPECT_TRUE(solo.Expirado());
}

TEST(SoapHttp, UnDocumentoDemasiadoProfundoEsUnErrorYNoUnaCaida) {
  // Far deeper than any answer, under the reply's size cap (the elements need not close: the
  // reader goes down as it reads).
  const int niveles = 349000;
  QByteArray xml;
  for (int i = 0; i < niveles; ++i) xml += "<a>";
  // Three bytes per level make 1,047,000 bytes. The document has to fit under the size cap, so
  // that depth is the reason it is refused.
  ASSERT_LT(xml.size(), ws::kMaxReplyBytes);
  ws::XmlNodo raiz;
  QString error;
  EXPECT_FALSE(ws::leeXml(xml, raiz, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("niveles"))) << error.toStdString();
  // A failed read leaves no half-built tree behind for the caller to use, or for its destruction
  // to walk down.
  EXPECT_TRUE(raiz.hijos.isEmpty());
  // At the bound it still reads.
  QByteArray justo;
  for (int i = 0; i < ws::kProfundidadMaximaXml; ++i) justo += "<a>";
  for (int i = 0; i < ws::kProfundidadMaximaXml; ++i) justo += "</a>";
  EXPECT_TRUE(ws::leeXml(justo, raiz));
}

// Sealing depends on the content of the key file named, and the sealed text does not show the
// ticket. Opening with another file, opening an altered text and sealing with a key that cannot be
// read all give an empty string, never a damaged ticket.
TEST(WSAA, UnTicketSelladoSoloSeAbreConLaMismaClave) {
  SimuladorWS sim;
  const QString t = QStringLiteral("<loginTicketResponse><credentials><token>T</token></credentials></loginTicketResponse>");
  const QString sellado = ws::SellaTicketAcceso(t, sim.claveEmisor());
  ASSERT_FALSE(sellado.isEmpty());
  EXPECT_FALSE(sellado.contains(QStringLiteral("token")));
  EXPECT_EQ(ws::AbreTicketAcceso(sellado, sim.claveEmisor()), t);
  EXPECT_TRUE(ws::AbreTicketAcceso(sellado, sim.certificadoEmisor()).isEmpty());  // another key
  QString tocado = sellado;
  // Swaps one character for another that is sure to differ: an 'A' becomes 'B', anything else
  // becomes 'A'. Writing a fixed letter could leave the text as it was.
  tocado[5] = tocado[5] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  EXPECT_TRUE(ws::AbreTicketAcceso(tocado, sim.claveEmisor()).isEmpty());
  EXPECT_TRUE(ws::SellaTicketAcceso(t, QStringLiteral("/no/existe.key")).isEmpty());
}

// The suffix is dropped in any mix of case, along with outer spaces, but just when it is the whole
// query: "?wsdl=1" is a different query and stays.
TEST(SoapHttp, LaDireccionDelServicioEsLaDeSuDescripcionSinWsdl) {
  struct Caso {
    const char* url;
    const char* servicio;
  } casos[] = {
      {"https://h/ws/services/LoginCms?wsdl", "https://h/ws/services/LoginCms"},
      {"https://h/wsfev1/service.asmx?WSDL", "https://h/wsfev1/service.asmx"},
      {" https://h/x.asmx?WsDl ", "https://h/x.asmx"},
      {"https://h/x.asmx", "https://h/x.asmx"},
      {"https://h/x?wsdl=1", "https://h/x?wsdl=1"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ws::direccionServicio(QString::fromLatin1(c.url)), QString::fromLatin1(c.servicio)) << c.url;
}

// Every way a call fails ends in Excepcion, nothing raised, the call returning what a failure
// returns.
TEST(SoapHttp, FallaHttp500SilencioYServidorAjenoDanExcepcion) {
  SimuladorWS sim;
  using G = SimuladorWS::Guion;
  struct Caso {
    G::Tipo tipo;
    QString excepcion;
  } casos[] = {
      {G::Tipo::Fault, QStringLiteral("Servicio no disponible")},
      {G::Tipo::Http500, QStringLiteral("El servicio respondió con el estado HTTP 500")},
      {G::Tipo::Silencio,
       QStringLiteral("El servicio de facturación electrónica de la AFIP (WSFEv1) en 127.0.0.1 no respondió en 1 "
                      "segundos. Verifique la conexión a Internet")},
  };
  for (const Caso& c : casos) {
    // The script is set for this operation before the call and is spent by it, which is why the
    // plain call after the loop succeeds.
    sim.guion(QStringLiteral("FEDummy"), G{c.tipo, {{QStringLiteral("1"), QStringLiteral("Servicio no disponible")}}});
    ws::WSFEv1 fe;
    // The message counts whole seconds, so 1500 ms is reported as "1 segundos"; changing this
    // value changes the text expected above.
    fe.transferTimeoutMs = 1500;  // the stalled server
    fe.Conectar(QString(), sim.urlWsfe(), QString(), QString(), sim.certificadoCA());
    EXPECT_FALSE(fe.Dummy());
    EXPECT_TRUE(fe.Excepcion.startsWith(c.excepcion)) << fe.Excepcion.toStdString();
    EXPECT_FALSE(fe.Traceback.isEmpty());
  }
  // Without a script the same call goes through.
  ws::WSFEv1 fe;
  fe.Conectar(QString(), sim.urlWsfe(), QString(), QString(), sim.certificadoCA());
  EXPECT_TRUE(fe.Dummy()) << fe.Excepcion.toStdString();
  EXPECT_EQ(fe.AppServerStatus, QStringLiteral("OK"));

  // With LanzarExcepciones the fault raises as well.
  sim.guion(QStringLiteral("FEDummy"), G{G::Tipo::Fault, {{QStringLiteral("1"), QStringLiteral("Caido")}}});
  fe.LanzarExcepciones = true;
  try {
    fe.Dummy();
    ADD_FAILURE() << "no levantó";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.description(), QStringLiteral("Caido"));
    // Excepcion is filled in before the error is raised, so a caller that catches it finds the
    // same reason in both places.
    EXPECT_EQ(fe.Excepcion, QStringLiteral("Caido"));
  }
}

TEST(SoapHttp, UnServidorQueLaAutoridadNoFirmaSeRechazaSinEnviarNada) {
  SimuladorWS sim;
  SimuladorWS otro;  // its own authority
  ws::WSFEv1 fe;
  // The server of one simulator is paired with the authority of the other, so its certificate is
  // valid but signed by someone this call does not trust.
  fe.Conectar(QString(), sim.urlWsfe(), QString(), QString(), otro.certificadoCA());
  EXPECT_FALSE(fe.Dummy());
  EXPECT_TRUE(fe.Excepcion.startsWith(QStringLiteral("El servicio de facturación electrónica de la AFIP (WSFEv1) en 127.0.0.1 "
                                                     "presentó un certificado que no es de confianza")))
      << fe.Excepcion.toStdString();
  EXPECT_TRUE(fe.Excepcion.contains(QStringLiteral("afip_ca_info_homo.crt")));
  EXPECT_TRUE(fe.Traceback.contains(QStringLiteral("certificate")));  // the library's own words kept for the detail
  EXPECT_EQ(sim.diario().size(), 0);

  // Nobody listening: the refused connection said as such.
  quint16 libre = 0;
  {
    // The server lives just long enough to learn a port; once it is destroyed nothing listens
    // there and a connection is refused.
    LocalHttpServer s;
    libre = s.port();
  }
  // Calling Conectar again replaces both the address and the authority file, so the one component
  // serves the three failures in turn.
  fe.Conectar(QString(), QStringLiteral("https://127.0.0.1:%1/wsfev1/service.asmx").arg(libre), QString(), QString(),
              sim.certificadoCA());
  EXPECT_FALSE(fe.Dummy());
  EXPECT_TRUE(fe.Excepcion.startsWith(QStringLiteral("No se pudo conectar con el servicio de facturación electrónica de la "
                                                     "AFIP (WSFEv1) en 127.0.0.1: la conexión fue rechazada")))
      << fe.Excepcion.toStdString();

  // An authority file that cannot be read stops the request before it leaves.
  fe.Conectar(QString(), sim.urlWsfe(), QString(), QString(), QStringLiteral("/no/existe/ca.crt"));
  EXPECT_FALSE(fe.Dummy());
  EXPECT_TRUE(fe.Excepcion.contains(QStringLiteral("/no/existe/ca.crt")));
  // Still empty after the unreadable file: the call stops there and does not go on with some other
  // set of trusted authorities.
  EXPECT_EQ(sim.diario().size(), 0);
}

TEST(SoapHttp, UnaDireccionHttpFueraDelEquipoSeRechazaAntesDeEnviar) {
  LocalHttpServer server;
  ws::WSFEv1 fe;
  fe.Conectar(QString(), QStringLiteral("http://wswhomo.example.gob.ar:%1/wsfev1/service.asmx?WSDL").arg(server.port()));
  // Conectar already refuses the address and says so in Excepcion without raising. Dummy, called
  // regardless, must fail as well and leave a reason of its own.
  EXPECT_FALSE(fe.Excepcion.isEmpty());
  EXPECT_FALSE(fe.Dummy());
  EXPECT_FALSE(fe.Excepcion.isEmpty());
  EXPECT_EQ(server.connections(), 0);
}
}  // namespace wsaa_test
