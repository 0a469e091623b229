// The stock posting and the stock query on SQLite with the schema of db/schema: the statements of
// a voucher of 1,000 article lines of three lots each (3,000 rows; no dispatch, account or cost
// lookups), under 100 ms; the stock of an article with every filter among 200,000 lot and series
// balances, under 1 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/FlexGrid.h"
#include "stock/ActualizaStock.h"
#include "stock/ConsultasStock.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

namespace col = common::ColArticulo;
const int kSaldos = benchmain::tamano(200000);

// The folder is made at the first call and deleted with its contents at program exit, so the
// database file outlives each benchmark run that reads it.
QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

// Loads everything in one transaction; a commit per row would make the setup far slower. Keys are
// stored padded with spaces: article, deposit and position on the left to 25, 4 and 15 characters,
// lot and series on the right to 25.
void llena(db::Connection& c) {
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  const QString insert = QStringLiteral(
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES (?, ?, ?, ?, ?, 1)");
  // Row 500 is the one the query benchmark asks for: article 1000 + 500 = 1500, deposit 1 + 500 %
  // 5 = 1, lot L0, series S500, position 500 % 7 = 3. A changed modulus here needs changed filters
  // there. The series number is i itself, so no two rows share one.
  for (int i = 0; i < kSaldos; ++i) {
    const QList<rt::Value> p = {rt::Value(QString::number(1000 + i % 2000).rightJustified(25)),
                                rt::Value(QString::number(1 + i % 5).rightJustified(4)),
                                rt::Value(QStringLiteral("L%1").arg(i % 20).leftJustified(25)),
                                rt::Value(QStringLiteral("S%1").arg(i).leftJustified(25)),
                                rt::Value(QString::number(i % 7).rightJustified(15))};
    if (!c.tryExecuteBound(insert, p)) throw std::runtime_error(c.errors().summary().toStdString());
  }
  c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, UsaSerie, UsaLote) VALUES ('                     1500', 1, 1)"));
  c.Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, ES) VALUES ('FC', 1, 'S')"));
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
  // ANALYZE gives SQLite's planner figures on the loaded tables, so it has to follow the inserts.
  // Its result is not checked, unlike theirs.
  c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
}

void preparaSesion() {
  // The library may enter a benchmark function several times while it settles the iteration count,
  // and both benchmarks call this one. The flag, raised on the last line, keeps the load to one.
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("stock.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    // The loading connection has its own block and is closed before the session opens the same
    // file.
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
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  listo = true;
}

void BM_ActualizaStock_1000Lineas3Lotes(benchmark::State& state) {
  preparaSesion();
  ui::FlexGrid g(1001, col::kColumnas);
  for (int r = 1; r <= 1000; ++r) {
    g.setTextMatrix(r, col::IdArticulo, QString::number(1000 + r));
    g.setTextMatrix(r, col::Descripcion, QStringLiteral("ARTICULO %1").arg(r));
    g.setTextMatrix(r, col::UD, QStringLiteral("UN"));
    g.setTextMatrix(r, col::IdUnidadBase, QStringLiteral("UN"));
    g.setTextMatrix(r, col::Cant, QStringLiteral("6"));
    g.setTextMatrix(r, col::Costo, QStringLiteral("10"));
    g.setTextMatrix(r, col::AuxPidelote, QStringLiteral("-1"));
    g.setTextMatrix(r, col::AuxNroLote, QStringLiteral("|L1|L2|L3|"));
    // The values 1, 2 and 3 stand beside the three lots of the previous column and add up to the 6
    // in Cant, so the three cells have to be changed together.
    g.setTextMatrix(r, col::AuxNroSerie, QStringLiteral("|1|2|3|"));
  }
  stock::PosteoStock p;
  int filas = 0;
  for (auto _ : state) {
    // Fresh variables for each pass, so that nothing a call leaves in them, above all in sql,
    // reaches the next one, and the count below covers a single voucher.
    QString fecha = QStringLiteral("15/03/2024"), dep = QStringLiteral("1"), destino, motivo, tcOrigen, origen,
            cuenta = QStringLiteral("C0001"), sql, tecnico = QStringLiteral("Null"), lote, aduana, loteOrigen,
            vendedor = QStringLiteral("V1"), moneda = QStringLiteral("1");
    int16_t error = 0;
    p.ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000100000001A"), QStringLiteral("0"), fecha, dep, destino,
                     motivo, tcOrigen, origen, false, cuenta, true, sql, error, tecnico, lote, aduana, loteOrigen, 0, false,
                     vendedor, 0, moneda, rt::Money::fromUnits(1));
    filas = static_cast<int>(sql.count(QStringLiteral("INSERT INTO V_MV_STOCK")));
    benchmark::DoNotOptimize(sql);
  }
  // 1,000 lines by three lots give 3,000 inserts in the last pass's text. Another number turns the
  // run into an error, not a time for different work.
  if (filas != 3000) state.SkipWithError("unexpected row count");
}
BENCHMARK(BM_ActualizaStock_1000Lineas3Lotes)->Unit(benchmark::kMillisecond);

void BM_ObtieneStock_TodosLosFiltros(benchmark::State& state) {
  preparaSesion();
  double stock = 0;
  for (auto _ : state) {
    QString dep = QStringLiteral("1"), unidad;
    // The filters go in without the padding of the stored keys.
    stock = stock::ObtieneStock(QStringLiteral("1500"), dep, QStringLiteral("L0"), QStringLiteral("S500"),
                                QStringLiteral("3"), unidad);
    benchmark::DoNotOptimize(stock);
  }
}
BENCHMARK(BM_ObtieneStock_TodosLosFiltros)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
