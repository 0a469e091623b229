// A loadable extension of the sqlite3 shell: the collations, LIKE and functions the program
// registers on its own connections, so that its database files can be read and queried there
// ("no such collation sequence: SRVCI" otherwise).
//
//   sqlite3 ~/.local/share/ventas/ventas-demo.db
//   sqlite> .load build/default/tools/sqlite/ventas_sqlite
#include "platform/db/sqlite/SqliteFunctions.h"

#include <sqlite3.h>

extern "C" __attribute__((visibility("default"))) int sqlite3_ventassqlite_init(sqlite3* db, char** error,
                                                                               const void* /*api*/) {
  const int rc = db::sqlite::registerServerFunctions(db);
  if (rc != SQLITE_OK && error) *error = sqlite3_mprintf("ventas_sqlite: %s", sqlite3_errstr(rc));
  return rc;
}
