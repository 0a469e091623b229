// The agency's rate query: the request checked byte for byte by the local server, the in-place
// rewrites of its arguments, the password's path, and the reading of the agency's replies.
#include "voucher/rules/ModIIBBRetPercOnLine.h"

#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/rules/frmStatusPeticionRentas.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ws/Inet.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

namespace modiibbretperconline_test {
using testsupport::LocalHttpServer;
using vouchertest::cfg;

namespace {

// Runs the event loop in slices of at most 10 ms until the request ends or the time is up. The
// result is asked of the control and not of the clock, so a request that ends in the last slice
// still counts as finished.
bool espera(const ws::Inet& inet, int ms = 10000) {
  QDeadlineTimer fin(ms);
  while (inet.StillExecuting() && !fin.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return !inet.StillExecuting();
}

// The settings of the query; the password stored as the settings API stores a secret.
QString filasRentas(const QString& url, const QString& usuario, const QString& clave) {
  // The key names are registered before Cifra is called with one of them; the perception fixture
  // keeps the same order. The text returned is a batch of rows: it can go to a session's
  // constructor or, as in the demo test, to db.execute.
  voucher::RegistraClavesRentas();
  return cfg(QStringLiteral("URLRentas"), url) + cfg(QStringLiteral("UserRentas"), usuario) +
         cfg(QStringLiteral("PasswordRentas"), data::secretos::Cifra(QStringLiteral("PasswordRentas"), clave));
}

// The golden body, written out from the form's layout (not from the code under test).
QByteArray cuerpoEsperado(const QByteArray& usuario, const QByteArray& clave, const QByteArray& documento,
                          const QByteArray& hash) {
  // A multipart delimiter is the boundary announced in the Content-Type header with two dashes in
  // front. The closing delimiter adds two more behind, and no line break follows it, so one extra
  // CRLF in the request would fail the comparison.
  const QByteArray d = "-----------------------------7d74e718a0548";
  return d + "\r\nContent-Disposition: form-data; name=\"user\"\r\n\r\n" + usuario + "\r\n" + d +
         "\r\nContent-Disposition: form-data; name=\"password\"\r\n\r\n" + clave + "\r\n" + d +
         "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"DFEServicioConsulta_" + hash +
         ".xml\"\r\nContent-Type: text/xml\r\n\r\n" + documento + "\r\n" + d + "--";
}

// One line with no blanks between elements, because the digest and the length check count every
// byte. A change of one character here also changes kHash and the 320 expected below.
const QByteArray kDocumento =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONSULTA-ALICUOTA><fechaDesde>20240301</fechaDesde>"
    "<fechaHasta>20240331</fechaHasta><cantidadContribuyentes>1</cantidadContribuyentes>"
    "<contribuyentes class=\"list\"><contribuyente><cuitContribuyente>20123456786</cuitContribuyente>"
    "</contribuyente></contribuyentes></CONSULTA-ALICUOTA>";
// MD5 of kDocumento in upper-case hexadecimal. It also goes into the attached file's name, so a
// wrong digest shows up in the body comparison too.
const QByteArray kHash = "48C2755C3CC0B53FF6EBA10D3CC7B3C0";

// Holds the two things the reader needs for a success, a receipt number and a perception rate. The
// retention rate beside it is 0.00, so reading the wrong element would give 0 and not, say, 3.5.
QByteArray exito(const QByteArray& alicuota) {
  return "<?xml version=\"1.0\"?><DFEServicioConsulta><contribuyentes><contribuyente><cuitContribuyente>20123456786"
         "</cuitContribuyente><alicuotaPercepcion>" + alicuota +
         "</alicuotaPercepcion><alicuotaRetencion>0.00</alicuotaRetencion></contribuyente></contribuyentes>"
         "<numeroComprobante>123</numeroComprobante></DFEServicioConsulta>";
}

}  // namespace

TEST(ConsultaRentas, DocumentoYNombreDelArchivo) {
  // The CUIT goes in with a blank on either side and must come out without them, since kDocumento
  // has none.
  QString doc = voucher::DocumentoConsultaRentas(QStringLiteral("20240301"), QStringLiteral("20240331"),
                                                 QStringLiteral(" 20123456786 "));
  EXPECT_EQ(doc.toLatin1(), kDocumento);
  // The document is plain ASCII, so characters and bytes agree in number.
  EXPECT_EQ(doc.size(), 320);
  EXPECT_EQ(voucher::HashMD5Consulta(doc).toLatin1(), kHash);
  // Only the last digit of the CUIT differs, which is enough to change the digest and with it the
  // file name sent.
  QString otro = voucher::DocumentoConsultaRentas(QStringLiteral("20240301"), QStringLiteral("20240331"),
                                                  QStringLiteral("20123456787"));
  EXPECT_NE(voucher::HashMD5Consulta(otro), voucher::HashMD5Consulta(doc));
  // A CUIT is outside data: it cannot open elements of its own.
  EXPECT_TRUE(voucher::DocumentoConsultaRentas(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1</a><b>"))
                  .contains(QStringLiteral("<cuitContribuyente>1&lt;/a&gt;&lt;b&gt;</cuitContribuyente>")));
  // The digest is over the Windows-1252 bytes: "ñ" is the one byte F1.
  QString enie = QStringLiteral("ñ");
  // In UTF-8 the same letter would be the two bytes C3 B1 and the digest another one.
  EXPECT_EQ(voucher::HashMD5Consulta(enie), QStringLiteral("EDB907361219FB8D50279EABAB0B83B1"));
}

TEST(ConsultaRentas, LaPeticionLlegaByteAByteYVuelveEnSeguida) {
  LocalHttpServer server;
  // The last field makes the server hold its answer until release(). That is what lets the test
  // see the call return while the request is still out.
  server.script({200, exito("3.50"), 0, LocalHttpServer::Mode::Answer, true});
  // The accented letters take one byte in Windows-1252 and two in UTF-8, so the body comparison
  // tells the two encodings apart.
  const QString usuario = QStringLiteral("usuarioñ");
  const QString clave = QStringLiteral("cláveñ 1");
  vouchertest::SesionVentas sesion(filasRentas(server.url(QStringLiteral("/rentas/consulta")), usuario, clave));
  // Reads the row itself and not the decoded setting: what is stored must carry the cipher's
  // prefix and no readable password.
  const QString guardada = rt::toText(sesion.db.firstValue(
      QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = 'PasswordRentas'"), QStringLiteral("Valor")));
  EXPECT_TRUE(guardada.startsWith(QStringLiteral("ENC1:")));
  EXPECT_FALSE(guardada.contains(clave));

  ws::Inet inet;
  // Plain variables, because the call writes over them: 01/3/2024 becomes 20240301, with the month
  // padded, and 20-12345678-6 loses its dashes.
  QString desde = QStringLiteral("01/3/2024"), hasta = QStringLiteral("31/3/2024"), cuit = QStringLiteral("20-12345678-6");
  voucher::ConsultaAlicuotaRentas(inet, desde, hasta, cuit);
  EXPECT_TRUE(inet.StillExecuting());  // the server is still holding its answer
  EXPECT_EQ(str(desde), "20240301");
  EXPECT_EQ(str(hasta), "20240331");
  EXPECT_EQ(str(cuit), "20123456786");
  // Without this the wait below would run its full ten seconds and fail.
  server.release();
  ASSERT_TRUE(espera(inet));

  // Fatal on purpose: first() on an empty list has nothing to return.
  ASSERT_EQ(server.requests().size(), 1);
  const auto r = server.requests().first();
  EXPECT_EQ(r.requestLine, "POST /rentas/consulta HTTP/1.1");
  EXPECT_EQ(r.header("Content-Type"), "multipart/form-data; boundary=---------------------------7d74e718a0548");
  // An Expect header would ask the server for an interim reply before the body is sent; the
  // request must go out without one.
  EXPECT_TRUE(r.header("Expect").isNull());
  // The user and the password travel in plain, one byte per character.
  EXPECT_EQ(r.body, cuerpoEsperado("usuario\xF1", "cl\xE1ve\xF1 1", kDocumento, kHash));
  EXPECT_EQ(voucher::LeeRespuestaRentas(inet.GetChunk(voucher::kLargoRespuestaRentas)).Alicuota,
            rt::Money::fromDouble(3.5));
}

TEST(ConsultaRentas, FechasYCuitSeEscribenEnSuLugarAunqueLaDireccionSeRechace) {
  // An empty address, plain http to an outside host, and a scheme that is not http on the local
  // machine. They are refused with the same error number.
  struct Caso {
    const char* url;
  } casos[] = {{""}, {"http://rentas.example.gob.ar/consulta"}, {"ftp://127.0.0.1/"}};
  for (const Caso& c : casos) {
    const QString clave = QStringLiteral("clave-secreta-42");
    // A new session for each address, so no setting carries over from the previous one.
    vouchertest::SesionVentas sesion(filasRentas(QString::fromLatin1(c.url), QStringLiteral("u"), clave));
    ws::Inet inet;
    QString desde = QStringLiteral("01/03/2024"), hasta = QStringLiteral("31/3/2024"), cuit = QStringLiteral("20-12345678-6");
    try {
      voucher::ConsultaAlicuotaRentas(inet, desde, hasta, cuit);
      // Reached only when the call does not throw.
      ADD_FAILURE() << c.url;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), ws::kErrInetUrlRefused) << c.url;
      // The error's text can end up in a box on screen, so the password must not be part of it.
      EXPECT_FALSE(e.description().contains(clave)) << c.url;
    }
    EXPECT_FALSE(inet.StillExecuting());
    // The arguments are already rewritten when the refusal is thrown. A caller that catches the
    // error cannot count on its original dates or CUIT.
    EXPECT_EQ(str(desde), "20240301");
    EXPECT_EQ(str(hasta), "20240331");
    EXPECT_EQ(str(cuit), "20123456786");
  }
}

TEST(ConsultaRentas, FechaInvalidaOClaveQueNoCabeNoEnvianNada) {
  LocalHttpServer server;
  {
    vouchertest::SesionVentas sesion(filasRentas(server.url(), QStringLiteral("u"), QStringLiteral("c")));
    ws::Inet inet;
    // February 2024 ends on the 29th, so this date has the right form but does not exist.
    QString desde = QStringLiteral("31/02/2024"), hasta = QStringLiteral("31/3/2024"), cuit = QStringLiteral("1");
    EXPECT_THROW(voucher::ConsultaAlicuotaRentas(inet, desde, hasta, cuit), rt::RuntimeError);
  }
  {
    // The euro sign does have a Windows-1252 byte, 80, so the check mark alone is what stops this
    // password.
    const QString clave = QStringLiteral("clave€✓");  // the check mark has no Windows-1252 byte
    vouchertest::SesionVentas sesion(filasRentas(server.url(), QStringLiteral("u"), clave));
    ws::Inet inet;
    QString desde = QStringLiteral("1/3/2024"), hasta = QStringLiteral("31/3/2024"), cuit = QStringLiteral("1");
    try {
      voucher::ConsultaAlicuotaRentas(inet, desde, hasta, cuit);
      ADD_FAILURE();
    } catch (const rt::RuntimeError& e) {
      // Looks for the beginning of the password and not the whole of it, so a description that
      // carried it with the check mark replaced would be caught as well.
      EXPECT_FALSE(e.description().contains(QStringLiteral("clave€")));
    }
  }
  // One server serves both blocks. Connections are counted and not requests, so even one opened
  // and left unused would show.
  EXPECT_EQ(server.connections(), 0);
}

TEST(ConsultaRentas, LecturaDeLaRespuesta) {
  // Longer than the 4096 bytes the form examines. The reader still finds the rate behind it, so
  // that limit comes from the length given to GetChunk and not from the reader.
  const QByteArray relleno(5000, ' ');
  struct Caso {
    QByteArray respuesta;
    // A rate of 0 can be a success, and a failure also leaves 0 in Alicuota. Only Exito tells the
    // two apart.
    bool exito;
    double alicuota;
  } casos[] = {
      {exito("3.50"), true, 3.5},
      {exito("10.00"), true, 10},
      {exito("0.5"), true, 0.5},
      {exito("0"), true, 0},
      {exito(" 2.25 "), true, 2.25},
      {relleno + exito("1.75"), true, 1.75},
      {"<NUMEROCOMPROBANTE>1</NUMEROCOMPROBANTE><ALICUOTAPERCEPCION>4.00</ALICUOTAPERCEPCION>", true, 4},
      // A success without a readable rate is no success.
      {"<numeroComprobante>1</numeroComprobante>", false, 0},
      {"<numeroComprobante>1</numeroComprobante><alicuotaPercepcion>3.50", false, 0},
      {exito("3,50"), false, 0},
      {exito(""), false, 0},
      {exito("abc"), false, 0},
      {"<alicuotaPercepcion>3.50</alicuotaPercepcion>", false, 0},
      {"", false, 0},
  };
  // The cases fix these rules: tags match in any case, blanks around the number are ignored, a
  // decimal comma is not accepted, an unclosed rate counts as unreadable, and a rate without a
  // receipt number is a failure.
  for (const Caso& c : casos) {
    const voucher::RespuestaRentas r = voucher::LeeRespuestaRentas(c.respuesta);
    // Prints only the tail, since the padded reply begins with 5000 blanks.
    EXPECT_EQ(r.Exito, c.exito) << c.respuesta.right(120).constData();
    EXPECT_EQ(r.Alicuota, rt::Money::fromDouble(c.alicuota)) << c.respuesta.right(120).constData();
  }
}

TEST(ConsultaRentas, TextosDeError) {
  // The text is the error type, a line break, the message, a blank line and this closing sentence.
  // Missing parts stay empty but keep their breaks: type 3 without a message gives "3", three line
  // breaks and the sentence.
  const QString cierre = QStringLiteral("Error en la petición, no se pudo obtener la alícuota de percepción!!!");
  struct Caso {
    QByteArray respuesta;
    // Tell a missing pair of tags from an empty text. A closing tag that comes before its opening
    // one does not make a pair.
    bool hayTipo, hayMensaje;
    QString texto;
  } casos[] = {
      {"<error><tipoError>2</tipoError><mensajeError>CUIT inexistente</mensajeError></error>", true, true,
       QStringLiteral("2\r\nCUIT inexistente\r\n\r\n") + cierre},
      {"<TIPOERROR> 2 </TIPOERROR><mensajeerror>Clave inválida</mensajeerror>", true, true,
       QStringLiteral(" 2 \r\nClave inválida\r\n\r\n") + cierre},
      {"<mensajeError>sin tipo</mensajeError>", false, true, QStringLiteral("\r\nsin tipo\r\n\r\n") + cierre},
      {"<tipoError>3</tipoError>", true, false, QStringLiteral("3\r\n\r\n\r\n") + cierre},
      {"</tipoError>x<tipoError>", false, false, QStringLiteral("\r\n\r\n\r\n") + cierre},
      {"<html>Internal Server Error</html>", false, false, QStringLiteral("\r\n\r\n\r\n") + cierre},
  };
  for (const Caso& c : casos) {
    const voucher::RespuestaRentas r = voucher::LeeRespuestaRentas(c.respuesta);
    EXPECT_FALSE(r.Exito);
    EXPECT_EQ(r.HayTipoError, c.hayTipo) << c.respuesta.constData();
    EXPECT_EQ(r.HayMensajeError, c.hayMensaje) << c.respuesta.constData();
    // The blanks around the type are kept, as in " 2 ", whereas those around a rate are dropped.
    EXPECT_EQ(str(voucher::TextoErrorRentas(r)), str(c.texto)) << c.respuesta.constData();
  }
  // A Windows-1252 reply reads as such.
  EXPECT_EQ(str(voucher::LeeRespuestaRentas("<mensajeError>Pe\xF1" "a</mensajeError>").MensajeError), "Peña");
}

TEST(ConsultaRentas, UnEstado500ConCuerpoDeExitoEsUnExito) {
  LocalHttpServer server;
  // The status is an error but the body a success. The outcome is read from the body alone, so the
  // rate is accepted.
  server.script({500, exito("3.50")});
  vouchertest::SesionVentas sesion(filasRentas(server.url(), QStringLiteral("u"), QStringLiteral("c")));
  ws::Inet inet;
  QString desde = QStringLiteral("1/3/2024"), hasta = QStringLiteral("31/3/2024"), cuit = QStringLiteral("1");
  voucher::ConsultaAlicuotaRentas(inet, desde, hasta, cuit);
  ASSERT_TRUE(espera(inet));
  EXPECT_EQ(inet.ResponseCode(), 500);
  EXPECT_TRUE(voucher::LeeRespuestaRentas(inet.GetChunk(voucher::kLargoRespuestaRentas)).Exito);
}

// The demo's customer asked through the form's control while the wait window ticks.
TEST(ConsultaRentas, ClienteDemoConLaVentanaDeEspera) {
  LocalHttpServer server;
  server.script({200, exito("3.50"), 0, LocalHttpServer::Mode::Answer, true});
  vouchertest::SesionDemo demo;
  demo.db.execute(filasRentas(server.url(), QStringLiteral("agente"), QStringLiteral("secreta")));
  const QString cuit = data::gDB().DatosTabla(QStringLiteral("Vt_Clientes"), QStringLiteral("C0001"),
                                              QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("CODIGO"), rt::Value(int32_t(8)), QString(),
                                              true, false);
  // The body is compared with kDocumento further down, which only works while the demo's customer
  // has this CUIT.
  ASSERT_EQ(str(cuit), "20-12345678-6");

  voucher::FrmMvVentas f;
  // The window is a shared instance. It is discarded here and again at the end, so dots counted by
  // one test do not reach another.
  voucher::frmStatusPeticionRentas::descarta();
  QString desde = QStringLiteral("01/3/2024"), hasta = QStringLiteral("31/3/2024"), c = cuit;
  voucher::ConsultaAlicuotaRentas(f.Inet1, desde, hasta, c);
  auto& ventana = voucher::frmStatusPeticionRentas::instancia();
  ventana.PonMensaje(QStringLiteral("Solicitando Alícuota de IIBB"));
  ventana.Muestra();
  // The answer waits for the window's first tick: the timer runs while the request does.
  int ticks = 0;
  // The handler holds references to local variables, so it is disconnected as soon as the wait is
  // over.
  const QMetaObject::Connection tic = QObject::connect(&ventana.Timer1, &QTimer::timeout, [&] {
    if (++ticks == 1) server.release();
  });
  // The time allowed is longer than usual because the answer depends on the window's timer as well
  // as on the server.
  ASSERT_TRUE(espera(f.Inet1, 60000));
  QObject::disconnect(tic);
  ventana.Unload();
  EXPECT_GT(ticks, 0);
  EXPECT_GT(ventana.PuntosProgreso, 0);

  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requests().first().body, cuerpoEsperado("agente", "secreta", kDocumento, kHash));
  const voucher::RespuestaRentas r = voucher::LeeRespuestaRentas(f.Inet1.GetChunk(voucher::kLargoRespuestaRentas));
  ASSERT_TRUE(r.Exito);
  // The Argentine format drops the trailing zero: 3.50 from the agency reads 3,5, the form in
  // which the rule leaves the rate.
  EXPECT_EQ(str(QLocale(QLocale::Spanish, QLocale::Argentina).toString(r.Alicuota.toDouble())), "3,5");
  voucher::frmStatusPeticionRentas::descarta();
}
}  // namespace modiibbretperconline_test
