#include "support/TestDatabase.h"

#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>
#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {

namespace {

[[noreturn]] void failWith(const QString& what, const db::Errors& errors) {
  throw std::runtime_error((what + QStringLiteral(":\n") + errors.summary()).toStdString());
}

QString prefijo(bool demo) { return demo ? QStringLiteral("demo-") : QStringLiteral("esquema-"); }

// Building the schema takes most of a small test's time, and the tests run in many processes
// (each program's lotes, or one per test); so one template serves every test program of the
// build: kept beside them, named after the schema files and the database layer's library that
// converts them (a changed schema or a rebuilt library makes a new one), and built once by the
// first process that needs it.
// The demo's template also holds the demo rows (db/demo), as most tests that load them start so.
QString sharedTemplateName(bool demo) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  QStringList files = db::SchemaLoader::schemaFiles(db::SchemaLoader::sourceSchemaFolder(), true);
  if (demo) files << db::SchemaLoader::sqlFiles(db::SchemaLoader::sourceDemoFolder());
  for (const QString& name : files) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    hash.addData(name.toUtf8());
    hash.addData(f.readAll());
  }
  const QFileInfo library(QStringLiteral(VENTAS_PLATFORM_DB_LIB));
  if (!library.exists()) return QString();
  hash.addData(library.absoluteFilePath().toUtf8());
  hash.addData(QByteArray::number(library.size()));
  hash.addData(QByteArray::number(library.lastModified().toMSecsSinceEpoch()));
  return prefijo(demo) + QString::fromLatin1(hash.result().toHex().left(16)) + QStringLiteral(".db");
}

QString buildTemplate(bool demo) {
  const QString candidate = freshFolder(QStringLiteral("db-template")) + QStringLiteral("/schema.db");
  db::Connection c;
  try {
    c.Open(sqliteConnectionString(candidate, true));
    db::SchemaLoader::applySchema(c, db::SchemaLoader::sourceSchemaFolder());
    if (demo) db::SchemaLoader::applyDemo(c, db::SchemaLoader::sourceDemoFolder());
    c.Close();
  } catch (const db::DbError&) {
    const QString failure = demo ? QStringLiteral("No se pudo crear la base de prueba desde db/schema y db/demo:\n")
                                 : QStringLiteral("No se pudo crear la base de prueba desde db/schema:\n");
    throw std::runtime_error((failure + c.errors().summary()).toStdString());
  }
  // The copies take the main file alone: the write-ahead log goes into it here rather than
  // being left to the close, which keeps the log when a statement is still open.
  sqlite3* db = nullptr;
  QString modo;
  if (sqlite3_open_v2(QFile::encodeName(candidate).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=DELETE", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      modo = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  const QFileInfo log(candidate + QStringLiteral("-wal"));
  if (modo != QLatin1String("delete") || (log.exists() && log.size() > 0))
    throw std::runtime_error(("la base de prueba no volcó su registro de escritura: " + modo).toStdString());
  return candidate;
}

// The shared template, made when missing (written aside and renamed, so that a process never
// copies half a file); the process's own one when the program's folder can't be written.
QString sharedTemplate(bool demo) {
  const QString name = sharedTemplateName(demo);
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/test-db-template");
  const QString path = folder + QStringLiteral("/") + name;
  if (name.isEmpty()) return buildTemplate(demo);
  if (QFile::exists(path)) return path;
  // The programs' lotes start together: one of them builds it, the others wait for it (a lock
  // left by a process that died is taken over).
  if (!QDir().mkpath(folder)) return buildTemplate(demo);
  QLockFile lock(path + QStringLiteral(".lock"));
  lock.setStaleLockTime(0);
  const bool locked = lock.lock();
  if (QFile::exists(path)) return path;
  const QString built = buildTemplate(demo);
  if (!locked) return built;
  const QString partial = path + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128);
  if (!QFile::copy(built, partial)) return built;
  if (!QFile::rename(partial, path)) {  // another process was first
    QFile::remove(partial);
    return QFile::exists(path) ? path : built;
  }
  // Templates of earlier files or builds (a process still copying one has it open: the copy
  // goes on), and those of the time each program kept its own.
  for (const QString& old : QDir(folder).entryList({QStringLiteral("*.db")}, QDir::Files))
    if (old != name && (old.startsWith(prefijo(demo)) || !old.startsWith(prefijo(!demo))))
      QFile::remove(folder + QStringLiteral("/") + old);
  return path;
}

const QString& templateFile(bool demo) {
  static QString paths[2];
  static QString failures[2];
  QString& path = paths[demo];
  QString& failure = failures[demo];
  if (!path.isEmpty()) return path;
  if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
  try {
    path = sharedTemplate(demo);
  } catch (const std::runtime_error& e) {
    failure = QString::fromStdString(e.what());
    throw;
  }
  return path;
}

}  // namespace

QString sqliteConnectionString(const QString& path, bool create) {
  QString text = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(path);
  if (create) text += QStringLiteral("Create=Yes;");
  return text;
}

TestDatabase::TestDatabase(const QString& fixtureSql, const QString& schemaSql) : TestDatabase(false, fixtureSql, schemaSql) {}

TestDatabase::TestDatabase(ConDemo, const QString& fixtureSql) : TestDatabase(true, fixtureSql, QString()) {}

TestDatabase::TestDatabase(bool demo, const QString& fixtureSql, const QString& schemaSql) {
  folder_ = freshFolder(QStringLiteral("db"));
  path_ = folder_ + QStringLiteral("/test.db");
  if (!QFile::copy(templateFile(demo), path_))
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
