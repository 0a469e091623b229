#include "platform/db/DbFixture.h"

#include "platform/db/Engine.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace connection_test {
using namespace dbtest;

namespace {

// Runs a statement expected to fail; returns the connection's errors.
db::Errors failing(db::Connection& c, const QString& sql) {
  EXPECT_FALSE(c.tryExecute(sql)) << sql.toStdString();
  return c.errors();
}

int32_t thrownNumber(const std::function<void()>& f) {
  try {
    f();
  } catch (const db::DbError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

TEST(ConnectionText, ItemsAndEngineChoice) {
  struct Case {
    const char* text;
    bool sqlite;
    const char* file;  // databaseFile(), when sqlite
  };
  const Case cases[] = {
      {"PROVIDER=SQLOLEDB;Server=SQLITE;Database =/datos/ventas.db;UId=;Pwd=;", true, "/datos/ventas.db"},
      {"Provider=SQLOLEDB;server= sqlite ;DATABASE=/datos/a b.db", true, "/datos/a b.db"},
      {"Provider=Cualquiera;Data Source=/datos/caja.sqlite;", true, "/datos/caja.sqlite"},
      {"Provider=X;Data Source='/datos/raro;nombre.db'", true, "/datos/raro;nombre.db"},
      {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/datos/viejo.mdb", false, ""},
      {"PROVIDER=SQLOLEDB;Server=SRV01;Database =VENTAS;UId=sa;Pwd=x;", false, ""},
      {"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=p;", false, ""},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(db::selectsSqlite(text), c.sqlite) << c.text;
    if (c.sqlite) {
      EXPECT_EQ(db::sqlite::databaseFile(text), QString::fromUtf8(c.file)) << c.text;
    }
  }
  EXPECT_EQ(db::connectionItem(QStringLiteral("A=1; Database = x ;Pwd=;"), QStringLiteral("database")),
            QStringLiteral("x"));
  EXPECT_EQ(db::connectionItem(QStringLiteral("A=1"), QStringLiteral("Pwd")), QString());
  // A relative file is taken from the program folder, never from the working directory.
  EXPECT_EQ(db::sqlite::databaseFile(QStringLiteral("Server=SQLITE;Database=ventas.db")),
            rt::programFolder() + QStringLiteral("/ventas.db"));
}

TEST(ConnectionState, OpenAndClosedConditions) {
  Db fixture;
  db::Connection c;
  EXPECT_EQ(c.State(), db::adStateClosed);

  // Closing a closed connection: 3704, nothing in the collection (a reconnection ignores it).
  EXPECT_EQ(thrownNumber([&] { c.Close(); }), db::err::kObjectClosed);
  EXPECT_TRUE(c.errors().isEmpty());

  // Using it: 3709, also in the collection, so a caller judging by the collection sees it.
  EXPECT_EQ(thrownNumber([&] { c.Execute(QStringLiteral("SELECT 1")); }), db::err::kConnectionClosed);
  ASSERT_EQ(c.errors().Count(), 1);
  EXPECT_EQ(c.errors().first().number, db::err::kConnectionClosed);
  EXPECT_FALSE(c.tryExecute(QStringLiteral("SELECT 1")));
  EXPECT_EQ(c.errors().first().number, db::err::kConnectionClosed);
  EXPECT_EQ(thrownNumber([&] { c.BeginTrans(); }), db::err::kConnectionClosed);
  EXPECT_EQ(thrownNumber([&] { c.OpenSchema(db::adSchemaTables); }), db::err::kConnectionClosed);

  c.Open(fixture.connectionString());
  EXPECT_EQ(c.State(), db::adStateOpen);
  // Opening an open connection: 3705 with an empty collection; it stays open.
  EXPECT_EQ(thrownNumber([&] { c.Open(fixture.connectionString()); }), db::err::kObjectOpen);
  EXPECT_TRUE(c.errors().isEmpty());
  EXPECT_EQ(c.State(), db::adStateOpen);
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 3);

  c.Close();
  EXPECT_EQ(c.State(), db::adStateClosed);
  c.Open();  // the text it was opened with
  EXPECT_EQ(c.State(), db::adStateOpen);
}

TEST(ConnectionState, FilesThatCannotBeOpened) {
  const QString folder = testsupport::freshFolder(QStringLiteral("open"));
  const QString garbage = folder + QStringLiteral("/basura.db");
  {
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
  }
  struct Case {
    QString text;
    const char* expectInDescription;
  };
  const Case cases[] = {
      {testsupport::sqliteConnectionString(folder + QStringLiteral("/falta.db")), "No existe la base de datos"},
      {testsupport::sqliteConnectionString(garbage), "no es una base de datos"},
      {QStringLiteral("Server=SQLITE;Database=;"), "no indica el archivo"},
  };
  for (const Case& k : cases) {
    db::Connection c;
    EXPECT_EQ(thrownNumber([&] { c.Open(k.text); }), db::err::kGeneralFailure) << k.text.toStdString();
    ASSERT_FALSE(c.errors().isEmpty());
    EXPECT_TRUE(c.errors().first().description.contains(QString::fromUtf8(k.expectInDescription)))
        << c.errors().first().description.toStdString();
    EXPECT_EQ(c.State(), db::adStateClosed);
  }
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/falta.db")));  // never created by a plain open

  db::Connection none;
  none.setEngineFactory([](const QString&) { return std::unique_ptr<db::Engine>(); });
  EXPECT_EQ(thrownNumber([&] { none.Open(QStringLiteral("Server=X")); }), db::err::kProviderNotFound);
}

TEST(ConnectionState, DefaultDatabaseTimeoutAndIsolation) {
  Db fixture;
  db::Connection& c = fixture.connection();
  EXPECT_EQ(c.DefaultDatabase(), fixture.path());
  EXPECT_EQ(c.Provider(), QStringLiteral("SQLITE"));
  c.setDefaultDatabase(fixture.path());
  c.setDefaultDatabase(QStringLiteral("test"));  // the file's base name
  EXPECT_EQ(thrownNumber([&] { c.setDefaultDatabase(QStringLiteral("OTRA_EMPRESA")); }),
            db::err::kGeneralFailure);
  EXPECT_EQ(c.errors().first().nativeError, 911);

  c.setIsolationLevel(db::adXactReadUncommitted);
  EXPECT_EQ(c.IsolationLevel(), db::adXactReadUncommitted);
  c.setCommandTimeout(5);
  EXPECT_EQ(c.CommandTimeout(), 5);
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM T_FAM"))->value(0), rt::Value(int32_t(2)));
}

TEST(ConnectionTransactions, TextTransactionSpansCalls) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto other = fixture.openAnother();

  // BEGIN in one call, INSERT in another, ROLLBACK in a third leaves nothing.
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  EXPECT_EQ(c.transactionCount(), 1);
  long affected = -1;
  c.Execute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('cuatro', 4)"), &affected);
  EXPECT_EQ(affected, 1);
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 4);
  EXPECT_EQ(count(*other, QStringLiteral("T_LOG")), 3);  // not visible before the commit
  c.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(c.transactionCount(), 0);
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 3);

  c.Execute(QStringLiteral("BEGIN TRANSACTION "));
  c.Execute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('cinco', 5)"));
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(count(*other, QStringLiteral("T_LOG")), 4);

  // Without a transaction: the server's conditions, never a silent success.
  db::Errors e = failing(c, QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(e.first().nativeError, 3902);
  EXPECT_EQ(e.first().number, db::err::kSyntax);
  e = failing(c, QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(e.first().nativeError, 3903);
}

TEST(ConnectionTransactions, NestingCountsAsTheServer) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto other = fixture.openAnother();
  EXPECT_EQ(c.BeginTrans(), 1);
  c.Execute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('n1', 10)"));
  EXPECT_EQ(c.BeginTrans(), 2);
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT @@TRANCOUNT"))->value(0).intValue(), 3);
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
  c.CommitTrans();  // inner levels only count down
  EXPECT_EQ(c.transactionCount(), 1);
  EXPECT_EQ(count(*other, QStringLiteral("T_LOG WHERE CANT = 10")), 0);
  c.RollbackTrans();  // undoes everything
  EXPECT_EQ(c.transactionCount(), 0);
  EXPECT_EQ(count(c, QStringLiteral("T_LOG WHERE CANT = 10")), 0);
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT @@TRANCOUNT"))->value(0).intValue(), 0);

  c.BeginTrans();
  c.BeginTrans();
  c.Execute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('n2', 20)"));
  c.CommitTrans();
  c.CommitTrans();
  EXPECT_EQ(count(*other, QStringLiteral("T_LOG WHERE CANT = 20")), 1);
  EXPECT_EQ(thrownNumber([&] { c.CommitTrans(); }), db::err::kSyntax);
}

TEST(ConnectionTransactions, BatchStopsAtTheFirstFailureAndKeepsTheTransaction) {
  Db fixture;
  db::Connection& c = fixture.connection();
  // As the save runner builds it: BEGIN, CR CR, each statement after a CR, a final CR.
  const QString cr = QStringLiteral("\r");
  const QString batch = QStringLiteral("BEGIN TRANSACTION ") + cr + cr +
                        cr + QStringLiteral("INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('C', 'Carnes')") +
                        cr + QStringLiteral("INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('A', 'Otra')") +
                        cr + QStringLiteral("INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('D', 'Diet')") + cr;
  long affected = -1;
  EXPECT_FALSE(c.tryExecute(batch, &affected));
  ASSERT_EQ(c.errors().Count(), 2);
  EXPECT_EQ(c.errors().first().nativeError, db::native::kDuplicateKey);
  EXPECT_EQ(c.errors().first().number, db::err::kIntegrityViolation);
  EXPECT_EQ(c.errors().first().sqlState, QStringLiteral("23000"));
  EXPECT_EQ(c.errors()[1].nativeError, db::native::kStatementTerminated);
  EXPECT_EQ(affected, 1);
  // The transaction stays open for the caller to judge; the third statement never ran.
  EXPECT_EQ(c.transactionCount(), 1);
  EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'C'")), 1);
  EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'D'")), 0);
  c.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'C'")), 0);

  // The next operation starts with an empty collection.
  c.Execute(QStringLiteral("SELECT 1"));
  EXPECT_TRUE(c.errors().isEmpty());
}

TEST(ConnectionExecute, RowsAffectedAndResultRows) {
  Db fixture;
  db::Connection& c = fixture.connection();
  long affected = -1;
  auto rs = c.Execute(QStringLiteral("UPDATE T_LOG SET CANT = CANT + 10 WHERE CANT >= 2\n"
                                     "DELETE FROM T_LOG WHERE CANT = 1\n"
                                     "SELECT MENSAJE FROM T_LOG ORDER BY CANT\n"
                                     "UPDATE T_LOG SET MENSAJE = MENSAJE WHERE CANT = 999"),
                      &affected);
  EXPECT_EQ(affected, 3);
  ASSERT_EQ(rs->State(), 1);  // the rows of the last statement that returned any
  EXPECT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->value(QStringLiteral("mensaje")), rt::Value("dos"));

  auto none = c.Execute(QStringLiteral("UPDATE T_LOG SET CANT = 0 WHERE CANT = -1"), &affected);
  EXPECT_EQ(none->State(), 0);
  EXPECT_EQ(affected, 0);

  auto empty = c.Execute(QStringLiteral("SELECT * FROM T_LOG WHERE CANT = -1"));
  ASSERT_EQ(empty->State(), 1);
  EXPECT_TRUE(empty->BOF() && empty->EOF());
  EXPECT_EQ(empty->fieldCount(), 2);
}

TEST(ConnectionExecute, SchemaChangesReachPreparedStatements) {
  Db fixture;
  db::Connection& c = fixture.connection();
  const QString sql = QStringLiteral("SELECT * FROM T_LOG WHERE CANT = 1");
  EXPECT_EQ(c.Execute(sql)->fieldCount(), 2);
  ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("ALTER TABLE T_LOG ADD COLUMN FECHA datetime"), {}));
  auto rs = c.Execute(sql);
  ASSERT_EQ(rs->fieldCount(), 3);
  EXPECT_EQ(rs->Fields(QStringLiteral("FECHA")).Type(), db::adDBTimeStamp);
  EXPECT_TRUE(rs->value(2).isNull());

  // Changed by another connection on the same file.
  auto other = fixture.openAnother();
  ASSERT_TRUE(other->tryExecuteBound(QStringLiteral("ALTER TABLE T_LOG ADD COLUMN IMPORTE money"), {}));
  ASSERT_TRUE(other->tryExecuteBound(QStringLiteral("UPDATE T_LOG SET IMPORTE = 2.5"), {}));
  rs = c.Execute(sql);
  ASSERT_EQ(rs->fieldCount(), 4);
  EXPECT_EQ(rs->value(QStringLiteral("IMPORTE")), rt::Value(rt::Money::fromDouble(2.5)));
  ASSERT_TRUE(other->tryExecuteBound(QStringLiteral("ALTER TABLE T_LOG DROP COLUMN FECHA"), {}));
  rs = c.Execute(sql);
  ASSERT_EQ(rs->fieldCount(), 3);
  EXPECT_FALSE(rs->hasField(QStringLiteral("FECHA")));
}

TEST(ConnectionSchema, TablesAndColumns) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto tables = c.OpenSchema(db::adSchemaTables);
  QMap<QString, QString> types;
  for (; !tables->EOF(); tables->MoveNext())
    types[tables->value(QStringLiteral("TABLE_NAME")).textValue()] =
        tables->value(QStringLiteral("TABLE_TYPE")).textValue();
  EXPECT_EQ(types.value(QStringLiteral("T_ART")), QStringLiteral("TABLE"));
  EXPECT_EQ(types.value(QStringLiteral("V_ART")), QStringLiteral("VIEW"));

  struct Col {
    const char* name;
    int ordinal;
    int type;
    int maxLength;  // -1: Null (not a text)
    bool nullable;
  };
  const Col expected[] = {
      {"CODIGO", 1, db::adVarChar, 10, false},     {"DESCRIPCION", 2, db::adVarChar, 40, true},
      {"IDFAMILIA", 3, db::adVarChar, 5, true},    {"PRECIO", 4, db::adCurrency, -1, true},
      {"ALTA", 5, db::adDBTimeStamp, -1, true},    {"ACTIVO", 6, db::adBoolean, -1, false},
      {"STOCK", 7, db::adInteger, -1, true},       {"PESO", 8, db::adDouble, -1, true},
      {"NOTAS", 9, db::adLongVarChar, 2147483647, true},
  };
  // The table named in another letter case is found.
  auto cols = c.OpenSchema(db::adSchemaColumns, QStringLiteral("t_art"));
  for (const Col& e : expected) {
    ASSERT_FALSE(cols->EOF()) << e.name;
    EXPECT_EQ(cols->value(QStringLiteral("COLUMN_NAME")), rt::Value(e.name));
    EXPECT_EQ(cols->value(QStringLiteral("ORDINAL_POSITION")).intValue(), e.ordinal) << e.name;
    EXPECT_EQ(cols->value(QStringLiteral("DATA_TYPE")).intValue(), e.type) << e.name;
    EXPECT_EQ(cols->value(QStringLiteral("IS_NULLABLE")), rt::Value(e.nullable)) << e.name;
    const rt::Value& len = cols->value(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"));
    if (e.maxLength < 0) {
      EXPECT_TRUE(len.isNull()) << e.name;
    } else {
      EXPECT_EQ(len.intValue(), e.maxLength) << e.name;
    }
    cols->MoveNext();
  }
  EXPECT_EQ(c.OpenSchema(db::adSchemaColumns, QStringLiteral("NO_EXISTE"))->RecordCount(), 0);
  EXPECT_EQ(c.OpenSchema(db::adSchemaColumns, QStringLiteral("V_ART"))->RecordCount(), 3);
  EXPECT_EQ(thrownNumber([&] { c.OpenSchema(99); }), db::err::kNotSupported);
}

TEST(ConnectionFailures, LostConnection) {
  {  // the file removed under an open connection
    Db fixture;
    db::Connection& c = fixture.connection();
    ASSERT_TRUE(c.tryExecute(QStringLiteral("SELECT 1")));
    ASSERT_TRUE(QFile::remove(fixture.path()));
    EXPECT_FALSE(c.tryExecute(QStringLiteral("INSERT INTO T_LOG (MENSAJE) VALUES ('perdido')")));
    ASSERT_FALSE(c.errors().isEmpty());
    EXPECT_EQ(c.errors().first().number, db::err::kGeneralFailure);
    EXPECT_EQ(c.errors().first().sqlState, QStringLiteral("08S01"));
    EXPECT_TRUE(c.errors().first().description.contains(QStringLiteral("Se perdió la conexión")));
    EXPECT_FALSE(c.engine()->isAlive());
    // A reconnection does not start an empty database in its place.
    c.Close();
    EXPECT_EQ(thrownNumber([&] { c.Open(); }), db::err::kGeneralFailure);
    EXPECT_FALSE(QFile::exists(fixture.path()));
  }
  {  // the engine closed under the Connection
    Db fixture;
    db::Connection& c = fixture.connection();
    c.engine()->close();
    EXPECT_EQ(c.State(), db::adStateOpen);  // the object still thinks it is open
    EXPECT_FALSE(c.tryExecute(QStringLiteral("SELECT 1")));
    ASSERT_FALSE(c.errors().isEmpty());
    EXPECT_EQ(c.errors().first().number, db::err::kConnectionClosed);
    EXPECT_EQ(thrownNumber([&] { c.OpenSchema(db::adSchemaTables); }), db::err::kConnectionClosed);
    c.Close();
    c.Open();
    EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 3);
  }
}

// Reads may trust the last look at the file for a moment, but no write goes into a file that
// was removed or replaced since, however soon after the last statement it comes.
TEST(ConnectionFailures, WritesNoticeTheFileGoneAtOnce) {
  struct Case {
    const char* name;
    bool replace;      // another file put in its place instead of removing it
    bool inTransaction;  // the INSERT ran before; the COMMIT is what comes after
  };
  const Case cases[] = {
      {"removed, INSERT", false, false},
      {"replaced, INSERT", true, false},
      {"removed, COMMIT", false, true},
      {"replaced, COMMIT", true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Db fixture;
    db::Connection& c = fixture.connection();
    ASSERT_TRUE(c.tryExecute(QStringLiteral("SELECT COUNT(*) FROM T_LOG")));
    if (k.inTransaction) {
      ASSERT_TRUE(c.tryExecute(QStringLiteral("BEGIN TRANSACTION\rINSERT INTO T_LOG (MENSAJE) VALUES ('en curso')")));
    }
    ASSERT_TRUE(QFile::remove(fixture.path()));
    if (k.replace) {
      QFile other(fixture.path());
      ASSERT_TRUE(other.open(QIODevice::WriteOnly));
      other.write("otro");
    }
    const QString text = k.inTransaction ? QStringLiteral("COMMIT TRANSACTION")
                                         : QStringLiteral("INSERT INTO T_LOG (MENSAJE) VALUES ('perdido')");
    EXPECT_FALSE(c.tryExecute(text));
    ASSERT_FALSE(c.errors().isEmpty());
    EXPECT_EQ(c.errors().first().sqlState, QStringLiteral("08S01"));
    EXPECT_TRUE(c.errors().first().description.contains(QStringLiteral("Se perdió la conexión")));
  }
}

// A text the conversion cannot handle runs nothing at all, not even the statements before it,
// and says which statement it was.
TEST(ConnectionFailures, StatementsTheConversionCannotHandle) {
  struct Case {
    const char* text;
    const char* inDescription;
  };
  const Case cases[] = {
      {"EXEC DBO.KV_OC_PENDIENTE 'art','dep'", "KV_OC_PENDIENTE 'art','dep'"},
      {"INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('antes', 7)\rMERGE T_LOG USING T_FAM ON 1 = 1 WHEN MATCHED THEN DELETE",
       "MERGE T_LOG"},
      {"BEGIN TRANSACTION \r\r\rINSERT INTO T_LOG (MENSAJE, CANT) VALUES ('antes', 7)\rDELETE T_LOG WHERE MENSAJE = @m\r",
       "@m"},
      {"SELECT * FROM T_LOG WHERE (CANT = 1", "SELECT * FROM T_LOG WHERE (CANT = 1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Db fixture;
    db::Connection& c = fixture.connection();
    const QString text = QString::fromUtf8(k.text);
    EXPECT_FALSE(c.tryExecute(text));
    ASSERT_EQ(c.errors().Count(), 1);
    const db::Error& e = c.errors().first();
    EXPECT_EQ(e.number, db::err::kSyntax);
    EXPECT_FALSE(e.source.isEmpty());
    EXPECT_TRUE(e.description.contains(QString::fromUtf8(k.inDescription))) << e.description.toStdString();
    EXPECT_EQ(c.transactionCount(), 0);
    EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 3);
    EXPECT_EQ(thrownNumber([&] { c.Execute(text); }), db::err::kSyntax);
    EXPECT_TRUE(c.tryExecute(QStringLiteral("SELECT 1")));  // the connection goes on working
  }
}

TEST(ConnectionFailures, LockedDatabaseGivesAClearError) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto writer = fixture.openAnother();
  writer->Execute(QStringLiteral("BEGIN TRANSACTION"));
  writer->Execute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('bloqueo', 9)"));

  c.setCommandTimeout(1);
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(c.tryExecute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('espera', 8)")));
  EXPECT_GE(timer.elapsed(), 900);
  ASSERT_FALSE(c.errors().isEmpty());
  const db::Error& e = c.errors().first();
  EXPECT_EQ(e.number, db::err::kGeneralFailure);
  EXPECT_EQ(e.nativeError, db::native::kDeadlockOrBusy);
  EXPECT_TRUE(e.description.contains(QStringLiteral("bloqueada"))) << e.description.toStdString();
  // Reading does not wait: it sees the last committed state.
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM T_LOG"))->value(0).intValue(), 3);
  // A transaction cannot start either, and leaves nothing open behind.
  EXPECT_FALSE(c.tryExecute(QStringLiteral("BEGIN TRANSACTION")));
  EXPECT_EQ(c.transactionCount(), 0);

  writer->Execute(QStringLiteral("COMMIT TRANSACTION"));
  c.Execute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('espera', 8)"));
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 5);
}

// A statement kept prepared that SQLite stops half-way undoes the whole open transaction, as
// one prepared anew does: what follows fails until the caller's ROLLBACK, nothing is written
// outside the transaction.
TEST(ConnectionFailures, AKeptStatementStoppedInATransactionDoomsIt) {
  Db fixture;
  db::Connection& c = fixture.connection();
  const QString fill = QStringLiteral(
      "INSERT INTO T_LOG (MENSAJE, CANT) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
      "WHERE x < ?) SELECT 'n', x FROM n");
  ASSERT_TRUE(c.tryExecuteBound(fill, {rt::Value(int64_t(2))})) << c.errors().summary().toStdString();
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 5);
  c.setCommandTimeout(1);
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  c.Execute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('antes', 1)"));
  EXPECT_FALSE(c.tryExecuteBound(fill, {rt::Value(int64_t(1000000000000))}));
  EXPECT_FALSE(c.tryExecute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('despues', 2)")));
  c.tryExecute(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(c.transactionCount(), 0);
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 5);
}

TEST(ConnectionFailures, LongStatementStopsAtTheCommandTimeout) {
  Db fixture;
  db::Connection& c = fixture.connection();
  c.setCommandTimeout(1);
  // The statement never ends by itself: coming back at all is the time-out's doing.
  EXPECT_FALSE(c.tryExecuteBound(
      QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                     "SELECT COUNT(*) FROM n"),
      {}));
  ASSERT_FALSE(c.errors().isEmpty());
  EXPECT_EQ(c.errors().first().number, db::err::kTimeout);
  EXPECT_TRUE(c.tryExecute(QStringLiteral("SELECT 1")));  // the connection goes on working
}
}  // namespace connection_test
