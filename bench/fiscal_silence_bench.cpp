// How long a first-generation controller that stops answering in the middle of a ticket holds
// the form before the print gives up: the real serial driver on the simulator's pseudo-terminal
// (COM1 in Puertos.ini, as scripts/run-demo sets it up), a saved ticket B of three lines, the
// unit silent from the second item on. The figure is the whole print call: the first item, the
// second item's tries, the cancels and the recovery's date query, with every box answered at
// once (the operator's own time is not in it). Goal: under 15 s.
#include "Fiscal.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "fiscal/Conexion.h"
#include "fiscal/ImpresionFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/fiscal/DriverRed.h"
#include "platform/fiscal/DriverSerie.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

namespace {

constexpr int kLineas = 3;

// The boxes of the failure road get OK at once; they are counted, not waited for.
class Operador : public ui::DialogService {
 public:
  int cajas = 0;
  int msgBox(const QString&, int, const QString&) override {
    ++cajas;
    return ui::vbOK;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest&) override { return {}; }
  QString openFile(const ui::FileDialogRequest&) override { return {}; }
  int showModal(QDialog&) override { return 0; }
};
Operador gOperador;

void UnControladorQueCallaDesdeElSegundoItem(benchmark::State& state) {
  simfiscal::Nucleo nucleo;
  simfiscal::FrenteSerie frente{nucleo};
  {
    QFile ini(rt::programFolder() + QStringLiteral("/Puertos.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    ini.write("[Puertos]\nCOM1=" + frente.dispositivo().toUtf8() + "\n");
  }
  fiscal::InstalaControles reales([] {
    return fiscal::Controles{std::make_unique<controlador::DriverSerie>(), std::make_unique<controlador::DriverRed>()};
  });
  benchmain::escribeRegistroFiscal();
  bool anulado = true;
  for (auto _ : state) {
    state.PauseTiming();
    fiscal::liberaPRNFiscal();
    nucleo.fallas({});
    bool encontrado = false;
    fiscal::TieneControladorFiscal(encontrado);
    fiscal::AsignarCom();
    nucleo.fallas({.silencioDesde = {QStringLiteral("Item"), 2}});
    state.ResumeTiming();
    const fiscal::EjecucionFiscal r = benchmain::imprimeTicketFiscal(kLineas);
    anulado = anulado && r.ErrorFiscal && r.FallaControlador;
  }
  fiscal::liberaPRNFiscal();
  QFile::remove(rt::programFolder() + QStringLiteral("/Puertos.ini"));
  if (!anulado) state.SkipWithError("la impresion no fallo");
  state.counters["cajas"] = benchmark::Counter(gOperador.cajas, benchmark::Counter::kAvgIterations);
}
BENCHMARK(UnControladorQueCallaDesdeElSegundoItem)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return benchmain::corridaFiscal(argc, argv, gOperador, "fiscal-silencio", kLineas); }
