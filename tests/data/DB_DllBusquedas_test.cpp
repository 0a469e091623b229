/*
 * Checks the lookup methods of DB_Dll twice: by the exact SQL text they send to a scripted engine,
 * and by what they return from a real SQLite database. In both halves the engine script s records
 * each statement in sent, which is cleared after opening so that just the tested call is seen. The
 * scripted half also injects errors and answers the dialogs they raise. In the SQLite half the
 * BaseSqlite fixture opens one database per test through the same recording engine, so a test can
 * compare the result and the statement together.
 */
#include "DbDllTestEngine.h"
#include "platform/helper/ClsUtiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace db_dllbusquedas_test {
using namespace helper;

namespace {

using dbtest::EngineScript;

// ---- The texts sent, per data-type code ----

struct CasoTexto {
  const char* operacion;  // "E" ExisteEnTabla, "S" ExisteEnTablaST, "D" DatosTabla, "d" DatosTabla without trim
  // Held as an rt::Value because callers pass the code as a number or as text: int 8 and "8" must
  // give the same statement.
  rt::Value tipo;
  const char* valor;
  // When not blank, it replaces the key comparison in ExisteEnTabla and ExisteEnTablaST, but
  // DatosTabla adds it to the comparison with AND.
  const char* condicion;
  // Compared character by character, so the uneven blanks, such as the two after TOP 1 in the
  // trimmed text search, are part of what is expected.
  const char* esperado;
};

// The type code decides how the value is written. Code 8 gives a quoted text with doubled
// apostrophes, and 7 an ISO date: "31/01/2024" and "#01/31/2024#" both become 2024-01-31T00:00:00.
// Codes 3, 4 and 5 give the leading number, so "12abc" is 12 and "x" is 0. WHERE is put before a
// condition unless it already holds that word in any case: "NOWHERE=1" still gets one, while the
// condition with a subquery's "wHeRe" does not.
TEST(Busquedas, TextoDeLaConsultaPorTipoDeDato) {
  const CasoTexto casos[] = {
      {"E", rt::Value(int32_t(8)), "  A'1 ", "",
       "SELECT TOP 1  * FROM MA_ARTICULOS with(nolock)  WHERE LTRIM(RTRIM(IDARTICULO)) ='A''1'"},
      {"E", rt::Value("8"), " X ", "", "SELECT TOP 1  * FROM MA_ARTICULOS with(nolock)  WHERE LTRIM(RTRIM(IDARTICULO)) ='X'"},
      {"E", rt::Value(int32_t(7)), " 31/01/2024 ", "",
       "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = '2024-01-31T00:00:00' "},
      {"E", rt::Value(int32_t(7)), "#01/31/2024#", "",
       "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = '2024-01-31T00:00:00' "},
      {"E", rt::Value(int32_t(3)), "12abc", "", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = 12"},
      {"E", rt::Value(int32_t(5)), " 2.5 ", "", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = 2.5"},
      {"E", rt::Value(int32_t(4)), "x", "", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = 0"},
      {"E", rt::Value(int32_t(11)), "1", "", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = 1"},
      {"E", rt::Value(int32_t(11)), "'AB'", "", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = 'AB'"},
      // A value of another code cannot carry SQL of its own.
      {"E", rt::Value(int32_t(0)), "1 OR 1=1", "",
       "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = '1 OR 1=1'"},
      {"E", rt::Value(int32_t(8)), "x", "CERRADA=1", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE CERRADA=1"},
      {"E", rt::Value(int32_t(8)), "x", " where CERRADA=1", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)   where CERRADA=1"},
      {"E", rt::Value(int32_t(8)), "x", "X=1 AND Y IN (SELECT Z FROM W wHeRe V=2)",
       "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  X=1 AND Y IN (SELECT Z FROM W wHeRe V=2)"},
      {"E", rt::Value(int32_t(8)), "x", "NOWHERE=1", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE NOWHERE=1"},
      {"S", rt::Value(int32_t(8)), "  A'1 ", "", "SELECT * FROM MA_ARTICULOS with(nolock)   WHERE IDARTICULO ='  A''1 '"},
      {"S", rt::Value(int32_t(7)), "31/01/2024", "",
       "SELECT * FROM MA_ARTICULOS with(nolock)   WHERE IDARTICULO = '2024-01-31T00:00:00' "},
      {"S", rt::Value(int32_t(3)), "7", "", "SELECT * FROM MA_ARTICULOS with(nolock)   WHERE IDARTICULO = 7"},
      {"S", rt::Value(int32_t(8)), "x", "CERRADA=1", "SELECT * FROM MA_ARTICULOS with(nolock)   WHERE CERRADA=1"},
      {"S", rt::Value(int32_t(8)), "x", " WHERE CERRADA=1", "SELECT * FROM MA_ARTICULOS with(nolock)    WHERE CERRADA=1"},
      {"D", rt::Value(int32_t(8)), "  A'1 ", "",
       "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE LTRIM(RTRIM(IDARTICULO)) ='A''1' "},
      {"d", rt::Value(int32_t(8)), "  A'1 ", "", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO ='  A''1 ' "},
      {"D", rt::Value(int32_t(7)), "31/01/2024 10:20", "",
       "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = '2024-01-31T10:20:00' "},
      {"D", rt::Value(int32_t(3)), "42abc", "", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE IDARTICULO = 42"},
      {"D", rt::Value(int32_t(8)), "x", "BAJA = 0", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE LTRIM(RTRIM(IDARTICULO)) ='x'  AND BAJA = 0"},
      {"D", rt::Value(int32_t(8)), "x", "   ", "SELECT TOP 1 * FROM MA_ARTICULOS with(nolock)  WHERE LTRIM(RTRIM(IDARTICULO)) ='x'    "},
  };
  for (const CasoTexto& c : casos) {
    DB_Dll d;
    auto s = dbtest::abreFalso(d);
    // Drops whatever opening sent, so that the count below covers a single call.
    s->sent.clear();
    const QString T = QStringLiteral("MA_ARTICULOS"), C = QStringLiteral("IDARTICULO");
    const QString V = QString::fromUtf8(c.valor), cond = QString::fromUtf8(c.condicion);
    // "D" and "d" make the same call except for the trim argument, which decides between
    // LTRIM(RTRIM(...)) with a trimmed value and the plain column with the value's own blanks.
    switch (c.operacion[0]) {
      case 'E': d.ExisteEnTabla(T, V, C, nullptr, c.tipo, cond); break;
      case 'S': d.ExisteEnTablaST(T, V, C, nullptr, c.tipo, cond); break;
      case 'D': d.DatosTabla(T, V, QStringLiteral("DESCRIPCION"), C, c.tipo, cond, true); break;
      case 'd': d.DatosTabla(T, V, QStringLiteral("DESCRIPCION"), C, c.tipo, cond, false); break;
    }
    // An ASSERT, because reading sent[0] from an empty list would be out of bounds.
    ASSERT_EQ(s->sent.size(), 1) << c.operacion << " " << c.valor;
    EXPECT_EQ(s->sent[0], QString::fromUtf8(c.esperado)) << c.operacion << " " << c.valor;
  }
}

// For a user who is not an administrator, MA_CUENTAS is read through the view SS_MA_CUENTAS.
// ExisteEnTablaST keeps the name it was given, so a change from one method to the other also
// changes what is read.
TEST(Busquedas, SinonimosEnExisteEnTablaYDatosTablaNoEnST) {
  DB_Dll d;
  auto s = dbtest::abreFalso(d);
  d.gEsAdmin = false;
  d.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("1"), QStringLiteral("CODIGO"));
  EXPECT_TRUE(s->last().startsWith(QLatin1String("SELECT TOP 1  * FROM SS_MA_CUENTAS "))) << s->last().toStdString();
  d.DatosTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("1"), QStringLiteral("NOMBRE"), QStringLiteral("CODIGO"));
  EXPECT_TRUE(s->last().startsWith(QLatin1String("SELECT TOP 1 * FROM SS_MA_CUENTAS "))) << s->last().toStdString();
  d.ExisteEnTablaST(QStringLiteral("MA_CUENTAS"), QStringLiteral("1"), QStringLiteral("CODIGO"));
  EXPECT_TRUE(s->last().startsWith(QLatin1String("SELECT * FROM MA_CUENTAS "))) << s->last().toStdString();
}

TEST(Busquedas, TextoDeLosAgregados) {
  DB_Dll d;
  auto s = dbtest::abreFalso(d);
  // The scripted answers are chosen by a piece of the statement, here the column alias. Each has
  // one row with a null, which is what an aggregate returns when no row matches.
  s->answer(QStringLiteral("AS MAYOR"), dbtest::filas({QStringLiteral("MAYOR")}, {{rt::Value::null()}}));
  s->answer(QStringLiteral("AS MENOR"), dbtest::filas({QStringLiteral("MENOR")}, {{rt::Value::null()}}));
  // The three methods build nearly the same text but treat the condition differently. From " X=1
  // ", BuscaMaximo and BuscaMinimo send it trimmed, while BuscaUltimoCodigo keeps the blanks after
  // WHERE. A condition made of blanks adds no WHERE at all, and BuscaMinimo is the one that adds
  // the nolock hint.
  d.BuscaMaximo(QStringLiteral("T"), QStringLiteral("C"));
  EXPECT_EQ(s->last(), QStringLiteral("SELECT MAX(C) AS MAYOR FROM T"));
  d.BuscaMaximo(QStringLiteral("T"), QStringLiteral("C"), 3, QStringLiteral(" X=1 "));
  EXPECT_EQ(s->last(), QStringLiteral("SELECT MAX(C) AS MAYOR FROM T WHERE X=1"));
  d.BuscaMinimo(QStringLiteral("T"), QStringLiteral("C"), std::nullopt, QStringLiteral(" X=1 "));
  EXPECT_EQ(s->last(), QStringLiteral("SELECT MIN(C) AS MENOR FROM T  with(nolock)  WHERE X=1"));
  d.BuscaUltimoCodigo(QStringLiteral("T"), QStringLiteral("C"), std::nullopt, QStringLiteral(" X=1 "));
  EXPECT_EQ(s->last(), QStringLiteral("SELECT MAX(C) AS MAYOR FROM T WHERE  X=1 "));
  d.BuscaUltimoCodigo(QStringLiteral("T"), QStringLiteral("C"), std::nullopt, QStringLiteral("  "));
  EXPECT_EQ(s->last(), QStringLiteral("SELECT MAX(C) AS MAYOR FROM T"));
}

// Follows one failing open through the three lookups, where the operator's answer decides the
// result.
TEST(Busquedas, FallaConCajaAvisoYReintento) {
  DB_Dll d;
  auto s = dbtest::abreFalso(d);
  const db::Error falla = dbtest::TestEngine::error(db::err::kNoSuchTable, 208, QStringLiteral("42S02"),
                                                   QStringLiteral("El nombre de objeto 'NOHAY' no es válido."));
  // Retry repeats the open, which then finds the row.
  s->failNext = {falla};
  // Stays available for any later statement naming NOHAY, so the false after Abort below comes
  // from the answer to the box and not from a missing row.
  s->answer(QStringLiteral("NOHAY"), dbtest::filas({QStringLiteral("C")}, {{rt::Value("1")}}));
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().prompt(falla.description).style(18).title(QStringLiteral("Aviso al Operador")).answer(ui::vbRetry);
  EXPECT_TRUE(d.ExisteEnTabla(QStringLiteral("NOHAY"), QStringLiteral("1"), QStringLiteral("C")));
  // Abort ends with what was reached.
  s->failNext = {falla};
  dialogs.expectMsgBox().prompt(falla.description).answer(ui::vbAbort);
  // Abort gives the same false as a search without a match; the return value alone does not tell
  // them apart.
  EXPECT_FALSE(d.ExisteEnTablaST(QStringLiteral("NOHAY"), QStringLiteral("1"), QStringLiteral("C")));
  // DatosTabla told to ignore failures: no box of its own (the open's own dialog still asks).
  s->failNext = {falla};
  dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  // The last two arguments ask for trimming and for failures to be ignored. The result is then an
  // empty text, as for a row that was not found.
  EXPECT_EQ(d.DatosTabla(QStringLiteral("NOHAY"), QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("C"),
                         rt::Value(int32_t(8)), QString(), true, true),
            QString());
  // Confirms that every scripted box was really shown.
  EXPECT_EQ(dialogs.remaining(), 0);
}

// ---- The same calls on a real database ----

const char* kFilas =
    "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador) VALUES ('ana', 'KQ000PR', 1)\n"
    "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador) VALUES ('beto', 'KQ000PR', 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('   1', 'Uno')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('O''B', NULL)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('  42', 'Cuarenta y dos')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, [NUMERO ASIENTO], CUENTA, FECHA) "
    "VALUES ('FC', '0001', '00000042', 'A', 1, 42, 'C42', '2024-01-31T00:00:00')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, [NUMERO ASIENTO], CUENTA, FECHA) "
    "VALUES ('FC', '0001', '00000007', 'A', 1, 7, 'C7', '2023-12-01T00:00:00')\n"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('DATOS', 'THEME', '3', NULL)\n"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('DATOS', 'VACIA', NULL, 'aux')\n"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('DATOS', 'CFG_GRIDART_O''NEIL', 'si', 'x')\n"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('DATOS', '[FECHA DESDE]', '01/01/2024', '')\n";

// Gives each test its own database filled with kFilas and an open DB_Dll on it. The tests set
// gEsAdmin themselves where the choice between table and view matters.
class BaseSqlite : public ::testing::Test {
 protected:
  void SetUp() override {
    base = std::make_unique<testsupport::TestDatabase>(QString::fromUtf8(kFilas));
    // The recording engine goes into the connection before it is opened, so the opening and all
    // later statements pass through it.
    s = dbtest::instala(d.gCnn(), true);
    // Server, database and user have to be set before OpenServerADODB, which takes no arguments
    // for them.
    d.gServidor = QStringLiteral("sqlite");
    d.gDbName = base->path();
    d.gUsuario = QStringLiteral("beto");
    d.OpenServerADODB(false, 3, QString(), true, true);
    // A fatal failure in SetUp keeps the test body from running on a closed connection.
    ASSERT_TRUE(d.gOpenFlag) << d.gCnn().errors().summary().toStdString();
    s->sent.clear();
  }
  // Members are destroyed in reverse order, so with base declared first the DB_Dll and its
  // connection go before the database they use.
  std::unique_ptr<testsupport::TestDatabase> base;
  DB_Dll d;
  std::shared_ptr<EngineScript> s;
};

TEST_F(BaseSqlite, CodigosRellenadosApostrofoYNulo) {
  d.gEsAdmin = true;
  // The stored code is '   1'. Trimming the column and the value makes " 1 " match; the ST search
  // compares both as they are and needs the padded form that AjustaCodigo builds.
  EXPECT_TRUE(d.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral(" 1 "), QStringLiteral("CODIGO")))
      << "both sides trimmed";
  EXPECT_FALSE(d.ExisteEnTablaST(QStringLiteral("MA_CUENTAS"), QStringLiteral(" 1 "), QStringLiteral("CODIGO")))
      << "the untrimmed value keeps its blanks";
  EXPECT_TRUE(d.ExisteEnTablaST(QStringLiteral("MA_CUENTAS"), utiles().AjustaCodigo(QStringLiteral("1")),
                                QStringLiteral("CODIGO")));
  EXPECT_TRUE(d.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("O'B"), QStringLiteral("CODIGO")));
  // A null column and a missing row both come back as an empty text; a caller that must tell them
  // apart needs ExisteEnTabla as well.
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("O'B"), QStringLiteral("NOMBRE"),
                         QStringLiteral("CODIGO")),
            QString())
      << "a null column";
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("42"), QStringLiteral("NOMBRE"),
                         QStringLiteral("CODIGO")),
            QStringLiteral("Cuarenta y dos"));
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("99"), QStringLiteral("NOMBRE"),
                         QStringLiteral("CODIGO")),
            QString());
  // The condition alone would match the row of code 42. Since it is joined to the key by AND and
  // no code is "x", nothing is found.
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("x"), QStringLiteral("NOMBRE"),
                         QStringLiteral("CODIGO"), rt::Value(int32_t(8)), QStringLiteral("CODIGO = '  42'")),
            QString());
  // The number is cut to 42 before the comparison. The column name contains a blank, so it is
  // passed with its brackets.
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MV_ASIENTOS"), QStringLiteral("42abc"), QStringLiteral("CUENTA"),
                         QStringLiteral("[NUMERO ASIENTO]"), rt::Value(int32_t(3))),
            QStringLiteral("C42"));
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MV_ASIENTOS"), QStringLiteral("31/01/2024"), QStringLiteral("CUENTA"),
                         QStringLiteral("FECHA"), rt::Value(int32_t(7))),
            QStringLiteral("C42"))
      << "a day-first date finds its row";
  EXPECT_TRUE(d.ExisteEnTabla(QStringLiteral("MV_ASIENTOS"), QStringLiteral("01/12/2023"), QStringLiteral("FECHA"),
                              nullptr, rt::Value(int32_t(7))));
  // Read day first this is 12 January, which no row has. Read month first it would be 1 December
  // and would find the second entry.
  EXPECT_FALSE(d.ExisteEnTabla(QStringLiteral("MV_ASIENTOS"), QStringLiteral("12/01/2023"), QStringLiteral("FECHA"),
                               nullptr, rt::Value(int32_t(7))));
}

// A recordset passed by the caller is left open on the row found, so its fields can be read
// without a second query. The same object, still open from the first search, is then used for one
// that finds nothing.
TEST_F(BaseSqlite, ElRecordsetDadoQuedaEnLaFila) {
  d.gEsAdmin = true;
  db::Recordset rs;
  ASSERT_TRUE(d.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("1"), QStringLiteral("CODIGO"), &rs));
  ASSERT_EQ(rs.State(), db::adStateOpen);
  EXPECT_EQ(rs.Fields(QStringLiteral("NOMBRE")).Value(), rt::Value("Uno"));
  EXPECT_FALSE(d.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("77"), QStringLiteral("CODIGO"), &rs));
}

TEST_F(BaseSqlite, LosNoAdministradoresLeenPorLasVistas) {
  d.gEsAdmin = false;
  // The value is the same as from the table, so the check that the view was used has to look at
  // the statement sent.
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("1"), QStringLiteral("NOMBRE"), QStringLiteral("CODIGO")),
            QStringLiteral("Uno"));
  // Guards last(), which needs at least one recorded statement.
  ASSERT_FALSE(s->sent.isEmpty());
  EXPECT_TRUE(s->last().contains(QLatin1String(" SS_MA_CUENTAS "))) << s->last().toStdString();
}

TEST_F(BaseSqlite, Agregados) {
  // BuscaMaximo returns an rt::Value because its result may be a number or a date, while the
  // results of the other two are compared with plain numbers. The maximum of 42 and 7 is the
  // double 42.0.
  EXPECT_EQ(d.BuscaMaximo(QStringLiteral("MV_ASIENTOS"), QStringLiteral("[NUMERO ASIENTO]")), rt::Value(42.0));
  EXPECT_EQ(d.BuscaMaximo(QStringLiteral("MV_ASIENTOS"), QStringLiteral("[NUMERO ASIENTO]"), std::nullopt,
                          QStringLiteral("CUENTA = 'C7'")),
            rt::Value(7.0));
  EXPECT_EQ(d.BuscaMinimo(QStringLiteral("MV_ASIENTOS"), QStringLiteral("[NUMERO ASIENTO]")), 7.0);
  // The condition leaves out entry 42, so the highest number remaining is 7.
  EXPECT_EQ(d.BuscaUltimoCodigo(QStringLiteral("MV_ASIENTOS"), QStringLiteral("[NUMERO ASIENTO]"), std::nullopt,
                                QStringLiteral("[NUMERO ASIENTO] < 10")),
            7.0);
  // Code 7 asks for a date; the later of the two stored dates must come back as a date value and
  // not as text.
  const rt::Value fecha = d.BuscaMaximo(QStringLiteral("MV_ASIENTOS"), QStringLiteral("FECHA"), 7);
  ASSERT_TRUE(fecha.isDate()) << fecha.debugString().toStdString();
  EXPECT_EQ(fecha.dateValue().date(), QDate(2024, 1, 31));
  // An empty table.
  EXPECT_EQ(d.BuscaMaximo(QStringLiteral("V_TA_CAJAS"), QStringLiteral("IdCajas")), rt::Value(0.0));
  // The condition 1=0 matches no row. With the date code the result is then an empty text, where
  // the numeric searches give 0.
  EXPECT_EQ(d.BuscaMaximo(QStringLiteral("MV_ASIENTOS"), QStringLiteral("FECHA"), 7, QStringLiteral("1=0")),
            rt::Value(QString()));
  EXPECT_EQ(d.BuscaMinimo(QStringLiteral("V_TA_CAJAS"), QStringLiteral("IdCajas")), 0.0);
  // No handling of their own: the failure reaches the caller.
  EXPECT_THROW(d.BuscaMaximo(QStringLiteral("NO_HAY"), QStringLiteral("X")), db::DbError);
}

TEST_F(BaseSqlite, TablasYColumnas) {
  // Names are trimmed and compared without regard to case, for tables and for columns.
  EXPECT_TRUE(d.ExisteTablaDB(QStringLiteral(" ta_usuarios ")));
  EXPECT_TRUE(d.ExisteTablaDB(QStringLiteral("SS_AC_CUENTAS_DIARIO_CCOSTO"))) << "views count";
  EXPECT_FALSE(d.ExisteTablaDB(QStringLiteral("NO_HAY")));
  EXPECT_TRUE(d.ExisteCampoDB(QStringLiteral("TA_USUARIOS"), QStringLiteral(" administrador ")));
  EXPECT_FALSE(d.ExisteCampoDB(QStringLiteral("TA_USUARIOS"), QStringLiteral("Nada")));

  // The true returned by VerCampoDB does not mean that a column was added: it is the same for a
  // missing table, for a call not asked to add and for a refused name. The tests therefore look at
  // sent and at ExisteCampoDB.
  EXPECT_TRUE(d.VerCampoDB(QStringLiteral("NO_HAY"), QStringLiteral("X"), true, QStringLiteral("int"), true));
  // The existence questions asked above leave nothing in sent either, so the list shows just the
  // statements that change or read data.
  EXPECT_TRUE(s->sent.isEmpty()) << "nothing added to a table that does not exist";
  EXPECT_TRUE(d.VerCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("Nota"), false, QStringLiteral("int"), true));
  EXPECT_FALSE(d.ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("Nota"))) << "not asked to add";
  // The default is a piece of SQL, so a text carries its own quotes. The check on code 1 below
  // shows that rows already present get the "-" too.
  EXPECT_TRUE(d.VerCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("Nota"), true, QStringLiteral("varchar(20)"), true,
                           QStringLiteral("'-'")));
  EXPECT_TRUE(d.gCnn().errors().isEmpty()) << d.gCnn().errors().summary().toStdString();
  EXPECT_TRUE(d.ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("Nota")));
  EXPECT_EQ(d.DatosTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("1"), QStringLiteral("Nota"), QStringLiteral("CODIGO")),
            QStringLiteral("-"));

  // A column name that is not an identifier never reaches the statement.
  d.setArchivoErrores(base->folder() + QStringLiteral("/errores.log"));
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("no es un nombre")).style(ui::vbCritical).answer(ui::vbOK);
  // The DatosTabla call above left its query here; without this the check for an empty list would
  // fail.
  s->sent.clear();
  EXPECT_TRUE(d.VerCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("X int; DROP TABLE TA_USUARIOS"), true,
                           QStringLiteral("int"), true));
  EXPECT_TRUE(s->sent.isEmpty());
  EXPECT_TRUE(d.ExisteTablaDB(QStringLiteral("TA_USUARIOS")));
}

TEST_F(BaseSqlite, CfgDelObjeto) {
  // Starts with a text so that the first call shows aux being emptied when the key is missing.
  QString aux = QStringLiteral("antes");
  // A missing key reads as one blank, but a row whose value is null, VACIA below, reads as an
  // empty text, so the two can be told apart.
  EXPECT_EQ(d.Cfg(QStringLiteral("NO_ESTA"), aux), QStringLiteral(" "));
  EXPECT_EQ(aux, QString());
  // The key is trimmed before the search, and the stored THEME is found from lower case.
  EXPECT_EQ(d.Cfg(QStringLiteral(" theme "), aux), QStringLiteral("3"));
  EXPECT_EQ(d.Cfg(QStringLiteral("VACIA"), aux), QString());
  EXPECT_EQ(aux, QStringLiteral("aux"));
  // The key keeps its case in the statement, as the next check shows, yet it finds the row stored
  // in capitals; the comparison in the database is what ignores case.
  EXPECT_EQ(d.Cfg(QStringLiteral("CFG_GridArt_O'Neil"), aux), QStringLiteral("si"));
  EXPECT_EQ(s->last(),
            QStringLiteral("SELECT VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = 'CFG_GridArt_O''Neil'"));
  // A key in brackets takes another statement, in which it is sent in capitals with the brackets
  // as part of the text.
  EXPECT_EQ(d.Cfg(QStringLiteral("[fecha desde]"), aux), QStringLiteral("01/01/2024"));
  EXPECT_EQ(s->last(), QStringLiteral("SELECT VALOR, VALORAUX FROM TA_CONFIGURACION WITH(NOLOCK)  WHERE CLAVE = '[FECHA DESDE]'"));
  // The row is removed directly in the database, without telling the object, so the next Cfg has
  // to read again instead of returning the earlier "3".
  base->execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'THEME'"));
  // THEME has its own default, "1", where other missing keys give a blank. A stored value made of
  // blanks counts as missing too, which the last case checks.
  EXPECT_EQ(d.Cfg(QStringLiteral("THEME"), aux), QStringLiteral("1"));
  base->execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('THEME', '   ')"));
  EXPECT_EQ(d.Cfg(QStringLiteral("THEME"), aux), QStringLiteral("1"));
}

}  // namespace
}  // namespace db_dllbusquedas_test
