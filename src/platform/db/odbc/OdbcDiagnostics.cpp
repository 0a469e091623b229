#include "platform/db/odbc/OdbcDiagnostics.h"

#include "platform/db/sqlite/SqliteErrors.h"

#include <QRegularExpression>
#include <QStringList>
#include <sqlite3.h>

namespace db::odbc {

namespace {

bool isInformation(const QString& state) { return state.startsWith(QLatin1String("01")); }

// The extended SQLite code of a failure the driver reports with the primary code only; the
// message tells the kind of constraint.
int sqliteExtendedCode(int primary, const QString& message) {
  if (primary != SQLITE_CONSTRAINT) return primary;
  struct Kind { const char* text; int code; };
  static const Kind kKinds[] = {
      {"UNIQUE constraint failed", SQLITE_CONSTRAINT_UNIQUE},
      {"PRIMARY KEY must be unique", SQLITE_CONSTRAINT_PRIMARYKEY},
      {"is not unique", SQLITE_CONSTRAINT_UNIQUE},
      {"are not unique", SQLITE_CONSTRAINT_UNIQUE},
      {"NOT NULL constraint failed", SQLITE_CONSTRAINT_NOTNULL},
      {"may not be NULL", SQLITE_CONSTRAINT_NOTNULL},
      {"FOREIGN KEY constraint failed", SQLITE_CONSTRAINT_FOREIGNKEY},
      {"CHECK constraint failed", SQLITE_CONSTRAINT_CHECK},
  };
  for (const Kind& k : kKinds)
    if (message.contains(QLatin1String(k.text), Qt::CaseInsensitive)) return k.code;
  return primary;
}

// "[vendor][component]text" -> source "vendor component", description "text".
void splitMessage(const QString& message, QString& source, QString& description) {
  QStringList parts;
  qsizetype i = 0;
  while (i < message.size() && message[i] == QLatin1Char('[')) {
    const qsizetype close = message.indexOf(QLatin1Char(']'), i);
    if (close < 0) break;
    parts << message.mid(i + 1, close - i - 1);
    i = close + 1;
  }
  source = parts.isEmpty() ? QStringLiteral("ODBC") : parts.join(QLatin1Char(' '));
  description = message.mid(i).trimmed();
}

}  // namespace

int32_t numberForState(const QString& sqlState, bool connectionWasOpen) {
  const QString s = sqlState.toUpper();
  if (s.startsWith(QLatin1String("23"))) return err::kIntegrityViolation;
  if (s == QLatin1String("42S02") || s == QLatin1String("S0002")) return err::kNoSuchTable;
  if (s.startsWith(QLatin1String("42")) || s == QLatin1String("37000") || s.startsWith(QLatin1String("S00")))
    return err::kSyntax;
  if (s == QLatin1String("HYT00") || s == QLatin1String("HYT01") || s == QLatin1String("S1T00"))
    return err::kTimeout;
  if (connectionWasOpen && (s == QLatin1String("08S01") || s == QLatin1String("08003") || s == QLatin1String("08007")))
    return err::kConnectionClosed;
  return err::kGeneralFailure;
}

QList<Error> mapDiagnostics(const QList<DiagRecord>& records, DriverKind driver, bool connectionWasOpen) {
  QList<Error> out;
  out.reserve(records.size());
  for (const DiagRecord& r : records) {
    Error e;
    splitMessage(r.message, e.source, e.description);
    e.sqlState = r.sqlState;
    e.nativeError = r.nativeError;
    if (driver == DriverKind::SQLite && e.source == QLatin1String("SQLite") && r.nativeError > 0) {
      // SQLite's own failure (the driver appends its code: "... (19)"): mapped as the SQLite
      // engine maps it, so both engines leave the same collection.
      static const QRegularExpression trailingCode(QStringLiteral("\\s*\\(\\d+\\)$"));
      e.description.remove(trailingCode);
      out.append(sqlite::mapError(sqliteExtendedCode(r.nativeError, e.description), e.description));
      continue;
    }
    e.number = numberForState(e.sqlState, connectionWasOpen);
    out.append(e);
  }
  // Information records take the number of the call's first error.
  int32_t firstError = err::kGeneralFailure;
  for (const Error& e : out)
    if (!isInformation(e.sqlState)) { firstError = e.number; break; }
  for (Error& e : out)
    if (isInformation(e.sqlState)) e.number = firstError;
  return out;
}

Error closedConnectionError() {
  return ownError(err::kConnectionClosed,
                  QStringLiteral("No se puede usar la conexión para realizar esta operación. Está cerrada "
                                 "o no es válida en este contexto."),
                  QStringLiteral("08003"));
}

Error ownError(int32_t number, const QString& description, const QString& sqlState) {
  Error e;
  e.number = number;
  e.description = description;
  e.sqlState = sqlState;
  e.source = QStringLiteral("ODBC");
  return e;
}

}  // namespace db::odbc
