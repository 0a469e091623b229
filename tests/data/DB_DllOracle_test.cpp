/*
 * Checks how DB_Dll turns SQL Server sentences into Oracle ones and how it runs batches on an
 * Oracle connection. The first tests pass text through ConvierteOracle and compare the result
 * character by character, leftover blanks included. ORACLE_Dicc is then shown to leave the text
 * alone on another provider. The batch tests read what a recording engine received, cut into
 * sentences and converted. The last fixture runs batches on a real SQLite database through ODBC,
 * where commit and rollback have visible effects, and is skipped if the connection does not open.
 */
#include "DbDllTestEngine.h"
#include "data/DB_Dll.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include "platform/runtime/Conversions.h"
#include <gtest/gtest.h>

namespace db_dlloracle_test {
namespace {

// Shared by the two table tests of ConvierteOracle; regla only names the row when it fails.
struct Caso {
  const char* regla;
  const char* entrada;
  const char* salida;
};

// TOP n is taken out and comes back as a ROWNUM condition, which has to stand before GROUP BY and
// ORDER BY. With a WHERE already there it is joined by AND; otherwise a WHERE is added. So "TOP 5
// ... WHERE BAJA = 0 ORDER BY Codigo" gets "AND ROWNUM <= 5" between the 0 and ORDER BY.
TEST(ConvierteOracle, ReglasEnOrden) {
  // Oracle treats '' as null, so a comparison "= ''" after WHERE must become IS NULL or it would
  // match no row; the same text in the SET part is an assignment and stays. Dates are read day
  // first: '2024-02-01T10:30:00' and '01/02/2024' both mean the first of February. InStr takes the
  // searched text first, hence the swap for CHARINDEX. The row with ten letters puts the date and
  // the empty text in eleventh and twelfth place, so texts numbered with two digits must also
  // return to their own places.
  const Caso casos[] = {
      {"one word len", "len", "LENGTH"},
      {"one word LEN( stays", "LEN(", "LEN("},
      {"top without where", "SELECT TOP 1 * FROM V_TA_TPV", "SELECT  * FROM V_TA_TPV  WHERE ROWNUM <= 1  "},
      {"top with where and order", "SELECT TOP 5 Codigo FROM V_TA_TPV WHERE BAJA = 0 ORDER BY Codigo",
       "SELECT  Codigo FROM V_TA_TPV WHERE BAJA = 0    AND ROWNUM <= 5  ORDER BY Codigo"},
      {"top with group by carries the order", "SELECT TOP 2 A, COUNT(*) FROM T WHERE X = 1 GROUP BY A ORDER BY A",
       "SELECT  A, COUNT(*) FROM T WHERE X = 1    AND ROWNUM <= 2  GROUP BY A ORDER BY A "},
      {"LAPTOP is a column", "SELECT LAPTOP FROM T", "SELECT LAPTOP FROM T"},
      // Left to the server's error: rewritten, the quotes came apart around the ROWNUM condition.
      {"a top whose limit is no number stays", "SELECT TOP \" '\" A FROM T", "SELECT TOP \" '\" A FROM T"},
      {"a top of a name stays", "SELECT TOP n A FROM T", "SELECT TOP n A FROM T"},
      {"length", "SELECT LEN (A), LEN(B) FROM T", "SELECT LENGTH(A), LENGTH(B) FROM T"},
      {"brackets", "SELECT [Nro Cpte] FROM [T]", "SELECT \"Nro Cpte\" FROM \"T\""},
      {"a date literal once", "SELECT * FROM T WHERE F >= '01/02/2024'",
       "SELECT * FROM T WHERE F >= TO_DATE('01/02/2024','DD/MM/YYYY')"},
      {"already a TO_DATE", "SELECT * FROM T WHERE F >= TO_DATE('01/02/2024','DD/MM/YYYY')",
       "SELECT * FROM T WHERE F >= TO_DATE('01/02/2024','DD/MM/YYYY')"},
      {"the layer's own date keeps its time", "SELECT * FROM T WHERE F >= '2024-02-01T10:30:00'",
       "SELECT * FROM T WHERE F >= TO_DATE('01/02/2024 10:30:00','DD/MM/YYYY HH24:MI:SS')"},
      {"a time alone stays a text", "SELECT * FROM T WHERE H = '08:30'", "SELECT * FROM T WHERE H = '08:30'"},
      {"a code stays quoted", "SELECT * FROM T WHERE C = '0001'", "SELECT * FROM T WHERE C = '0001'"},
      {"charindex swaps its arguments", "SELECT CHARINDEX('-', Codigo) FROM T", "SELECT InStr(Codigo, '-') FROM T"},
      {"charindex with a start", "SELECT Charindex(A, B, 3) FROM T", "SELECT InStr(B, A, 3) FROM T"},
      {"conversion to text style 103", "SELECT CONVERT(NVARCHAR, Ingreso, 103) FROM T",
       "SELECT TO_CHAR( Ingreso, 'DD/MM/YYYY') FROM T"},
      {"conversion to number", "SELECT CONVERT(INT, A) FROM T", "SELECT TO_NUMBER( A) FROM T"},
      {"empty text after where", "UPDATE V_TA_TPV SET Descripcion = '' WHERE Server = ''",
       "UPDATE V_TA_TPV SET Descripcion = '' WHERE Server  IS NULL "},
      {"empty text without blank", "SELECT * FROM T WHERE A='' AND B <> ''", "SELECT * FROM T WHERE A IS NULL  AND B <> ''"},
      {"substring and isnull", "SELECT SUBSTRING(A,1,2), ISNULL(B,0) FROM T", "SELECT SUBSTR(A,1,2), NVL(B,0) FROM T"},
      {"no lock hints", "SELECT * FROM T WITH ( NOLOCK ) WHERE A = 1", "SELECT * FROM T WHERE A = 1"},
      {"server clock and dual", "select  getDate() as fecha", "select  SYSDATE as fecha FROM DUAL"},
      {"quoted texts are never touched",
       "SELECT * FROM T WHERE N = 'top 5 [x] LEN( ISNULL( Charindex getdate() with(nolock)' AND M = ''",
       "SELECT * FROM T WHERE N = 'top 5 [x] LEN( ISNULL( Charindex getdate() with(nolock)' AND M  IS NULL "},
      {"an apostrophe inside a text", "SELECT * FROM T WHERE N = 'O''Brien = '''", "SELECT * FROM T WHERE N = 'O''Brien = '''"},
      {"more than ten texts", "SELECT * FROM T WHERE A IN ('a','b','c','d','e','f','g','h','i','j') AND F >= '01/02/2024' AND B = ''",
       "SELECT * FROM T WHERE A IN ('a','b','c','d','e','f','g','h','i','j') AND F >= TO_DATE('01/02/2024','DD/MM/YYYY') AND B  IS NULL "},
      {"a time of day stays a text", "SELECT * FROM T WHERE H = ' 8:30 p.m. ' OR H = '18:30:05'",
       "SELECT * FROM T WHERE H = ' 8:30 p.m. ' OR H = '18:30:05'"},
      {"an empty text two blanks away stays", "SELECT * FROM T WHERE A =  '' OR B >= ''", "SELECT * FROM T WHERE A =  '' OR B >= ''"},
      // Quoted names are names: no rule acts inside them.
      {"a quoted name is left alone", "SELECT \"CHARINDEX(a, b)\", [LEN (x)], [TOP 5] FROM [ISNULL(T] WHERE \"getdate()\" = ''",
       "SELECT \"CHARINDEX(a, b)\", \"LEN (x)\", \"TOP 5\" FROM \"ISNULL(T\" WHERE \"getdate()\"  IS NULL "},
      {"a bracketed name's own bracket and quote", "SELECT [a]]\"b] FROM T", "SELECT \"a]\"\"b\" FROM T"},
      {"a name and its alias side by side stay two", "SELECT [a][b], \"c\"[d] FROM T", "SELECT \"a\" \"b\", \"c\" \"d\" FROM T"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DB_Dll::ConvierteOracle(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida)) << c.regla;
}

TEST(ConvierteOracle, TextosQueNoSePuedenConvertir) {
  // The first text never closes its quote, and the others have a TOP with no number or with
  // nothing after the number. These are refused with an error, unlike "TOP n A", which has a
  // complete shape and passes through unchanged.
  for (const char* texto : {"SELECT * FROM T WHERE A = 'abierto", "SELECT TOP", "SELECT TOP 5", "SELECT TOP "}) {
    try {
      DB_Dll::ConvierteOracle(QString::fromUtf8(texto));
      ADD_FAILURE() << texto;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), rt::kErrInvalidProcedureCall) << texto;
    }
  }
}

// Comments are set aside like quoted texts: no rule acts inside them and they come back as
// written; marker characters the text itself holds read back unchanged and make no text.
TEST(ConvierteOracle, ComentariosYMarcasDelPropioTexto) {
  // Both characters lie in Unicode's private use area, so ordinary SQL does not contain them. The
  // last loop of this test puts them around a number to imitate a reference to a saved text.
  const QChar ini(0xE000), fin(0xE001);
  const Caso casos[] = {
      {"top in a line comment", "SELECT A FROM T -- top 5\rWHERE B = 'x'", "SELECT A FROM T -- top 5\rWHERE B = 'x'"},
      {"rules in a block comment", "SELECT A FROM T /* LEN( ISNULL( [x] top 3 */ WHERE B = ''",
       "SELECT A FROM T /* LEN( ISNULL( [x] top 3 */ WHERE B  IS NULL "},
      {"a nested block comment", "SELECT A /* a /* b */ getdate() */ FROM T", "SELECT A /* a /* b */ getdate() */ FROM T"},
      {"rules still act outside", "SELECT LEN(A) -- len(\nFROM T", "SELECT LENGTH(A) -- len(\nFROM T"},
      {"a quote inside a comment is no text", "SELECT A FROM T -- it's\nWHERE B = ''", "SELECT A FROM T -- it's\nWHERE B  IS NULL "},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DB_Dll::ConvierteOracle(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida)) << c.regla;

  // A line comment at the end keeps what a rule adds after it out of the comment.
  EXPECT_EQ(DB_Dll::ConvierteOracle(QStringLiteral("SELECT 1 -- uno")), QStringLiteral("SELECT 1 -- uno\n FROM DUAL"));
  // The real TOP is rewritten while the same words in the comment stay. Without the added line
  // break the ROWNUM condition would become part of the comment and the limit would be lost.
  EXPECT_EQ(DB_Dll::ConvierteOracle(QStringLiteral("SELECT TOP 5 A FROM T -- top 5")),
            QStringLiteral("SELECT  A FROM T -- top 5\n  WHERE ROWNUM <= 5  "));

  // The text's own marker characters: no text appears where there was none.
  for (const QString& t : {QStringLiteral("SELECT [") + ini + QStringLiteral("0") + fin + QStringLiteral("] FROM T WHERE A = 'x'"),
                           QStringLiteral("SELECT \"") + ini + QStringLiteral("99999999999999999999") + fin +
                               QStringLiteral("\" FROM T WHERE A = 'x'")}) {
    QString salida;
    try {
      salida = DB_Dll::ConvierteOracle(t);
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), rt::kErrInvalidProcedureCall);  // refused is as good as unchanged
      continue;
    }
    // If the 0 between the markers were taken as a reference to the first saved text, 'x' would
    // appear twice. The twenty digits of the second text do not fit in a 64-bit integer, so they
    // test the reading of the number itself.
    EXPECT_EQ(salida.count(QStringLiteral("'x'")), 1) << salida.toStdString();
    EXPECT_TRUE(salida.contains(ini)) << salida.toStdString();
  }
}

TEST(ORACLE_Dicc, OtroProveedorRecibeElTextoIgual) {
  DB_Dll d;
  dbtest::abreFalso(d);  // a SQL Server connection
  const QString sql = QStringLiteral("SELECT TOP 1 * FROM T WHERE F = '01/02/2024'");
  // ConvierteOracle would change both the TOP and the date of this sentence, so equality shows
  // that the connection's provider decides whether it is applied.
  EXPECT_EQ(d.ORACLE_Dicc(sql), sql);
}

// An Oracle connection on the recording engine.
std::shared_ptr<dbtest::EngineScript> abreOracle(DB_Dll& d) {
  // The recording engine has to be in place before OpenServerADODB, so that the opening itself
  // runs on it. The script is returned so that the test can read what was sent.
  auto script = dbtest::instala(d.gCnn());
  d.gServidor = QStringLiteral("#ora");
  d.gDbName = QStringLiteral("XE");
  d.gUsuario = QStringLiteral("u");
  d.gUserPassWord = QStringLiteral("p");
  d.OpenServerADODB(false, 3, QString(), false, false);
  return script;
}

TEST(EjecutaScriptOracle, ElLoteDelEjecutorEnSentencias) {
  DB_Dll d;
  auto s = abreOracle(d);
  ASSERT_TRUE(DB_Dll::EsOracle(d.gCnn()));
  // Anything the opening sent is dropped, so the counts and positions below belong to the batch
  // alone.
  s->sent.clear();
  // UPDATE appears once inside a quoted text and once as the end of a column name; neither may
  // start a new sentence. Cutting at the bare word would give more than the three sentences
  // expected.
  QString lote = QStringLiteral("BEGIN TRANSACTION \r\nINSERT INTO T (A) VALUES ('x UPDATE y')\r\n"
                                "INSERT INTO T (FECHA_UPDATE) VALUES ('01/02/2024')\r\n");
  long filas = 0;
  d.EjecutaScriptOracle(lote, filas);
  ASSERT_EQ(s->sent.size(), 3);
  EXPECT_EQ(s->sent[0], QStringLiteral("BEGIN TRANSACTION"));
  EXPECT_EQ(s->sent[1], QStringLiteral("INSERT INTO T (A) VALUES ('x UPDATE y')"));
  EXPECT_EQ(s->sent[2], QStringLiteral("INSERT INTO T (FECHA_UPDATE) VALUES (TO_DATE('01/02/2024','DD/MM/YYYY'))"));
  // Cleared again because the COMMIT arrives in a call of its own and is compared with the whole
  // list.
  s->sent.clear();
  QString fin = QStringLiteral("COMMIT TRANSACTION");
  d.EjecutaScriptOracle(fin, filas);
  EXPECT_EQ(s->sent, QStringList{QStringLiteral("COMMIT TRANSACTION")});
}

TEST(EjecutaScriptOracle, LoQueNoSePuedeEjecutarSeInforma) {
  DB_Dll d;
  auto s = abreOracle(d);
  s->sent.clear();
  QString lote = QStringLiteral("EXEC sp_algo\r\nINSERT INTO T (A) VALUES (1)");
  long filas = 0;
  EXPECT_THROW(d.EjecutaScriptOracle(lote, filas), rt::RuntimeError);
  // Not even the valid INSERT after the EXEC may go out, so the batch is not carried out in part.
  EXPECT_TRUE(s->sent.isEmpty());
  // The failure is reported twice, as the thrown error and in the connection's error list, where
  // the description quotes the sentence that could not be run.
  ASSERT_EQ(d.gCnn().errors().Count(), 1);
  EXPECT_TRUE(d.gCnn().errors().first().description.contains(QLatin1String("EXEC sp_algo")));
}

// The Oracle kind of the ODBC engine on the SQLite3 driver: transactions are calls.
class OracleSobreSqliteOdbc : public ::testing::Test {
 protected:
  void SetUp() override {
    base = std::make_unique<testsupport::TestDatabase>(QString());
    // Set before abre opens the connection, so that the Oracle kind of the engine finds the
    // SQLite3 driver.
    qputenv("VENTAS_ODBC_ORACLE_DRIVER", "SQLite3");
  }
  // The variable belongs to the whole process and would otherwise reach the tests that run
  // afterwards.
  void TearDown() override { qunsetenv("VENTAS_ODBC_ORACLE_DRIVER"); }
  // Returns whether the connection opened, which lets the test skip instead of fail on a machine
  // without the driver.
  bool abre(DB_Dll& d) {
    d.gServidor = QStringLiteral("#local");
    d.gDbName = base->path();
    d.gUsuario = QStringLiteral("u");
    d.gUserPassWord = QStringLiteral("p");
    d.OpenServerADODB(false, 3, QString(), false, false);
    return d.gOpenFlag;
  }
  // Made anew for each test and owned by the fixture, so it outlives the DB_Dll that the test body
  // declares.
  std::unique_ptr<testsupport::TestDatabase> base;
};

TEST_F(OracleSobreSqliteOdbc, UnLoteSeConfirmaYUnaClaveDuplicadaNoDejaNada) {
  DB_Dll d;
  if (!abre(d)) GTEST_SKIP() << "sin el controlador ODBC SQLite3";
  ASSERT_TRUE(DB_Dll::EsOracle(d.gCnn()));
  QString crea = QStringLiteral("CREATE TABLE ORA_T (A varchar(10) PRIMARY KEY, B int)");
  long filas = 0;
  d.EjecutaConsultaSQL(crea, filas);
  QString lote = QStringLiteral("BEGIN TRANSACTION \r\nINSERT INTO ORA_T (A, B) VALUES ('uno', 1)\r\n"
                                "INSERT INTO ORA_T (A, B) VALUES ('dos', 2)\r\nCOMMIT TRANSACTION");
  // Reset so that the 2 expected below can come only from this batch: one row from each INSERT,
  // and nothing from BEGIN or COMMIT.
  filas = 0;
  d.EjecutaConsultaSQL(lote, filas);
  EXPECT_EQ(filas, 2);
  EXPECT_EQ(base->count(QStringLiteral("ORA_T")), 2);

  // 'tres' is a valid row and comes before the repeated key 'uno', so there is something to undo
  // when the second INSERT fails. The batch has no COMMIT; ending the transaction is left to the
  // caller.
  QString duplicado = QStringLiteral("BEGIN TRANSACTION \r\nINSERT INTO ORA_T (A, B) VALUES ('tres', 3)\r\n"
                                     "INSERT INTO ORA_T (A, B) VALUES ('uno', 9)\r\n");
  d.EjecutaConsultaSQL(duplicado, filas);
  // A database error does not leave EjecutaConsultaSQL as an exception here, so the caller has to
  // look at the error list to learn of it.
  EXPECT_FALSE(d.gCnn().errors().isEmpty());
  // The count that follows stays at 2, 'uno' and 'dos', which shows that 'tres' is gone too.
  d.gCnn().RollbackTrans();
  EXPECT_EQ(base->count(QStringLiteral("ORA_T")), 2);

  // The same connection must still serve a query after the failed batch and the rollback.
  db::Recordset rs;
  QString consulta = QStringLiteral("SELECT B FROM ORA_T WHERE A = 'dos'");
  d.AbrirRecordset(consulta, rs);
  ASSERT_FALSE(rs.EOF());
  // Compared by way of text, so the numeric type the driver reports for B does not matter.
  EXPECT_EQ(rt::toText(rs.value(QStringLiteral("B"))).toInt(), 2);
}

}  // namespace
}  // namespace db_dlloracle_test
