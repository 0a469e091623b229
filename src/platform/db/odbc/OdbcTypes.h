#pragma once
// Column facts and values: ODBC SQL types as the old layer's field type codes, and the texts
// drivers hand back read as the values the field type calls for.

#include "platform/db/odbc/OdbcDiagnostics.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace db::odbc {

// What a driver says of a column (SQLDescribeCol, SQLColumns).
struct SqlColumnFacts {
  int sqlType = 0;           // SQL_VARCHAR, SQL_INTEGER, ...
  qint64 columnSize = 0;     // characters, bytes or precision
  int decimalDigits = 0;     // scale
  QString typeName;          // the data source's own name ("money", "varchar", ...)
};

struct FieldFacts {
  int type = 0;          // db::FieldType
  int definedSize = 0;
  QString declaredType;  // "varchar(20)", "money", "decimal(10,2)" ...
};

// The SQLite driver names every column it cannot place VARCHAR ("money", "decimal", "datetime"
// all come as text); its declared type name decides there.
FieldFacts fieldFacts(const SqlColumnFacts& column, DriverKind driver);

// How a value of the field type is read from the driver.
enum class ValueClass { Text, Integer, Boolean, Double, Money, Decimal, Timestamp, Date, Time, Binary, Guid };
ValueClass valueClassOf(int fieldType);

// An integer as the field type holds it (16, 32 or 64 bits).
rt::Value integerValue(qint64 v, int fieldType);

// Reads a driver's text as the value the field type calls for; a text that does not read as
// one (SQLite keeps whatever it was given) stays a text.
rt::Value valueFromText(const QString& text, int fieldType);

// Exact decimal text to Money, half to even past the fourth decimal; nullopt when the text is
// no number or out of range.
std::optional<rt::Money> moneyFromText(const QString& text);
// "YYYY-MM-DD[ HH:MM[:SS[.fff]]]" (or "T" between), nullopt otherwise.
std::optional<QDateTime> timestampFromText(const QString& text);

// The time of day on the old runtime's day zero (30/12/1899).
QDateTime timeOfDay(const QTime& t);

}  // namespace db::odbc
