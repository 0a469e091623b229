// Common form helpers on the embedded engine: restoring the layout of a form of 150 controls
// (one query per control property, as the restore reads them; target under 50 ms), and the five
// thumbnails of an article picture of 4000 x 3000 pixels from a JPEG (target under 500 ms).
#include "BaseDemo.h"
#include "common/ConfigFormulario.h"
#include "common/Rt_ImgThumbs.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// Shared by the layout database, the source picture and the thumbnails, and removed with all of
// them when the process ends.
QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-common-bench-XXXXXX"));
  return dir;
}

// The schema is applied through a connection that is closed before the session opens the file.
void preparaBase() {
  const QString archivo = carpeta().filePath(QStringLiteral("layout.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  c.Close();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.OpenServerADODB(false, 3, QString(), true, false);
  // The opening reports through this flag, and without a base the restore would have nothing to
  // query.
  if (!base.gOpenFlag) std::abort();
  data::Session::current().UsuarioLogeado = QStringLiteral("OPERADOR");
}

// 60 text boxes, 40 check boxes, 20 option buttons, 30 combo boxes.
std::unique_ptr<QWidget> formulario() {
  // The controls have the form as parent and are deleted with it; the unique_ptr owns the form
  // alone.
  auto form = std::make_unique<QWidget>();
  // Two calls give forms with the same name, control names and data fields, so a layout saved from
  // one fits the other.
  form->setObjectName(QStringLiteral("FrmBench"));
  auto& r = ui::WidgetRegistry::of(form.get());
  for (int i = 0; i < 60; ++i) {
    // The text boxes are numbered from 1, the check boxes and option buttons from 0.
    auto* t = r.add(new QLineEdit(form.get()), QStringLiteral("Txtfields"), i + 1);
    ui::setDataField(t, QStringLiteral("CAMPO%1").arg(i));
    t->setText(QStringLiteral("valor %1").arg(i));
  }
  for (int i = 0; i < 40; ++i) r.add(new QCheckBox(form.get()), QStringLiteral("ChkOpcion"), i)->setChecked(i % 2);
  for (int i = 0; i < 20; ++i) r.add(new QRadioButton(form.get()), QStringLiteral("OptModo"), i);
  for (int i = 0; i < 30; ++i) {
    auto* c = r.add(new QComboBox(form.get()), QStringLiteral("Cbo%1").arg(i));
    c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ui::setDataField(c, QStringLiteral("COMBO%1").arg(i));
    // Chooses the last of three entries, so the stored position differs from the first one, which
    // a filled combo box shows by itself.
    c->setCurrentIndex(2);
  }
  return form;
}

void BM_RecuperaFormulario150(benchmark::State& state) {
  {
    // Saves a layout once, so that the restore has rows to read; this form is destroyed at the end
    // of the block, before the second is built.
    auto f = formulario();
    common::GrabaConfigFormulario(*f, QString());
  }
  auto f = formulario();
  // Restores into the same form again and again: the controls already hold the values, and the
  // reading is repeated in full by the call.
  for (auto _ : state) common::RecuperaConfigFormulario(*f, QString());
}

void BM_CincoThumbs4000x3000(benchmark::State& state) {
  // Set before the first thumbnail is made, so that the home folder is the temporary one.
  qputenv("VENTAS_HOME", carpeta().path().toUtf8());
  const QString origen = carpeta().filePath(QStringLiteral("grande.jpg"));
  // This format has 32 bits per pixel, which is what allows a scan line to be written as QRgb
  // values.
  QImage img(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* linea = reinterpret_cast<QRgb*>(img.scanLine(y));
    // Mixes two ramps with their exclusive or, so the JPEG has detail to decode where a plain
    // colour would shrink to almost nothing. The pixel at x = 300, y = 5 becomes (44, 5, 41).
    for (int x = 0; x < img.width(); ++x) linea[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
  }
  if (!img.save(origen, "JPG", 90)) std::abort();
  for (auto _ : state) {
    // Starts empty in every round. The function gets the path and not the image, so reading the
    // JPEG is part of the measured time.
    QString destino;
    if (!common::GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), origen, QStringLiteral("A1"), 0, destino, false))
      state.SkipWithError("copia fallida");
  }
}

BENCHMARK(BM_RecuperaFormulario150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CincoThumbs4000x3000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set whatever the caller chose, and before QApplication reads it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Opens the session that the layout benchmark saves to and reads from, so it goes before the
  // benchmarks run.
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
