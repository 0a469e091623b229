#pragma once
// The server's functions on SQLite, in one table: how the conversion writes a call, what the
// call yields (for the rules that look at the kinds of values) and which functions every
// connection registers. Adding a function is one row of kServerFunctions (SqliteFunctions.cpp).

#include <QStringView>
#include <cstdint>
#include <span>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace db::sqlite {

// What a call yields, as far as the text shows.
enum class FunctionResult : uint8_t {
  Unknown,
  Text,
  Number,
  Date,
  FirstKnownArgument,  // the kind of the first argument whose kind is known (ISNULL, MAX, ...)
  NamedType,           // the type the call names (CONVERT, CAST)
};

// How the conversion writes a call.
enum class FunctionRewrite : uint8_t {
  None,        // as written: SQLite's own function or one registered under the same name
  Rename,      // the same arguments, under sqliteName
  Convert,     // CONVERT(type, x[, style]) -> __convert('type', x[, style])
  Cast,        // CAST(x AS type) -> __convert('type', x)
  DatePart,    // the first argument is a date part, written by its full name
  FirstKnown,  // date texts among the arguments read as dates when the result is a date
  Length,      // LEN(x) -> length(rtrim(x)): the server leaves trailing blanks out
  Left,        // LEFT(x, n) -> substr(x, 1, n)
  Fixed,       // no arguments; written as sqliteName(fixedArguments)
  Unsupported, // a server function whose meaning SQLite cannot keep: the conversion refuses it
  NotServer,   // SQLite's own name, no server function: refused as the server refuses it (195)
};

using SqliteFunctionBody = void (*)(sqlite3_context*, int, sqlite3_value**);

struct ServerFunction {
  const char* name;         // lower case: the server's name, or "__x" for a helper only converted texts call
  int8_t minArgs;           // counts of arguments; -1 for both: any count (checked by whoever runs it)
  int8_t maxArgs;
  FunctionResult result;
  FunctionRewrite rewrite;
  const char* sqliteName;   // the name written and registered; nullptr: the same name
  SqliteFunctionBody body;  // registered once per count of arguments; nullptr: SQLite's own
  bool deterministic = true;
  const char* fixedArguments = nullptr;  // Fixed: the arguments written

  const char* writtenName() const { return sqliteName ? sqliteName : name; }
};

// The table, and a row by name (without regard to case); nullptr when the name is in none.
std::span<const ServerFunction> serverFunctions();
const ServerFunction* findServerFunction(QStringView name);

// Registers on `db`:
// - the collations SRVCI (case-insensitive over Unicode, trailing blanks ignored: the server's
//   default comparison, declared on every text column) and SRVCIAI (also accent-insensitive);
// - every function of the table with a body: like(pattern, value[, escape]) overriding SQLite's
//   LIKE (case-insensitive over Unicode, with the server's [abc] / [a-z] / [^abc] classes,
//   trailing blanks of the value ignored); upper, lower (Unicode) and replace (case-insensitive,
//   as the server's REPLACE) overrides; the helpers the converted texts call: __add (the
//   server's "+": two texts join, anything else adds as numbers, Null stays Null),
//   __num(x, type, source) (a text compared with a number literal of the server type `type`,
//   converted as the server converts it or failing with its 245 / 248 / 8114),
//   __convert(type, value[, style]) (CONVERT / CAST with the server's date styles and
//   milliseconds, its refusals 529 and 8169), __right, __avgint (AVG of an integer column); and
//   charindex, patindex, dateadd, datediff, datepart, datename, year, month, day,
//   fn_solo_fecha, isdate, isnumeric, str, replicate, space, reverse, stuff, concat, ascii,
//   char (code page 1252), nchar, newid, round(x, n[, truncate]) rounding decimal halves away
//   from zero (2.675 -> 2.68); and, over SQLite's functions of the same names, the server's
//   log (natural; LOG(x, base)), log10, sqrt, exp, acos, asin (3623 outside their domain),
//   power, degrees, radians (an integer stays an integer; a decimal keeps its scale),
//   abs and sign (a text that is no number fails);
// - __trancount(): 1 inside a transaction, else 0 (an engine that counts nested levels
//   registers its own after this call).
// Dates are texts "YYYY-MM-DD HH:MM:SS"; the date functions also read "dd/mm/yyyy[ hh:mm[:ss]]"
// and the ISO forms, and a number as days since 1900-01-01. Weeks start on Monday, as under
// the server's Spanish language settings.
// A function failing as the server does passes its number in the message
// (serverFunctionError, SqliteErrors.h), so the error mapping answers that number.
// Returns the sqlite3 result code.
int registerServerFunctions(sqlite3* db);

}  // namespace db::sqlite
