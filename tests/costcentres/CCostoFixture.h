#pragma once
// The cost centres' tests: a fresh session whose main data-access object is open on a test
// database with the test's rows, through an engine that records every text sent; scripted
// dialogs for the whole test.

#include "data/DB_Dll.h"
#include "data/DbDllTestEngine.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QStringList>

#include <memory>


namespace cctest {

// An entry line as the save writes it: the date first, the concept (with a comma) before the
// currency, amounts with a point.
inline QString linea(const QString& cuenta, const QString& importe = QStringLiteral("1000.0000"),
                     const QString& fecha = QStringLiteral("2026-06-15T00:00:00"), int secuencia = 1,
                     const QString& concepto = QStringLiteral("Venta, mostrador")) {
  return QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,Mes_Operativo,[NUMERO ASIENTO],Cuenta,Secuencia,[Debe-Haber],"
                        "Importe,Periodo,TC,Sucursal,Numero,Letra,Tipo_Reg,Detalle,Moneda) VALUES ('%1',6,77,'%2',%3,"
                        "'H',%4,'7','FC','0001','00000042','B','V1','%5','   1')")
      .arg(fecha, cuenta, QString::number(secuencia), importe, concepto);
}

struct Base {
  explicit Base(const QString& filas = QString(), const QString& esquema = QString()) : db(filas, esquema) {
    rt::setLogicalDpi(96);
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    script = dbtest::instala(base.gCnn(), true);
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    base.gUsuario = QStringLiteral("DEMO");
    script->sent.clear();
  }
  ~Base() {
    data::Session::reset();
    rt::setLogicalDpi(0);
  }
  // The texts sent since the start (or the last clear) that name `objeto`.
  int enviadas(const QString& objeto) const {
    int n = 0;
    for (const QString& t : script->sent)
      if (t.contains(objeto, Qt::CaseInsensitive)) ++n;
    return n;
  }

  testsupport::TestDatabase db;
  testsupport::ScriptedDialogs dialogs;
  std::shared_ptr<dbtest::EngineScript> script;
};

}  // namespace cctest
