#pragma once
// The stock library's tests: a fresh SQLite database with the test's rows opened as the main
// connection of a fresh session.

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "support/TestDatabase.h"

#include <QString>

namespace stocktest {

class SesionStock {
 public:
  explicit SesionStock(const QString& filas = QString()) : db(filas) {
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gCnn().Open(db.connectionString());
    base.gConnString = db.connectionString();
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.gOpenFlag = true;
  }
  ~SesionStock() { data::Session::reset(); }

  testsupport::TestDatabase db;
};

}  // namespace stocktest
