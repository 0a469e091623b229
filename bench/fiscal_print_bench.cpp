// The fiscal print of a saved 500-line ticket on the controller simulator's in-process
// first-generation control: the selection, the header and opening, every article line with its
// status check, the subtotal, the payment and the close, and the totals check. The simulator's
// own frame handling is inside the figure. Goal: under 20 ms.
#include "Fiscal.h"
#include "Sesion.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "fiscal/Conexion.h"
#include "fiscal/PRNFiscal.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLineas = 500;

// Nobody answers a dialog in a timed run: one shown is reported and the run fails.
benchmain::DialogosVistos gDialogos;

void ImprimeUnTicketDe500Lineas(benchmark::State& state) {
  simfiscal::Nucleo nucleo;
  fiscal::InstalaControles instala([&] { return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)}; });
  benchmain::escribeRegistroFiscal();
  bool encontrado = false;
  fiscal::TieneControladorFiscal(encontrado);
  if (!encontrado) state.SkipWithError("sin registro del controlador");
  fiscal::AsignarCom();
  bool impreso = true;
  for (auto _ : state) {
    const fiscal::EjecucionFiscal r = benchmain::imprimeTicketFiscal(kLineas);
    impreso = impreso && !r.ErrorFiscal && r.LineasImpresas == kLineas && r.MarcaAjuste.isEmpty();
    state.PauseTiming();
    nucleo.limpiaDiario();
    state.ResumeTiming();
  }
  fiscal::liberaPRNFiscal();
  if (!impreso) state.SkipWithError("el ticket no se imprimio entero");
  if (gDialogos.visto) state.SkipWithError("se mostro un dialogo");
  state.counters["lineas"] = kLineas;
}
BENCHMARK(ImprimeUnTicketDe500Lineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmain::corridaFiscal(argc, argv, gDialogos, "fiscal", kLineas); }
