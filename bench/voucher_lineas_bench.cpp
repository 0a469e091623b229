// The article-line statements of a save: AgregaSentenciasLineas over a 1,000-line invoice with
// lots on every line (goal: under 10 ms).
#include "common/LineRecord.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/save/DatosLineas.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace {

namespace col = common::ColArticulo;

// Builds the invoice with one row more than its lines, because row 0 is the heading. Every line
// has the same amounts; only the code and the description change.
ui::FlexGrid grilla(int lineas) {
  ui::FlexGrid g(lineas + 1, col::kColumnas);
  for (int r = 1; r <= lineas; ++r) {
    g.setTextMatrix(r, col::IdArticulo, QString::number(1000 + r));
    g.setTextMatrix(r, col::Descripcion, QStringLiteral("ARTICULO %1").arg(r));
    g.setTextMatrix(r, col::Lista, QStringLiteral("1"));
    g.setTextMatrix(r, col::UD, QStringLiteral("UN"));
    g.setTextMatrix(r, col::Dep, QStringLiteral("1"));
    g.setTextMatrix(r, col::Cant, QStringLiteral("3"));
    g.setTextMatrix(r, col::AuxCoeficiente, QStringLiteral("1"));
    g.setTextMatrix(r, col::CantEquiv, QStringLiteral("3"));
    // Amounts are text with a decimal comma and agree with each other: 1210,5 x 3 = 3631,5 for the
    // total, and 1210,5 / 1,21 = 1000,4132 for the price without the 21% tax.
    g.setTextMatrix(r, col::Importe, QStringLiteral("1210,5"));
    g.setTextMatrix(r, col::AuxPrecioSinIVA, QStringLiteral("1000,4132"));
    g.setTextMatrix(r, col::Total, QStringLiteral("3631,5"));
    g.setTextMatrix(r, col::TotalFinal, QStringLiteral("3631,5"));
    g.setTextMatrix(r, col::IVA, QStringLiteral("21"));
    g.setTextMatrix(r, col::AuxEsExento, QStringLiteral("0"));
    g.setTextMatrix(r, col::AuxPidelote, QStringLiteral("1"));
    // Three entries between bars, as many as the quantity of 3. L1 comes back after L2, so equal
    // lots are not all side by side; the serial column below has three entries too.
    g.setTextMatrix(r, col::AuxNroLote, QStringLiteral("|L1|L2|L1|"));
    g.setTextMatrix(r, col::AuxNroSerie, QStringLiteral("|1|1|1|"));
  }
  return g;
}

void BM_LineasFactura1000(benchmark::State& state) {
  const ui::FlexGrid g = grilla(1000);
  voucher::DatosLineas d;
  d.TC = QStringLiteral("FC  ");
  d.FNTC = QStringLiteral("FC");
  // Point of sale 0001, number 00000025 and letter A joined in one key, without separators.
  d.SucNroLetra = QStringLiteral("000100000025A");
  d.CondIVA = QStringLiteral("   1");
  d.PIVA = 21;
  d.IdCaja = QStringLiteral("1");
  for (auto _ : state) {
    // A new list in every round, holding one empty string, so that the statements of one round do
    // not pile up in the next. Building it is part of the time measured.
    QStringList lista{QString()};
    voucher::AgregaSentenciasLineas(lista, g, d);
    benchmark::DoNotOptimize(lista);
  }
}
BENCHMARK(BM_LineasFactura1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // No form or widget is created here, so a core application is enough and no display platform is
  // set.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
