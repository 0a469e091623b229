#pragma once
// The main of a benchmark that needs widgets: offscreen unless a platform is set, one
// application, then the benchmarks asked on the command line.

#include <QApplication>
#include <benchmark/benchmark.h>

namespace benchmain {

inline int correConVentanas(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchmain
