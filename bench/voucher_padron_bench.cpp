// The gross-income registry lookups over files of a million taxpayers: the province's by halves
// (goal: under 1 ms) and the city's last line read in turn (goal: under 300 ms).
#include "Escala.h"
#include "voucher/rules/PadronIIBB.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The generated files and the positions the rounds expect both follow this count, so the checks
// hold at whatever size tamano returns.
const int kContribuyentes = benchmain::tamano(1000000);
// Created by preparaArchivos and deleted at the end of main; deleting it removes the folder with
// both files.
QTemporaryDir* carpeta = nullptr;

// Grows with i, so both files come out sorted by this number, which a search by halves depends on.
// It keeps eleven digits: i = 1 gives 20000000007 and i = 1000000 gives 20007000000. The LL
// suffixes keep the product in 64 bits.
QByteArray cuitDe(int i) { return QByteArray::number(20000000000LL + 7LL * i); }

void preparaArchivos() {
  carpeta = new QTemporaryDir;
  QFile pcia(carpeta->filePath(QStringLiteral("PadronRGSPer032026.txt")));
  QFile agip(carpeta->filePath(QStringLiteral("ARDJU008032026.txt")));
  if (!pcia.open(QIODevice::WriteOnly) || !agip.open(QIODevice::WriteOnly)) std::abort();
  QByteArray p, a;
  for (int i = 1; i <= kContribuyentes; ++i) {
    const QByteArray cuit = cuitDe(i);
    p += "P;25022026;01032026;31032026;" + cuit + ";D;S;N;1,75;00\r\n";
    a += "26022026;01032026;31032026;" + cuit + ";D;S;N;2,50;0,00;01;00;RAZON SOCIAL DEL CONTRIBUYENTE\r\n";
    // The province buffer alone decides when both are flushed. Its records are 56 bytes, so it
    // passes 4 MiB at record 74,899, when the city buffer, at 93 bytes a record, holds about 7 MB.
    if (p.size() > (4 << 20)) {
      pcia.write(p);
      agip.write(a);
      p.clear();
      a.clear();
    }
  }
  // Writes what was left after the last flush. The two QFile objects close on return, so the files
  // are complete before a benchmark opens them.
  pcia.write(p);
  agip.write(a);
}

struct Salida {
  QString emision, desde, hasta;
  rt::Money percepcion, retencion;
};

void BM_PadronPciaUnMillon(benchmark::State& state) {
  int i = 1;
  for (auto _ : state) {
    i = (i * 7919) % kContribuyentes + 1;  // a different record each time
    QString archivo = carpeta->path() + QLatin1Char('/'), cuit = QString::fromLatin1(cuitDe(i));
    Salida s;
    const int32_t n = voucher::BuscaPadronPciaBsAs(QStringLiteral("05/03/2026"), archivo, cuit, s.emision, s.desde, s.hasta,
                                                   s.percepcion, s.retencion);
    // The province lookup is expected to return the record's position counted from 1, which is the
    // i its number was made from.
    if (n != i) state.SkipWithError("not found");
    benchmark::DoNotOptimize(n);
  }
  state.counters["registros"] = kContribuyentes;
}

void BM_PadronAGIPUltimaDeUnMillon(benchmark::State& state) {
  for (auto _ : state) {
    QString archivo = carpeta->path(), cuit = QString::fromLatin1(cuitDe(kContribuyentes));
    Salida s;
    const int32_t n = voucher::BuscaPadronAGIP(QStringLiteral("05/03/2026"), archivo, cuit, s.emision, s.desde, s.hasta,
                                               s.percepcion, s.retencion);
    // A hit is expected to return 1 here, not a position as in the province lookup.
    if (n != 1) state.SkipWithError("not found");
    benchmark::DoNotOptimize(n);
  }
  state.counters["lineas"] = kContribuyentes;
}

BENCHMARK(BM_PadronPciaUnMillon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PadronAGIPUltimaDeUnMillon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  preparaArchivos();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete carpeta;
  return 0;
}
