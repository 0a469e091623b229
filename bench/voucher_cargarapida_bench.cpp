// Scans through the quick-entry bar: 200 barcodes, each confirmed with Enter in the code box
// (validated, quantity 1 confirmed, line completed) and the voucher re-totalled as leaving the
// quantity does, into a voucher of 500 lines over 200,000 articles on the embedded engine. The
// form is not shown. Goal: under 1 ms a scan, and within 1.1x of the same scan into a 5-line
// voucher (run after each, the counter "cociente"): nothing a scan does grows with the voucher.
// Each round starts from the same number of lines.
#include "BaseDemo.h"
#include "CargaRapida.h"
#include "Escala.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "platform/ui/DialogService.h"
#include "voucher/header/Cabecera.h"
#include "voucher/validation/Validacion.h"

#include "ArticulosBench.h"
#include "Cociente.h"
#include "Sesion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>

namespace {

const int kArticulos = benchmain::tamano(200000);
constexpr int kLineas = 500;
constexpr int kEscaneos = 200;
using benchdemo::escanea;
using benchdemo::preparaForm;
using benchdemo::vuelve;

void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("cargarapida"));
  const QString archivo = dir.filePath(QStringLiteral("cargarapida.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  ok = ok && benchdemo::insertaArticulos(c, kArticulos);
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
  if (!ok) std::abort();
  c.Close();
  benchmain::abreSesion(archivo);
}

// Nobody answers here: a box means a line went wrong.
class SinOperador : public ui::DialogService {
 public:
  QString primero;
  int msgBox(const QString& prompt, int, const QString&) override {
    if (primero.isEmpty()) primero = prompt;
    return ui::vbOK;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest&) override { return {}; }
  QString openFile(const ui::FileDialogRequest&) override { return {}; }
  int showModal(QDialog& f) override {
    if (primero.isEmpty()) primero = QStringLiteral("formulario ") + f.objectName();
    return 0;
  }
};

constexpr int kLineasBase = 5;

void EscaneosPorLaBarraDeCargaRapida(benchmark::State& state) {
  SinOperador sinOperador;
  ui::installDialogService(&sinOperador);
  data::Session::current().ClasesPrecioUsuario = QStringLiteral("12345678");
  voucher::FrmMvVentas form, chico;
  preparaForm(form, kLineas);
  preparaForm(chico, kLineasBase);
  // At the smoke size (2,000 articles) the two scans sit within a tenth of each other; the smoke
  // run fails a scan whose cost grows with the voucher's lines.
  benchmain::Cociente cociente(1.1, 1, 1.25);
  int i = 0;
  bool completas = true;
  for (auto _ : state) {
    const QString codigo = QString::number(7790000000000LL + 1 + (i++ * 7919) % (kArticulos - 1));
    // Whichever scan comes first in a round runs some 15% slower on this kind of machine: the
    // two take turns going first, so that neither side carries it.
    const bool baseAntes = i % 2 == 0;
    const auto base = [&] {
      completas = cociente.base([&] { return escanea(chico, kLineasBase, codigo); }) && completas;
      vuelve(chico, kLineasBase);
    };
    state.PauseTiming();
    if (baseAntes) base();
    state.ResumeTiming();
    completas = cociente.medida([&] { return escanea(form, kLineas, codigo); }) && completas;
    state.PauseTiming();
    vuelve(form, kLineas);
    if (!baseAntes) base();
    state.ResumeTiming();
  }
  const std::string caja = sinOperador.primero.toStdString();
  if (!caja.empty()) state.SkipWithError(caja.c_str());
  if (caja.empty() && !completas) state.SkipWithError("una linea no se completo");
  state.counters["lineas"] = kLineas;
  cociente.informa(state);
  ui::installDialogService(nullptr);
}
BENCHMARK(EscaneosPorLaBarraDeCargaRapida)->Unit(benchmark::kMillisecond)->Iterations(kEscaneos);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
