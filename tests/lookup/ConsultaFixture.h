#pragma once
// A fresh session whose main data-access object is open on a test database, for the lookup
// dialogs and the lookup service; scripted dialogs installed for the whole test.

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts shown as texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace consultatest {

class BaseConsulta : public ::testing::Test {
 protected:
  explicit BaseConsulta(const QString& filas = QString(), const QString& esquema = QString())
      : db(filas, esquema) {
    rt::setLogicalDpi(96);
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    base.gUsuario = QStringLiteral("DEMO");
  }
  ~BaseConsulta() override {
    data::Session::reset();
    rt::setLogicalDpi(0);
  }

  // Shows a window and makes it the active one, so focus moves as the operator sees it.
  static void activa(QWidget& w) {
    w.show();
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w, 1000);
  }

  testsupport::TestDatabase db;
  testsupport::ScriptedDialogs dialogos;
};

}  // namespace consultatest
