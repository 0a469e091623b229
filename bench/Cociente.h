#pragma once
// A benchmark's ratio against its baseline, measured in the same run: each round times the
// measured work and then its baseline (raw sqlite3, its own query, the same work at a small
// size) on the process's CPU clock, so that a burst of load on a shared machine falls on both
// alike. The ratio of the two medians is reported as the counter "cociente", beside the goal
// ("meta") and whether it is met ("cumple", 1 or 0). CTest's smoke run fails a benchmark whose
// "cumple" is 0 in every repetition (bench/CMakeLists.txt); at the smoke size (bench/Escala.h) the goal is the
// one given for it where it differs: a smaller fixture, or a margin for a shared machine's noise
// where the full-size figure sits close to its goal.

#include "Escala.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace benchmain {

inline double cpuSegundos() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class Cociente {
 public:
  // `escala`: how many baseline rounds one measured round stands for (a 1,000-line file against
  // a 10-line one: 100); `metaHumo`: the goal at the smoke size, when not `meta`.
  explicit Cociente(double meta, double escala = 1, double metaHumo = 0)
      : meta_(humo() && metaHumo > 0 ? metaHumo : meta), escala_(escala) {}

  // The measured side's round; what `f` returns is passed back.
  template <class F>
  decltype(auto) medida(F&& f) {
    return mide(medidas_, std::forward<F>(f));
  }
  // The baseline's round.
  template <class F>
  decltype(auto) base(F&& f) {
    return mide(bases_, std::forward<F>(f));
  }

  // The measured side's median round, in seconds.
  double medidaMediana() const { return mediana(medidas_); }

  double valor() const {
    const double b = mediana(bases_);
    return b > 0 ? mediana(medidas_) / (b * escala_) : 0;
  }

  void informa(benchmark::State& state) const {
    const double v = valor();
    state.counters["cociente"] = v;
    state.counters["meta"] = meta_;
    state.counters["cumple"] = v > 0 && v <= meta_ ? 1 : 0;
    state.counters["base_us"] = mediana(bases_) * 1e6;
  }

 private:
  template <class F>
  static decltype(auto) mide(std::vector<double>& tiempos, F&& f) {
    struct Reloj {
      std::vector<double>& t;
      double desde = cpuSegundos();
      ~Reloj() { t.push_back(cpuSegundos() - desde); }
    } reloj{tiempos};
    return std::forward<F>(f)();
  }
  static double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto medio = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), medio, v.end());
    return *medio;
  }

  double meta_, escala_;
  std::vector<double> medidas_, bases_;
};

}  // namespace benchmain
