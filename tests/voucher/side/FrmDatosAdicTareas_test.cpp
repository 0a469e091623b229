// The task-data dialog: its checks (on Enter and again on accepting), the members handed back
// only on accepting, the apostrophes, and the formatting toolbar over the RTF description.
#include "voucher/side/FrmDatosAdicTareas.h"

#include "data/SettingsFixture.h"
#include "platform/report/Rtf.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include <gtest/gtest.h>

namespace frmdatosadictareas_test {
namespace {

// Members are built in declaration order, so the session with its technician row exists before the
// form and is destroyed after it. The constructor stops short of Form_Load, which lets a test
// replace the inputs first.
struct Dialogo {
  // The key is stored padded to four characters while the cases type a bare "1", so accepting "1"
  // also shows that the lookup copes with the padding.
  Dialogo() : s(QStringLiteral("INSERT INTO V_TA_TECNICOS (IDTECNICO, NOMBRE) VALUES ('   1', 'Carlos Gomez')\n")) {
    d.CodigoTarea = QStringLiteral("5");
    d.Descripcion = QStringLiteral("SERVICE");
    // The voucher's date is the lower bound for the estimated start: 10/03/2024 passes and
    // 09/03/2024 is refused.
    d.FechaInicioComprobante = QStringLiteral("10/03/2024");
    d.FechaEstInicio = QStringLiteral("12/03/2024");
    d.FechaEstFin = QStringLiteral("15/03/2024");
    d.DatosAdicionales = QStringLiteral("cambio d'aceite");
  }
  settingstest::SesionPrueba s;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmDatosAdicTareas d;
  // Queues the expected box, so it has to be called before the action that raises it.
  void aviso(const QString& texto) {
    dialogs.expectMsgBox().prompt(texto).style(ui::vbCritical).title(QStringLiteral("Aviso al operador..."));
  }
};

// Reduces RTF to its words, trimmed at both ends, so a comparison does not depend on formatting or
// on a closing line break.
QString texto(const QString& rtf) { return report::rtfATexto(rtf.toUtf8()).trimmed(); }

}  // namespace

TEST(FrmDatosAdicTareas, LasFechasYElTecnicoSeRevisan) {
  const QString menorInicio = QStringLiteral("La fecha estimada de Inicio no puede ser menor a la del movimiento");
  const QString menorFin = QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio");
  // Both limits are inclusive: a start on the voucher's own date with an end on that same day is
  // accepted. In the refused cases a single message is expected.
  const struct {
    const char* tecnico;
    const char* inicio;
    const char* fin;
    QString mensaje;  // empty: accepted
  } casos[] = {
      {"1", "10/03/2024", "10/03/2024", QString()},
      {"1", "09/03/2024", "", menorInicio},
      {"1", "12/03/2024", "11/03/2024", menorFin},
      {"1", "", "01/01/2020", QString()},  // no start: nothing to order the end after
      {"1", "32/01/2025", "", QStringLiteral("La Fecha Ingresada no es válida!!!")},
      {"99", "", "", QStringLiteral("El Técnico informado no Existe!!!")},
      {"", "", "", QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tecnico) + " " + c.inicio + " " + c.fin);
    // A new dialog per case, because the result and IdTecnico would otherwise carry over from the
    // case before.
    Dialogo t;
    t.d.Form_Load();
    // The boxes are filled after Form_Load, so they hold the case's values whatever loading put in
    // them.
    t.d.txtTecnico->setText(QLatin1String(c.tecnico));
    t.d.txtFechaInicio->setText(QLatin1String(c.inicio));
    t.d.txtFechaFin->setText(QLatin1String(c.fin));
    if (!c.mensaje.isEmpty()) t.aviso(c.mensaje);
    t.d.CmdAceptar_Click();
    EXPECT_EQ(t.dialogs.remaining(), 0);
    // 0 is the initial result of a QDialog and also the value of Rejected, so a refused accept
    // must leave it there.
    EXPECT_EQ(t.d.result(), c.mensaje.isEmpty() ? QDialog::Accepted : 0);
    // A refusal hands nothing back.
    EXPECT_EQ(t.d.IdTecnico, c.mensaje.isEmpty() ? QLatin1String(c.tecnico) : QString());
  }
}

TEST(FrmDatosAdicTareas, AceptarDevuelveSinApostrofosYLasFechasVaciasNoBorran) {
  Dialogo t;
  t.d.Form_Load();
  // The apostrophe is already gone when the text is loaded, before anything is accepted.
  EXPECT_EQ(t.d.txtRtf->toPlainText(), QStringLiteral("cambio daceite"));
  t.d.txtFechaInicio->clear();
  t.d.txtFechaFin->setText(QStringLiteral("20/03/2024"));
  t.d.CmdAceptar_Click();
  // The emptied start box does not overwrite the member, which keeps 12/03/2024, while the end
  // typed as 20/03/2024 replaces 15/03/2024.
  EXPECT_EQ(t.d.FechaEstInicio, QStringLiteral("12/03/2024"));
  EXPECT_EQ(t.d.FechaEstFin, QStringLiteral("20/03/2024"));
  // The member comes back as RTF, hence the conversion before comparing.
  EXPECT_EQ(texto(t.d.DatosAdicionales), QStringLiteral("cambio daceite"));

  Dialogo cerrado;
  cerrado.d.Form_Load();
  cerrado.d.CmdCancelar_Click();
  // Loading strips the apostrophe in the editor only; the member still has it after cancelling.
  EXPECT_EQ(cerrado.d.DatosAdicionales, QStringLiteral("cambio d'aceite"));
}

TEST(FrmDatosAdicTareas, NegritaSobreUnaSeleccionEnParteNegritaLaPoneYLuegoLaQuita) {
  Dialogo t;
  // The text reads "uno dos" with characters 0 to 2 bold, so the whole-document selection is
  // mixed.
  t.d.DatosAdicionales = QStringLiteral("{\\rtf1 {\\b uno} dos}");
  t.d.Form_Load();
  QTextCursor c(t.d.txtRtf->document());
  c.select(QTextCursor::Document);
  t.d.txtRtf->setTextCursor(c);
  auto negrita = [&](int p) {
    QTextCursor x(t.d.txtRtf->document());
    // A cursor's charFormat describes the character before its position, so character p is read
    // from p + 1.
    x.setPosition(p + 1);
    return x.charFormat().fontWeight() >= QFont::Bold;
  };
  ASSERT_TRUE(negrita(0));
  ASSERT_FALSE(negrita(5));
  // On a mixed selection the first click makes everything bold; the second, on the same selection
  // now wholly bold, removes it. The two spellings show that the button key ignores case.
  t.d.tbToolBar_ButtonClick(QStringLiteral("bold"));
  EXPECT_TRUE(negrita(0));
  EXPECT_TRUE(negrita(5));
  t.d.tbToolBar_ButtonClick(QStringLiteral("Bold"));
  EXPECT_FALSE(negrita(0));
  EXPECT_FALSE(negrita(5));
}

TEST(FrmDatosAdicTareas, PegarSinRtfQuitaLaSeleccionYConRtfLoInserta) {
  Dialogo t;
  t.d.Form_Load();
  QTextCursor c(t.d.txtRtf->document());
  c.select(QTextCursor::Document);
  t.d.txtRtf->setTextCursor(c);
  // Plain text puts no RTF on the clipboard, so pasting deletes the selection and inserts nothing.
  QApplication::clipboard()->setText(QStringLiteral("texto plano"));
  t.d.tbToolBar_ButtonClick(QStringLiteral("Paste"));
  EXPECT_EQ(t.d.txtRtf->toPlainText(), QString());

  // The clipboard takes ownership in setMimeData, so the object is not deleted here.
  auto* datos = new QMimeData;
  // \'f3 is the escaped byte for "ó"; the paste has to decode it.
  datos->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1 {\\b Cami\\'f3n}}"));
  QApplication::clipboard()->setMimeData(datos);
  t.d.tbToolBar_ButtonClick(QStringLiteral("Paste"));
  EXPECT_EQ(t.d.txtRtf->toPlainText(), QStringLiteral("Camión"));
}

TEST(FrmDatosAdicTareas, ElRtfVaYVuelve) {
  QTextEdit a;
  // Braces delimit groups in RTF, so the literal ones survive only if they are escaped when
  // written. The accent and the second paragraph test the other conversions.
  a.setHtml(QStringLiteral("<p><b>Camión</b> rojo</p><p>segunda {linea}</p>"));
  const QString rtf = voucher::TextoRtf(a);
  QTextEdit b;
  voucher::PoneRtf(b, rtf);
  EXPECT_EQ(b.toPlainText(), a.toPlainText());
  QTextCursor c(b.document());
  c.setPosition(1);
  EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
  // Position 9 reads character 8, the first "o" of "rojo", outside the bold word.
  c.setPosition(9);
  EXPECT_LT(c.charFormat().fontWeight(), QFont::Bold);
}

// A description formatted in the dialog comes back the same on reopening it: the centred
// paragraph, the bullet, bold and red "Camión".
TEST(FrmDatosAdicTareas, ElFormatoDeLaDescripcionSobreviveAlReabrir) {
  QTextDocument a;
  a.setHtml(QStringLiteral("<p align=\"center\"><b style=\"color:#ff0000\">Camión</b></p><ul><li>revisar frenos</li></ul>"));
  // Latin-1 maps each byte to one character, so the RTF bytes become a string without loss.
  const QString rtf = QString::fromLatin1(report::documentoARtf(a));

  Dialogo t;
  t.d.DatosAdicionales = rtf;
  t.d.Form_Load();
  const QTextDocument& b = *t.d.txtRtf->document();
  EXPECT_EQ(b.toPlainText(), a.toPlainText());
  EXPECT_EQ(b.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_NE(b.lastBlock().textList(), nullptr);
  QTextCursor x(b.firstBlock());
  x.setPosition(1);
  EXPECT_EQ(x.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(x.charFormat().foreground().color(), QColor(Qt::red));
  t.d.CmdAceptar_Click();
  // Compared as an exact string: loading and accepting without an edit must write the very same
  // RTF, not merely an equivalent one.
  EXPECT_EQ(t.d.DatosAdicionales, rtf);
}

TEST(FrmDatosAdicTareas, ElColorElegidoPintaLaSeleccionYSeGuardaEnElRtf) {
  Dialogo t;
  // A description without an RTF header is loaded as plain text.
  t.d.DatosAdicionales = QStringLiteral("rojo");
  t.d.Form_Load();
  QTextCursor c(t.d.txtRtf->document());
  c.select(QTextCursor::Document);
  t.d.txtRtf->setTextCursor(c);
  // Plays the operator: sets the colour in the dialog, then returns Accepted as its result.
  t.dialogs.expectModal().form(QStringLiteral("DialogoColor")).answer([](QDialog& d) {
    static_cast<QColorDialog&>(d).setCurrentColor(QColor(255, 0, 0));
    return int(QDialog::Accepted);
  });
  t.d.tbToolBar_ButtonClick(QStringLiteral("Font Color"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
  QTextCursor x(t.d.txtRtf->document());
  x.setPosition(2);
  EXPECT_EQ(x.charFormat().foreground().color(), QColor(255, 0, 0));
  t.d.CmdAceptar_Click();
  // The colour must reach the RTF's colour table, not just the editor.
  EXPECT_TRUE(t.d.DatosAdicionales.contains(QLatin1String("\\red255\\green0\\blue0;")));
}

TEST(FrmDatosAdicTareas, LaCorreccionOrtograficaCorrigeEnElLugarYSinDiccionarioAvisa) {
  // Found in the test dictionary: "camion" -> "camión", its bold kept into the accepted RTF.
  {
    Dialogo t;
    t.d.CarpetasDiccionario = {QStringLiteral(VENTAS_SOURCE_DIR "/tests/support/diccionario")};
    // Two words lack their accent, "camion" (bold) and "llego", so the corrector is expected twice
    // and then the closing message.
    t.d.DatosAdicionales = QStringLiteral("{\\rtf1 el {\\b camion} llego}");
    t.d.Form_Load();
    // The first word is changed without typing, so the proposal already in the dialog is used.
    t.dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive([](QDialog& f) {
      f.findChild<QPushButton*>(QStringLiteral("cmdCambiar"))->click();
    });
    t.dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive([](QDialog& f) {
      // Here the replacement is typed over whatever was proposed before the change is made.
      f.findChild<QLineEdit*>(QStringLiteral("txtCambiarA"))->setText(QStringLiteral("llegó"));
      f.findChild<QPushButton*>(QStringLiteral("cmdCambiar"))->click();
    });
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("finalizado"));
    t.d.tbToolBar_ButtonClick(QStringLiteral("Spell Check"));
    EXPECT_EQ(t.dialogs.remaining(), 0);
    t.d.CmdAceptar_Click();
    // The accepted RTF is loaded into a fresh editor, so the checks cover what was handed back
    // rather than what was on screen.
    QTextEdit vuelta;
    voucher::PoneRtf(vuelta, t.d.DatosAdicionales);
    EXPECT_EQ(vuelta.toPlainText().trimmed(), QStringLiteral("el camión llegó"));
    QTextCursor c(vuelta.document());
    // In "el camión llegó" position 4 reads the "c" of the corrected word and position 11 the
    // first "l" of "llegó"; the bold must not spread.
    c.setPosition(4);
    EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(11);
    EXPECT_LT(c.charFormat().fontWeight(), QFont::Bold);
  }
  // No dictionary: the message, the text untouched.
  {
    Dialogo t;
    QTemporaryDir vacia;
    t.d.CarpetasDiccionario = {vacia.path()};
    t.d.DatosAdicionales = QStringLiteral("{\\rtf1 el {\\b camion}}");
    t.d.Form_Load();
    // The RTF is kept instead of the plain text so that a change of formatting would show as well.
    const QString antes = voucher::TextoRtf(*t.d.txtRtf);
    t.dialogs.expectMsgBox()
        .prompt(QStringLiteral("No hay un diccionario instalado para la corrección ortográfica"))
        .title(QStringLiteral("Corrector ortografico"));
    t.d.tbToolBar_ButtonClick(QStringLiteral("Spell Check"));
    EXPECT_EQ(t.dialogs.remaining(), 0);
    EXPECT_EQ(voucher::TextoRtf(*t.d.txtRtf), antes);
  }
}
}  // namespace frmdatosadictareas_test
