// The spelling check: the words a text is split into, the dictionaries found and read in their
// own encoding, and the check walking a rich-text box with the operator's answers.
#include "platform/spell/Diccionario.h"
#include "platform/spell/FrmCorrector.h"

#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace diccionario_test {
namespace {

// The folder comes from a macro that the build has to define as a string literal, so these tests
// use neither the machine's dictionaries nor the working directory.
const QString kPrueba = QStringLiteral(VENTAS_SOURCE_DIR "/tests/support/diccionario");

std::shared_ptr<spell::Diccionario> prueba() { return spell::Diccionario::busca({kPrueba}); }

// The file is closed on return, so a search made afterwards finds it complete. A failed ASSERT
// here leaves only this helper, not the test that called it.
void escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

bool negrita(QTextEdit& caja, int p) {
  QTextCursor c(caja.document());
  // A cursor's charFormat is that of the character before its position, so character p is asked
  // for at p + 1.
  c.setPosition(p + 1);
  return c.charFormat().fontWeight() >= QFont::Bold;
}

// The answer of one question of the check.
auto responde(int respuesta, const QString& texto = QString()) {
  // Both values are captured by copy, because the function runs when the dialog opens, long after
  // responde has returned. An answer that is neither Cambiar nor Omitir clicks the cancel button.
  return [respuesta, texto](QDialog& d) {
    auto& f = static_cast<spell::FrmCorrector&>(d);
    // With no text given, the suggestion already proposed stays in the box.
    if (!texto.isEmpty()) f.txtCambiarA->setText(texto);
    (respuesta == spell::FrmCorrector::Cambiar   ? f.cmdCambiar
     : respuesta == spell::FrmCorrector::Omitir ? f.cmdOmitir
                                                 : f.cmdCancelar)
        ->click();
  };
}

}  // namespace

TEST(Ortografia, LasPalabrasDeUnTexto) {
  // Words next to a digit are left out, so "hoja A4 y 4x4 o x2" gives hoja, y, o. So are words of
  // several capitals, such as IVA and YPF, while a lone "A" stays. An apostrophe belongs to a word
  // only when inside it: d'aceite keeps it, 'aceite' loses both.
  const struct {
    const char* texto;
    QStringList esperadas;
  } casos[] = {
      {"el camion, llegó.", {"el", "camion", "llegó"}},
      {"d'aceite", {"d'aceite"}},
      {"cambio 'aceite'", {"cambio", "aceite"}},
      {"hoja A4 y 4x4 o x2", {"hoja", "y", "o"}},
      {"service IVA de YPF a la A", {"service", "de", "a", "la", "A"}},
      {"", {}},
      {"12,50 - / ...", {}},
  };
  for (const auto& c : casos) {
    const QString t = QString::fromUtf8(c.texto);
    SCOPED_TRACE(c.texto);
    QStringList vistas;
    // Start and length count the QString's UTF-16 units, in which "ó" is one, not the bytes of the
    // UTF-8 literal.
    for (const spell::Palabra& p : spell::palabras(t)) vistas << t.mid(p.inicio, p.largo);
    EXPECT_EQ(vistas, c.esperadas);
  }
}

TEST(Ortografia, ElDiccionarioDePruebaReconoceYSugiere) {
  auto d = prueba();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->correcta(QStringLiteral("camión")));
  EXPECT_TRUE(d->correcta(QStringLiteral("camiones")));
  EXPECT_TRUE(d->correcta(QStringLiteral("Camión")));
  EXPECT_FALSE(d->correcta(QStringLiteral("camion")));
  EXPECT_TRUE(d->sugerencias(QStringLiteral("camion")).contains(QStringLiteral("camión")));
  // Read once and kept.
  EXPECT_EQ(prueba().get(), d.get());
}

TEST(Ortografia, UnDiccionarioEnOtraCodificacionSeLeeYSugiereBien) {
  // `set` is the name as the .aff file spells it, `codificacion` the one Qt's encoder takes for
  // the same character set.
  const struct {
    const char* set;
    const char* codificacion;
  } casos[] = {{"ISO8859-1", "ISO-8859-1"}, {"ISO8859-15", "ISO-8859-15"}, {"UTF-8", "UTF-8"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.set);
    QTemporaryDir dir;
    QStringEncoder enc(c.codificacion);
    // An encoding Qt cannot supply stops the test here and is not mistaken for a dictionary read
    // wrongly.
    ASSERT_TRUE(enc.isValid());
    // The accented letters are written in the declared set: "ó" is the single byte F3 in
    // ISO-8859-1 and the pair C3 B3 in UTF-8. The MAP entry relates o to ó, which leads from
    // camion to camión.
    escribe(dir.filePath(QStringLiteral("es_ES.aff")),
            QByteArray("SET ") + c.set + "\nTRY " + QByteArray(enc(QStringLiteral("aeioóun"))) + "\nMAP 1\nMAP o" +
                QByteArray(enc(QStringLiteral("ó"))) + "\n");
    // The first line of a .dic is its number of words.
    escribe(dir.filePath(QStringLiteral("es_ES.dic")), QByteArray("2\n") + QByteArray(enc(QStringLiteral("camión"))) + "\nel\n");
    auto d = spell::Diccionario::busca({dir.path()});
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->correcta(QStringLiteral("camión")));
    EXPECT_FALSE(d->correcta(QStringLiteral("camion")));
    // value(0) gives an empty string for an empty list, so a lack of suggestions fails the
    // comparison and does not crash.
    EXPECT_EQ(d->sugerencias(QStringLiteral("camion")).value(0), QStringLiteral("camión"));
  }
}

TEST(Ortografia, SeBuscaPorIdiomaEnLasCarpetasDadas) {
  // Folder a gets two complete dictionaries, neither of them es_AR; b gets es_AR and an incomplete
  // es_UY; the third stays empty.
  QTemporaryDir a, b, vacia;
  for (const char* n : {"es_ES", "es_MX"}) {
    escribe(a.filePath(QLatin1String(n) + QStringLiteral(".aff")), "SET UTF-8\n");
    escribe(a.filePath(QLatin1String(n) + QStringLiteral(".dic")), "1\nhola\n");
  }
  escribe(b.filePath(QStringLiteral("es_AR.aff")), "SET UTF-8\n");
  escribe(b.filePath(QStringLiteral("es_AR.dic")), "1\nhola\n");
  escribe(b.filePath(QStringLiteral("es_UY.aff")), "SET UTF-8\n");  // without its .dic
  // Null becomes an empty name, so a search that finds nothing shows as a plain mismatch.
  auto nombre = [](const std::shared_ptr<spell::Diccionario>& d) { return d ? QFileInfo(d->archivo()).fileName() : QString(); };
  // Argentine before the others, wherever it is.
  EXPECT_EQ(nombre(spell::Diccionario::busca({a.path(), b.path()})), QStringLiteral("es_AR.aff"));
  EXPECT_EQ(nombre(spell::Diccionario::busca({a.path()})), QStringLiteral("es_ES.aff"));
  // Any Spanish one when the named languages are absent.
  EXPECT_EQ(nombre(spell::Diccionario::busca({a.path()}, {QStringLiteral("es_AR")})), QStringLiteral("es_ES.aff"));
  // es_UY is asked for by name, but an .aff alone does not count as a dictionary, and the search
  // falls back to es_AR.
  EXPECT_EQ(nombre(spell::Diccionario::busca({b.path()}, {QStringLiteral("es_UY")})), QStringLiteral("es_AR.aff"));
  // Empty folders, absent folders and an empty list of folders all give null, with no exception.
  EXPECT_FALSE(spell::Diccionario::busca({vacia.path(), vacia.filePath(QStringLiteral("no_existe"))}));
  EXPECT_FALSE(spell::Diccionario::busca({}));
}

TEST(Ortografia, CambiarPoneLaPalabraConSuFormatoYSigue) {
  auto d = prueba();
  ASSERT_TRUE(d);
  QTextEdit caja;
  // One wrong word is bold, one italic and one plain, so a replacement that loses the format
  // shows.
  caja.setHtml(QStringLiteral("<p>el <b>camion</b> llegó</p><p><i>frenso</i> y motr</p>"));
  testsupport::ScriptedDialogs dialogs;
  QStringList preguntadas;
  // Notes the word in question before answering, since the click ends the dialog. The answer and
  // its text are copied into the inner function, which runs after this one has returned; the list
  // is shared by reference.
  auto anota = [&](int respuesta, const QString& texto = QString()) {
    return [&, respuesta, texto](QDialog& f) {
      preguntadas << static_cast<spell::FrmCorrector&>(f).lblPalabra->text();
      responde(respuesta, texto)(f);
    };
  };
  // The answers are set up beforehand because CorrigeTexto does not return until its modal dialogs
  // have been answered.
  dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive([&](QDialog& f) {
    auto& c = static_cast<spell::FrmCorrector&>(f);
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Corrector ortografico"));
    EXPECT_EQ(c.txtCambiarA->text(), QStringLiteral("camión"));  // the first suggestion proposed
    // While the question is open, the word is selected in the text box, so the operator sees it in
    // place.
    EXPECT_EQ(caja.textCursor().selectedText(), QStringLiteral("camion"));
    anota(spell::FrmCorrector::Cambiar)(f);
  });
  // A text typed by the operator replaces the suggestion.
  dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive(anota(spell::FrmCorrector::Cambiar, QStringLiteral("frenos")));
  dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive(anota(spell::FrmCorrector::Omitir));
  dialogs.expectMsgBox().prompt(QStringLiteral("La corrección ortográfica ha finalizado.")).title(QStringLiteral("Corrector ortografico"));
  const spell::Correccion r = spell::CorrigeTexto(caja, *d);
  EXPECT_EQ(dialogs.remaining(), 0);
  EXPECT_EQ(preguntadas, (QStringList{QStringLiteral("camion"), QStringLiteral("frenso"), QStringLiteral("motr")}));
  EXPECT_FALSE(r.cancelada);
  // Three questions but two changes: Omitir does not count.
  EXPECT_EQ(r.cambios, 2);
  EXPECT_EQ(caja.toPlainText(), QStringLiteral("el camión llegó\nfrenos y motr"));
  EXPECT_FALSE(negrita(caja, 0));
  // "el " takes positions 0 to 2, so camión fills 3 to 8.
  for (int p = 3; p < 9; ++p) EXPECT_TRUE(negrita(caja, p)) << p;
  // Position 10 is the first letter of llegó: the bold must not spread past the replaced word.
  EXPECT_FALSE(negrita(caja, 10));
  QTextCursor c(caja.document());
  // The first paragraph has 15 characters and its break is at 15, so frenos starts at 16 and a
  // cursor at 17 reads its first letter.
  c.setPosition(17);
  EXPECT_TRUE(c.charFormat().fontItalic());
}

TEST(Ortografia, CancelarTerminaConLoCambiadoHastaAhi) {
  auto d = prueba();
  ASSERT_TRUE(d);
  // The button and a rejected dialog have to end the check in the same way.
  for (bool cierre : {false, true}) {
    SCOPED_TRACE(cierre ? "close box" : "Cancelar");
    QTextEdit caja;
    caja.setPlainText(QStringLiteral("camion motr frenso"));
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive(responde(spell::FrmCorrector::Cambiar));
    if (cierre)
      dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive([](QDialog& f) { f.reject(); });
    else
      dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive(responde(spell::FrmCorrector::Cancelar));
    const spell::Correccion r = spell::CorrigeTexto(caja, *d);
    EXPECT_TRUE(r.cancelada);
    EXPECT_EQ(dialogs.remaining(), 0);  // no end box
    // camion was already replaced when the question about motr was cancelled: that change stays,
    // and frenso is not asked about.
    EXPECT_EQ(caja.toPlainText(), QStringLiteral("camión motr frenso"));
  }
}

TEST(Ortografia, CambiarConLaCajaVaciaNoBorraLaPalabra) {
  auto d = prueba();
  ASSERT_TRUE(d);
  QTextEdit caja;
  caja.setPlainText(QStringLiteral("motr"));
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectModal().form(QStringLiteral("FrmCorrector")).drive([](QDialog& d) {
    auto& f = static_cast<spell::FrmCorrector&>(d);
    f.txtCambiarA->setText(QStringLiteral("  "));
    // Blanks alone count as empty. The button is then disabled, a click on it does nothing, and
    // the dialog stays open with its result still 0.
    EXPECT_FALSE(f.cmdCambiar->isEnabled());
    f.cmdCambiar->click();
    EXPECT_EQ(f.result(), 0);
    // The dialog still needs an answer, or CorrigeTexto would not return.
    f.cmdOmitir->click();
  });
  dialogs.expectMsgBox().promptContains(QStringLiteral("finalizado"));
  spell::CorrigeTexto(caja, *d);
  EXPECT_EQ(caja.toPlainText(), QStringLiteral("motr"));
}

TEST(Ortografia, UnTextoSinErroresSoloAvisaElFin) {
  auto d = prueba();
  ASSERT_TRUE(d);
  QTextEdit caja;
  // IVA, 21 and A4 are not taken as words, so no question is expected, only the end box.
  caja.setPlainText(QStringLiteral("el camión de la revisión, IVA 21 y A4"));
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("finalizado")).style(ui::vbInformation);
  const spell::Correccion r = spell::CorrigeTexto(caja, *d);
  EXPECT_EQ(r.dudosas, 0);
  EXPECT_EQ(dialogs.remaining(), 0);
}
}  // namespace diccionario_test
