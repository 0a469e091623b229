#pragma once
// The server's functions and collation, registered on every SQLite connection.

struct sqlite3;

namespace db::sqlite {

// Registers the server collation (kServerCollation) and the functions the converted texts call.
// Returns the sqlite3 result code.
int registerServerFunctions(sqlite3* db);

}  // namespace db::sqlite
