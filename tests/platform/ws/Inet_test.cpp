// The transfer control against the local server: what it sends, when it returns, and what a
// failed transfer leaves to read.
#include "platform/ws/Inet.h"

#include "platform/runtime/RuntimeError.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace inet_test {
using testsupport::LocalHttpServer;

namespace {

// The callers' wait: events handled until the control says it has ended.
bool espera(const ws::Inet& inet, int ms = 10000) {
  // The limit, ten seconds unless given, makes a transfer that never ends fail the test instead of
  // hanging it.
  QDeadlineTimer fin(ms);
  while (inet.StillExecuting() && !fin.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return !inet.StillExecuting();
}

// Asks for the largest reply allowed in one piece, so an empty result means there was nothing to
// read.
QByteArray todo(ws::Inet& inet) { return inet.GetChunk(ws::kMaxReplyBytes); }

}  // namespace

TEST(Inet, DireccionesAdmitidas) {
  struct Caso {
    const char* url;
    bool admitida;
  } casos[] = {
      {"https://rentas.example.gob.ar/ws", true}, {"HTTPS://x.y/", true},
      {"http://127.0.0.1:8080/x", true},          {"http://localhost/x", true},
      {"http://[::1]:81/", true},                 {"http://127.1.2.3/", true},
      {"", false},                                {"   ", false},
      {"http://rentas.example.gob.ar/ws", false}, {"http://127.0.0.1.example.com/", false},
      {"http://10.0.0.1/", false},                {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},              {"https://x.y/\r\nHost: z", false},
      {"rentas.example.gob.ar", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ws::refusalOf(QString::fromLatin1(c.url)).isEmpty(), c.admitida) << c.url;
}

TEST(Inet, UnaDireccionRechazadaNoEnviaNadaYLevantaUnError) {
  LocalHttpServer server;
  ws::Inet inet;
  // The local server's port on a host name that is not the loopback's literal one.
  for (const QString& url : {QString(), QStringLiteral("http://127.0.0.1.invalid:%1/").arg(server.port()),
                            QStringLiteral("ftp://127.0.0.1:%1/").arg(server.port())}) {
    try {
      inet.Execute(url, QStringLiteral("POST"), "x", QString());
      ADD_FAILURE() << url.toStdString();
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), ws::kErrInetUrlRefused);
    }
    // The refusal leaves the control idle, which is what lets the loop use the same one for the
    // next address.
    EXPECT_FALSE(inet.StillExecuting());
  }
  EXPECT_EQ(server.connections(), 0);
}

TEST(Inet, ExecuteVuelveAntesDeLaRespuestaYElCuerpoViajaTalCual) {
  LocalHttpServer server;
  // The last field holds the answer back until release(), so the checks made before that call see
  // a transfer still running.
  server.script({500, "<r>hola</r>", 0, LocalHttpServer::Mode::Answer, true});
  ws::Inet inet;
  // Above 1 KiB libcurl would otherwise ask for "100-continue"; every byte value travels.
  QByteArray cuerpo(3000, 'a');
  // The first 256 bytes take the values 0 to 255, zero and line breaks among them, and the other
  // 2744 stay 'a'; a body handled as text would arrive cut or altered.
  for (int i = 0; i < 256; ++i) cuerpo[i] = static_cast<char>(i);
  inet.Execute(server.url(QStringLiteral("/consulta")), QStringLiteral("POST"), cuerpo,
               QStringLiteral("Content-Type: multipart/form-data; boundary=xyz"));
  EXPECT_TRUE(inet.StillExecuting());
  EXPECT_TRUE(inet.GetChunk(10).isEmpty());  // nothing to read while it runs
  server.release();
  ASSERT_TRUE(espera(inet));

  ASSERT_EQ(server.requests().size(), 1);
  const auto r = server.requests().first();
  EXPECT_EQ(r.requestLine, "POST /consulta HTTP/1.1");
  EXPECT_EQ(r.body, cuerpo);
  QList<QByteArray> nombres;
  for (const QByteArray& h : r.headers) nombres << h.left(h.indexOf(':')).toLower();
  std::sort(nombres.begin(), nombres.end());
  // Compared as a whole list, so a header the library adds by itself, such as Expect or Accept,
  // fails the test. Lower case and sorting keep the order and spelling on the wire out of it.
  EXPECT_EQ(nombres, (QList<QByteArray>{"content-length", "content-type", "host"}));
  EXPECT_EQ(r.header("Content-Type"), "multipart/form-data; boundary=xyz");

  // The status is not judged; the reply comes out in pieces until it is all taken.
  EXPECT_EQ(inet.ResponseCode(), 500);
  // Reading consumes the reply: of its 11 bytes this call takes 4, the next gets the 7 left
  // although it asks for 4096, and the third finds nothing.
  EXPECT_EQ(inet.GetChunk(4), "<r>h");
  EXPECT_EQ(inet.GetChunk(4096), "ola</r>");
  EXPECT_TRUE(inet.GetChunk(4096).isEmpty());
}

TEST(Inet, UnaTransferenciaFallidaDejaUnaRespuestaVacia) {
  struct Caso {
    const char* nombre;
    LocalHttpServer::Mode modo;
  } casos[] = {
      {"silencio", LocalHttpServer::Mode::Silence},
      {"conexion cortada", LocalHttpServer::Mode::Drop},
      {"respuesta a medias", LocalHttpServer::Mode::Cut},
  };
  for (const Caso& c : casos) {
    LocalHttpServer server;
    server.script({200, "<numeroComprobante>1</numeroComprobante>", 0, c.modo});
    ws::Inet inet;
    inet.setTimeouts(500, 400);
    inet.Execute(server.url(), QStringLiteral("POST"), "x");
    ASSERT_TRUE(espera(inet)) << c.nombre;
    // In the Cut case part of a reply has already arrived, and none of it may be handed out: a
    // caller could take it for a whole answer.
    EXPECT_TRUE(todo(inet).isEmpty()) << c.nombre;
    EXPECT_FALSE(inet.LastError().isEmpty()) << c.nombre;
    EXPECT_EQ(server.requests().size(), 1) << c.nombre;
  }
}

TEST(Inet, UnHostInalcanzableDejaUnaRespuestaVacia) {
  int puerto;
  {
    LocalHttpServer cerrado;  // a port just freed: nothing listens there
    puerto = cerrado.port();
  }
  ws::Inet inet;
  inet.setTimeouts(500, 1000);
  inet.Execute(QStringLiteral("http://127.0.0.1:%1/").arg(puerto), QStringLiteral("POST"), "x");
  ASSERT_TRUE(espera(inet));
  EXPECT_TRUE(todo(inet).isEmpty());
  EXPECT_EQ(inet.ResponseCode(), 0);
}

TEST(Inet, UnCertificadoNoConfiableSeRechaza) {
  LocalHttpServer server(LocalHttpServer::Tls::SelfSigned);
  server.script({200, "secreto"});
  ws::Inet inet;
  inet.Execute(server.url(), QStringLiteral("POST"), "clave=1");
  ASSERT_TRUE(espera(inet));
  EXPECT_TRUE(todo(inet).isEmpty());
  EXPECT_GE(server.connections(), 1);
  EXPECT_TRUE(server.requests().isEmpty());  // refused at the handshake: the body never left

  // The same server, once its certificate is trusted, is answered: the refusal was the trust.
  ws::setExtraCaFileForTests(server.certificateFile());
  inet.Execute(server.url(), QStringLiteral("POST"), "clave=1");
  const bool termino = espera(inet);
  // Put back before the assertion below: a failed ASSERT leaves the function at once, and the
  // extra certificate, which is not tied to this control, would stay in force for later tests.
  ws::setExtraCaFileForTests(QString());
  ASSERT_TRUE(termino);
  EXPECT_EQ(todo(inet), "secreto");
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requests().first().body, "clave=1");
}

TEST(Inet, UnaPeticionEnCursoNoAdmiteOtraYSeCancelaAlDestruirse) {
  LocalHttpServer server;
  server.script({200, "", 0, LocalHttpServer::Mode::Silence});
  auto inet = std::make_unique<ws::Inet>();
  inet->Execute(server.url(), QStringLiteral("GET"));
  EXPECT_THROW(inet->Execute(server.url(), QStringLiteral("GET")), rt::RuntimeError);
  // Once the server has the request the transfer is surely under way, so the destruction that
  // follows cancels a live one.
  ASSERT_TRUE(server.waitForRequests(1));
  inet.reset();  // does not wait for the 30 s time-out
  SUCCEED();
}

TEST(Inet, UnHostDeLaRedLocalSeAdmiteEnHttpSoloSiSeLoNombra) {
  struct Caso {
    const char* url;
    const char* host;
    bool admitida;
  } casos[] = {
      {"http://192.168.1.50/fiscal.json", "", false},
      {"http://192.168.1.50/fiscal.json", "192.168.1.50", true},
      {"http://192.168.1.50:8080/fiscal.json", " 192.168.1.50 ", true},
      {"http://CONTROLADOR.local/x", "controlador.local", true},
      {"http://192.168.1.51/fiscal.json", "192.168.1.50", false},
      {"ftp://192.168.1.50/", "192.168.1.50", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ws::refusalOf(QString::fromLatin1(c.url), QString::fromLatin1(c.host)).isEmpty(), c.admitida)
        << c.url << " " << c.host;
}
}  // namespace inet_test
