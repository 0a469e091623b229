// The reservations of a voucher's own lines in a delivery run: 1,000 article lines of three lots
// each (one lot repeated in another case) turned into their statements (goal: under 10 ms).
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/save/SentenciasComplementarias.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>

namespace {

namespace CA = common::ColArticulo;

// Sizes the grid before filling it, with row 0 kept for the headings, and gives every line the
// same quantities and its own article and lots.
void llenaGrilla(ui::FlexGrid& g, int lineas) {
  g.setCols(CA::kColumnas);
  g.setRows(lineas + 1);
  for (int r = 1; r <= lineas; ++r) {
    g.setTextMatrix(r, CA::IdArticulo, QStringLiteral("ART%1").arg(r));
    g.setTextMatrix(r, CA::UD, QStringLiteral("UN"));
    g.setTextMatrix(r, CA::Cant, QStringLiteral("6"));
    g.setTextMatrix(r, CA::AuxCoeficiente, QStringLiteral("1"));
    g.setTextMatrix(r, CA::AuxPidelote, QStringLiteral("1"));
    // This list and the one in AuxNroSerie run in parallel. Row 12 reads L12A with 2, L12B with 1,
    // l12a with 1 and L12C with 2, which add up to the 6 in Cant; the lower-case entry repeats the
    // first lot.
    g.setTextMatrix(r, CA::AuxNroLote, QStringLiteral("|L%1A|L%1B|l%1a|L%1C|").arg(r));
    g.setTextMatrix(r, CA::AuxNroSerie, QStringLiteral("|2|1|1|2|"));
    g.setTextMatrix(r, CA::IdUnidadBase, QStringLiteral("UN"));
    g.setTextMatrix(r, CA::CantidadBase, QStringLiteral("6"));
  }
}

void BM_ReservasMilLineasTresLotes(benchmark::State& state) {
  ui::FlexGrid g;
  llenaGrilla(g, 1000);
  for (auto _ : state) {
    // Starts anew each round with a single empty element, so statements from one round do not pile
    // up in the next.
    QStringList lista{QString()};
    voucher::ReservasLineas(lista, g, QStringLiteral("RM  "), QStringLiteral("000100000025R"), QStringLiteral("   1"));
    benchmark::DoNotOptimize(lista);
  }
  state.counters["lineas"] = 1000;
}

BENCHMARK(BM_ReservasMilLineasTresLotes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The session is reset here and again after the run, both while the application object exists.
  data::Session::reset();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  data::Session::reset();
  return 0;
}
