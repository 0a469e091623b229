// The stock module's reads on SQLite with the schema of db/schema: the stock of an article in a
// deposit and unit, and summed over the deposits, among 200,000 unit balances, under 100 µs; the
// lots that cover a quantity over an article of 5,000 lots, walked to the last one, under 5 ms;
// the picking dialog's load over those 5,000 lots with 200 earlier picks, under 100 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "BenchMain.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "stock/DlgCargaLotesySeries.h"
#include "stock/Stock.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <vector>

namespace {

const int kSaldos = benchmain::tamano(200000);
// With five deposits per article, 200,000 balances make 40,000 articles, numbered from 100000.
constexpr int kDepositos = 5;
constexpr int kLotes = 5000;

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

// A failed insert throws, so that no benchmark runs on a partly loaded table.
void ejecuta(db::Connection& c, const QString& sql, const QList<rt::Value>& p) {
  if (!c.tryExecuteBound(sql, p)) throw std::runtime_error(c.errors().summary().toStdString());
}

void llena(db::Connection& c) {
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  const QString saldo = QStringLiteral(
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES (?, 'UN  ', ?, 3)");
  // Five consecutive rows are one article in deposits 1 to 5: i = 7 gives article 100001 in
  // deposit 3. Each balance is 3 units, so an article's sum is 15.
  for (int i = 0; i < kSaldos; ++i)
    ejecuta(c, saldo,
            {rt::Value(QString::number(100000 + i / kDepositos).rightJustified(25)),
             rt::Value(QString::number(1 + i % kDepositos).rightJustified(4))});
  const QString lote = QStringLiteral(
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES ('                     5000', '   1', ?, 2)");
  // Lots L00000 to L04999 of article 5000, two units each. The zero padding makes their order as
  // text the same as their order as numbers.
  for (int i = 0; i < kLotes; ++i) ejecuta(c, lote, {rt::Value(QStringLiteral("L%1").arg(i, 5, 10, QLatin1Char('0')))});
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
  c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
}

void preparaSesion() {
  // Shared by the three benchmarks of the file: the first to run pays for the load, before its
  // timed loop starts.
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("stock.db"));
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
  listo = true;
}

void BM_ControlStock_200000Saldos(benchmark::State& state) {
  preparaSesion();
  // Argument 1 asks for deposit 3 alone; argument 0 passes an empty deposit, which stands for the
  // sum over all of them.
  const QString deposito = state.range(0) ? QStringLiteral("3") : QString();
  int i = 0;
  double stock = 0;
  for (auto _ : state) {
    stock = 0;
    stock::ControlStock(deposito, QString::number(100000 + (i++ * 7919) % (kSaldos / kDepositos)), QStringLiteral("UN"), stock);
    benchmark::DoNotOptimize(stock);
  }
  // One deposit holds 3 units and the five together 3 * 5 = 15. The value tested is that of the
  // last pass.
  if (stock != (state.range(0) ? 3 : 3 * kDepositos)) state.SkipWithError("unexpected stock");
}
BENCHMARK(BM_ControlStock_200000Saldos)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ArticuloTieneLotes_5000Lotes(benchmark::State& state) {
  preparaSesion();
  std::vector<stock::ItemCantidad> lotes;
  for (auto _ : state) {
    // The quantity is 2 * 5000 - 1 = 9999. The first 4,999 lots hold 9,998, one unit short, so the
    // walk has to reach the last lot.
    stock::ArticuloTieneLotes(QStringLiteral("5000"), QStringLiteral("1"), lotes, 2.0 * kLotes - 1);
    benchmark::DoNotOptimize(lotes);
  }
  // The vector is kept across passes, so this size also shows that a call does not append to what
  // the previous one left.
  if (lotes.size() != static_cast<size_t>(kLotes)) state.SkipWithError("unexpected lot count");
}
BENCHMARK(BM_ArticuloTieneLotes_5000Lotes)->Unit(benchmark::kMillisecond);

void BM_CargaDatosPicking_5000Lotes(benchmark::State& state) {
  preparaSesion();
  // 200 earlier picks of one unit each, every 25th lot.
  QString lotes, cantidades;
  for (int i = 0; i < 200; ++i) {
    // Each lot is written as a bar, its number and character 255, while its quantity goes at the
    // same place in the second list: L00000, L00025 and so on up to L04975, each with 1. Both
    // lists get their closing bar after the loop, and an entry added to one needs its partner in
    // the other.
    lotes += QStringLiteral("|L%1").arg(i * 25, 5, 10, QLatin1Char('0')) + QChar(255);
    cantidades += QStringLiteral("|1");
  }
  lotes += QStringLiteral("|");
  cantidades += QStringLiteral("|");
  int filas = 0;
  for (auto _ : state) {
    // A new dialog in each pass, so its construction and destruction are timed with the load and
    // no rows remain from the pass before.
    stock::DlgCargaLotesySeries f;
    f.EsConsultaDeSerieLote = true;
    f.EsLote = true;
    f.Articulo = QStringLiteral("5000");
    f.Deposito = QStringLiteral("   1");
    // The sum of the 200 picks of one unit built above.
    f.Cantidad = 200;
    f.Lotes = lotes;
    // Series carries the quantities here, not serial numbers.
    f.Series = cantidades;
    f.CargaDatos();
    filas = f.MSFlexGrid1.Rows();
    benchmark::DoNotOptimize(filas);
  }
  // The grid ends with two rows more than there are lots.
  if (filas != kLotes + 2) state.SkipWithError("unexpected row count");
}
BENCHMARK(BM_CargaDatosPicking_5000Lotes)->Unit(benchmark::kMillisecond);

}  // namespace

// The picking dialog is a window, so this program starts through the runner for windows and not
// through the library's plain main.
int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
