#pragma once
// The server's data types and date parts: one catalogue that the dialect conversion, CONVERT /
// CAST on SQLite, the declared-type reader of the result sets and the ODBC engine all read, so
// that a type is a text, a number or a date to every one of them alike.
//
// Types are found by their base name ("varchar" of "varchar(20)") without regard to case. The
// catalogue also knows the names other engines report for the same types ("varchar2",
// "boolean", "blob", ...): those are read from declared columns but are not the server's words
// (a CONVERT to one of them is no server text).

#include <QString>
#include <QStringView>
#include <cstdint>

namespace db::tsql {

// Defined sizes of long columns, as the old layer gives them.
inline constexpr int kLongText = 2147483647;  // text, varchar(max), image
inline constexpr int kLongWide = 1073741823;  // ntext, nvarchar(max), xml

enum class TypeKind : uint8_t { Text, Number, Date, Time, Binary, Other };

enum class TypeId : uint8_t {
  VarChar, NVarChar, Char, NChar, Text, NText, SysName, UniqueIdentifier, Xml,
  Int, SmallInt, TinyInt, BigInt, Bit, Money, SmallMoney, Decimal, Float, Real,
  DateTime, SmallDateTime, Date, Time, DateTime2, DateTimeOffset,
  Image, VarBinary, Binary, Timestamp, SqlVariant,
};

struct ServerType {
  const char* name;   // lower case, inner blanks single ("double precision")
  TypeId id;
  TypeKind kind;
  bool serverName;    // a word of the server's dialect (not only another engine's)
  bool sized;         // takes a length: "varchar(20)", "varchar(max)"
  int fieldType;      // the old layer's field type code (ResultSet.h)
  int size;           // defined size; for a sized type the size of "(1)" times one
  int longFieldType;  // for a sized type: the code of "(max)"; otherwise the same code
  int longSize;       // for a sized type: the size of "(max)"
};

// The catalogue entry of a base type name; nullptr when the server has no such type.
const ServerType* findServerType(QStringView baseName);

// A declared type read apart: "nvarchar(40)", "decimal(18, 4)", "varchar(max)".
struct DeclaredType {
  QString base;                      // lower case, inner blanks single
  int length = -1;                   // first argument; kMax for "max"; -1 when none
  int scale = -1;                    // second argument; -1 when none
  const ServerType* type = nullptr;  // nullptr when the base is no known type
  static constexpr int kMax = -2;
};
DeclaredType parseDeclaredType(QStringView declared);

// A text column whose declared width the server enforces: varchar, nvarchar, char, nchar
// (and their other names) with a length that is not "max". Gives the width, or -1.
int enforcedWidth(const DeclaredType& t);

// Date parts of DATEADD, DATEDIFF, DATEPART and DATENAME, with the server's abbreviations.
enum class DatePart : uint8_t { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond, None };

DatePart datePartOf(QStringView nameOrAbbreviation);  // without regard to case; None if unknown
const char* datePartName(DatePart part);              // "year", "dayofyear", ...; "" for None

}  // namespace db::tsql
