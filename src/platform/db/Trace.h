#pragma once
// Statement trace: every text sent to an engine, before and after its conversion, with its
// duration and its errors, appended to "sqltrace.log" in the program folder and flushed per
// entry. Off unless VENTAS_SQL_TRACE=1 or setEnabled(true). Passwords never reach the file.

#include "platform/db/Errors.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace db::trace {

bool enabled();
void setEnabled(bool on);  // overrides the environment variable from now on

// The file entries go to (programFolder()/sqltrace.log, found without regard to case).
QString filePath();

// A connection text with the values of its password items (Pwd=, Password=) masked.
QString maskConnectionText(const QString& text);
// An SQL text with password values (password = '...', Pwd=...) masked.
QString maskStatement(const QString& text);
// Whether a text names a password column or item ("pass", "pwd", "contrase" in any case): none
// of its quoted values is shown.
bool namesSecret(QStringView text);

// One entry: what the caller sent, what the engine ran, how long it took, what failed.
void write(const QString& engine, const QString& sent, const QStringList& ran,
           int64_t nanoseconds, const Errors& errors);
// One event without a statement (open, close), already masked by the caller.
void note(const QString& engine, const QString& text, const Errors& errors);

}  // namespace db::trace
