#pragma once
// The electronic invoicing's tests: a fresh session whose main connection is open on a
// temporary SQLite database (db/schema plus the test's rows), through an engine that records
// every text sent, so a test can say whether a lookup reached the database.

#include "data/DB_Dll.h"
#include "data/DbDllTestEngine.h"
#include "data/Session.h"
#include "support/TestDatabase.h"

#include <QStringList>

namespace einvoicetest {

// One setting row.
inline QString cfg(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', '%1', '%2', 0)\n")
      .arg(clave, QString(valor).replace(QLatin1Char('\''), QStringLiteral("''")));
}

struct Sesion {
  explicit Sesion(const QString& filas = QString()) : db(filas) {
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    script = dbtest::instala(base.gCnn(), true);
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    script->sent.clear();
  }
  ~Sesion() { data::Session::reset(); }

  // The texts sent since the session opened (or since the last clear) that name `objeto`.
  QStringList enviadas(const QString& objeto) const {
    QStringList r;
    for (const QString& t : script->sent)
      if (t.contains(objeto, Qt::CaseInsensitive)) r << t;
    return r;
  }

  testsupport::TestDatabase db;
  std::shared_ptr<dbtest::EngineScript> script;
};

}  // namespace einvoicetest
