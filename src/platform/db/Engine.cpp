#include "platform/db/Engine.h"

#include "platform/db/sqlite/SqliteEngine.h"

#include <QRegularExpression>

#if __has_include("platform/db/odbc/OdbcEngine.h")
#include "platform/db/odbc/OdbcEngine.h"
#define VENTAS_HAS_ODBC_ENGINE 1
#endif

namespace db {

namespace {

bool isSqliteFileName(const QString& path) {
  static const char* kEndings[] = {".db", ".sqlite", ".sqlite3", ".db3"};
  QString p = path.trimmed();
  for (const char* e : kEndings)
    if (p.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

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

bool procedureCallText(const QString& procedure, qsizetype count, const QString& engineName, QString& call,
                       Errors& errors) {
  // The name goes into the call text: only an identifier, possibly owner-qualified.
  static const QRegularExpression kIdentifier(QStringLiteral("^[A-Za-z_#@][A-Za-z0-9_#@$]*(\\.[A-Za-z_#@][A-Za-z0-9_#@$]*)?$"));
  if (!kIdentifier.match(procedure).hasMatch()) {
    Error e;
    e.number = err::kSyntax;
    e.description = QStringLiteral("Nombre de procedimiento no válido: %1").arg(procedure);
    e.source = engineName;
    errors.add(e);
    return false;
  }
  QStringList markers;
  for (qsizetype i = 0; i < count; ++i) markers << QStringLiteral("?");
  call = QStringLiteral("{call ") + procedure +
         (markers.isEmpty() ? QString() : QLatin1Char('(') + markers.join(QStringLiteral(", ")) + QLatin1Char(')')) +
         QLatin1Char('}');
  return true;
}

bool Engine::callProcedure(const QString& procedure, const QList<rt::Value>& parameters,
                           ExecResult& result, Errors& errors) {
  QString call;
  if (!procedureCallText(procedure, parameters.size(), name(), call, errors)) return false;
  return executeBound(call, parameters, result, errors);
}

bool Engine::callProcedureWithOutputs(const QString& procedure, QList<ProcedureArgument>& arguments,
                                      ExecResult& result, Errors& errors) {
  QList<rt::Value> values;
  for (const ProcedureArgument& a : arguments) {
    if (a.output) {
      Error e;
      e.number = err::kNotSupported;
      e.description = QStringLiteral("El motor %1 no admite parámetros de salida.").arg(name());
      e.source = name();
      errors.add(e);
      return false;
    }
    values << a.value;
  }
  return callProcedure(procedure, values, result, errors);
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

bool Engine::beginTransaction(Errors& errors) {
  ExecResult ignored;
  return execute(QStringLiteral("BEGIN TRANSACTION"), ignored, errors);
}

bool Engine::endTransaction(bool commit, Errors& errors) {
  ExecResult ignored;
  return execute(commit ? QStringLiteral("COMMIT TRANSACTION") : QStringLiteral("ROLLBACK TRANSACTION"), ignored, errors);
}

}  // namespace db
