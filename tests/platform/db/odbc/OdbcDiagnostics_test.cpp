// ODBC diagnostic records as the old error collection.
#include "platform/db/odbc/OdbcDiagnostics.h"

#include <gtest/gtest.h>

namespace odbcdiagnostics_test {
using namespace db;
using namespace db::odbc;

namespace {

// The state gives the number, and only 08S01 also depends on whether the connection was open.
// States that begin alike may part ways: 42S02, a missing table, has its own number, while 42S22,
// a missing column, counts as a syntax error like 42000. Whatever is not recognised, the empty
// state included, is a general failure.
TEST(OdbcDiagnostics, NumbersFollowTheSqlStateClass) {
  const struct { const char* state; bool open; int32_t number; } cases[] = {
      {"23000", true, err::kIntegrityViolation},
      {"23505", true, err::kIntegrityViolation},
      {"42S02", true, err::kNoSuchTable},
      {"S0002", true, err::kNoSuchTable},
      {"42000", true, err::kSyntax},
      {"37000", true, err::kSyntax},
      {"42S22", true, err::kSyntax},
      {"HYT00", true, err::kTimeout},
      {"HYT01", true, err::kTimeout},
      {"08S01", true, err::kConnectionClosed},   // the link went down under an open connection
      {"08S01", false, err::kGeneralFailure},    // the open itself failed
      {"08001", false, err::kGeneralFailure},
      {"08001", true, err::kGeneralFailure},
      {"HY000", true, err::kGeneralFailure},
      {"IM002", false, err::kGeneralFailure},
      {"", true, err::kGeneralFailure},
  };
  for (const auto& c : cases)
    EXPECT_EQ(numberForState(QString::fromLatin1(c.state), c.open), c.number) << c.state << " open=" << c.open;
}

// Two records of one failed call must give two errors in the same order, each with its own native
// number, state and text.
TEST(OdbcDiagnostics, ServerRecordsKeepOrderNativeAndSource) {
  const QList<DiagRecord> records = {
      {QStringLiteral("23000"), 2627,
       QStringLiteral("[FreeTDS][SQL Server]Violation of PRIMARY KEY constraint 'PK_T'. Cannot insert duplicate key.")},
      {QStringLiteral("01000"), 3621, QStringLiteral("[FreeTDS][SQL Server]The statement has been terminated.")},
  };
  const QList<Error> errors = mapDiagnostics(records, DriverKind::SqlServer, true);
  ASSERT_EQ(errors.size(), 2);
  EXPECT_EQ(errors[0].number, err::kIntegrityViolation);
  EXPECT_EQ(errors[0].nativeError, 2627);
  EXPECT_EQ(errors[0].sqlState, QStringLiteral("23000"));
  // The bracketed names in front of a message become the source, joined by a blank: "[FreeTDS][SQL
  // Server]" gives "FreeTDS SQL Server". The description is what follows them.
  EXPECT_EQ(errors[0].source, QStringLiteral("FreeTDS SQL Server"));
  EXPECT_EQ(errors[0].description,
            QStringLiteral("Violation of PRIMARY KEY constraint 'PK_T'. Cannot insert duplicate key."));
  // The information record carries the number of the call's error.
  EXPECT_EQ(errors[1].number, err::kIntegrityViolation);
  // Only the shared number is carried over from the first record; the native code stays the
  // record's own.
  EXPECT_EQ(errors[1].nativeError, 3621);
  EXPECT_EQ(errors[1].description, QStringLiteral("The statement has been terminated."));
}

// With no bracketed names there is nothing to take a source from, so it falls back to "ODBC" and
// the message is kept whole.
TEST(OdbcDiagnostics, MessagesWithoutPrefixComeFromOdbc) {
  const QList<Error> errors = mapDiagnostics({{QStringLiteral("HY000"), 0, QStringLiteral("plain text")}},
                                             DriverKind::Unknown, true);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0].source, QStringLiteral("ODBC"));
  EXPECT_EQ(errors[0].description, QStringLiteral("plain text"));
  EXPECT_EQ(errors[0].number, err::kGeneralFailure);
}

// The SQLite driver says HY000 with SQLite's own code for everything; the collection must
// read as the server's (and the SQLite engine's).
TEST(OdbcDiagnostics, SqliteDriverFailuresReadAsTheServerNumbersThem) {
  // The code alone cannot tell these failures apart: 19 covers duplicate, null and reference, and
  // 1 covers missing table, missing column and syntax. The message text must decide, and the HY000
  // that came in is replaced, for example by 23000 for all three constraint failures.
  const struct { const char* message; int code; int32_t number; int32_t native; const char* state; } cases[] = {
      {"[SQLite]UNIQUE constraint failed: t.id (19)", 19, err::kIntegrityViolation, native::kDuplicateKey, "23000"},
      {"[SQLite]NOT NULL constraint failed: t.name (19)", 19, err::kIntegrityViolation, native::kNullNotAllowed, "23000"},
      {"[SQLite]FOREIGN KEY constraint failed (19)", 19, err::kIntegrityViolation, native::kReference, "23000"},
      {"[SQLite]no such table: nosuch (1)", 1, err::kNoSuchTable, native::kInvalidObject, "42S02"},
      {"[SQLite]no such column: zz (1)", 1, err::kSyntax, native::kInvalidColumn, "42S22"},
      {"[SQLite]near \"SELEC\": syntax error (1)", 1, err::kSyntax, native::kSyntax, "42000"},
  };
  for (const auto& c : cases) {
    const QList<Error> errors =
        mapDiagnostics({{QStringLiteral("HY000"), c.code, QString::fromUtf8(c.message)}}, DriverKind::SQLite, true);
    // At least one error is asked for and not an exact count, since the mapping may add records of
    // its own to the one it was given.
    ASSERT_FALSE(errors.isEmpty()) << c.message;
    EXPECT_EQ(errors[0].number, c.number) << c.message;
    EXPECT_EQ(errors[0].nativeError, c.native) << c.message;
    EXPECT_EQ(errors[0].sqlState.toStdString(), std::string(c.state)) << c.message;
    EXPECT_FALSE(errors[0].description.isEmpty());
    // Any further record must carry the number of the first, as the records of a real server do.
    for (const Error& e : errors) EXPECT_EQ(e.number, c.number) << c.message;
  }
}

// The bracketed prefix says SQLite here too, so the -1 is what keeps this message from being read
// as one of the database's own failures. It keeps its native code and gets the general number, and
// only the prefix is taken off.
TEST(OdbcDiagnostics, SqliteDriverOwnMessagesAreNotTakenForSqlite) {
  // The driver's own complaints have no SQLite code (-1) and stay as they came.
  const QList<Error> errors = mapDiagnostics(
      {{QStringLiteral("HY000"), -1, QStringLiteral("[SQLite]only one SQL statement allowed")}}, DriverKind::SQLite, true);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0].nativeError, -1);
  EXPECT_EQ(errors[0].number, err::kGeneralFailure);
  EXPECT_EQ(errors[0].description, QStringLiteral("only one SQL statement allowed"));
}

}  // namespace
}  // namespace odbcdiagnostics_test
