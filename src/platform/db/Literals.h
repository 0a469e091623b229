#pragma once
// SQL literals for values from outside: the only way a value enters an SQL text. The forms
// are valid on the server and survive the embedded engine's conversion.

#include "platform/runtime/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>

namespace db {

// "'...'" with every apostrophe doubled. NUL characters are left out: no engine keeps them in a
// text literal and they would cut the statement short.
QString textLiteral(const QString& text);

// The pattern of "LIKE" for a text that must occur anywhere: "'%...%' ESCAPE '\'", the
// text's own "%", "_", "[" and "\" escaped so that they match only themselves.
QString likeContainsLiteral(const QString& text);

// "'YYYY-MM-DDTHH:MM:SS'": read the same way whatever the session's date format. A date without
// a time is written at midnight. An invalid date raises (a type mismatch), never a broken text.
QString dateLiteral(const QDateTime& dateTime);
QString dateLiteral(const QDate& date);

// Numbers with a point as decimal separator, no thousands separators, no quotes.
// A value that is not finite raises an overflow.
QString numberLiteral(double value);
QString numberLiteral(int value);
QString numberLiteral(int64_t value);
QString numberLiteral(rt::Money value);

// The same literals written at the end of a caller's buffer, for loops that build one long
// statement (a save writes some sixty values a line): no text of its own per value.
void appendTextLiteral(QString& out, QStringView text);
void appendTextLiteral(std::u16string& out, QStringView text);
void appendNumberLiteral(QString& out, rt::Money value);
void appendNumberLiteral(std::u16string& out, rt::Money value);

// Whether `text` is one date literal as a caller writes it: apostrophes around digits and the
// date's and time's separators ('2025-12-16', '20251216', '2025-12-16T10:30:00'), nothing
// else. What a query takes ready-made as a date is checked by this before it enters the text.
bool isDateLiteral(QStringView text);

}  // namespace db
