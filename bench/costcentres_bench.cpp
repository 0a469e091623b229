// The cost centres of a save on SQLite with the schema of db/schema: a statement list of 500
// entry lines over 50 accounts (one in five distributed, 20 finished reconciliations).
// HayCuentasCC over the list (two lookups a line) and the reconciliation guard over it (one
// query a line, none refused): under 30 ms each. The confirmation window's search list refilled
// for a key in txtCCosto on an account with 2,000 cost centres (every one listed): under 10 ms.
#include "BaseDemo.h"
#include "BenchMain.h"
#include "costcentres/ClsCCosto.h"
#include "costcentres/FrmConfirmaCCosto.h"
#include "costcentres/ModConciliaciones.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Times two checks over a list of INSERT texts and the refill of a search list, all on one
// database made at first use. The data and the list share the account numbering of cuenta, which
// fixes how many lines each check should keep or accept. Each benchmark prepares the session
// before its timed loop and compares the result with that known count afterwards. Changing the
// counts or the remainders used in the filling therefore changes the expected results too.
constexpr int kLineas = 500;
// The 500 lines go round the 50 accounts ten times.
constexpr int kCuentas = 50;

// The folder is made at the first call and lasts until the program ends, so every benchmark finds
// the same database.
QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

QString cuenta(int i) { return QString::number(4110100000LL + i % kCuentas); }

void llena(db::Connection& c) {
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  for (int i = 0; i < kCuentas; ++i) {
    // Of each five accounts, remainder 0 gets a distribution code, remainder 1 a cost centre of
    // its own further down, and the other three neither.
    const bool tabla = i % 5 == 0;
    // The quotes travel inside the argument, so the other accounts get a real NULL and not the
    // text 'NULL'.
    c.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST) VALUES ('%1', 'Cuenta %2', %3)")
                  .arg(cuenta(i)).arg(i).arg(tabla ? QStringLiteral("'0001'") : QStringLiteral("NULL")));
    if (i % 5 == 1)
      c.Execute(QStringLiteral("INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('%1', 'A1', 100)").arg(cuenta(i)));
    // These periods end on 31 March 2026 while the listed entries are dated 15 June, so the guard
    // has reconciliations to look at but no reason to refuse a line.
    if (i < 20)
      c.Execute(QStringLiteral("INSERT INTO VT_CUENTAS_CONC (IDCONCILIACION, CUENTA, FECHAD, FECHAH) "
                               "VALUES (%1, '%2', '2026-01-01', '2026-03-31')").arg(i + 1).arg(cuenta(i)));
  }
  // The account with 2,000 cost centres of its own.
  c.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('6110100001', 'Gastos generales')"));
  // Codes run from 0000 to 1999, and 2,000 shares of 0.05 add up to 100 per cent.
  for (int i = 0; i < 2000; ++i) {
    const QString cc = QString::number(i).rightJustified(4, QLatin1Char('0'));
    c.Execute(QStringLiteral("INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('%1', 'Centro %2')").arg(cc).arg(i));
    c.Execute(QStringLiteral("INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('6110100001', '%1', 0.05)").arg(cc));
  }
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
}

void preparaSesion() {
  // The library may call a benchmark function several times while it settles the iteration count,
  // so the filling must happen only once per process.
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("ccosto.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    llena(c);
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& d = data::gDB();
  d.gCnn().Open(cadena);
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = ruta;
  d.gConnString = cadena;
  d.gOpenFlag = true;
  d.gEsAdmin = true;
  // Set last, so a preparation that throws is not taken for a finished one.
  listo = true;
}

// Sequence numbers run from 1 to 500. The detail text holds a comma inside its quotes, so the
// values cannot be told apart by splitting at commas alone.
QStringList lista() {
  QStringList l;
  for (int i = 0; i < kLineas; ++i)
    l << QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,Mes_Operativo,[NUMERO ASIENTO],Cuenta,Secuencia,[Debe-Haber],"
                        "Importe,Periodo,TC,Sucursal,Numero,Letra,Tipo_Reg,Detalle,Moneda) VALUES ('2026-06-15T00:00:00',"
                        "6,77,'%1',%2,'H',100.0000,'7','FC','0001','00000042','B','V1','Venta, mostrador','   1')")
             .arg(cuenta(i)).arg(i + 1);
  return l;
}

void BM_HayCuentasCC(benchmark::State& state) {
  preparaSesion();
  const QStringList l = lista();
  costcentres::ClsCCosto cc({});
  bool hay = false;
  for (auto _ : state) {
    hay = cc.HayCuentasCC(l);
    benchmark::DoNotOptimize(hay);
  }
  // Remainders 0 and 1 give 100 lines each, and one more entry is expected: 1 + 2 * 500 / 5 = 201.
  // The check comes after many passes over one object, so it also requires that kept lines do not
  // pile up from call to call.
  if (cc.Lineas().size() != 1 + 2 * kLineas / 5) state.SkipWithError("unexpected kept lines");
}

void BM_ValidaCuentasConc(benchmark::State& state) {
  preparaSesion();
  const QStringList l = lista();
  bool acepta = false;
  for (auto _ : state) {
    acepta = costcentres::ValidaCuentasConc(l, true, false, false);
    benchmark::DoNotOptimize(acepta);
  }
  // A refusal would mean the timed work was not the intended full pass over the list.
  if (!acepta) state.SkipWithError("a line was refused");
}

void BM_ListaDeCentros(benchmark::State& state) {
  preparaSesion();
  costcentres::FrmConfirmaCCosto f;
  // The label carries the account code followed by its name, and the code must be the one filled
  // with 2,000 centres.
  f.lblCuenta->setText(QStringLiteral("6110100001 Gastos generales"));
  // Every seeded description begins with this word, so the search narrows nothing and the list is
  // at its longest.
  f.txtCCosto->setText(QStringLiteral("Centro"));
  for (auto _ : state) {
    f.BuscaCCostos();
    benchmark::DoNotOptimize(f.list->count());
  }
  if (f.list->count() != 2000) state.SkipWithError("unexpected list");
}

}  // namespace

BENCHMARK(BM_HayCuentasCC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidaCuentasConc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaDeCentros)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
