// The WhatsApp side of the sending window: the text built from the e-mail fields, the number and
// the address as sent (everything percent-encoded), the send logged once per press, the layout
// switch with its upload names, and the exit.
#include "EnvioFixture.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/TestEnvironment.h"
#include "sending/FrmEnviar.h"
#include "sending/UrlOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace whatsapp_test {
using namespace enviotest;
using namespace sending;

namespace {

// Each row pins one rule of the text. A blank message leaves only the trimmed subject between line
// breaks, and a link adds its own line at the end. The fourth message is dropped whole although it
// is not blank, and the anchor of the last becomes its address with the unquoted label on the next
// line.
TEST(TextoWhatsapp, DelMensajeElAsuntoYElLink) {
  const struct {
    const char* mensaje;
    const char* asunto;
    const char* link;
    const char* texto;
  } casos[] = {
      {"", " Factura ", "", "\r\nFactura\r\n"},
      {"   ", "Factura", "", "\r\nFactura\r\n"},
      {"Hola", "Factura", "https://d/x.pdf", "Hola\r\n \r\n\r\nFactura\r\n\r\nLink del documento : https://d/x.pdf\r\n"},
      {"Informe SALDO CONSOLIDADO DE CAJA del dia", "Caja", "", "\r\nCaja\r\n"},
      {"Vea <a href='https://p/1'> 'LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI' </a>.", "PR", "",
       "Vea https://p/1\r\nLINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI\r\n \r\n\r\nPR\r\n"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FrmEnviar::TextoWhatsapp(QString::fromUtf8(c.mensaje), QString::fromUtf8(c.asunto), QString::fromUtf8(c.link)),
              QString::fromUtf8(c.texto))
        << c.mensaje;
}

// Spaces, hyphens and slashes are stripped before the prefix is looked for, so "+54 9
// 11-2345/6789" already carries +549 and keeps it once, while the bare "1123456789" gains it. Both
// spellings end as the same number.
TEST(NumeroWhatsapp, ElPrefijoUnaSolaVez) {
  EXPECT_EQ(FrmEnviar::NumeroWhatsapp(QStringLiteral("+54 9 11-2345/6789")), QStringLiteral("+5491123456789"));
  EXPECT_EQ(FrmEnviar::NumeroWhatsapp(QStringLiteral("1123456789")), QStringLiteral("+5491123456789"));
}

TEST(DireccionWhatsapp, ElTextoLlegaEnteroConCadaSaltoComoUnaLinea) {
  // Strict parsing rejects characters that had to be encoded, where the tolerant default would
  // quietly repair them and hide the mistake.
  const QUrl u(FrmEnviar::DireccionWhatsapp(QStringLiteral("web.whatsapp.test"), QStringLiteral("+5491123456789"),
                                            QStringLiteral("a & b#c\r\nñ")),
               QUrl::StrictMode);
  ASSERT_TRUE(u.isValid());
  EXPECT_EQ(u.host(), QStringLiteral("web.whatsapp.test"));
  // A raw # would end the query and move the rest of the message into the fragment, so an empty
  // fragment shows it was encoded.
  EXPECT_EQ(u.fragment(), QString());
  // The CR LF pair becomes a single %0A, not %0D%0A, and ñ goes out as its two UTF-8 bytes, C3 B1.
  EXPECT_TRUE(u.toString(QUrl::FullyEncoded).contains(QStringLiteral("%0A%C3%B1")));
  const QUrlQuery q(u);
  EXPECT_EQ(q.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("+5491123456789"));
  // A raw & would have cut this value to "a ", with the rest read as another query item.
  EXPECT_EQ(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("a & b#c\nñ"));
}

// Replaces the upload with a recorder, so the tests can check what would be sent without any
// transfer.
class Ventana : public FrmEnviar {
 public:
  QString uploadAdjuntoWeb(const QString& archivo, const QString& nombre, const QString& ext, bool, bool, bool) override {
    subidas << archivo + QLatin1Char('|') + nombre + QLatin1Char('|') + ext;
    // The link is built from the upload name, which lets a test find that same name again in the
    // message text.
    LinkDocumento = QStringLiteral("https://docs/") + nombre;
    return QString();
  }
  QStringList subidas;
};

// Collects the addresses the window asks to open, for as long as the object lives. The installed
// function captures this, so an instance must stay where it was built.
struct Abridor {
  Abridor() {
    anterior = setAbridorUrl([this](const QUrl& u) {
      urls << u;
      // Reporting success lets the click go on to log the send; the test without xdg-open covers
      // the failing side.
      return true;
    });
  }
  // Puts the earlier opener back, since the installed one would otherwise point at a destroyed
  // object in later tests.
  ~Abridor() { setAbridorUrl(std::move(anterior)); }
  QList<QUrl> urls;
  AbridorUrl anterior;
};

TEST(EnviarWhatsapp, SinNumeroOTextoAvisaYCadaEnvioSeRegistra) {
  Sesion s;
  Abridor a;
  // Declared last, so the window is destroyed first, while the opener and the session it uses
  // still exist.
  Ventana v;
  v.Carga();
  auto& r = ui::WidgetRegistry::of(&v);
  auto* numero = r.as<QLineEdit>(QStringLiteral("txtParaWhatsapp"));
  auto* texto = r.as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"));
  numero->setText(QStringLiteral("   "));
  texto->setPlainText(QStringLiteral("Hola"));
  // Each box has to be scripted before the click that raises it, because the answer is taken
  // during the click.
  s.dialogos.expectMsgBox().prompt(QStringLiteral("Debe informar el número de contacto")).style(ui::vbInformation).title(QStringLiteral("Aviso"));
  v.cmdEnviarWhatsapp_Click();
  numero->setText(QStringLiteral("11 2345-6789"));
  texto->setPlainText(QStringLiteral("  "));
  s.dialogos.expectMsgBox().prompt(QStringLiteral("Debe informar el mensaje a enviar")).title(QStringLiteral("Aviso"));
  v.cmdEnviarWhatsapp_Click();
  // Checked after both refusals: neither the blank number nor the blank text opened an address or
  // left a row.
  EXPECT_TRUE(a.urls.isEmpty());
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV")), 0);
  texto->setPlainText(QStringLiteral("Su factura & más"));
  v.cmdEnviarWhatsapp_Click();
  // The second press has the same number and text on purpose: equal sends are not merged, so two
  // addresses and two rows are expected.
  v.cmdEnviarWhatsapp_Click();
  ASSERT_EQ(a.urls.size(), 2);
  EXPECT_EQ(QUrlQuery(a.urls[0]).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("Su factura & más"));
  EXPECT_EQ(a.urls[0].host(), QStringLiteral("web.whatsapp.com"));
  // The log holds the cleaned number without the prefix: "11 2345-6789" is stored as 1123456789.
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV WHERE CuentaEmail = 'Whatsapp' AND Para = '1123456789'")), 2);
  // A send sets the exit flag but does not unload the window.
  EXPECT_TRUE(v.pSalir);
  EXPECT_TRUE(v.Cargado());
}

// A desktop without xdg-open (the package only recommends xdg-utils) opens no browser: the
// operator is told why in Spanish, the window stays and nothing is recorded as sent.
TEST(EnviarWhatsapp, SinXdgOpenLoDiceYNoRegistraElEnvio) {
  Sesion s;
  const QByteArray path = qgetenv("PATH");
  // An empty folder as the whole PATH means no program can be found. No Abridor is installed here,
  // so the normal opener runs and fails.
  qputenv("PATH", testsupport::freshFolder(QStringLiteral("sin-programas")).toUtf8());
  Ventana v;
  v.Carga();
  auto& r = ui::WidgetRegistry::of(&v);
  r.as<QLineEdit>(QStringLiteral("txtParaWhatsapp"))->setText(QStringLiteral("11 2345-6789"));
  r.as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->setPlainText(QStringLiteral("Su factura"));
  // Asked while PATH is still empty, since the box must show this same text.
  const QString motivo = MotivoSinNavegador();
  EXPECT_TRUE(motivo.contains(QStringLiteral("xdg-open")) && motivo.contains(QStringLiteral("xdg-utils"))) << motivo.toStdString();
  s.dialogos.expectMsgBox().prompt(motivo).style(ui::vbExclamation).title(QStringLiteral("Whatsapp"));
  v.cmdEnviarWhatsapp_Click();
  // Restored before the checks, as the environment belongs to the whole process and later tests
  // share it.
  qputenv("PATH", path);
  EXPECT_EQ(s.dialogos.remaining(), 0);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV")), 0);
  EXPECT_FALSE(v.pSalir);
}

TEST(CopiarMensaje, ElTextoAlPortapapelesConSuAvisoUnMomento) {
  Sesion s;
  FrmEnviar v;
  v.Carga();
  auto& r = ui::WidgetRegistry::of(&v);
  r.as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->setPlainText(QStringLiteral("Hola\nLink del documento : https://d/x"));
  // A known earlier content proves that the click replaced it.
  QApplication::clipboard()->setText(QStringLiteral("anterior"));
  v.CmdCopiar_Click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hola\nLink del documento : https://d/x"));
  QLabel* aviso = r.as<QLabel>(QStringLiteral("lblAviso"));
  // The window is never shown, so isVisible would be false in any case; isHidden tells whether the
  // label itself was hidden.
  EXPECT_FALSE(aviso->isHidden());
  EXPECT_EQ(aviso->text(), QStringLiteral("COPIADO"));
  // Waiting runs the event loop, which the notice needs to hide itself; it ends as soon as that
  // happens, or after ten seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return aviso->isHidden(); }, 10000));
}

TEST(MetodoEnvio, WhatsappSubeElAdjuntoYEscribeElTexto) {
  Sesion s;
  {
    Ventana v;
    v.Carga();
    v.TC = QStringLiteral("FC");
    v.IdComprobante = QStringLiteral("000100001234A");
    v.txtAttach()->setText(QStringLiteral("/e/f.html"));
    v.Asunto()->setText(QStringLiteral("Factura"));
    v.optMetodoEnvio_Click(1);
    // The upload name is TC followed by IdComprobante, and with those set the type is PDF even
    // though the attachment is an .html file.
    EXPECT_EQ(v.subidas, QStringList{QStringLiteral("/e/f.html|FC000100001234A|PDF")});
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Formulario Envio de Whatsapp"));
    EXPECT_FALSE(v.frameWhatsapp()->isHidden());
    EXPECT_TRUE(v.frameMensaje()->isHidden());
    EXPECT_TRUE(ui::WidgetRegistry::of(&v).as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->toPlainText().contains(
        QStringLiteral("Link del documento : https://docs/FC000100001234A")));
    // Going back to 0 must undo the layout: the mail title returns and the WhatsApp frame hides
    // again.
    v.optMetodoEnvio_Click(0);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Formulario Envio de eMail"));
    EXPECT_TRUE(v.frameWhatsapp()->isHidden());
  }
  Ventana v;
  v.Carga();
  // No voucher is set this time, so the attachments come from this semicolon-separated list.
  v.archAdjunto = QStringLiteral("/e/pagina.htm;/e/foto.jpg");
  v.optMetodoEnvio_Click(1);
  ASSERT_EQ(v.subidas.size(), 1);
  // Of the two files only the page is uploaded, as HTML, and the list is then reduced to that
  // file.
  EXPECT_TRUE(v.subidas[0].startsWith(QStringLiteral("/e/pagina.htm|")));
  EXPECT_TRUE(v.subidas[0].endsWith(QStringLiteral("|HTML")));
  EXPECT_EQ(v.archAdjunto, QStringLiteral("/e/pagina.htm"));
  v.show();
  v.CmdSalir_Click();
  // Leaving unloads the window as well as setting the flag, unlike a send.
  EXPECT_FALSE(v.Cargado());
  EXPECT_TRUE(v.pSalir);
}

}  // namespace
}  // namespace whatsapp_test
