#pragma once
// The electronic invoicing's tests: the settings tests' session (the main connection open on a
// temporary SQLite database with the test's rows, every text sent recorded), so a test can say
// whether a lookup reached the database.

#include "data/SettingsFixture.h"
#include "einvoice/AccesoWS.h"

#include <QStringList>

namespace einvoicetest {

// One setting row.
inline QString cfg(const QString& clave, const QString& valor) { return settingstest::fila(clave, valor); }

struct Sesion : settingstest::SesionPrueba {
  using SesionPrueba::SesionPrueba;

  // The texts sent since the session opened that name `objeto`.
  QStringList enviadas(const QString& objeto) const {
    QStringList r;
    for (const QString& t : script->sent)
      if (t.contains(objeto, Qt::CaseInsensitive)) r << t;
    return r;
  }
};

// The invoicing components with a short wait, so a stalled service fails quickly.
inline void esperaCorta() {
  einvoice::FabricasWS f;
  f.wsfe = [] {
    auto fe = std::make_shared<ws::WSFEv1>();
    fe->transferTimeoutMs = 1500;
    return fe;
  };
  f.wsfex = [] {
    auto fex = std::make_shared<ws::WSFEXv1>();
    fex->transferTimeoutMs = 1500;
    return fex;
  };
  einvoice::fijaFabricasWS(f);
}

}  // namespace einvoicetest
