// The benchmarks the smoke run's check is tried on (bench/CMakeLists.txt): one that reports an
// error, one whose ratio misses its goal (benchmain::Cociente) and one that keeps it.
#include "../Cociente.h"

#include <benchmark/benchmark.h>

namespace {

// About `segundos` of the process's CPU.
void trabaja(double segundos) {
  const double hasta = benchmain::cpuSegundos() + segundos;
  double x = 1;
  while (benchmain::cpuSegundos() < hasta) benchmark::DoNotOptimize(x *= 1.0000001);
}

void Error(benchmark::State& state) {
  for (auto _ : state) trabaja(1e-4);
  state.SkipWithError("the work broke");
}
BENCHMARK(Error);

void cociente(benchmark::State& state, double medida) {
  benchmain::Cociente c(2.0);
  for (auto _ : state) {
    c.medida([&] { trabaja(medida); });
    c.base([&] { trabaja(1e-3); });
  }
  c.informa(state);
}
void Falla(benchmark::State& state) { cociente(state, 2e-2); }
void Cumple(benchmark::State& state) { cociente(state, 1e-3); }
BENCHMARK(Falla);
BENCHMARK(Cumple);

}  // namespace

BENCHMARK_MAIN();
