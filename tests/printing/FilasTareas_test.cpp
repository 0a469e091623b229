// The task rows: the section title by voucher type, the time in each separator, the hidden time
// of work orders, the amounts, the rich-text companion row and its escapes, and a task whose row
// could not be written.
#include "printing/FilasTareas.h"

#include "printing/ImpresionFixture.h"

#include <gtest/gtest.h>

namespace filastareas_test {
using namespace impresiontest;

namespace {

// The placeholders are numbered by argument, not by column: horas is %4 and adicional %5, though
// the text comes first in the VALUES. horas is in minutes. adicional, horas and valor are raw SQL,
// so a text needs its own quotes. The blanks around the description are there to be trimmed.
QString tarea(const QString& tc, const QString& id, const QString& codigo, const QString& horas, const QString& adicional = QStringLiteral("NULL"),
              const QString& valor = QStringLiteral("1234.5")) {
  return QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, DescripcionAdicional, "
                        "Horas, ValorHora, ValorHora_S_IVA, Total) VALUES ('%1', '%2', 0, '%3', ' Tarea %3 ', %5, %4, %6, 1000, 2000)\n")
      .arg(tc, id, codigo, horas, adicional, valor);
}

// The tests read cells by position in this list; index 4 is the time in Columna4.
const QStringList kTarea = {QStringLiteral("Tipo"),     QStringLiteral("Columna1"), QStringLiteral("Columna2"),
                            QStringLiteral("Columna3"), QStringLiteral("Columna4"), QStringLiteral("Columna5"),
                            QStringLiteral("Columna6"), QStringLiteral("Columna7")};

}  // namespace

// PR and OT announce tasks to be done, and the other types tested announce tasks already done.
TEST(FilasTareas, TituloPorTipo) {
  struct Caso {
    const char* tc;
    const char* titulo;
  };
  const Caso casos[] = {{"PR", "Detalles de Tareas a Realizar"}, {"OT", "Detalles de Tareas a Realizar"},
                        {"PR  ", "Detalles de Tareas a Realizar"}, {"ot", "Detalles de Tareas a Realizar"},
                        {"FC", "Detalles de Tareas Realizadas"},   {"RM", "Detalles de Tareas Realizadas"}};
  for (const Caso& c : casos) {
    // The rows are stored under the clean type while genera receives the raw one, so "PR  " and
    // "ot" pass only if the builder trims and upper-cases the type before looking for the voucher.
    const QString tc = QString::fromLatin1(c.tc).trimmed().toUpper();
    Sesion s(cpte(tc, QStringLiteral("000100000001X")) + tarea(tc, QStringLiteral("000100000001X"), QStringLiteral("T1"), QStringLiteral("60")));
    ASSERT_TRUE(s.genera(QLatin1String(c.tc), QStringLiteral("000100000001X"), 1)) << c.tc;
    // The title is the second row, after the header. value(1) gives an empty list when it is
    // missing, so the check fails without reading out of bounds.
    EXPECT_EQ(s.filasDe({QStringLiteral("Seccion")}).value(1), QStringList{QString::fromUtf8(c.titulo)}) << c.tc;
  }
}

TEST(FilasTareas, HorasSegunSeparador) {
  struct Caso {
    const char* separador;  // nullptr: absent
    const char* minutos;
    const char* texto;
  };
  // With a point the minutes become decimal hours: 90 / 60 is 1.50, and 30 gives .50 without a
  // leading zero. Other separators go between hours and minutes, and a blank one acts like an
  // absent one, giving the colon. 6000 minutes are 100:00, so the hours are not cut to two digits.
  // NULL minutes print as 00:00.
  const Caso casos[] = {{nullptr, "90", "01:30"}, {" ", "90", "01:30"},   {":", "90", "01:30"}, {"-", "90", "01-30"},
                        {".", "90", "1.50"},      {".", "30", ".50"},     {":", "6000", "100:00"}, {nullptr, "NULL", "00:00"}};
  for (const Caso& c : casos) {
    Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
             tarea(QStringLiteral("FC"), QStringLiteral("000100000001B"), QStringLiteral("T1"), QLatin1String(c.minutos)) +
             (c.separador ? cfg(QStringLiteral("SeparadorHora"), QLatin1String(c.separador)) : QString()));
    ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B"), 1));
    const QList<QStringList> filas = s.filasDe(kTarea);
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[2][4].toStdString(), c.texto) << (c.separador ? c.separador : "(ausente)") << " " << c.minutos;
  }
}

// A work order with amounts hidden blanks the time only; a quotation keeps it.
TEST(FilasTareas, OrdenDeTrabajoSinHoras) {
  for (const char* tc : {"OT", "PR"}) {
    Sesion s(cpte(QLatin1String(tc), QStringLiteral("000100000001X")) +
             tarea(QLatin1String(tc), QStringLiteral("000100000001X"), QStringLiteral("T1"), QStringLiteral("90")) +
             cfg(QStringLiteral("NoMostrarImportesEnOT"), QStringLiteral("si")));
    ASSERT_TRUE(s.genera(QLatin1String(tc), QStringLiteral("000100000001X"), 1));
    // The hidden time is six blanks, not an empty text. The rate and totals expected below stay
    // visible on both types.
    const QString horas = QLatin1String(tc) == u"OT" ? QStringLiteral("      ") : QStringLiteral("01:30");
    EXPECT_EQ(s.filasDe(kTarea).value(2),
              (QStringList{"TA", "T1", "Tarea T1", " ", horas, "1234,50", "2000,00", "1000,00"}))
        << tc;
  }
}

TEST(FilasTareas, FilaDeTextoEnriquecido) {
  struct Caso {
    const char* adicional;
    bool companera;
  };
  // The opening \rtf1 alone is not enough: the text with neither \ansi nor \fbidis after it gets
  // no companion. Upper case and leading blanks are accepted.
  const Caso casos[] = {{"'texto plano'", false},
                        {"NULL", false},
                        {"'{\\rtf1\\ansi Cami\\f3n}'", true},
                        {"'  {\\RTF1\\FBIDIS Hola}'", true},
                        {"'{\\rtf1 sin ansi}'", false}};
  for (const Caso& c : casos) {
    Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
             tarea(QStringLiteral("FC"), QStringLiteral("000100000001B"), QStringLiteral("T1"), QStringLiteral("60"),
                   QLatin1String(c.adicional)) +
             tarea(QStringLiteral("FC"), QStringLiteral("000100000001B"), QStringLiteral("T2"), QStringLiteral("60")));
    ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B"), 1));
    const QList<QStringList> filas = s.filasDe(kTarea);
    // Header, title and two tasks make four rows; the companion is the fifth.
    ASSERT_EQ(filas.size(), c.companera ? 5 : 4) << c.adicional;
    if (!c.companera) continue;
    // Rebuilds the expected text from the SQL literal: the outer quotes go and the \f3 escape
    // becomes ó. Leading blanks stay, since the companion keeps them.
    const QString rtf = QString::fromLatin1(c.adicional).mid(1).chopped(1).replace(QLatin1String("\\f3"), QStringLiteral("ó"));
    // The companion repeats the task's code and carries the whole text in Columna2. Its amounts
    // are a bare 0, unlike the 0,00 format of a task row, and it must come directly after its own
    // task.
    EXPECT_EQ(filas[3], (QStringList{"TA", "T1", rtf, "", "0", "0", "0", "0"})) << c.adicional;
    EXPECT_EQ(filas[4][1], QStringLiteral("T2"));
  }
}

TEST(FilasTareas, EscapesRTF) {
  struct Caso {
    const char* entrada;
    const char* salida;
  };
  // The hex escapes are accepted in either case and always give the lower-case accented letter. A
  // literal ú or Ú loses its accent and becomes u. Control words such as \fonttbl, \f0 and \b must
  // survive, although they also start with a backslash and a letter that can be a hex digit.
  const Caso casos[] = {{"Cami\\f3n", "Camión"},         {"caf\\E9", "café"},      {"\\e1rbol \\ED", "árbol í"},
                        {"men\\F3 \\f3\\e9", "menó óé"},  {"Ú y ú", "u y u"},       {"sin escapes \\b negrita", "sin escapes \\b negrita"},
                        {"\\fonttbl\\f0", "\\fonttbl\\f0"}, {"", ""}};
  for (const Caso& c : casos) {
    QString t = QString::fromUtf8(c.entrada);
    const QString r = printing::ConvierteEscapesRTF(t);
    EXPECT_EQ(r.toStdString(), c.salida) << c.entrada;
    // The function edits its argument in place as well as returning it, so a caller that needs the
    // source text must copy it first.
    EXPECT_EQ(t, r);
  }
}

// The first task's INSERT fails: its companion row is not written, the next task still is, and
// the build answers false.
TEST(FilasTareas, TareaQueNoSeGrabaPierdeSuCompanera) {
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")) +
           tarea(QStringLiteral("FC"), QStringLiteral("000100000001B"), QStringLiteral("T1"), QStringLiteral("60"),
                 QStringLiteral("'{\\rtf1\\ansi Uno}'")) +
           tarea(QStringLiteral("FC"), QStringLiteral("000100000001B"), QStringLiteral("T2"), QStringLiteral("60"),
                 QStringLiteral("'{\\rtf1\\ansi Dos}'")));
  s.script->failWhen.emplace_back(
      QRegularExpression(QStringLiteral("INSERT INTO AUX_MV_CPTE .*'T1'")),
      QList<db::Error>{dbtest::TestEngine::error(db::err::kIntegrityViolation, 547, QStringLiteral("23000"), QStringLiteral("rechazada"))});
  EXPECT_FALSE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B"), 1));
  const QList<QStringList> filas = s.filasDe({QStringLiteral("Tipo"), QStringLiteral("Columna1"), QStringLiteral("Columna2")});
  // The header, the title and both rows of T2 are there, and nothing of T1. A companion without
  // its task would print as loose text under the wrong line.
  EXPECT_EQ(filas, (QList<QStringList>{{"", "", ""}, {"M", "", ""}, {"TA", "T2", "Tarea T2"}, {"TA", "T2", "{\\rtf1\\ansi Dos}"}}));
}
}  // namespace filastareas_test
