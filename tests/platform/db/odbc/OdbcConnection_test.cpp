// The connection object and its recordsets over the ODBC engine (the SQLite ODBC driver):
// what the callers see, the error collection and the recordsets' write-back.
#include "platform/db/DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/odbc/OdbcEngine.h"
#include "support/TestEnvironment.h"

#include "platform/db/odbc/OdbcDrivers.h"
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

namespace odbcconnection_test {
using namespace db;

namespace {


// Gives each test an open connection over the ODBC engine and two customers: C1 with a name and a
// balance of 100.25, and C2 with a null name and a balance of zero.
class OdbcConnection : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip inside SetUp leaves it at once and the test's body is not run, so the bodies may take
    // an open connection and the two rows for granted.
    if (!dbtest::driverRegistered("SQLite3")) GTEST_SKIP() << "The SQLite3 ODBC driver is not registered (install libsqliteodbc)";
    const QString path = testsupport::freshFolder(QStringLiteral("odbc-cnn")) + QStringLiteral("/ventas.db");
    // Set before Open, so that the connection is already made over the ODBC engine. The lambda
    // ignores the text it is given, because this test needs the same engine for whatever is
    // opened.
    cnn_.setEngineFactory([](const QString&) { return createOdbcEngine(); });
    cnn_.Open(QStringLiteral("Driver=SQLite3;Database=%1;").arg(path));
    // One call carries three statements parted only by line breaks, so the fixture already leans
    // on the batch being split. Execute throws on failure, which would end SetUp and fail the
    // test.
    cnn_.Execute(QStringLiteral(
        "CREATE TABLE CLIENTES (codigo varchar(10) NOT NULL PRIMARY KEY, nombre varchar(40), saldo money)\n"
        "INSERT INTO CLIENTES VALUES ('C1', 'Pérez', 100.25)\n"
        "INSERT INTO CLIENTES VALUES ('C2', NULL, 0)"));
  }

  Connection cnn_;
};

// Changes one row and adds another through a recordset, then reads both back with a second one.
// The inner block destroys the first recordset before the check, so the values must come from the
// database and not from rows it still held.
TEST_F(OdbcConnection, RecordsetsWriteRowsBack) {
  {
    Recordset rs;
    rs.Open(QStringLiteral("SELECT codigo, nombre, saldo FROM CLIENTES WHERE codigo = 'C1'"), &cnn_, adOpenDynamic,
            adLockOptimistic);
    ASSERT_FALSE(rs.EOF());
    // Money is held as a whole number of ten-thousandths, so 100.25 is 1002500. The column was
    // selected as "saldo" and is asked for as "SALDO", since names are matched without regard to
    // case.
    EXPECT_EQ(rs.value(QStringLiteral("SALDO")), rt::Value(rt::Money::fromRaw(1002500)));
    rs.Fields(QStringLiteral("nombre")) = rt::Value(QStringLiteral("Pérez Hnos."));
    // 50000 ten-thousandths are 5.00.
    rs.Fields(QStringLiteral("saldo")) = rt::Value(rt::Money::fromRaw(50000));
    rs.Update();

    // The new row sets only codigo and nombre. The balance is left alone on purpose: the last
    // check wants it stored as null, not as zero.
    rs.AddNew();
    rs.Fields(QStringLiteral("codigo")) = rt::Value(QStringLiteral("C3"));
    rs.Fields(QStringLiteral("nombre")) = rt::Value(QStringLiteral("Nuevo"));
    rs.Update();
  }
  Recordset check;
  check.Open(QStringLiteral("SELECT codigo, nombre, saldo FROM CLIENTES ORDER BY codigo"), &cnn_);
  // C1 and C2 from the fixture plus the added C3; the check also shows that Update changed C1 in
  // place and did not insert a copy.
  ASSERT_EQ(check.RecordCount(), 3);
  EXPECT_EQ(check.value(QStringLiteral("nombre")), rt::Value(QStringLiteral("Pérez Hnos.")));
  EXPECT_EQ(check.value(QStringLiteral("saldo")), rt::Value(rt::Money::fromRaw(50000)));
  // The rows are ordered by codigo, so the last one is the added C3.
  check.MoveLast();
  EXPECT_EQ(check.value(QStringLiteral("codigo")), rt::Value(QStringLiteral("C3")));
  EXPECT_TRUE(check.value(QStringLiteral("saldo")).isNull());
}

// The same collection is filled by both ways of running a text: tryExecute gives false, Execute
// throws DbError.
TEST_F(OdbcConnection, FailuresReachTheCollection) {
  long affected = -1;
  EXPECT_FALSE(cnn_.tryExecute(QStringLiteral("INSERT INTO CLIENTES (codigo) VALUES ('C1')"), &affected));
  ASSERT_FALSE(cnn_.errors().isEmpty());
  EXPECT_EQ(cnn_.errors().first().number, err::kIntegrityViolation);
  EXPECT_EQ(cnn_.errors().first().nativeError, native::kDuplicateKey);

  EXPECT_THROW(cnn_.Execute(QStringLiteral("SELECT * FROM NO_EXISTE")), DbError);
  ASSERT_FALSE(cnn_.errors().isEmpty());
  // The first entry is now the missing table and no longer the duplicate key, so the collection
  // holds the failure of the latest call.
  EXPECT_EQ(cnn_.errors().first().number, err::kNoSuchTable);
}

TEST_F(OdbcConnection, TransactionsAcrossCalls) {
  // The DELETE runs inside the transaction opened by the same text. The transaction must outlive
  // the call, because a separate call rolls it back and both rows have to be there again at the
  // end.
  EXPECT_TRUE(cnn_.tryExecute(QStringLiteral("BEGIN TRANSACTION\nDELETE FROM CLIENTES")));
  EXPECT_EQ(cnn_.transactionCount(), 1);
  EXPECT_TRUE(cnn_.tryExecute(QStringLiteral("ROLLBACK TRANSACTION")));
  EXPECT_EQ(cnn_.transactionCount(), 0);
  Recordset rs;
  rs.Open(QStringLiteral("SELECT codigo FROM CLIENTES"), &cnn_);
  EXPECT_EQ(rs.RecordCount(), 2);
}

// The same tables, rows and failing statements through the SQLite engine and through the ODBC
// engine over the SQLite driver leave the same collection: number, native error and state of
// every message, in order.
TEST(OdbcAndSqlite, SameFailuresLeaveTheSameCollection) {
  if (!dbtest::driverRegistered("SQLite3")) GTEST_SKIP() << "The SQLite3 ODBC driver is not registered (install libsqliteodbc)";
  struct Case {
    const char* name;
    const char* setup;  // run on both first, if any
    const char* statement;
    bool bound = false;  // sent as written, past the dialect conversion
  };
  // Each case is run on new databases, so a case can neither see nor spoil the tables of another.
  // Only the failing statement is compared; its setup must succeed on both sides.
  const Case cases[] = {
      {"duplicate primary key", nullptr, "INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('A', 'x')"},
      {"duplicate in a unique index", "CREATE UNIQUE INDEX UX_FAM_NOMBRE ON T_FAM (NOMBRE)",
       "INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('Z', 'Almacen')"},
      {"reference to a missing row", nullptr, "INSERT INTO T_ART (CODIGO, IDFAMILIA) VALUES ('900', 'ZZ')"},
      {"deleting a referred row", nullptr, "DELETE FROM T_FAM WHERE IDFAMILIA = 'A'"},
      {"null into a required column", nullptr, "INSERT INTO T_FAM (IDFAMILIA) VALUES ('Q')"},
      {"text longer than declared", "CREATE TABLE T_LEN (C varchar(5) CHECK (length(C) <= 5))",
       "INSERT INTO T_LEN (C) VALUES ('123456')"},
      {"other check", "CREATE TABLE T_CHK (N int CONSTRAINT CK_POSITIVO CHECK (N > 0))",
       "INSERT INTO T_CHK (N) VALUES (0)"},
      {"missing table", nullptr, "SELECT * FROM NO_EXISTE"},
      {"missing column", nullptr, "SELECT NO_COLUMNA FROM T_FAM"},
      {"syntax", nullptr, "SELEC * FROM T_FAM", true},
      {"unknown function", nullptr, "SELECT NO_FUNCION(1)", true},
      {"object already there", nullptr, "CREATE TABLE T_FAM (X int)", true},
      {"second statement of a batch", nullptr,
       "INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('cuatro', 4)\nINSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('B', 'y')"},
      {"commit without begin", nullptr, "COMMIT TRANSACTION"},
      {"rollback without begin", nullptr, "ROLLBACK TRANSACTION"},
      {"engine's own commit without begin", nullptr, "COMMIT", true},
  };
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    dbtest::Db sqlite;
    Connection odbc;
    odbc.setEngineFactory([](const QString&) { return createOdbcEngine(); });
    // The counter gives every case a folder of its own, and so a new database file.
    const QString path = testsupport::freshFolder(QStringLiteral("odbc-mismo-%1").arg(++n)) + QStringLiteral("/v.db");
    odbc.Open(QStringLiteral("Driver=SQLite3;Database=%1;").arg(path));
    ASSERT_TRUE(odbc.tryExecute(dbtest::kSchema)) << odbc.errors().summary().toStdString();
    ASSERT_TRUE(odbc.tryExecute(dbtest::kRows)) << odbc.errors().summary().toStdString();
    // The SQLite engine's connection is the reference and the ODBC one is measured against it.
    Connection* both[] = {&sqlite.connection(), &odbc};
    if (k.setup) {
      // The setup is sent past the dialect conversion, so both databases receive exactly the same
      // text. A failure here ends the whole test and not just this case.
      for (Connection* c : both) ASSERT_TRUE(c->tryExecuteBound(QString::fromUtf8(k.setup), {}));
    }
    const QString sql = QString::fromUtf8(k.statement);
    // Nothing else may run on either connection between this line and the comparison, since the
    // references below look straight into the live collections.
    for (Connection* c : both) EXPECT_FALSE(k.bound ? c->tryExecuteBound(sql, {}) : c->tryExecute(sql));
    const Errors& expected = sqlite.connection().errors();
    const Errors& got = odbc.errors();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(got.Count(), expected.Count()) << got.summary().toStdString() << "\n" << expected.summary().toStdString();
    // The loop indexes both collections by the expected count, so with unequal counts it could
    // read past the end of the shorter one. The mismatch is already reported, and the next case
    // still runs.
    if (got.Count() != expected.Count()) continue;
    for (int i = 0; i < expected.Count(); ++i) {
      EXPECT_EQ(got[i].number, expected[i].number) << i << ": " << got[i].description.toStdString();
      EXPECT_EQ(got[i].nativeError, expected[i].nativeError) << i << ": " << got[i].description.toStdString();
      EXPECT_EQ(got[i].sqlState, expected[i].sqlState) << i << ": " << got[i].description.toStdString();
    }
  }
}

}  // namespace
}  // namespace odbcconnection_test
