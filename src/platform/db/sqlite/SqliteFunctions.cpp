// Placeholder: replaced by the server collation and functions.
#include "platform/db/sqlite/SqliteFunctions.h"

#include <sqlite3.h>

namespace db::sqlite {

int registerServerFunctions(sqlite3*) { return SQLITE_OK; }

}  // namespace db::sqlite
