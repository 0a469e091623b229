#include "support/TestDatabase.h"

#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace testsupport {

namespace {

[[noreturn]] void failWith(const QString& what, const db::Errors& errors) {
  throw std::runtime_error((what + QStringLiteral(":\n") + errors.summary()).toStdString());
}

// The schema is built once per program into a template file that each test copies.
const QString& templateFile() {
  static QString path;
  static QString failure;
  if (!path.isEmpty()) return path;
  if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
  const QString candidate = freshFolder(QStringLiteral("db-template")) + QStringLiteral("/schema.db");
  db::Connection c;
  try {
    c.Open(sqliteConnectionString(candidate, true));
    db::SchemaLoader::applySchema(c, db::SchemaLoader::sourceSchemaFolder());
    c.Close();  // checkpoints the journal into the file
  } catch (const db::DbError&) {
    failure = QStringLiteral("No se pudo crear la base de prueba desde db/schema:\n") + c.errors().summary();
    throw std::runtime_error(failure.toStdString());
  }
  path = candidate;
  return path;
}

}  // namespace

QString sqliteConnectionString(const QString& path, bool create) {
  QString text = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(path);
  if (create) text += QStringLiteral("Create=Yes;");
  return text;
}

TestDatabase::TestDatabase(const QString& fixtureSql, const QString& schemaSql) {
  folder_ = freshFolder(QStringLiteral("db"));
  path_ = folder_ + QStringLiteral("/test.db");
  if (!QFile::copy(templateFile(), path_))
    throw std::runtime_error("no se pudo copiar la base de prueba");
  QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
  connection_ = std::make_unique<db::Connection>();
  try {
    connection_->Open(connectionString());
  } catch (const db::DbError&) {
    failWith(QStringLiteral("No se pudo abrir la base de prueba"), connection_->errors());
  }
  if (!schemaSql.trimmed().isEmpty()) {
    try {
      db::SchemaLoader::applySchemaText(*connection_, schemaSql, QStringLiteral("esquema de la prueba"));
    } catch (const db::DbError&) {
      failWith(QStringLiteral("Falló el esquema de la prueba"), connection_->errors());
    }
  }
  if (!fixtureSql.trimmed().isEmpty()) {
    try {
      db::SchemaLoader::applyDemoText(*connection_, fixtureSql, QStringLiteral("filas de la prueba"));
    } catch (const db::DbError&) {
      failWith(QStringLiteral("Fallaron las filas de la prueba"), connection_->errors());
    }
  }
}

TestDatabase::~TestDatabase() {
  connection_.reset();
  QDir(folder_).removeRecursively();
}

std::unique_ptr<db::Connection> TestDatabase::openAnother() const {
  auto c = std::make_unique<db::Connection>();
  try {
    c->Open(connectionString());
  } catch (const db::DbError&) {
    failWith(QStringLiteral("No se pudo abrir otra conexión"), c->errors());
  }
  return c;
}

void TestDatabase::execute(const QString& sql) {
  if (!connection_->tryExecute(sql)) failWith(QStringLiteral("Falló: ") + sql, connection_->errors());
}

long TestDatabase::count(const QString& fromClause, db::Connection* c) {
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ") + fromClause, c ? c : connection_.get());
  const long n = static_cast<long>(rs.value(0).intValue());
  rs.Close();
  return n;
}

rt::Value TestDatabase::firstValue(const QString& sql, const QString& field, db::Connection* c) {
  db::Recordset rs;
  rs.Open(sql, c ? c : connection_.get());
  rt::Value v = rs.EOF() ? rt::Value::null() : rs.value(field);
  rs.Close();
  return v;
}

}  // namespace testsupport
