#pragma once
// The electronic invoicing's tests: the settings tests' session (the main connection open on a
// temporary SQLite database with the test's rows, every text sent recorded), so a test can say
// whether a lookup reached the database.

#include "data/SettingsFixture.h"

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

}  // namespace einvoicetest
