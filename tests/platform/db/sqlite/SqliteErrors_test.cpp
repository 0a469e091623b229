/*
 * Runs failing statements through a fixture connection and feeds bare SQLite result codes to the
 * mapper, then checks the error records that come out. Both tests walk a table of cases and
 * compare the condition number, the SQL state and a piece of the description; the statement test
 * compares the native number too. That test reaches the errors through the connection's list,
 * while the engine test calls the mapping directly, so a full disk or a damaged file needs no real
 * database.
 */
#include "platform/db/DbFixture.h"

#include "platform/db/sqlite/SqliteErrors.h"

#include <gtest/gtest.h>

namespace sqliteerrors_test {
using namespace dbtest;

// Each failure as the callers judge it: condition number, native number, SQL state.
TEST(SqliteErrorMapping, FailingStatements) {
  // number, nativeError, state and inDescription are compared with the first entry of the
  // connection's error list; what may follow that entry is checked apart from the table.
  struct Case {
    const char* name;
    const char* setup;      // engine SQL run first, if any
    const char* statement;  // the failing text
    bool native;            // run as engine SQL (true) or as a server-dialect batch
    int32_t number;
    int32_t nativeError;
    const char* state;
    const char* inDescription;
  };
  // Cases without setup count on rows the fixture holds: 'A' in T_FAM with a row of T_ART
  // referring to it, so inserting 'A' is a duplicate and deleting it breaks a reference. Two CHECK
  // failures are told apart: length(C) <= 5 given the six characters '123456' must come out as
  // truncation, 22001, while N > 0 given 0 stays an integrity violation, 23000.
  const Case cases[] = {
      {"duplicate primary key", nullptr, "INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('A', 'x')", false,
       db::err::kIntegrityViolation, db::native::kDuplicateKey, "23000", "T_FAM"},
      {"duplicate in a unique index", "CREATE UNIQUE INDEX UX_FAM_NOMBRE ON T_FAM (NOMBRE)",
       "INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('Z', 'Almacen')", false,
       db::err::kIntegrityViolation, db::native::kDuplicateKey, "23000", "clave duplicada"},
      {"reference to a missing row", nullptr,
       "INSERT INTO T_ART (CODIGO, IDFAMILIA) VALUES ('900', 'ZZ')", false, db::err::kIntegrityViolation,
       db::native::kReference, "23000", "FOREIGN KEY"},
      {"deleting a referred row", nullptr, "DELETE FROM T_FAM WHERE IDFAMILIA = 'A'", false,
       db::err::kIntegrityViolation, db::native::kReference, "23000", "FOREIGN KEY"},
      {"null into a required column", nullptr, "INSERT INTO T_FAM (IDFAMILIA) VALUES ('Q')", false,
       db::err::kIntegrityViolation, db::native::kNullNotAllowed, "23000", "NOMBRE"},
      {"text longer than declared", "CREATE TABLE T_LEN (C varchar(5) CHECK (length(C) <= 5))",
       "INSERT INTO T_LEN (C) VALUES ('123456')", false, db::err::kDataTruncated,
       db::native::kTruncation, "22001", "truncar"},
      {"other check", "CREATE TABLE T_CHK (N int CONSTRAINT CK_POSITIVO CHECK (N > 0))",
       "INSERT INTO T_CHK (N) VALUES (0)", false, db::err::kIntegrityViolation, db::native::kReference,
       "23000", "CK_POSITIVO"},
      {"missing table", nullptr, "SELECT * FROM NO_EXISTE", false, db::err::kNoSuchTable,
       db::native::kInvalidObject, "42S02", "NO_EXISTE"},
      {"missing column", nullptr, "SELECT NO_COLUMNA FROM T_FAM", false, db::err::kSyntax,
       db::native::kInvalidColumn, "42S22", "NO_COLUMNA"},
      {"syntax", nullptr, "SELEC * FROM T_FAM", true, db::err::kSyntax, db::native::kSyntax, "42000",
       "SELEC"},
      {"unfinished text", nullptr, "SELECT 'abc", true, db::err::kSyntax, db::native::kSyntax, "42000", ""},
      {"unknown function", nullptr, "SELECT NO_FUNCION(1)", true, db::err::kSyntax,
       db::native::kUnknownFunction, "42000", "NO_FUNCION"},
      {"object already there", nullptr, "CREATE TABLE T_FAM (X int)", true, db::err::kSyntax,
       db::native::kObjectExists, "42S01", "T_FAM"},
      {"commit without begin", nullptr, "COMMIT TRANSACTION", false, db::err::kSyntax,
       db::native::kCommitWithoutBegin, "25000", "BEGIN TRANSACTION"},
  };
  for (const Case& k : cases) {
    // The fixture is built inside the loop, so a case must not count on the tables or indexes
    // another case's setup created.
    Db fixture;
    db::Connection& c = fixture.connection();
    if (k.setup) {
      // A failed ASSERT leaves the whole test, so the cases after it do not run; the EXPECT checks
      // below let the loop go on.
      ASSERT_TRUE(c.tryExecuteBound(QString::fromUtf8(k.setup), {})) << k.name;
    }
    const QString sql = QString::fromUtf8(k.statement);
    // Engine SQL goes through the bound call with no parameters, the rest through the call that
    // takes server dialect. Both report failure by returning false and filling errors().
    const bool ok = k.native ? c.tryExecuteBound(sql, {}) : c.tryExecute(sql);
    ASSERT_FALSE(ok) << k.name;
    // Guards first() below, which needs a list that is not empty.
    ASSERT_FALSE(c.errors().isEmpty()) << k.name;
    const db::Error& e = c.errors().first();
    EXPECT_EQ(e.number, k.number) << k.name;
    EXPECT_EQ(e.nativeError, k.nativeError) << k.name;
    EXPECT_EQ(e.sqlState, QString::fromUtf8(k.state)) << k.name;
    EXPECT_TRUE(e.description.contains(QString::fromUtf8(k.inDescription))) << k.name << ": "
                                                                              << e.description.toStdString();
    EXPECT_FALSE(e.source.isEmpty()) << k.name;
    // A violated constraint is followed by the server's "statement terminated" message.
    if (k.number == db::err::kIntegrityViolation || k.number == db::err::kDataTruncated) {
      // The count is asserted first because the next line reads index 1.
      ASSERT_EQ(c.errors().Count(), 2) << k.name;
      EXPECT_EQ(c.errors()[1].nativeError, db::native::kStatementTerminated) << k.name;
    } else {
      EXPECT_EQ(c.errors().Count(), 1) << k.name;
    }
  }
}

// Conditions of the file and the engine, by their result codes.
TEST(SqliteErrorMapping, EngineConditions) {
  struct Case {
    int code;
    int32_t number;
    const char* state;
    const char* inDescription;
  };
  // Extended codes must answer like their family: SQLITE_BUSY_SNAPSHOT gives the same as
  // SQLITE_BUSY. SQLITE_INTERRUPT shares state HYT00 with the lock conditions but has its own
  // number, kTimeout, so callers can tell a timeout from a lock. SQLITE_PERM stands for a code
  // with no wording of its own and gets the general text.
  const Case cases[] = {
      {SQLITE_BUSY, db::err::kGeneralFailure, "HYT00", "bloqueada"},
      {SQLITE_BUSY_SNAPSHOT, db::err::kGeneralFailure, "HYT00", "bloqueada"},
      {SQLITE_LOCKED, db::err::kGeneralFailure, "HYT00", "bloqueada"},
      {SQLITE_NOTADB, db::err::kGeneralFailure, "08001", "/datos/x.db"},
      {SQLITE_CANTOPEN, db::err::kGeneralFailure, "08001", "/datos/x.db"},
      {SQLITE_IOERR_WRITE, db::err::kGeneralFailure, "08S01", "/datos/x.db"},
      {SQLITE_CORRUPT, db::err::kGeneralFailure, "HY000", "dañada"},
      {SQLITE_READONLY, db::err::kGeneralFailure, "HY000", "solo lectura"},
      {SQLITE_FULL, db::err::kGeneralFailure, "HY000", "espacio"},
      {SQLITE_INTERRUPT, db::err::kTimeout, "HYT00", "tiempo de espera"},
      {SQLITE_CONSTRAINT_TRIGGER, db::err::kIntegrityViolation, "23000", "restricción"},
      {SQLITE_PERM, db::err::kGeneralFailure, "HY000", "Error de la base de datos"},
  };
  // The path in the context is what the NOTADB, CANTOPEN and IOERR_WRITE cases look for in the
  // description.
  const db::sqlite::ErrorContext context{QStringLiteral("/datos/x.db"), 3};
  for (const Case& k : cases) {
    // The message is a neutral word, so the text these cases look for has to come from the code
    // and the context.
    const QList<db::Error> errors = db::sqlite::mapError(k.code, QStringLiteral("mensaje"), context);
    ASSERT_FALSE(errors.isEmpty()) << k.code;
    EXPECT_EQ(errors.first().number, k.number) << k.code;
    EXPECT_EQ(errors.first().sqlState, QString::fromUtf8(k.state)) << k.code;
    EXPECT_TRUE(errors.first().description.contains(QString::fromUtf8(k.inDescription)))
        << k.code << ": " << errors.first().description.toStdString();
  }
  // A transaction end without a start, in SQLite's words, is the server's condition.
  const struct {
    // Both cases arrive with the plain SQLITE_ERROR code, so the message text is the one thing
    // that separates a commit from a rollback.
    const char* message;
    int32_t nativeError;
  } ends[] = {{"cannot commit - no transaction is active", db::native::kCommitWithoutBegin},
              {"cannot rollback - no transaction is active", db::native::kRollbackWithoutBegin}};
  for (const auto& k : ends) {
    const QList<db::Error> errors = db::sqlite::mapError(SQLITE_ERROR, QString::fromUtf8(k.message), context);
    ASSERT_EQ(errors.size(), 1) << k.message;
    EXPECT_EQ(errors.first().number, db::err::kSyntax) << k.message;
    EXPECT_EQ(errors.first().nativeError, k.nativeError) << k.message;
    EXPECT_EQ(errors.first().sqlState, QStringLiteral("25000")) << k.message;
  }
  // A refused conversion never reaches SQLite, so its error is built from the converter's text,
  // and the offending statement must survive in the description.
  const db::Error conversion = db::sqlite::conversionError(QStringLiteral("no se admite MERGE en: MERGE T_FAM"));
  EXPECT_EQ(conversion.number, db::err::kSyntax);
  EXPECT_TRUE(conversion.description.contains(QStringLiteral("MERGE T_FAM")));
}
}  // namespace sqliteerrors_test
