#pragma once
// The size of a benchmark's fixture. Run by hand a benchmark builds its full tables (the sizes
// the figures of docs/benchmarks.md were measured on); CTest's smoke run, which only checks that each benchmark
// still builds and finishes, sets VENTAS_BENCH_HUMO=1 and gets a hundredth of them (never fewer
// than 100 rows, never more than asked).

#include <QtGlobal>

#include <algorithm>

namespace benchmain {

inline bool humo() { return qEnvironmentVariableIntValue("VENTAS_BENCH_HUMO") == 1; }

inline int tamano(int n) { return humo() ? std::min(n, std::max(100, n / 100)) : n; }

}  // namespace benchmain
