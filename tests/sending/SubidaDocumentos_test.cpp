// Documents on the document server: the upload's names and places, the upload through the FTP
// driver to the local server (the link, the error text, the blank customer code), the
// quotation's link with its obfuscated id and its anchor in the message; the special mail whose
// body is an HTML page.
#include "EnvioFixture.h"
#include "FtpFixture.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EnlacePresupuesto.h"
#include "sending/FrmEnviar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace subidadocumentos_test {
using namespace enviotest;
using namespace sending;

namespace {

// Documents go from a local file to the FTP server and come back as a link, or as an error text,
// in LinkDocumento. The naming functions are checked first with fixed dates, then uploadAdjuntoWeb
// runs against a local server whose address is put in the installation settings, and ObtenerLink
// places a quotation's anchor in the message. Those settings live outside the session's database,
// so the code that writes them also blanks them. The last test fills and shows a window from an
// HTML page.
TEST(NombreSubida, ConSuSelloCompletoOSinEl) {
  const QDateTime momento(QDate(2024, 3, 5), QTime(9, 7, 3));
  // An empty base becomes DOCUMENTO_TMP. Each part of the stamp is zero-padded, 9:07:03 giving
  // 090703; without padding, 01:01:11 and 11:01:01 would both read 1111.
  EXPECT_EQ(NombreSubida(QString(), QStringLiteral("pdf"), false, momento), QStringLiteral("DOCUMENTO_TMP_20240305090703.pdf"));
  // The dots are dropped from the extension, wherever they stand, and the name puts back a single
  // one.
  EXPECT_EQ(NombreSubida(QStringLiteral("FC1"), QStringLiteral(".p.d.f"), false, momento), QStringLiteral("FC1_20240305090703.pdf"));
  // With true the base is used as it is, without a stamp, so the same base and extension give the
  // same name at any moment.
  EXPECT_EQ(NombreSubida(QStringLiteral("base"), QStringLiteral("pdf"), true, momento), QStringLiteral("base.pdf"));
  // 01:01:11 and 11:01:01 of one day give two names.
  EXPECT_NE(NombreSubida(QString(), QStringLiteral("pdf"), false, QDateTime(QDate(2024, 1, 1), QTime(1, 1, 11))),
            NombreSubida(QString(), QStringLiteral("pdf"), false, QDateTime(QDate(2024, 1, 1), QTime(11, 1, 1))));
  // The folder keeps the customer code's trailing blanks, while the link below trims both code and
  // host. The two also start from different roots, DOC_ONLINE and Clientes.
  EXPECT_EQ(CarpetaRemotaDocumentos(QStringLiteral("123  "), QDate(2024, 3, 5)), QStringLiteral("DOC_ONLINE/123  /202403/"));
  EXPECT_EQ(LinkDocumentoSubido(QStringLiteral("https"), QStringLiteral(" docs.x "), QStringLiteral("123  "), QDate(2024, 3, 5),
                                QStringLiteral("a.pdf")),
            QStringLiteral("https://docs.x/Clientes/123/202403/a.pdf"));
  // The command is a run of KEY=value pairs, each closed by a semicolon, the last one included.
  // The blanks inside DIRWEB pass through unchanged.
  EXPECT_EQ(ComandoSubida(QStringLiteral("21"), QStringLiteral("docs.x"), QStringLiteral("u1"), QStringLiteral("c1"),
                          QStringLiteral("DOC_ONLINE/123  /202403/"), QStringLiteral("/opt/ventas/")),
            QStringLiteral("DOWNLOAD=NO;PUERTO=21;SERVER=docs.x;USUARIO=u1;PASSWORD=c1;ARCHIVO=ComandosI.txt;"
                           "DIRWEB=DOC_ONLINE/123  /202403/;DIRDESTINO=/opt/ventas/;"));
}

TEST(OfuscaId, CadaCaracterEntreDigitosAlAzar) {
  int n = 0;
  // The source counts 1 to 9 and starts again, so the result is repeatable and each filler digit
  // stays within the range checked below.
  const FuenteAzar azar = [&] { return 1 + (n++ % 9); };
  const QString r = OfuscaId(QStringLiteral("AB12"), azar);
  // Four characters become twelve: A and B are each followed by three digits, 1 by none and 2 by
  // two, which puts the originals at 0, 4, 8 and 9.
  ASSERT_EQ(r.size(), 12);
  EXPECT_EQ(r.at(0), QLatin1Char('A'));
  EXPECT_EQ(r.at(4), QLatin1Char('B'));
  EXPECT_EQ(r.at(8), QLatin1Char('1'));
  EXPECT_EQ(r.at(9), QLatin1Char('2'));
  for (int i : {1, 2, 3, 5, 6, 7, 10, 11}) EXPECT_TRUE(r.at(i) >= QLatin1Char('1') && r.at(i) <= QLatin1Char('9')) << i;
  EXPECT_TRUE(OfuscaId(QString()).isEmpty());
}

// The statistics connection is opened on the session's own database. The base is built first, so
// db already exists when the body uses it.
struct SesionEstadisticas : Sesion {
  explicit SesionEstadisticas(const QString& filas = QString()) : Sesion(filas) { settingstest::abre(data::gDBEstadisticas(), db); }
};

TEST(ObtenerLink, ElAnclaDelPresupuestoSeRenueva) {
  SesionEstadisticas s(cfg(QStringLiteral("GeneralinkPrespuesto"), QStringLiteral("si")) + cfg(QStringLiteral("DATABASE_ID_WEB"), QStringLiteral(" ")));
  data::GrabaConfiguracionInstalacion(QStringLiteral("PresupuestoHostWeb"), QStringLiteral("presupuestos.test"));
  FrmEnviar v;
  v.Carga();
  // The type is given in lower case and must still count as a quotation.
  v.TC = QStringLiteral("pr");
  v.Cuenta = QStringLiteral("C1");
  v.Para()->setText(QStringLiteral("nadie@x.ar"));
  v.Mensaje()->setPlainText(QStringLiteral("Hola"));
  v.ObtenerLink(QString(), QString(), QString(), true, QString(), QString());
  QString t = v.TextoMensaje();
  // The anchor starts on a new line after the text. The account C1 still shows its first letter at
  // the start of the id, as OfuscaId leaves the first character in place.
  EXPECT_TRUE(t.startsWith(QStringLiteral("Hola\r\n<a href='https://presupuestos.test/ac/budget_file?id=C")));
  EXPECT_TRUE(t.contains(QStringLiteral("&ib=106&idc=0'> 'LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI' </a>.")));
  // A second call must replace the anchor it finds, so the count stays at 1.
  v.ObtenerLink(QString(), QString(), QString(), true, QString(), QString());
  EXPECT_EQ(v.TextoMensaje().count(QStringLiteral("<a href='")), 1);
  // An end marker before the start removes nothing: a second anchor follows.
  v.Mensaje()->setPlainText(QStringLiteral("x' </a>. y <a href='z"));
  v.ObtenerLink(QString(), QString(), QString(), true, QString(), QString());
  EXPECT_EQ(v.TextoMensaje().count(QStringLiteral("<a href='")), 2);
  // For another voucher type the message is left exactly as it was.
  v.TC = QStringLiteral("FC");
  v.Mensaje()->setPlainText(QStringLiteral("Sin cambios"));
  v.ObtenerLink(QString(), QString(), QString(), true, QString(), QString());
  EXPECT_EQ(v.TextoMensaje(), QStringLiteral("Sin cambios"));
  data::GrabaConfiguracionInstalacion(QStringLiteral("PresupuestoHostWeb"), QString());
}

// Publishes the local FTP server in the installation settings for as long as the object lives. The
// base is already built when the constructor asks for its port, and still alive while the
// destructor blanks the four keys.
struct Servidor : ftptest::Servidor {
  Servidor() {
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocServidorFtp"), QStringLiteral("127.0.0.1"));
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocPuertoFtp"), QString::number(puerto()));
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocUsuarioFtp"), usuario());
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocClaveFtp"), clave());
  }
  ~Servidor() {
    for (const char* k : {"DocServidorFtp", "DocPuertoFtp", "DocUsuarioFtp", "DocClaveFtp"})
      data::GrabaConfiguracionInstalacion(QLatin1String(k), QString());
  }
};

TEST(uploadAdjuntoWeb, ElArchivoLlegaYQuedaSuLink) {
  Servidor srv;
  SesionEstadisticas s(cfg(QStringLiteral("FTP_CODIGOCTA"), QStringLiteral("123  ")));
  const QString origen = testsupport::freshFolder(QStringLiteral("subida")) + QStringLiteral("/doc.pdf");
  escribe(origen, "%PDF documento");
  FrmEnviar v;
  // The first true keeps the given name without a stamp, so link and remote file can be compared
  // exactly; the extension keeps its capitals.
  v.uploadAdjuntoWeb(origen, QStringLiteral("FC000100001234A"), QStringLiteral("PDF"), true, false, false);
  const QString mes = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
  EXPECT_EQ(v.LinkDocumento, QStringLiteral("https://127.0.0.1/Clientes/123/") + mes + QStringLiteral("/FC000100001234A.PDF"));
  // The folder text keeps the code's blanks; the driver's tree walk trims each level.
  EXPECT_EQ(ftptest::lee(srv.enRaiz(QStringLiteral("DOC_ONLINE/123/") + mes + QStringLiteral("/FC000100001234A.PDF"))),
            QByteArray("%PDF documento"));
  // The copy under the upload name is gone from the program folder afterwards, while ComandosI.txt
  // stays and lists that name.
  EXPECT_FALSE(QFile::exists(rt::programFile(QStringLiteral("FC000100001234A.PDF"))));
  EXPECT_EQ(contenido(rt::programFile(QStringLiteral("ComandosI.txt"))), QByteArray("FC000100001234A.PDF\r\n"));

  // With the server stopped, the same window overwrites its earlier link with the error text, and
  // the local copy is removed on this path too.
  srv.detiene();
  v.uploadAdjuntoWeb(origen, QStringLiteral("X"), QStringLiteral("pdf"), true, false, false);
  EXPECT_TRUE(v.LinkDocumento.startsWith(QStringLiteral("** Error al subir el archivo X.pdf: No se pudo conectar con el servidor FTP "
                                                        "127.0.0.1")))
      << v.LinkDocumento.toStdString();
  EXPECT_FALSE(QFile::exists(rt::programFile(QStringLiteral("X.pdf"))));
}

// A voucher's PDF sent by WhatsApp to a document server that fails TLS: no box, and where the
// link would be the message says why it is not, in the client's words.
TEST(uploadAdjuntoWeb, UnServidorQueFallaElTlsDiceQueRevisarDondeIbaElLink) {
  // Each failure gets its own server, session and window, so nothing left by one case can satisfy
  // the next.
  for (const ftptest::FallaTls& k : ftptest::fallasTls()) {
    SCOPED_TRACE(k.nombre);
    Servidor srv;
    SesionEstadisticas s(cfg(QStringLiteral("FTP_CODIGOCTA"), QStringLiteral("123")));
    (srv.*k.provoca)();
    const QString origen = testsupport::freshFolder(QStringLiteral("subida-tls")) + QStringLiteral("/C0001_FC1.PDF");
    escribe(origen, "%PDF documento");
    testsupport::ScriptedDialogs d;
    FrmEnviar v;
    v.Carga();
    v.TC = QStringLiteral("FC");
    v.IdComprobante = QStringLiteral("000100000001A");
    v.txtAttach()->setText(origen);
    // Choosing this send method starts the upload, so the type, id and attachment have to be set
    // before it.
    v.optMetodoEnvio_Click(1);
    EXPECT_EQ(d.asked().size(), 0u);
    // The name is type plus id, and the underscore after it shows that this route adds the stamp.
    EXPECT_TRUE(v.LinkDocumento.startsWith(QStringLiteral("** Error al subir el archivo FC000100000001A_"))) << v.LinkDocumento.toStdString();
    const QString texto = ui::WidgetRegistry::of(&v).as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->toPlainText();
    for (const QString& parte : k.dice) EXPECT_TRUE(texto.contains(parte)) << texto.toStdString();
  }
}

TEST(uploadAdjuntoWeb, SinCodigoDeClienteNadaSeSube) {
  SesionEstadisticas s;
  FrmEnviar v;
  v.LinkDocumento = QStringLiteral("anterior");
  // One box is expected for two calls: the second runs with pSilencioso and must stay quiet. Both
  // return with the previous link untouched.
  s.dialogos.expectMsgBox().prompt(QStringLiteral("Debe configurar el codigo de cliente!")).style(ui::vbInformation).title(QStringLiteral("Aviso"));
  v.uploadAdjuntoWeb(QStringLiteral("/x.pdf"), QString(), QStringLiteral("pdf"), false, false, false);
  v.pSilencioso = true;
  v.uploadAdjuntoWeb(QStringLiteral("/x.pdf"), QString(), QStringLiteral("pdf"), false, false, false);
  EXPECT_EQ(v.LinkDocumento, QStringLiteral("anterior"));
}

// The page's lines make the body; the operator's and the account's addresses fill "De" and
// "Para"; the style sheet is written beside the mail's temporary files; the window is shown
// without waiting for it.
TEST(EnviarMail_Especial, ElCuerpoEsLaPaginaYLaVentanaSeMuestraSinEsperar) {
  Sesion s(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, email_usuario) VALUES ('ANA', 'KQ000PR', 0, 'ana@comercio.test')\n"
                          "INSERT INTO MA_CUENTASADIC (CODIGO, mail) VALUES ('C1', 'uno@x.ar;dos@x.ar')\n"));
  const QString pagina = testsupport::freshFolder(QStringLiteral("especial")) + QStringLiteral("/control.htm");
  // The literal is split after \xed because a hex escape would take the following "a" as another
  // digit. The byte is the í of "día" in Latin-1, which the body must show decoded.
  escribe(pagina, "<HTML>\r\n<BODY>Diferencias\r\n<BR>del d\xed" "a</BODY>\r\n</HTML>\r\n");
  // Removed beforehand, so that finding the style sheet later proves this call wrote it.
  QFile::remove(CarpetaTemporalCorreo() + QStringLiteral("Style_CtrlDIFF.css"));
  FrmEnviar v;
  v.EnviarMail_Especial(QStringLiteral(" C1 "), pagina);
  EXPECT_TRUE(v.isVisible());
  EXPECT_TRUE(v.Cargado());
  EXPECT_TRUE(v.MostrarAntes);
  EXPECT_EQ(v.ArchivoWeb, pagina);
  EXPECT_EQ(v.De()->text(), QStringLiteral("ana@comercio.test"));
  EXPECT_EQ(v.Para()->text(), QStringLiteral("uno@x.ar;dos@x.ar"));
  // The line breaks are dropped with nothing put in their place, so the page's lines join
  // directly.
  EXPECT_EQ(v.TextoMensaje(), QStringLiteral("<HTML><BODY>Diferencias<BR>del día</BODY></HTML>"));
  EXPECT_EQ(v.txtAttach()->text(), pagina + QLatin1Char(';'));
  EXPECT_TRUE(QFile::exists(CarpetaTemporalCorreo() + QStringLiteral("Style_CtrlDIFF.css")));
  EXPECT_TRUE(s.dialogos.asked().empty());
  // The window is still open, since showing it did not wait; it is unloaded here by hand.
  v.Descarga();
}

}  // namespace
}  // namespace subidadocumentos_test
