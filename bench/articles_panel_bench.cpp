// The article data panel's load, which runs on every cell move of the voucher's article grid:
// the article's entries, its stock over 20 warehouses with the pending customer and purchase
// orders (the purchase-order procedure once per warehouse) and the offer valid now, among
// 200,000 articles on the embedded engine; 10,000 of them stocked in every warehouse, 20,000
// customer-order lines and 10,000 purchase-order lines. Two articles loaded in turn (the same
// one again reads nothing). Goal: under 10 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "articles/frmDatosImagen.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cstdlib>

namespace {

// Sizes of a run by hand; CTest's smoke run takes a hundredth (Escala.h).
const int kArticulos = benchmain::tamano(200000);
// Fixed at any run size, so the work per warehouse stays the same in a smoke run and the row check
// in the timed loop keeps its limit.
constexpr int kDepositos = 20;
// Stock, order lines and offers are spread over articles 0 to kConStock - 1; the articles above
// that range have a master row and nothing else.
const int kConStock = benchmain::tamano(10000);

// Runs a statement without bound values and gives back its success, so that the calls below chain
// with "ok &&" and the first failure skips the rest.
bool ejecuta(db::Connection& c, const QString& sql) { return c.tryExecuteBound(sql, {}); }

// Fills the base through a connection of its own, closes it and then opens the session on the same
// file. It has to run before the benchmark, whose panel reads through that session.
void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("panel"));
  const QString archivo = dir.filePath(QStringLiteral("panel.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  // Yields the numbers 0 to %1 inclusive, so callers pass the row count minus one: 999 gives 1,000
  // rows. The limit is filled in before the INSERT text is appended; otherwise arg() would also
  // see that text's printf widths.
  const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
  // One transaction around the whole fill spares SQLite a commit, with its disk sync, per
  // statement.
  bool ok = ejecuta(c, QStringLiteral("BEGIN"));
  ok = ok && ejecuta(c, QStringLiteral("INSERT INTO V_TA_UNIDAD (IdUnidad, Descripcion) VALUES ('UN', 'Unidad')"));
  // Codes are numbers right-aligned to 25 characters, the form in which every later INSERT writes
  // them; a different width would leave stock, orders and offers without their article.
  ok = ok && ejecuta(c, n.arg(kArticulos - 1) +
                            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, CuentaProveedor, "
                                           "codigobarra, PuntoPedido, PuntoMaximo, StockOferta, notas) SELECT printf('%25d', i), "
                                           "'ARTICULO ' || i, 'UN', 'P1', printf('779%010d', i), 5, 50, 10, 'nota' FROM n"));
  // The division picks the article and the remainder the warehouse: with 20 warehouses, i = 45
  // gives article 2, warehouse '   6' and quantity 3. arg() replaces %1 alone, the lowest marker,
  // and leaves '%25d' and '%4d' to SQLite's printf.
  ok = ok && ejecuta(c, n.arg(kConStock * kDepositos - 1) +
                            QStringLiteral("INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) SELECT "
                                           "printf('%25d', i / %1), printf('%4d', i % %1 + 1), i % 7 FROM n")
                                .arg(kDepositos));
  // FINALIZADA alternates, so the odd half of the 1,000 customer orders is finished and the even
  // half is not.
  ok = ok && ejecuta(c, n.arg(999) +
                            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FINALIZADA) SELECT "
                                           "'NP', printf('0001%08dX', i), 0, 'C1', i % 2 FROM n"));
  ok = ok && ejecuta(c, n.arg(19999) +
                            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, "
                                           "CANTIDADAFACTURAR, CANTIDADAFACTURARUD) SELECT 'NP', printf('0001%08dX', i % 1000), 0, "
                                           "printf('%25d', i % %1), 2, 1, 1 FROM n")
                                .arg(kConStock));
  // Delivery dates run one day apart from 2026-01-01, and none of the 500 orders is finished or
  // cancelled.
  ok = ok && ejecuta(c, n.arg(499) +
                            QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FechaEntrega, FINALIZADO, "
                                           "ANULADA) SELECT 'OC', printf('0001%08dX', i), 0, 'P1', date('2026-01-01', '+' || i || "
                                           "' days'), 0, 0 FROM n"));
  ok = ok && ejecuta(c, n.arg(9999) +
                            QStringLiteral("INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IDARTICULO, "
                                           "IDUNIDAD, IdUnidadBase, CANTIDADAFACTURAR, CANTIDADAFACTURARUD, IdDeposito) SELECT 'OC', "
                                           "printf('0001%08dX', i % 500), 0, 'P1', printf('%25d', i % %1), 'UN', 'UN', 3, 3, "
                                           "printf('%4d', i % %2 + 1) FROM n")
                                .arg(kConStock)
                                .arg(kDepositos));
  // The offer runs from 2020 to the end of 2099, so it is valid on whatever day in between the
  // benchmark runs.
  ok = ok && ejecuta(c, n.arg(kConStock - 1) +
                            QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, FhOfertaDesde, FhOfertaHasta, "
                                           "Precio5, cantidadof2, precio9, CantidadOf3, PRECIO10) SELECT '   1', printf('%25d', i), "
                                           "'V', '2020-01-01T00:00:00', '2099-12-31T00:00:00', 90, 6, 85, 12, 80 FROM n"));
  ok = ok && ejecuta(c, QStringLiteral("COMMIT"));
  // Collects the planner's statistics once the tables are full; before the fill it would have seen
  // empty ones.
  ok = ok && ejecuta(c, QStringLiteral("ANALYZE"));
  // A half-filled base would give a time that looks good and means nothing, so the run ends here.
  if (!ok) std::abort();
  c.Close();
  benchmain::abreSesion(archivo);
}

// The panel is built once, outside the loop, so its construction is not part of the measured time.
void CargarArticulo(benchmark::State& state) {
  articles::frmDatosImagen panel;
  // Two articles with stock, within the table whatever its size.
  const QString codigos[] = {QString::number(1234 % kConStock), QString::number(4321 % kConStock)};
  // Keeps the two codes alternating. At full size they are 1234 and 4321; with 100 stocked
  // articles they become 34 and 21, still two different ones. They are passed without the padding
  // that the table's codes carry.
  int vez = 0;
  for (auto _ : state) {
    panel.cargarArticulo(codigos[vez++ % 2], QStringLiteral("1"), false);
    // At least 30 rows are expected, one per warehouse and ten more. Fewer means the article was
    // not fully loaded, and the run is reported as failed instead of fast.
    if (panel.MSFlexGrid1.Rows() < kDepositos + 10) state.SkipWithError("faltan entradas del articulo");
  }
  state.counters["articulos"] = kArticulos;
  state.counters["depositos"] = kDepositos;
}
BENCHMARK(CargarArticulo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Has to come before QApplication, which picks its platform plugin when it is constructed. A
  // platform set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Takes Qt's own options out of argc and argv, so Google Benchmark parses what is left; the
  // panel, being a widget, needs the application to exist.
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
