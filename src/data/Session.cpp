#include "data/Session.h"

#include "platform/runtime/Paths.h"

#include "data/DB_Dll.h"

namespace data {

namespace {

std::unique_ptr<Session>& actual() {
  static std::unique_ptr<Session> session;
  return session;
}

DB_Dll& crea(std::unique_ptr<DB_Dll>& slot) {
  if (!slot) slot = std::make_unique<DB_Dll>();
  return *slot;
}

}  // namespace

Session::Session() = default;
Session::~Session() = default;

Session& Session::current() {
  std::unique_ptr<Session>& s = actual();
  if (!s) s = std::make_unique<Session>();
  return *s;
}

void Session::reset() {
  actual() = std::make_unique<Session>();
  rt::setDatabaseFolder(QString());  // no database open: no database's own files
}

DB_Dll& Session::gDB() { return crea(gDB_); }
DB_Dll& Session::gDBRemoto() { return crea(gDBRemoto_); }
DB_Dll& Session::gDBCentral() { return crea(gDBCentral_); }
DB_Dll& Session::gDBEstadisticas() { return crea(gDBEstadisticas_); }
DB_Dll& Session::gDBGrupo() { return crea(gDBGrupo_); }

DB_Dll& gDB() { return Session::current().gDB(); }
DB_Dll& gDBRemoto() { return Session::current().gDBRemoto(); }
DB_Dll& gDBCentral() { return Session::current().gDBCentral(); }
DB_Dll& gDBEstadisticas() { return Session::current().gDBEstadisticas(); }
DB_Dll& gDBGrupo() { return Session::current().gDBGrupo(); }

}  // namespace data
