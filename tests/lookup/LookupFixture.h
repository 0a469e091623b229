#pragma once
// The lookups' tests: a fresh SQLite database with the test's rows, the shared data::DB_Dll opened on
// it through an engine that records every text sent (so a test can say which statements ran),
// a fresh session, and the program's identity and lookup state restored afterwards.

#include "data/DB_Dll.h"
#include "data/DbDllTestEngine.h"
#include "data/Session.h"
#include "lookup/EstadoLookup.h"
#include "platform/helper/ClsUtiles.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace lookuptest {

// A code as its column stores it, as a literal.
inline QString ajustado(const QString& codigo, int ancho = 25) {
  return QStringLiteral("'") + helper::utiles().AjustaCodigo(codigo, ancho).replace(QStringLiteral("'"), QStringLiteral("''")) +
         QStringLiteral("'");
}

class LookupFixture : public ::testing::Test {
 protected:
  explicit LookupFixture(const QString& filas) : db(filas) {
    data::Session::reset();
    lookup::estadoLookup() = lookup::EstadoLookup{};
    data::DB_Dll& base = data::gDB();
    script = dbtest::instala(base.gCnn(), true);
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    script->sent.clear();
  }
  ~LookupFixture() override {
    data::gDB().setPrograma(data::DB_Dll::programaVentas());
    lookup::estadoLookup() = lookup::EstadoLookup{};
    data::Session::reset();
  }

  // The texts sent since the last call that name `objeto`.
  QStringList enviadas(const QString& objeto) const {
    QStringList r;
    for (const QString& t : script->sent)
      if (t.contains(objeto, Qt::CaseInsensitive)) r << t;
    return r;
  }

  testsupport::TestDatabase db;
  std::shared_ptr<dbtest::EngineScript> script;
};

}  // namespace lookuptest
