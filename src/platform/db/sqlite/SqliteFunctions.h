#pragma once
// The server's functions and collation, registered on every SQLite connection.

struct sqlite3;

namespace db::sqlite {

// Registers on `db`:
// - the collations SRVCI (case-insensitive over Unicode, trailing blanks ignored: the server's
//   default comparison, declared on every text column) and SRVCIAI (also accent-insensitive);
// - like(pattern, value[, escape]) overriding SQLite's LIKE: case-insensitive over Unicode, with
//   the server's [abc] / [a-z] / [^abc] classes, trailing blanks of the value ignored;
// - upper, lower (Unicode) and replace (case-insensitive, as the server's REPLACE) overrides;
// - the functions the converted texts call: __add (the server's "+": two texts join, anything
//   else adds as numbers, Null stays Null), __num (a text read as a number for a comparison;
//   Null when it is none), __convert(type, value[, style]) (CONVERT / CAST with the server's
//   date styles), __right, charindex, dateadd, datediff, datepart, datename, year, month, day,
//   fn_solo_fecha, isdate, isnumeric, str, replicate, space, reverse, stuff, concat, ascii,
//   newid, and round([x, n[, truncate]]) rounding decimal halves away from zero (2.675 -> 2.68);
// - __trancount(): 1 inside a transaction, else 0 (an engine that counts nested levels
//   registers its own after this call).
// Dates are texts "YYYY-MM-DD HH:MM:SS"; the date functions also read "dd/mm/yyyy[ hh:mm[:ss]]"
// and the ISO forms, and a number as days since 1900-01-01. Weeks start on Monday, as under
// the server's Spanish language settings.
// Returns the sqlite3 result code.
int registerServerFunctions(sqlite3* db);

}  // namespace db::sqlite
