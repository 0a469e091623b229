// The sqlite3 shell's extension: a database file the program wrote, opened by a plain SQLite
// connection, refuses its text columns until the extension is loaded, then compares them as the
// program does.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/db/sqlite/SqliteFunctions.h"

namespace extensionshell_test {
namespace {

// Runs the statements and returns SQLite's result code. The message is allocated by SQLite, so it
// is copied into error before sqlite3_free releases it; on success error becomes empty, and
// freeing null does nothing.
int ejecuta(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* e = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &e);
  if (error) *error = e ? e : "";
  sqlite3_free(e);
  return rc;
}

// Returns the first column of the first row, or -1 if the statement cannot be prepared or yields
// no row. COUNT(*) is never negative, so a failure cannot pass for zero rows.
long long cuenta(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return -1;
  const long long n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  return n;
}

TEST(ExtensionShell, LeeLaBaseDelPrograma) {
  QTemporaryDir carpeta;
  const std::string archivo = carpeta.filePath(QStringLiteral("ventas.db")).toStdString();
  {
    sqlite3* programa = nullptr;
    ASSERT_EQ(sqlite3_open(archivo.c_str(), &programa), SQLITE_OK);
    // Must precede CREATE TABLE, which fails on an unknown collation. The file stores just the
    // name SRVCI; its comparison function belongs to the connection.
    ASSERT_EQ(db::sqlite::registerServerFunctions(programa), SQLITE_OK);
    ASSERT_EQ(ejecuta(programa, "CREATE TABLE MA_CUENTAS (CODIGO varchar(10) COLLATE SRVCI, NOMBRE varchar(40) COLLATE SRVCI);"
                                "INSERT INTO MA_CUENTAS VALUES ('C0001  ', 'Juan Perez');"),
              SQLITE_OK);
    sqlite3_close(programa);
  }
  sqlite3* shell = nullptr;
  ASSERT_EQ(sqlite3_open(archivo.c_str(), &shell), SQLITE_OK);
  std::string error;
  // Opening the file succeeds; the error comes when the comparison on CODIGO is compiled and SRVCI
  // is looked up.
  EXPECT_NE(ejecuta(shell, "SELECT * FROM MA_CUENTAS WHERE CODIGO = 'c0001'", &error), SQLITE_OK);
  EXPECT_NE(error.find("SRVCI"), std::string::npos) << error;

  // SQLite keeps extension loading off by default, and the load below would be refused without
  // this.
  ASSERT_EQ(sqlite3_enable_load_extension(shell, 1), SQLITE_OK);
  char* e = nullptr;
  // The null entry point lets SQLite find the init function itself.
  ASSERT_EQ(sqlite3_load_extension(shell, VENTAS_SQLITE_EXTENSION, nullptr, &e), SQLITE_OK) << (e ? e : "");
  sqlite3_free(e);
  // The row expecting 0 shows that the collation still tells different codes apart.
  const struct {
    const char* sql;
    long long filas;
  } casos[] = {
      {"SELECT COUNT(*) FROM MA_CUENTAS WHERE CODIGO = 'c0001'", 1},  // case and trailing blanks ignored
      {"SELECT COUNT(*) FROM MA_CUENTAS WHERE NOMBRE LIKE 'juan%'", 1},
      {"SELECT COUNT(*) FROM MA_CUENTAS WHERE CODIGO = 'C0002'", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(cuenta(shell, c.sql), c.filas) << c.sql;
  sqlite3_close(shell);
}

}  // namespace
}  // namespace extensionshell_test
