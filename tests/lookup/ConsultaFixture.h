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

// The customer, supplier and article columns the code lookups' schema adds (a branch of its
// own); added here only while that schema is not in this tree.
inline void columnasDeCuentas(testsupport::TestDatabase& db) {
  const char* sentencias[] = {
      "ALTER TABLE MA_CUENTAS ADD DESCRIPCION varchar(100) NULL",
      "ALTER TABLE MA_CUENTAS ADD RAZON_SOCIAL varchar(100) NULL",
      "ALTER TABLE MA_CUENTAS ADD CONTACTO varchar(50) NULL",
      "ALTER TABLE MA_CUENTAS ADD TIPOVISTA varchar(2) NULL",
      "ALTER TABLE MA_CUENTAS ADD NUMERO_DOCUMENTO varchar(20) NULL",
      "ALTER TABLE MA_CUENTAS ADD Dada_De_Baja bit NULL",
      "ALTER TABLE V_MA_ARTICULOS ADD SUSPENDIDO bit NULL",
      "CREATE VIEW VT_CLIENTES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'CL'",
      "CREATE VIEW VT_PROVEEDORES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'PR'",
      "CREATE TABLE V_MA_PRECIOS (IDLISTA varchar(4) NOT NULL, IDARTICULO varchar(25) NOT NULL, PRECIO money NULL, "
      "CONSTRAINT PK_V_MA_PRECIOS PRIMARY KEY (IDLISTA, IDARTICULO))",
  };
  for (const char* s : sentencias) {
    try {
      db.execute(QString::fromUtf8(s));
    } catch (const std::exception&) {
      // Already in the schema.
    }
  }
}

class BaseConsulta : public ::testing::Test {
 protected:
  explicit BaseConsulta(const QString& filas = QString(), const QString& esquema = QString())
      : db(QString(), esquema) {
    columnasDeCuentas(db);
    if (!filas.isEmpty()) db.execute(filas);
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
