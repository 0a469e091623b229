// The formula evaluator on what a user may type: an everyday cell formula, and a function that
// calls itself, read level after level until the depth limit answers "out of stack space".
#include "common/cFormulas.h"
#include "platform/runtime/RuntimeError.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FormulaCelda(benchmark::State& state) {
  common::cFormulas f;
  for (auto _ : state) benchmark::DoNotOptimize(f.Formula(QStringLiteral("a=5:b=a*2:Sum(a,b,3)*2+Max(1,2)^2")));
}

// The function's argument grows by one operation at every call (F(n) = n'F(n*2)).
void BM_FuncionQueSeLlamaASiMisma(benchmark::State& state) {
  common::cFormulas f;
  f.NewFunction(QStringLiteral("F"), QStringLiteral("n"), QStringLiteral("n'F(n*2)"));
  for (auto _ : state) {
    try {
      f.Formula(QStringLiteral("F(1)"));
    } catch (const rt::RuntimeError& e) {
      if (e.number() != 28) state.SkipWithError("not out of stack space");
    }
  }
}

}  // namespace

BENCHMARK(BM_FormulaCelda)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FuncionQueSeLlamaASiMisma)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
