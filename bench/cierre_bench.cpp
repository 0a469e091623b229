// The day totals of a cash box on SQLite with the schema of db/schema and 200,000 entry lines in
// March 2024 (two boxes, cash, card, cheque, expense, sales and collection lines every day):
// CalculaTotalesCaja of one box and day under 100 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "cash/CierreAperturaCaja.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

const int kLineas = benchmain::tamano(200000);

// Made on first use and kept until the process ends, when QTemporaryDir removes it with the
// database inside.
QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

// Leaves by an exception when a line cannot be stored, so the session is never opened on a partial
// base.
void llena(db::Connection& c) {
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  // The accounts used by the entry lines: three carry a means of payment, while 'K' and 'CLI' have
  // none. The settings name 'EF', the means of the cash account, and 'K' as the account for
  // expenses.
  c.Execute(QStringLiteral(
      "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MedioDePago) VALUES ('C', 'CAJA', 'EF', 'EF')\r\n"
      "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('TJ1', 'TARJETA', 'TJ')\r\n"
      "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('CH1', 'CHEQUES', 'CH')\r\n"
      "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('K', 'GASTOS')\r\n"
      "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('CLI', 'CLIENTES')\r\n"
      "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'MedioDePagoContado', 'EF')\r\n"
      "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'VELM_CUENTAEGRESO', 'K')"));
  // The eight markers are filled by position, so the order of the list in the loop has to follow
  // the columns.
  const QString insert = QStringLiteral(
      "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, FECHA, IdCajas, "
      "LIVA_TOTAL, CPTE_ORIGEN) VALUES (?, '0001', ?, 'A', ?, ?, 'D', 100, ?, ?, ?, ?)");
  // Read with the same index as the accounts below: a type and its account form a pair, and the
  // two arrays have to keep the same length and order.
  const char* tipos[] = {"FC", "FC", "FP", "CB", "CBFP", "EGC", "TK", "FC"};
  const char* cuentas[] = {"CLI", "C", "CLI", "C", "C", "K", "TJ1", "CH1"};
  for (int i = 0; i < kLineas; ++i) {
    const int k = i % 8;
    const QString fecha = QStringLiteral("2024-03-%1 00:00:00").arg(i % 31 + 1, 2, 10, QLatin1Char('0'));
    // Eight lines in a row share a number, with the sequence going 1, 2, 1, 2. Box 1 gets two
    // lines out of three; the VAT book total is set on the first line of the eight and the origin
    // on one line in 97, both null elsewhere.
    const QList<rt::Value> p = {rt::Value(tipos[k]), rt::Value(QString::number(i / 8 + 1).rightJustified(8, QLatin1Char('0'))),
                                rt::Value(int32_t(k % 2 + 1)), rt::Value(cuentas[k]), rt::Value(fecha),
                                rt::Value(i % 3 ? "   1" : "   2"), k == 0 ? rt::Value(int32_t(121)) : rt::Value::null(),
                                i % 97 == 0 ? rt::Value("TRANSF:0001") : rt::Value::null()};
    if (!c.tryExecuteBound(insert, p)) throw std::runtime_error(c.errors().summary().toStdString());
  }
  // A closing for the same box and day that the benchmark asks for, with an informed cash amount
  // of 1000.
  c.Execute(QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre, IdCaja, FechaOperativa, TotalEfectivoInformado) VALUES "
                           "(1, '   1', '2024-03-15T00:00:00', 1000)"));
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
  c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
}

// Google Benchmark may call the benchmark function several times, and the base has to be filled
// once. The flag is set at the end, so a preparation cut short by an exception does not count as
// done.
void preparaSesion() {
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("cierre.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    // Lives in a block of its own, so this connection is gone before the session opens the file.
    // It alone asks for the file to be created.
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    llena(c);
    c.Close();
  }
  // Comes before gDB() is asked for, so d refers to the session as it stands after the reset.
  data::Session::reset();
  data::DB_Dll& d = data::gDB();
  d.gCnn().Open(cadena);
  // The connection was opened directly, so the fields that describe it are set by hand and have to
  // agree with it.
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = ruta;
  d.gConnString = cadena;
  d.gOpenFlag = true;
  d.gEsAdmin = true;
  listo = true;
}

void BM_CalculaTotalesCaja(benchmark::State& state) {
  preparaSesion();
  // Declared outside the loop so that the last result can be checked afterwards.
  cash::TotalesCaja t;
  for (auto _ : state) {
    // Built anew in every round, so nothing a call might do to its arguments reaches the next one.
    QString caja = QStringLiteral("1"), fecha = QStringLiteral("15/03/2024");
    cash::CalculaTotalesCaja(caja, fecha, t);
    benchmark::DoNotOptimize(t);
  }
  // A default Money is zero. Zero in either total means the lines of that box and day were not
  // found, and the message carries both totals and the engine's errors.
  if (t.TotalEfectivo == rt::Money() || t.TotalVenta == rt::Money())
    state.SkipWithError(QStringLiteral("no totals %1 %2 %3").arg(t.TotalEfectivo.toPlainString(), t.TotalVenta.toPlainString(), data::gDB().gCnn().errors().summary()).toStdString().c_str());
}

}  // namespace

BENCHMARK(BM_CalculaTotalesCaja)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
