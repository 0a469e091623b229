#pragma once
// A fresh temporary SQLite database for one test: a copy of a template built from db/schema, or
// from db/schema and db/demo (once per build, shared by the test programs and their processes),
// plus tables and rows the test gives as SQL text. Removed when the object goes.

#include "platform/db/Connection.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <memory>

namespace testsupport {

// "Provider=SQLITE;Server=SQLITE;Database=<path>;" (with "Create=Yes" when asked).
QString sqliteConnectionString(const QString& path, bool create = false);

class TestDatabase {
 public:
  // `schemaSql`: more tables in the server dialect, converted as the schema files are.
  // `fixtureSql`: rows (or any statements) run as one batch through Execute.
  // A failure throws std::runtime_error with every message of the error collection.
  explicit TestDatabase(const QString& fixtureSql = QString(), const QString& schemaSql = QString());
  // The same from the demo database (db/demo's rows on the schema), copied as the schema is.
  struct ConDemo {};
  explicit TestDatabase(ConDemo, const QString& fixtureSql = QString());
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  db::Connection& connection() { return *connection_; }
  db::Connection* operator->() { return connection_.get(); }
  const QString& path() const { return path_; }
  const QString& folder() const { return folder_; }
  QString connectionString() const { return sqliteConnectionString(path_); }

  // Another connection on the same file, opened.
  std::unique_ptr<db::Connection> openAnother() const;
  // Runs a batch on the test's connection; throws std::runtime_error on failure.
  void execute(const QString& sql);
  // "SELECT COUNT(*) FROM " + `fromClause` (a table, optionally with its WHERE), on `c` or the
  // test's connection.
  long count(const QString& fromClause, db::Connection* c = nullptr);
  // A column of the first row of a query; Null when no row came.
  rt::Value firstValue(const QString& sql, const QString& field, db::Connection* c = nullptr);

 private:
  TestDatabase(bool demo, const QString& fixtureSql, const QString& schemaSql);
  QString folder_;
  QString path_;
  std::unique_ptr<db::Connection> connection_;
};

}  // namespace testsupport
