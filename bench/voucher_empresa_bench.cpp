// The company corner laid out again, as every activation of the voucher form and every new voucher
// do, with an unchanged 1600 x 1200 "logo.jpg" in the picture folder (goal: under 2 ms: the
// picture is decoded and painted once, not at every activation).
#include "data/Session.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QTemporaryDir* carpeta = nullptr;

void BM_DatosEmpresaPantallaLogoSinCambios(benchmark::State& state) {
  QImage logo(1600, 1200, QImage::Format_RGB32);
  logo.fill(Qt::white);
  {
    QPainter p(&logo);
    p.fillRect(100, 100, 1400, 1000, QColor(20, 70, 160));
  }
  logo.save(QDir(carpeta->path()).filePath(QStringLiteral("logo.jpg")), "JPG");
  voucher::FrmMvVentas form;
  form.estado.RutaImagenes = carpeta->path() + QStringLiteral("/");
  form.resize(1200, 800);
  form.arranque().DatosEmpresaPantalla();
  for (auto _ : state) form.arranque().DatosEmpresaPantalla();
  state.counters["pintado"] = form.PicEmpre->pixmap().isNull() ? 0 : 1;
}

BENCHMARK(BM_DatosEmpresaPantallaLogoSinCambios)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  carpeta = new QTemporaryDir;
  qputenv("VENTAS_HOME", carpeta->path().toUtf8());
  qputenv("VENTAS_TMP", carpeta->path().toUtf8());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  data::Session::reset();
  delete carpeta;
  return 0;
}
