#include "platform/db/Engine.h"

#include "platform/db/sqlite/SqliteEngine.h"

#include <QRegularExpression>

#if __has_include("platform/db/odbc/OdbcEngine.h")
#include "platform/db/odbc/OdbcEngine.h"
#define VENTAS_HAS_ODBC_ENGINE 1
#endif

namespace db {

namespace {

// Splits "k1=v1;k2 = v2;..." into pairs; a value may be quoted with ' or " to hold a ";".
QList<QPair<QString, QString>> items(const QString& text) {
  QList<QPair<QString, QString>> out;
  int i = 0;
  const int n = text.size();
  while (i < n) {
    int eq = text.indexOf(QLatin1Char('='), i);
    int semi = text.indexOf(QLatin1Char(';'), i);
    if (eq < 0 || (semi >= 0 && semi < eq)) {  // an item without "=": skip it
      if (semi < 0) break;
      i = semi + 1;
      continue;
    }
    QString key = text.mid(i, eq - i).trimmed();
    int v = eq + 1;
    while (v < n && text[v] == QLatin1Char(' ')) ++v;
    QString value;
    if (v < n && (text[v] == QLatin1Char('\'') || text[v] == QLatin1Char('"'))) {
      QChar quote = text[v];
      int close = text.indexOf(quote, v + 1);
      if (close < 0) close = n;
      value = text.mid(v + 1, close - v - 1);
      int next = text.indexOf(QLatin1Char(';'), close);
      i = next < 0 ? n : next + 1;
    } else {
      int end = text.indexOf(QLatin1Char(';'), v);
      if (end < 0) end = n;
      value = text.mid(v, end - v).trimmed();
      i = end + 1;
    }
    out.append({key, value});
  }
  return out;
}

bool isSqliteFileName(const QString& path) {
  static const char* kEndings[] = {".db", ".sqlite", ".sqlite3", ".db3"};
  QString p = path.trimmed();
  for (const char* e : kEndings)
    if (p.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

QString connectionItem(const QString& connectionString, const QString& key) {
  const QString wanted = key.simplified();
  for (const auto& kv : items(connectionString))
    if (kv.first.simplified().compare(wanted, Qt::CaseInsensitive) == 0) return kv.second;
  return QString();
}

bool selectsSqlite(const QString& connectionString) {
  if (connectionItem(connectionString, QStringLiteral("Server")).trimmed().compare(
          QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0)
    return true;
  return isSqliteFileName(connectionItem(connectionString, QStringLiteral("Data Source")));
}

std::unique_ptr<Engine> createEngine(const QString& connectionString) {
  if (selectsSqlite(connectionString)) return std::make_unique<sqlite::SqliteEngine>();
#ifdef VENTAS_HAS_ODBC_ENGINE
  return createOdbcEngine();
#else
  return nullptr;
#endif
}

bool Engine::tableList(QList<SchemaTable>& out, Errors& errors) {
  QStringList names;
  if (!tables(names, errors)) return false;
  for (const QString& n : names) out.append({n, QStringLiteral("TABLE")});
  return true;
}

bool Engine::executeBound(const QString&, const QList<rt::Value>&, ExecResult&, Errors& errors) {
  Error e;
  e.number = err::kNotSupported;
  e.description = QStringLiteral("El motor %1 no admite instrucciones con parámetros.").arg(name());
  e.source = name();
  errors.add(e);
  return false;
}

bool Engine::callProcedure(const QString& procedure, const QList<rt::Value>& parameters,
                           ExecResult& result, Errors& errors) {
  // The name goes into the call text: only an identifier, possibly owner-qualified.
  static const QRegularExpression kIdentifier(QStringLiteral("^[A-Za-z_#@][A-Za-z0-9_#@$]*(\\.[A-Za-z_#@][A-Za-z0-9_#@$]*)?$"));
  if (!kIdentifier.match(procedure).hasMatch()) {
    Error e;
    e.number = err::kSyntax;
    e.description = QStringLiteral("Nombre de procedimiento no válido: %1").arg(procedure);
    e.source = name();
    errors.add(e);
    return false;
  }
  QStringList markers;
  for (qsizetype i = 0; i < parameters.size(); ++i) markers << QStringLiteral("?");
  const QString call = QStringLiteral("{call ") + procedure +
                       (markers.isEmpty() ? QString() : QLatin1Char('(') + markers.join(QStringLiteral(", ")) + QLatin1Char(')')) +
                       QLatin1Char('}');
  return executeBound(call, parameters, result, errors);
}

QString Engine::unchangedCondition(const QString& quotedColumn, int fieldType,
                                   const rt::Value& original, QList<rt::Value>& parameters) {
  if (original.isNull() || original.isEmpty()) return quotedColumn + QLatin1String(" IS NULL");
  if (fieldType == adLongVarChar || fieldType == adLongVarWChar || fieldType == adLongVarBinary)
    return QString();
  if (original.kind() == rt::Value::Kind::Boolean)
    return quotedColumn + (original.boolValue() ? QLatin1String(" <> 0") : QLatin1String(" = 0"));
  parameters.append(original);
  return quotedColumn + QLatin1String(" = ?");
}

}  // namespace db
