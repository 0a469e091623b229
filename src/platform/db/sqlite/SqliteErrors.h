#pragma once
// SQLite failures as the server reports them: the old layer's condition number, the server's
// native number and SQL state, a Spanish description. Callers judge these numbers (2627 asks
// for a new voucher number, 8152 is tolerated, ...), so the mapping is exact and complete:
// every failing code gives at least one error.

#include "platform/db/Errors.h"

#include <QList>
#include <QString>

namespace db::sqlite {

inline constexpr const char* kSource = "SQLite";

// What the mapping needs besides the code and the message.
struct ErrorContext {
  QString filePath;       // the database file
  int timeoutSeconds = 0;  // the busy time-out in force
};

// The errors of one failed call (extended result code and sqlite3_errmsg text).
// A constraint violation is followed by the server's "statement terminated" message.
QList<Error> mapError(int extendedCode, const QString& message, const ErrorContext& context = {});

// Conditions the engine detects itself.
Error closedConnectionError();
Error lostConnectionError(const QString& filePath);
// A text the conversion refuses; `nativeError` when the server refuses it too (156, ...).
Error conversionError(const QString& message, int nativeError = 0);
Error transactionError(int native);  // 3902, 3903, 3930

// The message a registered function fails with when the server fails the same way (245 for a
// text that is no number, 529 for a cast it refuses, ...): mapError gives back that number and
// description.
QString serverFunctionError(int nativeError, const QString& description);

}  // namespace db::sqlite
