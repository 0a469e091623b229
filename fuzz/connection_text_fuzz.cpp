// The connection text written by the data-access object and read back by the database layer:
// for any server, database, login and password the text's items read back exactly as written,
// and no value adds or changes an item of its own (a password holding ";Server=..." must not
// point the connection elsewhere). Parts: server, database, user, password.
#include "FuzzSupport.h"
#include "data/DB_Dll.h"
#include "platform/db/Engine.h"

namespace {

void expectItem(const QString& text, const char* key, const QString& value) {
  const QString read = db::connectionItem(text, QLatin1String(key));
  FUZZ_CHECK(read == value, QLatin1String(key) + QStringLiteral(" reads ") + fuzz::shown(read) + QStringLiteral(" for ") +
                                fuzz::shown(value) + QStringLiteral(" in ") + fuzz::shown(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  const fuzz::Parts in(data, size);
  data::DB_Dll base;
  base.gServidor = in.text(0);
  base.gDbName = in.text(1);
  base.gUsuario = in.text(2);
  base.gUserPassWord = in.text(3);
  const QString text = base.ArmaCadenaConexion();
  if (base.gServidor.contains(QLatin1Char('#'))) {
    expectItem(text, "Provider", data::DB_Dll::pORAOLEDB());
    expectItem(text, "Data Source", base.gDbName);
    expectItem(text, "User Id", base.gUsuario);
    expectItem(text, "Password", base.gUserPassWord);
  } else if (data::DB_Dll::EsSqlite(base.gServidor)) {
    expectItem(text, "Database", base.gDbName);
    FUZZ_CHECK(db::selectsSqlite(text), fuzz::shown(text));
  } else {
    expectItem(text, "Server", base.gServidor);
    expectItem(text, "Database", base.gDbName);
    expectItem(text, "UId", base.gUsuario);
    expectItem(text, "Pwd", base.gUserPassWord);
    FUZZ_CHECK(!db::selectsSqlite(text), QStringLiteral("a server connection reads as the embedded engine: ") + fuzz::shown(text));
  }
  return 0;
}
