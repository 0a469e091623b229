#pragma once
// ODBC diagnostic records as the old error collection: the condition number the callers judge
// (from the SQL state class), the driver's native number, the message and its source. The
// SQLite driver reports every failure as HY000 with SQLite's own codes; its conditions are
// mapped onto the server's numbers so callers judge both engines alike.

#include "platform/db/Errors.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace db::odbc {

enum class DriverKind { Unknown, SqlServer, Oracle, SQLite };

struct DiagRecord {
  QString sqlState;
  int32_t nativeError = 0;
  QString message;  // as the driver gave it, "[vendor][component]text"
};

// The old layer's number for a SQL state. `connectionWasOpen` tells a lost link (3709) from a
// failed open (general failure).
int32_t numberForState(const QString& sqlState, bool connectionWasOpen);

// The records of one failing call, in order, as the error collection holds them. Information
// records (class 01) carry the number of the call's first error, as the old layer showed them.
QList<Error> mapDiagnostics(const QList<DiagRecord>& records, DriverKind driver, bool connectionWasOpen);

// Errors this layer raises itself (no driver involved).
Error closedConnectionError();
Error ownError(int32_t number, const QString& description, const QString& sqlState = QString());

}  // namespace db::odbc
