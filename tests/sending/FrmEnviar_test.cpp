// The sending window offscreen with scripted dialogs: its load (a report attachment exported to a
// PDF, the sender, the default message, the preview's layout, the test message), its keys and
// buttons, the attachment list, the reports after a send, and the whole load on the demo company.
#include "EnvioFixture.h"
#include "data/Startup.h"
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace frmenviar_test {
using namespace enviotest;
using namespace sending;

namespace {

// The window with its members that other parts fill in recorded.
class Ventana : public FrmEnviar {
 public:
  // Counts the send and reports success, so the key and button tests can tell whether a send was
  // started without any mail leaving.
  bool EnviarPyMail() override {
    ++envios;
    return true;
  }
  // Keeps each record as one line. The bools print as 0 or 1, so a mail sent without error, text
  // or activator code reads "0|||0", and a failed one starts with "1|" and its reason.
  void RegistrarEnvio(bool HayError, const QString& TextoError, const QString& CodigoActivador, bool esWhatsapp) override {
    registros << QStringLiteral("%1|%2|%3|%4").arg(HayError).arg(TextoError, CodigoActivador).arg(esWhatsapp);
  }
  // Counts and then runs the real check, so the window still behaves as it does in use. Carga
  // already makes one call, which later counts must include.
  void VerificarContacto() override {
    ++contactos;
    FrmEnviar::VerificarContacto();
  }
  // Does not call the base: only the CambiarLink flag is kept, one entry per request.
  void ObtenerLink(const QString&, const QString&, const QString&, bool CambiarLink, const QString&, const QString&) override {
    links << CambiarLink;
  }
  int envios = 0;
  int contactos = 0;
  QStringList registros;
  QList<bool> links;
};

// The extension is in capitals here and in small letters in the next test, and both are taken as
// reports. The load replaces archAdjunto itself with the path of the PDF, so the window and the
// attachment box must agree on the new name.
TEST(CargaEnviar, UnReporteAdjuntoSeExportaAPdfEnLaCarpetaTemporal) {
  Sesion s;
  const QString rpt = layoutFijo(testsupport::freshFolder(QStringLiteral("adjunto")) + QStringLiteral("/x.RPT"));
  Ventana v;
  v.archAdjunto = rpt;
  v.Carga();
  EXPECT_TRUE(v.archAdjunto.startsWith(CarpetaTemporalCorreo()));
  EXPECT_TRUE(v.archAdjunto.endsWith(QStringLiteral(".PDF")));
  EXPECT_EQ(v.txtAttach()->text(), v.archAdjunto);
  // Reads the text back out of the PDF, which an empty or broken export would not pass.
  EXPECT_TRUE(textoPdf(v.archAdjunto).contains(QStringLiteral("Remito de prueba")));
  EXPECT_EQ(v.contactos, 1);
}

TEST(CargaEnviar, UnReporteQueFaltaSeAvisaYNoHayArchivo) {
  Sesion s;
  const QString rpt = testsupport::freshFolder(QStringLiteral("falta")) + QStringLiteral("/no.rpt");
  // The box has to be scripted before Carga, since the load itself raises it.
  s.dialogos.expectMsgBox().prompt(QStringLiteral("No se encontró el Reporte: \r\n") + rpt).title(QStringLiteral("Aviso al Operador!!!"));
  Ventana v;
  v.archAdjunto = rpt;
  v.Carga();
  // Holds whether the box was left empty or names a path, because neither is an existing file.
  EXPECT_FALSE(QFile::exists(v.txtAttach()->text()));
}

TEST(CargaEnviar, ElRemitenteDeLaCuentaSoloConDeEnBlanco) {
  // Two separate settings: email_usuario goes to the account's user and eMail_De to the visible
  // sender.
  Sesion s(cfg(QStringLiteral("email_usuario"), QStringLiteral("u@x.ar")) + cfg(QStringLiteral("eMail_De"), QStringLiteral("de@x.ar")));
  Ventana v;
  v.Carga();
  EXPECT_EQ(v.De()->text(), QStringLiteral("de@x.ar"));
  EXPECT_EQ(v.cuenta.MailUsuario, QStringLiteral("u@x.ar"));
  v.Descarga();
  v.De()->setText(QStringLiteral("otro@x.ar"));
  v.Carga();
  EXPECT_EQ(v.De()->text(), QStringLiteral("otro@x.ar"));
  EXPECT_EQ(v.TextoCampo(QStringLiteral("de")), QStringLiteral("otro@x.ar"));
}

TEST(CargaMensaje, ElTextoGuardadoDelOperadorOLaFirma) {
  // The configuration key under which the operator's last message is looked up. Its long text
  // holds the message, while the short value "x" plays no part in the result.
  const QString clave = QStringLiteral("UM_ANAV_MV_VENTAS");
  struct Caso {
    const char* nombre;
    QString guardado;
    QString antes;
    QString despues;
  };
  // The fallback text: two line breaks and the company's name. The name is stored below with a
  // space at each end, so this also proves that it is trimmed.
  const QString firma = QStringLiteral("\r\n\r\nComercio Ñandú");
  // Text already written wins over everything. The third case starts from two spaces, which count
  // as blank, and its saved message holds a link in capitals, so the search for links must ignore
  // case; the result is then the signature alone.
  const Caso casos[] = {
      {"texto existente", QStringLiteral("Guardado"), QStringLiteral("Ya escrito"), QStringLiteral("Ya escrito")},
      {"el último mensaje del operador", QStringLiteral("Saludos cordiales"), QString(), QStringLiteral("Saludos cordiales")},
      {"con un enlace se descarta", QStringLiteral("Vea HTTP://x.ar"), QStringLiteral("  "), firma},
      {"sin mensaje guardado", QString(), QString(), firma},
  };
  for (const Caso& c : casos) {
    // A null guardado writes no row at all, which is how the last case differs from a saved but
    // empty message.
    Sesion s(cfg(QStringLiteral("Nombre"), QStringLiteral(" Comercio Ñandú ")) +
             (c.guardado.isNull() ? QString() : cfg(clave, QStringLiteral("x"), c.guardado)));
    Ventana v;
    v.Mensaje()->setPlainText(c.antes);
    v.CargaMensaje();
    EXPECT_EQ(v.TextoMensaje(), c.despues) << c.nombre;
  }
}

// A message is saved under the very key the previous test reads, yet the signature is expected:
// naming this program as the automatic invoicing one skips the lookup.
TEST(CargaMensaje, LaEdicionDeFacturacionAutomaticaNoBuscaElDelOperador) {
  Sesion s(cfg(QStringLiteral("Nombre"), QStringLiteral("Comercio")) +
           cfg(QStringLiteral("UM_ANAV_MV_VENTAS"), QStringLiteral("x"), QStringLiteral("Guardado")));
  ASSERT_TRUE(data::GrabaConfiguracionInstalacion(QStringLiteral("ProgramaFacturacionAutomatica"), QStringLiteral("v_mv_ventas")));
  Ventana v;
  v.CargaMensaje();
  // Cleared by hand as soon as the message is loaded, so the setting does not stay behind for
  // later tests.
  data::GrabaConfiguracionInstalacion(QStringLiteral("ProgramaFacturacionAutomatica"), QString());
  EXPECT_EQ(v.TextoMensaje(), QStringLiteral("\r\n\r\nComercio"));
}

TEST(CargaEnviar, LaVistaPreviaSoloConMostrarAntes) {
  const QString pagina = testsupport::freshFolder(QStringLiteral("vista")) + QStringLiteral("/p.htm");
  escribe(pagina, "<HTML><BODY>Pie de prueba</BODY></HTML>");
  // The same page is given both times, so only MostrarAntes decides whether the preview appears.
  for (const bool mostrar : {true, false}) {
    Sesion s;
    Ventana v;
    v.ArchivoWeb = pagina;
    v.MostrarAntes = mostrar;
    v.Carga();
    // The window is never shown, so isVisible would be false in both rounds; isHidden tells the
    // preview's own state.
    EXPECT_EQ(!v.WebBrowser1()->isHidden(), mostrar);
    // The message box gives up its height to the preview: 1260 with it, 5460 when it takes the
    // whole space.
    EXPECT_EQ(ui::Height(v.Mensaje()), mostrar ? 1260 : 5460);
    EXPECT_FALSE(v.WebBrowser1()->acceptDrops());
    if (mostrar) EXPECT_TRUE(v.WebBrowser1()->toPlainText().contains(QStringLiteral("Pie de prueba")));
  }
}

TEST(CargaEnviar, ElModoDePruebaReemplazaAsuntoYMensaje) {
  Sesion s;
  // The parameter is set after the session is made and before Carga, which reads it. A subject and
  // a message are filled in first to prove that both are replaced, unlike in a normal load, which
  // keeps written text.
  data::Session::current().ParametroAdicional = QStringLiteral("EMAIL_prueba");
  Ventana v;
  v.Asunto()->setText(QStringLiteral("Factura"));
  v.Mensaje()->setPlainText(QStringLiteral("Hola"));
  v.Carga();
  EXPECT_EQ(v.Asunto()->text(), AsuntoPrueba());
  // Only the beginning is compared; what follows the fixed text is left open.
  EXPECT_TRUE(v.TextoMensaje().startsWith(
      QStringLiteral("Este es un mensaje de prueba para ajustar el envio de e-mail, si lo recibe le agradecira responder. \r\n"
                     "Muchas gracias\r\n\r\n")));
  EXPECT_EQ(v.Asunto()->text(), v.Asunto()->text().toUpper());
}

TEST(TeclasEnviar, F2SinAsuntoAvisaYNoEnvia) {
  Sesion s;
  Ventana v;
  v.Carga();
  v.show();
  // Without an active window QApplication::focusWidget returns null, and the focus check below
  // could not pass.
  QApplication::setActiveWindow(&v);
  // Spaces alone count as no subject.
  v.Asunto()->setText(QStringLiteral("   "));
  s.dialogos.expectMsgBox()
      .prompt(QStringLiteral("Debe informar el asunto del mensaje"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Aviso al operador!"));
  // The key goes to the recipient box, so finding the focus on the subject afterwards proves that
  // the window moved it there.
  QTest::keyClick(v.Para(), Qt::Key_F2);
  EXPECT_EQ(v.envios, 0);
  EXPECT_EQ(QApplication::focusWidget(), v.Asunto());

  v.Asunto()->setText(QStringLiteral("Factura"));
  // The check box decides the mode stored in the shared sending state: 1 when ticked, 0 when not.
  // The first send goes through F2 and the second through the button's handler, so both paths are
  // covered.
  v.ChkAutomatico()->setChecked(true);
  QTest::keyClick(v.Mensaje(), Qt::Key_F2);
  EXPECT_EQ(v.envios, 1);
  EXPECT_EQ(estadoEnvio().ModoEnvioMail, 1);
  v.ChkAutomatico()->setChecked(false);
  v.cmdSend_Click();
  EXPECT_EQ(estadoEnvio().ModoEnvioMail, 0);
}

TEST(TeclasEnviar, EscSaleConElModoDosYEnWhatsappNoHaceNada) {
  Sesion s;
  Ventana v;
  v.Carga();
  v.show();
  // Spies on the buttons' clicks show that F2 and F5 act through the WhatsApp buttons, not through
  // the mail's send.
  QSignalSpy whatsapp(v.cmdEnviarWhatsapp(), &QPushButton::clicked);
  QSignalSpy contacto(v.cmdConsultarContacto(), &QPushButton::clicked);
  v.optMetodoEnvio(1)->setChecked(true);
  QTest::keyClick(v.Asunto(), Qt::Key_Escape);
  EXPECT_TRUE(v.isVisible());
  // With no contact number, F2 stops at this notice, and the mail's send count stays at zero.
  s.dialogos.expectMsgBox().prompt(QStringLiteral("Debe informar el número de contacto"));
  QTest::keyClick(v.Asunto(), Qt::Key_F2);
  s.dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).cancel();
  QTest::keyClick(v.Asunto(), Qt::Key_F5);
  EXPECT_EQ(whatsapp.count(), 1);
  EXPECT_EQ(contacto.count(), 1);
  EXPECT_EQ(v.envios, 0);

  // Back to mail, the same Esc closes and unloads the window. It leaves mode 2 in the shared
  // state, sets pSalir and resets EnvioManual, which is set here so that the reset can be seen.
  v.optMetodoEnvio(0)->setChecked(true);
  v.EnvioManual = true;
  QTest::keyClick(v.Asunto(), Qt::Key_Escape);
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(v.Cargado());
  EXPECT_EQ(estadoEnvio().ModoEnvioMail, 2);
  EXPECT_TRUE(v.pSalir);
  EXPECT_FALSE(v.EnvioManual);
}

TEST(TeclasEnviar, AlDejarElDestinatarioSeVerificaElContactoYElLink) {
  Sesion s;
  Ventana v;
  v.Carga();
  v.TXTFIELDS_LostFocus(2);
  v.TXTFIELDS_LostFocus(1);
  // One of the two checks comes from Carga, so leaving the two fields adds just one. The link is
  // requested once, with CambiarLink true.
  EXPECT_EQ(v.contactos, 2);
  EXPECT_EQ(v.links, QList<bool>{true});
}

TEST(AdjuntosEnviar, TresDeUnaCarpetaYLuegoOtro) {
  Sesion s;
  Ventana v;
  // Several files come back as the folder and then the names, separated by nulls. The length 9 is
  // given because the text would otherwise end at the first null; it takes in the literal's own
  // final null, so the list closes with two. Folder d with a, b and c becomes "d/a;d/b;d/c".
  s.dialogos.expectOpenFile().title(QStringLiteral("Select File Attachment(s)")).answer(QString::fromLatin1("d\0a\0b\0c\0", 9));
  v.cmdBrowse_Click();
  EXPECT_EQ(v.txtAttach()->text(), QStringLiteral("d/a;d/b;d/c"));
  // A single file comes as one full path without nulls and is added after a semicolon, not put in
  // place of the list.
  s.dialogos.expectOpenFile().answer(QStringLiteral("/e/f.txt"));
  v.cmdBrowse_Click();
  EXPECT_EQ(v.txtAttach()->text(), QStringLiteral("d/a;d/b;d/c;/e/f.txt"));
  // The file dialog object is shared, so multiple selection must be off again for its next user.
  EXPECT_FALSE(helper::dialogoArchivo().MultiSeleccion);
}

TEST(AdjuntosEnviar, CanceladoAvisaSalvoSilencioYLaListaQueda) {
  Sesion s;
  Ventana v;
  v.txtAttach()->setText(QStringLiteral("/a.pdf"));
  s.dialogos.expectOpenFile().cancel();
  s.dialogos.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Error"));
  v.cmdBrowse_Click();
  // In silent mode the second cancel must raise no box; none is scripted for it.
  v.pSilencioso = true;
  s.dialogos.expectOpenFile().cancel();
  v.cmdBrowse_Click();
  EXPECT_EQ(v.txtAttach()->text(), QStringLiteral("/a.pdf"));
}

TEST(ReportesEnvio, EnviadoAvisaSoloConUnDestinatarioYSinEvento) {
  Sesion s;
  Ventana v;
  v.Carga();
  // The one notice scripted in this test. The three later calls must stay quiet, each for its own
  // reason: two recipients, silent mode and an event.
  s.dialogos.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso del mail"));
  v.MensajeEnviado();
  EXPECT_EQ(v.registros, QStringList{QStringLiteral("0|||0")});
  EXPECT_TRUE(v.lblProgress()->text().isEmpty());

  estadoEnvio().ListaDestinatarios = QStringList{QStringLiteral("a@x.ar"), QStringLiteral("b@x.ar")};
  v.MensajeEnviado();
  // Back to a single entry, so that silent mode alone accounts for the missing notice.
  estadoEnvio().ListaDestinatarios = QStringList{QString()};
  v.pSilencioso = true;
  v.MensajeEnviado();
  v.pSilencioso = false;

  // Shown first, because a window never shown would pass the check that the event closes it.
  v.show();
  v.IdEvento = QStringLiteral("77");
  v.MensajeEnviado();
  EXPECT_FALSE(v.isVisible());
  // Each of the four calls leaves a record, including those without a notice.
  EXPECT_EQ(v.registros.size(), 4);
}

TEST(ReportesEnvio, FallidoAvisaConMostrarAntesYRegistraLaRazon) {
  Sesion s;
  Ventana v;
  v.Carga();
  // Puts the button in a disabled state so that its return after the failure can be seen.
  v.cmdSend()->setEnabled(false);
  v.MostrarAntes = true;
  s.dialogos.expectMsgBox()
      .prompt(QStringLiteral("El envío del Email falló por las posibles razones:: \r\nsin conexión"))
      .style(ui::vbOKOnly);
  v.EnvioFallido(QStringLiteral("sin conexión"));
  EXPECT_TRUE(v.cmdSend()->isEnabled());
  // With MostrarAntes off no box is expected, but the failure is still recorded, here with the
  // default reason.
  v.MostrarAntes = false;
  v.MensajeNoEnviado();
  EXPECT_EQ(v.registros, (QStringList{QStringLiteral("1|sin conexión||0"),
                                      QStringLiteral("1|No se pudo enviar el correo, verifique la configuracion de la cuenta||0")}));
}

TEST(ReportesEnvio, ProgresoYEstado) {
  Sesion s;
  Ventana v;
  EXPECT_EQ(v.lblProgress()->text(), QStringLiteral("%"));
  v.MuestraProgreso(40);
  EXPECT_EQ(v.lblProgress()->text(), QStringLiteral("40%"));
  v.AgregaEstado(QStringLiteral("Conectado"));
  EXPECT_EQ(v.lstStatus()->count(), 1);
  // Adding a line must not leave it selected.
  EXPECT_TRUE(v.lstStatus()->selectedItems().isEmpty());
}

// The whole load on a copy of the demo company, with the renderer of the program.
TEST(DemoEnviar, CargaConElPieYUnReporteDeLaInstalacion) {
  Sesion s(QString(), true, QStringLiteral("DEMO"));
  report::RenderizadorQt r;
  // Installing returns the earlier renderer, which is kept to be put back.
  helper::RenderizadorReportes* antes = helper::instalaRenderizadorReportes(&r);
  QString pie;
  // Writes the footer page and returns its path through the argument; the preview then loads it.
  GeneraArchivoPie(pie);
  Ventana v;
  v.archAdjunto = QStringLiteral(VENTAS_SOURCE_DIR "/reports/Asientos.rpt");
  v.ArchivoWeb = pie;
  v.MostrarAntes = true;
  v.Carga();
  v.show();
  // Put back once the load has exported the report. The installed pointer refers to a local
  // object, so it must not outlive this test.
  helper::instalaRenderizadorReportes(antes);
  EXPECT_EQ(v.De()->text(), QStringLiteral("ventas@comercio-demo.test"));
  EXPECT_EQ(v.TextoMensaje(), QStringLiteral("\r\n\r\nComercio Demo S.A."));
  EXPECT_TRUE(v.WebBrowser1()->isVisible());
  EXPECT_TRUE(v.WebBrowser1()->toPlainText().contains(QStringLiteral("Comercio Demo S.A.")));
  EXPECT_TRUE(v.txtAttach()->text().endsWith(QStringLiteral(".PDF")));
  // Some text is enough here: it proves that the real renderer drew the installation's report.
  EXPECT_FALSE(textoPdf(v.txtAttach()->text()).trimmed().isEmpty());
  EXPECT_EQ(v.cuenta.MailOtroServidor, QStringLiteral("127.0.0.1"));
}

}  // namespace
}  // namespace frmenviar_test
