#include "platform/db/SchemaLoader.h"

#include "platform/db/Connection.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace db {

namespace {

QString readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    Error e;
    e.number = err::kGeneralFailure;
    e.description = QStringLiteral("No se puede leer el archivo '%1'.").arg(path);
    e.source = QStringLiteral("SchemaLoader");
    throw DbError(e);
  }
  return QString::fromUtf8(f.readAll());
}

// Rolls back what the file did and raises its first error, the file named in the description.
[[noreturn]] void failFile(Connection& c, const QString& name, Errors errors) {
  try {
    if (c.State() == adStateOpen && c.transactionCount() > 0) c.RollbackTrans();
  } catch (const DbError&) {
    // the file's own failure is what the caller must see
  }
  Errors& target = c.errors();
  target.Clear();
  for (int i = 0; i < errors.Count(); ++i) {
    Error e = errors[i];
    if (i == 0) e.description = QStringLiteral("%1: %2").arg(name, e.description);
    target.add(e);
  }
  if (target.isEmpty()) {
    Error e;
    e.number = err::kGeneralFailure;
    e.description = QStringLiteral("%1: falló sin informar la causa.").arg(name);
    e.source = QStringLiteral("SchemaLoader");
    target.add(e);
  }
  throw DbError(target.first());
}

bool embedded(Connection& c) { return c.engine() && c.engine()->name() == QLatin1String("SQLite"); }

QStringList serverBatches(const QString& text) {
  QStringList out;
  for (QStringView part : tsql::splitBatches(text)) out << part.toString();
  return out;
}

}  // namespace

QString SchemaLoader::sourceSchemaFolder() { return QStringLiteral(VENTAS_SOURCE_DIR "/db/schema"); }
QString SchemaLoader::sourceDemoFolder() { return QStringLiteral(VENTAS_SOURCE_DIR "/db/demo"); }

QStringList SchemaLoader::sqlFiles(const QString& folder) {
  QDir dir(folder);
  QStringList out;
  const QStringList names = dir.entryList({QStringLiteral("*.sql"), QStringLiteral("*.SQL")},
                                          QDir::Files | QDir::Readable, QDir::Name);
  // By the leading number read as a number (so "100_x" follows "99_y"), then by name.
  const auto numero = [](const QString& n) {
    qsizetype digitos = 0;
    while (digitos < n.size() && n.at(digitos).isDigit()) ++digitos;
    return digitos == 0 ? -1LL : n.left(digitos).toLongLong();
  };
  QStringList ordenados = names;
  std::stable_sort(ordenados.begin(), ordenados.end(),
                   [&](const QString& a, const QString& b) { return numero(a) < numero(b); });
  for (const QString& n : ordenados) out << dir.filePath(n);
  out.removeDuplicates();
  return out;
}

void SchemaLoader::applySchemaText(Connection& c, const QString& text, const QString& name) {
  if (!embedded(c)) {
    c.BeginTrans();
    for (const QString& batch : serverBatches(text))
      if (!c.tryExecute(batch)) failFile(c, name, c.errors());
    c.CommitTrans();
    return;
  }
  const sqlite::Conversion conversion = sqlite::convertSchema(text);
  if (!conversion.ok) {
    Errors errors;
    Error e;
    e.number = err::kSyntax;
    e.sqlState = QStringLiteral("42000");
    e.description = QStringLiteral("La instrucción no se puede convertir: %1").arg(conversion.error);
    e.source = QStringLiteral("SchemaLoader");
    errors.add(e);
    failFile(c, name, errors);
  }
  c.BeginTrans();
  for (const sqlite::Statement& st : conversion.statements) {
    if (st.kind != sqlite::Statement::Kind::Plain) continue;
    if (!c.tryExecuteBound(st.text, {})) failFile(c, name, c.errors());
  }
  c.CommitTrans();
}

void SchemaLoader::applyDemoText(Connection& c, const QString& text, const QString& name) {
  c.BeginTrans();
  if (!c.tryExecute(text)) failFile(c, name, c.errors());
  c.CommitTrans();
}

void SchemaLoader::applySchema(Connection& c, const QString& folder) {
  for (const QString& path : sqlFiles(folder))
    applySchemaText(c, readFile(path), QFileInfo(path).fileName());
}

void SchemaLoader::applyDemo(Connection& c, const QString& folder) {
  for (const QString& path : sqlFiles(folder))
    applyDemoText(c, readFile(path), QFileInfo(path).fileName());
}

void SchemaLoader::load(Connection& c, const QString& schemaFolder, const QString& demoFolder) {
  applySchema(c, schemaFolder);
  if (!demoFolder.isEmpty()) applyDemo(c, demoFolder);
}

}  // namespace db
