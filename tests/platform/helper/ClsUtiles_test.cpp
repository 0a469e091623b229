/*
 * Checks the text, number, path and date helpers reached through utiles(), and the open-file
 * dialog wrapper. Where a rule has several cases, a local table pairs each input with its expected
 * result and one loop runs them, with the input in most failure messages. Table texts are UTF-8
 * literals turned into QString just before use. Tests that would open a window first queue the
 * operator's answers in a ScriptedDialogs object, because the answer has to be waiting when the
 * helper asks for it.
 */
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace clsutiles_test {
using namespace helper;

namespace {

// One row of the code-fitting table: the raw code, the column width and the text expected. The
// pointers refer to string literals, so a row owns nothing.
struct CasoCodigo {
  const char* codigo;
  int ancho;
  const char* esperado;
};

TEST(ClsUtiles, AjustaCodigoDaLaFormaGuardada) {
  const CasoCodigo casos[] = {
      {"1", 4, "   1"},           // numbers right-aligned
      {"   1", 4, "   1"},        // already fitted: the same
      {" 1 ", 4, "   1"},
      {"1234", 4, "1234"},
      {"FC", 4, "FC  "},          // other codes left-aligned
      {" CB", 4, "CB  "},
      {"12345", 4, "12345"},      // longer than the column: kept whole, never cut into another code
      {"", 4, ""},
      {"    ", 4, ""},
      {"'   1'", 4, "'   1'"},    // already between apostrophes
      {"42", 25, "                       42"},
      {"ABC-1", 25, "ABC-1                    "},
      {"7", 15, "              7"},
      {"A1", 15, "A1             "},
      {"1A", 4, "1A  "},          // not only digits: not a number
      {"-1", 4, "-1  "},
  };
  // The message puts the code between quotes because in several rows the blanks are the only
  // difference.
  for (const CasoCodigo& c : casos)
    EXPECT_EQ(utiles().AjustaCodigo(QString::fromUtf8(c.codigo), c.ancho), QString::fromUtf8(c.esperado))
        << "codigo '" << c.codigo << "' ancho " << c.ancho;
  // Three blanks and the digit come back, which fixes the default width at 4.
  EXPECT_EQ(utiles().AjustaCodigo(QStringLiteral("3")), QStringLiteral("   3")) << "default width";
}

// The numeric conversions share one table, so a text has to read the same in each of them apart
// from rounding and range.
TEST(ClsUtiles, TextosANumeros) {
  struct Caso {
    const char* texto;
    double doble;
    int32_t largo;
  };
  // A tie goes to the even neighbour: 12,5 gives 12 but 13,5 gives 14, while 1234,75 is no tie and
  // simply rounds up to 1235.
  const Caso casos[] = {
      {"12,5", 12.5, 12},      // regional decimal comma; half to even
      {" 1.234,75 ", 1234.75, 1235},
      {"13,5", 13.5, 14},
      {"", 0, 0},
      {"abc", 0, 0},           // not a number reads 0
      {"-3", -3, -3},
  };
  for (const Caso& c : casos) {
    const QString t = QString::fromUtf8(c.texto);
    EXPECT_DOUBLE_EQ(utiles().TextoADouble(t), c.doble) << c.texto;
    EXPECT_EQ(utiles().TextoALong(t), c.largo) << c.texto;
    // The expected double is narrowed first so that both sides carry the same single-precision
    // rounding.
    EXPECT_FLOAT_EQ(utiles().TextoASingle(t), static_cast<float>(c.doble)) << c.texto;
    EXPECT_EQ(utiles().TextoACurrency(t), rt::Money::fromDouble(c.doble)) << c.texto;
  }
  EXPECT_EQ(utiles().TextoAInteger(QStringLiteral("2,5")), 2);
  // 40000 would fit the int32_t that TextoALong is compared with, so this pins the narrower range
  // of TextoAInteger.
  EXPECT_THROW(utiles().TextoAInteger(QStringLiteral("40000")), rt::RuntimeError) << "overflow is not a silent 0";
  // 1E300 is a readable number that fits a double. It must throw here and in TextoASingle because
  // of its range, unlike "abc", which is no number and reads 0.
  EXPECT_THROW(utiles().TextoACurrency(QStringLiteral("1E300")), rt::RuntimeError);
  EXPECT_THROW(utiles().TextoASingle(QStringLiteral("1E300")), rt::RuntimeError) << "beyond single precision";
  EXPECT_FLOAT_EQ(utiles().TextoASingle(QStringLiteral("0,1")), 0.1f);
}

TEST(ClsUtiles, TextosYValores) {
  // A null value and a default-constructed one both become an empty string, while a real value
  // passes with its type: the int32_t 7 is not turned into text.
  EXPECT_EQ(utiles().ValorCampo(rt::Value::null()), rt::Value(QString()));
  EXPECT_EQ(utiles().ValorCampo(rt::Value()), rt::Value(QString()));
  EXPECT_EQ(utiles().ValorCampo(rt::Value(int32_t(7))), rt::Value(int32_t(7)));
  EXPECT_EQ(utiles().QuitaCaracteres(QStringLiteral("a-b.c/d"), QStringLiteral("-"), QStringLiteral("."),
                                     QStringLiteral("/")),
            QStringLiteral("abcd"));
  // Each occurrence goes, not just the first. QString counts null and empty as equal, so the
  // result may be either.
  EXPECT_EQ(utiles().QuitaCaracteres(QStringLiteral("abab"), QStringLiteral("ab")), QString());
  EXPECT_EQ(utiles().Reemplaza(QStringLiteral("12,5,0"), QStringLiteral(","), QStringLiteral(".")), QStringLiteral("12.5.0"));
  // Reemplaza minds the case and leaves the "A"; ReemplazaEn does not, and changes both letters.
  EXPECT_EQ(utiles().Reemplaza(QStringLiteral("aA"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("xA"));
  EXPECT_EQ(utiles().ReemplazaEn(QStringLiteral("aA"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("xx"));
  EXPECT_EQ(utiles().RellenaIzquierda(QStringLiteral("5"), 3), QStringLiteral("  5"));
  // The width is exact here: a longer text is cut, whereas AjustaCodigo keeps a long code whole.
  EXPECT_EQ(utiles().RellenaDerecha(QStringLiteral("abcd"), 2), QStringLiteral("ab"));
  EXPECT_EQ(utiles().AgregaBarra(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x/"));
  // Repeated separators at the end shrink to one, and a path that already ends in a backslash does
  // not get a slash added.
  EXPECT_EQ(utiles().AgregaBarra(QStringLiteral("/tmp/x//")), QStringLiteral("/tmp/x/"));
  EXPECT_EQ(utiles().AgregaBarra(QStringLiteral("C:\\datos\\")), QStringLiteral("C:\\datos\\"));
}

TEST(ClsUtiles, CantidadPalabras) {
  const struct {
    const char* texto;
    int palabras;
  } casos[] = {
      {"", 0},
      {"   ", 0},
      {"LEN", 1},
      {"  LEN  ", 1},
      {"SELECT TOP 5 * FROM T", 6},
      {"SELECT  TOP", 2},         // runs of blanks are one separator
      {"SELECT\rTOP\n5\t*", 4},  // so are line breaks and tabs
  };
  for (const auto& c : casos)
    EXPECT_EQ(utiles().CantidadPalabras(QString::fromUtf8(c.texto)), c.palabras) << c.texto;
}

TEST(ClsUtiles, MuestraErrorDevuelveLaRespuestaDelOperador) {
  // A new ScriptedDialogs for each answer keeps the expectations of one pass away from the next.
  for (int respuesta : {ui::vbRetry, ui::vbIgnore, ui::vbAbort}) {
    testsupport::ScriptedDialogs dialogs;
    // The prompt has to hold both the operation's name and the error's description; the title is
    // the third argument of the error.
    dialogs.expectMsgBox()
        .promptContains(QStringLiteral("AbrirRecordset"))
        .promptContains(QStringLiteral("sin enlace"))
        .style(ui::vbAbortRetryIgnore | ui::vbCritical)
        .title(QStringLiteral("Prueba"))
        .answer(respuesta);
    EXPECT_EQ(utiles().MuestraError(rt::RuntimeError(-2147467259, QStringLiteral("sin enlace"), QStringLiteral("Prueba")),
                                    QStringLiteral("AbrirRecordset")),
              respuesta);
  }
}

TEST(ClsDialogoArchivo, DevuelveElArchivoElegidoOVacioAlCancelar) {
  testsupport::ScriptedDialogs dialogs;
  // The two expectations are used in order: the first call to MuestraAbrir gets a path, the second
  // a cancel.
  dialogs.expectOpenFile().title(QStringLiteral("Buscar")).filter(QStringLiteral("Bases|*.db")).answer("/tmp/a.db");
  dialogs.expectOpenFile().cancel();
  ClsDialogoArchivo d;
  d.Titulo = QStringLiteral("Buscar");
  d.Filtro = QStringLiteral("Bases|*.db");
  EXPECT_TRUE(d.MuestraAbrir());
  EXPECT_EQ(d.NombreArchivo, QStringLiteral("/tmp/a.db"));
  // The same object is used again on purpose: the cancel has to wipe the "/tmp/a.db" left by the
  // first call, or a caller could open the earlier file.
  EXPECT_FALSE(d.MuestraAbrir());
  EXPECT_TRUE(d.NombreArchivo.isEmpty());
}

}  // namespace

namespace {

TEST(ClsUtiles, LimpiaTextoDejaSoloElValor) {
  // Framing at the ends goes, but what is inside stays: the blank in "4509 1234" and the leading
  // zeros of "0012.5". In the first row the blank after \x02 also ends the hex escape, which would
  // otherwise swallow the digits that follow.
  const struct {
    const char* en;
    const char* sale;
  } casos[] = {
      {"\x02 0012.5\x03\r\n", "0012.5"},  // a scale frame
      {"'FC'", "FC"},                     // a code the set-up quoted
      {" \"Juan Perez\" ", "Juan Perez"},
      {"4509 1234\t", "4509 1234"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(utiles().LimpiaTexto(QString::fromUtf8(c.en)), QString::fromUtf8(c.sale)) << c.en;
}

TEST(ClsUtiles, ValidaNumeroYEstaEnLista) {
  EXPECT_TRUE(utiles().ValidaNumero(QStringLiteral(" 123 ")));
  EXPECT_TRUE(utiles().ValidaNumero(QStringLiteral("1.234,5")));  // es-AR
  EXPECT_FALSE(utiles().ValidaNumero(QStringLiteral("12A")));
  // Blank text is not a valid number, although TextoADouble reads an empty one as 0.
  EXPECT_FALSE(utiles().ValidaNumero(QStringLiteral("  ")));
  const QStringList tipos{QStringLiteral("FP"), QStringLiteral("FC"), QStringLiteral("TK")};
  EXPECT_TRUE(utiles().EstaEnLista(QStringLiteral("FC"), tipos));
  EXPECT_TRUE(utiles().EstaEnLista(QStringLiteral("fc"), tipos));  // without regard to case
  // Case is ignored but blanks are not, so a code padded to its column width does not match a bare
  // one.
  EXPECT_FALSE(utiles().EstaEnLista(QStringLiteral("FC "), tipos));
  EXPECT_FALSE(utiles().EstaEnLista(QString(), {}));
}

TEST(ClsUtiles, EsArregloControlPorSuLugarEnElArreglo) {
  QWidget formulario;
  auto& registro = ui::WidgetRegistry::of(&formulario);
  QWidget* suelto = registro.add(new QLineEdit(&formulario), QStringLiteral("TxtNombre"));
  // Index 0 has to count as a place in the array; taking 0 for "no index" would make this one look
  // like the loose control.
  QWidget* primero = registro.add(new QLineEdit(&formulario), QStringLiteral("TXTFIELDS"), 0);
  QWidget* otro = registro.add(new QLineEdit(&formulario), QStringLiteral("TXTFIELDS"), 3);
  EXPECT_FALSE(utiles().EsArregloControl(suelto));
  EXPECT_TRUE(utiles().EsArregloControl(primero));
  EXPECT_TRUE(utiles().EsArregloControl(otro));
  EXPECT_FALSE(utiles().EsArregloControl(nullptr));
}

// Carpeta keeps its final separator, so Carpeta followed by Archivo gives the path back. The
// extension starts after the last dot ("lista.v1.csv" gives "lista.v1" and "csv"), and a dot that
// opens the name does not start one.
TEST(ClsUtiles, SeparaRutaEnSusPartes) {
  const struct {
    const char* ruta;
    const char* carpeta;
    const char* archivo;
    const char* nombre;
    const char* extension;
  } casos[] = {
      {"/home/ana/fotos/art 1.JPG", "/home/ana/fotos/", "art 1.JPG", "art 1", "JPG"},
      {"C:\\Fotos\\logo.bmp", "C:\\Fotos\\", "logo.bmp", "logo", "bmp"},
      {"lista.v1.csv", "", "lista.v1.csv", "lista.v1", "csv"},
      {"/tmp/sin_extension", "/tmp/", "sin_extension", "sin_extension", ""},
      {"/tmp/.oculto", "/tmp/", ".oculto", ".oculto", ""},
      {"/tmp/", "/tmp/", "", "", ""},
  };
  for (const auto& c : casos) {
    const PartesRuta p = utiles().SeparaRuta(QString::fromUtf8(c.ruta));
    EXPECT_EQ(p.Carpeta, QString::fromUtf8(c.carpeta)) << c.ruta;
    EXPECT_EQ(p.Archivo, QString::fromUtf8(c.archivo)) << c.ruta;
    EXPECT_EQ(p.Nombre, QString::fromUtf8(c.nombre)) << c.ruta;
    EXPECT_EQ(p.Extension, QString::fromUtf8(c.extension)) << c.ruta;
  }
}

TEST(ClsUtiles, PideFechaDevuelveLaElegidaOVacio) {
  testsupport::ScriptedDialogs dialogos;
  // The handler runs while the window is open inside PideFecha. It finds the calendar by its
  // object name, so renaming that widget breaks this test.
  dialogos.expectModal().form("FrmPideFecha").answer([](QDialog& f) {
    auto* calendario = f.findChild<QCalendarWidget*>(QStringLiteral("Calendario"));
    EXPECT_EQ(calendario->selectedDate(), QDate(2024, 3, 15));  // proposes the date it was given
    calendario->setSelectedDate(QDate(2024, 2, 29));
    return int(QDialog::Accepted);
  });
  // PideFecha uses its argument both ways: it reads the proposed date from it as day/month/year
  // and writes the answer back in the same form.
  QString fecha = QStringLiteral("15/03/2024");
  utiles().PideFecha(fecha);
  EXPECT_EQ(fecha, QStringLiteral("29/02/2024"));
  // A cancel empties the variable instead of keeping 29/02/2024, so a caller that wants the
  // earlier date has to save it first.
  dialogos.expectModal().form("FrmPideFecha").cancel();
  utiles().PideFecha(fecha);
  EXPECT_EQ(fecha, QString());
}

}  // namespace
}  // namespace clsutiles_test
