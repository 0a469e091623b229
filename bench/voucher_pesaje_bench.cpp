// One weighed line added by the weighing window ("AGREGAR [F2]": the weight and the article
// through the voucher's article editor, the weighings list and the running total over every
// line) to a 500-line cash invoice on the loaded demo form, offscreen, without the port. Goal:
// under 10 ms. Every round takes the added line off again.
#include "common/LineRecord.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/scale/FrmPesaje.h"

#include "BenchMain.h"
#include "FacturaDemo.h"
#include "Sesion.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

namespace col = common::ColArticulo;
constexpr int kLineas = 500;

void LineaPesadaEnFacturaDe500Lineas(benchmark::State& state) {
  QTemporaryDir carpeta;
  benchmain::DialogosPorDefecto dialogos;
  std::unique_ptr<voucher::FrmMvVentas> form;
  if (!benchdemo::abreFacturaContado(carpeta, dialogos, form, kLineas)) {
    benchdemo::cierra(form);
    return state.SkipWithError("the demo invoice could not be typed");
  }
  voucher::FrmMvVentas& f = *form;
  auto ventana = std::make_unique<voucher::FrmPesaje>(f);
  ventana->InicializaDatos();
  ventana->TxtCodigo->setText(QStringLiteral("123"));
  bool bien = ventana->CampoValida(*ventana->TxtCodigo);
  for (auto _ : state) {
    state.PauseTiming();
    f.MSFlexGrid2.setRows(kLineas + 1);
    ventana->TxtCodigo->setText(QStringLiteral("123"));
    ventana->TxtKilos->setText(QStringLiteral("1,5"));
    state.ResumeTiming();
    ventana->CmdAgregar_Click();
    state.PauseTiming();
    if (bien && f.MSFlexGrid2.TextMatrix(kLineas + 1, col::IdArticulo).trimmed() != QLatin1String("123")) {
      std::fprintf(stderr, "the weighed line is not on row %d\n", kLineas + 1);
      bien = false;
    }
    state.ResumeTiming();
  }
  ventana.reset();
  benchdemo::cierra(form);
  if (!bien) state.SkipWithError("the weighed line was not added");
}
BENCHMARK(LineaPesadaEnFacturaDe500Lineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
