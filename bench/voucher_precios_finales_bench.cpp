// The final-price conversion around the save's update over 1,000 article lines: to stored
// prices and back, with a perception percentage and fixed taxes on every line.
// Goal: both conversions under 2 ms.
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/runtime/Money.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/CatalogoTC.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLocale>

namespace {

namespace ca = common::ColArticulo;

void ConversionPreciosFinales(benchmark::State& state) {
  // The session is reset before the form exists and again after the inner block has destroyed it,
  // so the form never outlives the session state it was built on.
  data::Session::reset();
  {
    voucher::FrmMvVentas form;
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->setCurrentIndex(0);
    form.estado.PreciosFinales = true;
    form.estado.PIVA = 21;
    auto entorno = totals::CreaTotalesEntorno();
    // The environment is a local declared after the form, so it is destroyed before the form that
    // owns this clsTotales.
    form.mTotales = std::make_unique<totals::clsTotales>(*entorno, totals::CreaVentanaTotales());
    form.mTotales->mPorcentajeRetIB = rt::Money::fromUnits(3);
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setCols(117);
    // Row 0 is left for the headings; the article lines are rows 1 to 1000.
    g.setRows(1001);
    for (int r = 1; r <= 1000; ++r) {
      g.setTextMatrix(r, ca::IdArticulo, QString::number(5000 + r));
      // Quantities cycle from 1 to 7: row 1 gets 2, row 6 gets 7 and row 7 gets 1.
      g.setTextMatrix(r, ca::Cant, QString::number(r % 7 + 1));
      g.setTextMatrix(r, ca::Importe, QStringLiteral("134,4"));
      g.setTextMatrix(r, ca::Impuestos, QStringLiteral("10"));
      g.setTextMatrix(r, ca::ITC, QStringLiteral("0,5"));
    }
    for (auto _ : state) {
      // The two calls must stay paired: the second turns the prices back, so the next round starts
      // from final prices again instead of converting stored ones twice.
      form.acciones().ConviertePreciosFinales(true);
      form.acciones().ConviertePreciosFinales(false);
    }
    state.counters["precio"] = g.TextMatrix(1, ca::Importe).toDouble();
    // Must come before the block ends: it destroys the totals while the environment they were
    // built on still exists.
    form.mTotales.reset();
  }
  data::Session::reset();
}
BENCHMARK(ConversionPreciosFinales)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The grid's amounts are typed with a decimal comma ("134,4"), which this default locale uses;
  // it is set before any form is created.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
