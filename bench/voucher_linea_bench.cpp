// A scanned barcode turned into a complete, priced article line by the field validation, over
// 200,000 articles on the embedded engine, on the fiftieth line of a voucher (49 lines already
// entered, so the re-total walks them all). The form is not shown. Goal: under 15 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/validation/Validacion.h"

#include "ArticulosBench.h"
#include "CargaRapida.h"
#include "Sesion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>

namespace {

const int kArticulos = benchmain::tamano(200000);
constexpr int kLineas = 50;
namespace col = common::ColArticulo;

// Loads the articles through a connection of its own and closes it before the session opens the
// file. The folder object is static, so it is made once and lives until the program ends.
void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("linea"));
  const QString archivo = dir.filePath(QStringLiteral("linea.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  // Each step runs only if the ones before it succeeded, and one failure aborts the program: a
  // time taken over a half-loaded base would mean nothing.
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  ok = ok && benchdemo::insertaArticulos(c, kArticulos);
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  // ANALYZE gathers the statistics SQLite's planner uses to choose indexes. It comes after the
  // load, so it sees the full tables.
  ok = ok && c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
  if (!ok) std::abort();
  c.Close();
  benchmain::abreSesion(archivo);
}

void CodigoDeBarrasALineaCompleta(benchmark::State& state) {
  voucher::FrmMvVentas form;
  data::Session::current().ClasesPrecioUsuario = QStringLiteral("12345678");
  benchdemo::cabeceraDeFactura(form);
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setFixedCols(0);
  g.setCols(col::kColumnas);
  g.setRows(kLineas + 1);
  for (int r = 1; r < kLineas; ++r) {
    g.setTextMatrix(r, col::IdArticulo, QString::number(r * 3000));
    g.setTextMatrix(r, col::Cant, QStringLiteral("1"));
    g.setTextMatrix(r, col::Importe, QStringLiteral("100"));
    g.setTextMatrix(r, col::IVA, QStringLiteral("21"));
  }
  form.mCmnCptes.TextPropiedades(*form.txtEdit2, col::IdArticulo);
  int i = 0;
  for (auto _ : state) {
    g.setRow(kLineas);
    g.setCol(col::IdArticulo);
    // Steps of 7919 spread the scans over the articles instead of repeating one. With 200,000
    // articles, round 0 adds 0, round 1 adds 7919, and round 26 wraps from 205894 to 5894. 7919
    // shares no factor with 200,000, so no code comes back until all have been used.
    form.txtEdit2->setText(QString::number(7790000000000LL + (i++ * 7919) % kArticulos));
    if (!form.validacion().CampoValida(*form.txtEdit2)) state.SkipWithError("el articulo no se acepto");
  }
  if (g.TextMatrix(kLineas, col::Total).trimmed().isEmpty()) state.SkipWithError("la linea no se completo");
  state.counters["articulos"] = kArticulos;
}
BENCHMARK(CodigoDeBarrasALineaCompleta)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
