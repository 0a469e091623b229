/*
 * Checks a table lookup at two levels, then two grid helpers. TextoBuscaEnTabla builds the SELECT
 * and is compared letter by letter, blanks included, with no database. BuscaEnTabla runs such a
 * query on a test database, returns whether a row was found and can leave the caller's recordset
 * on that row. The grid tests need neither database nor dialogs.
 */
#include "ScriptsTestSupport.h"
#include "common/BuscaEnTabla.h"
#include "common/Grillas.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace buscaentabla_test {
using namespace common;

namespace {

TEST(BuscaEnTabla, TextosDeLaConsulta) {
  // tipo decides how the value enters the statement. Type 8 doubles quotes and trims the column,
  // types 3, 4 and 5 keep the leading number (12abc gives 12, x gives 0), and type 7 trims the
  // blanks around a quoted date. A filter that is not empty replaces value, field and type
  // altogether; WHERE is put before it unless it already begins with that word, in any case and
  // after blanks.
  struct Caso {
    const char* valor;
    int tipo;
    const char* filtro;
    const char* esperado;
  } casos[] = {
      {"O'B", 8, "", "SELECT * FROM V_TA_UNIDAD  with(nolock)  WHERE LTRIM(RTRIM(IDUNIDAD)) ='O''B'"},
      {" '20251216' ", 7, "", "SELECT * FROM V_TA_UNIDAD  with(nolock)  WHERE IDUNIDAD = '20251216' "},
      {"12abc", 3, "", "SELECT * FROM V_TA_UNIDAD  with(nolock)  WHERE IDUNIDAD = 12"},
      {" 12.50", 5, "", "SELECT * FROM V_TA_UNIDAD  with(nolock)  WHERE IDUNIDAD = 12.5"},
      {"-3", 4, "", "SELECT * FROM V_TA_UNIDAD  with(nolock)  WHERE IDUNIDAD = -3"},
      {"x", 3, "", "SELECT * FROM V_TA_UNIDAD  with(nolock)  WHERE IDUNIDAD = 0"},
      {"'KG'", 0, "", "SELECT * FROM V_TA_UNIDAD  with(nolock)  WHERE IDUNIDAD = 'KG'"},
      {"no se usa", 8, "IDUNIDAD = 'KG'", "SELECT * FROM V_TA_UNIDAD with(nolock)   WHERE IDUNIDAD = 'KG'"},
      {"", 8, " where IDUNIDAD = 'KG'", "SELECT * FROM V_TA_UNIDAD with(nolock)    where IDUNIDAD = 'KG'"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoBuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), QString::fromUtf8(c.valor), QStringLiteral("IDUNIDAD"),
                                c.tipo, QString::fromUtf8(c.filtro)),
              QString::fromUtf8(c.esperado))
        << c.valor << " / " << c.filtro;
}

// A date enters as a checked literal or through the date builder: a quote in it cannot end the
// literal early and add to the statement.
TEST(BuscaEnTabla, LaFechaNoDejaPasarComillas) {
  const QString tabla = QStringLiteral("MV_CPTE");
  const QString campo = QStringLiteral("FECHA");
  // A bare date gains midnight as its time, while a literal that already has quotes and a time
  // passes unchanged.
  EXPECT_EQ(TextoBuscaEnTabla(tabla, QStringLiteral("2025-12-16"), campo, kTipoFecha, QString()),
            QStringLiteral("SELECT * FROM MV_CPTE  with(nolock)  WHERE FECHA = '2025-12-16T00:00:00' "));
  EXPECT_EQ(TextoBuscaEnTabla(tabla, QStringLiteral("'2025-12-16T10:30:00'"), campo, kTipoFecha, QString()),
            QStringLiteral("SELECT * FROM MV_CPTE  with(nolock)  WHERE FECHA = '2025-12-16T10:30:00' "));
  // Values that are no date throw instead of producing a statement, and so do an empty text and an
  // empty pair of quotes.
  for (const char* v : {"'2025-12-16' OR '1'='1'", "'20251216'' OR 1=1 --'", "0 OR 1=1", "''", "x'y", ""}) {
    EXPECT_THROW(TextoBuscaEnTabla(tabla, QString::fromUtf8(v), campo, kTipoFecha, QString()), rt::RuntimeError) << v;
  }
}

// V_TA_UNIDAD (IDUNIDAD varchar(4) key, DESCRIPCION) is in the schema.
const char* kUnidades = "";
// KG is stored with two leading blanks, so it can be found as KG just because the query trims the
// column. O''B is SQL escaping for the stored code O'B.
const char* kFilas =
    "INSERT INTO V_TA_UNIDAD VALUES ('  KG', 'Kilogramo'); INSERT INTO V_TA_UNIDAD VALUES ('O''B', 'Con comilla');";

// Members are built in order and destroyed in reverse, so the session exists before the dialogs
// and outlives them.
class BuscaEnTablaDb : public ::testing::Test {
 protected:
  scriptstest::SesionScripts s{QString::fromUtf8(kFilas), QString::fromUtf8(kUnidades)};
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(BuscaEnTablaDb, EncuentraCodigosRellenosYConComillas) {
  EXPECT_TRUE(BuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), QStringLiteral("KG"), QStringLiteral("IDUNIDAD")));
  EXPECT_TRUE(BuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), QStringLiteral("O'B"), QStringLiteral("IDUNIDAD")));
  EXPECT_FALSE(BuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), QStringLiteral("LT"), QStringLiteral("IDUNIDAD")));
  // With a filter, value and field may be null, and a null recordset asks for the yes or no answer
  // alone.
  EXPECT_TRUE(BuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), QString(), QString(), nullptr, 8,
                           QStringLiteral("DESCRIPCION LIKE 'Kilo%'")));
}

TEST_F(BuscaEnTablaDb, ReabreElRecordsetDelLlamadorEnSuFila) {
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM V_TA_UNIDAD WHERE IDUNIDAD = 'O''B'"), &gDB().gCnn());
  // rs was open on the O'B row. Kilogramo belongs to the KG row, so reading it below proves that
  // the caller's recordset was reopened on the new query.
  ASSERT_TRUE(BuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), QStringLiteral("KG"), QStringLiteral("IDUNIDAD"), &rs));
  EXPECT_EQ(rt::toText(rs.value(QStringLiteral("DESCRIPCION"))), QStringLiteral("Kilogramo"));
  // Not read-only: the caller may change the row it got.
  ASSERT_TRUE(BuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), QStringLiteral("KG"), QStringLiteral("IDUNIDAD"), &rs, 8,
                           QString(), false));
  rs.Fields(QStringLiteral("DESCRIPCION")) = rt::Value(QStringLiteral("Kilo"));
  rs.Update();
  rs.Close();
  // Read back through the test database, not through rs, to see what was stored. The key is
  // compared untrimmed here, hence its two blanks.
  EXPECT_EQ(rt::toText(s.db.firstValue(QStringLiteral("SELECT DESCRIPCION FROM V_TA_UNIDAD WHERE IDUNIDAD = '  KG'"),
                                       QStringLiteral("DESCRIPCION"))),
            QStringLiteral("Kilo"));
}

TEST_F(BuscaEnTablaDb, UnaFallaPreguntaAbortarReintentarIgnorar) {
  // Retry runs the query again, and since the table still does not exist a second box follows;
  // Abort then ends the loop with false. The style is the critical icon (16) plus the Abort,
  // Retry, Ignore buttons (2).
  dialogs.expectMsgBox().style(16 + 2).title(QStringLiteral("Aviso al Operador")).answer(ui::vbRetry);
  dialogs.expectMsgBox().style(16 + 2).title(QStringLiteral("Aviso al Operador")).answer(ui::vbAbort);
  EXPECT_FALSE(BuscaEnTabla(QStringLiteral("NO_EXISTE"), QStringLiteral("KG"), QStringLiteral("IDUNIDAD")));
}

TEST(Grillas, GrillaTieneDatos) {
  ui::FlexGrid vacia(1, 3);
  // Column 0 below the header decides whether a grid has data. Here it holds blanks at most, and
  // the text in column 1 does not count.
  ui::FlexGrid blancos(3, 3);
  blancos.setTextMatrix(1, 0, QStringLiteral("   "));
  blancos.setTextMatrix(1, 1, QStringLiteral("otra celda"));
  ui::FlexGrid conLinea(3, 3);
  conLinea.setTextMatrix(2, 0, QStringLiteral("A1"));
  ui::FlexGrid soloCabecera(3, 3);
  soloCabecera.setTextMatrix(0, 0, QStringLiteral("Código"));
  // None of the three has data: one has no row below the header, one has a blank first column, and
  // one has text in its header alone.
  EXPECT_FALSE(GrillaTieneDatos(&vacia, &blancos, &soloCabecera));
  EXPECT_FALSE(GrillaTieneDatos(nullptr, nullptr, nullptr));
  EXPECT_TRUE(GrillaTieneDatos(nullptr, &blancos, &conLinea)) << "absent grids are skipped";
}

TEST(Grillas, LimpiaFilaGrilla) {
  ui::FlexGrid g(3, 4);
  // Each cell holds its own column number, so the checks show exactly which ones were cleared.
  for (int c = 0; c < 4; ++c) g.setTextMatrix(1, c, QString::number(c));
  LimpiaFilaGrilla(g, 1, 2);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("1"));
  EXPECT_EQ(g.TextMatrix(1, 2), QString());
  EXPECT_EQ(g.TextMatrix(1, 3), QString());
  // A start column past the last one (9 in a grid of 4) clears nothing and raises no error.
  LimpiaFilaGrilla(g, 1, 9);
  EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("0"));
}

}  // namespace
}  // namespace buscaentabla_test
