// Re-pricing a 500-line voucher from a price list of 200,000 rows on the embedded engine
// (TotalizarDetalleArticulos with re-pricing, the field validation answered at once). Each line
// is re-totalled with the whole voucher, so the walk grows with the square of the lines; the form
// is not shown, so nothing repaints. Goal: under 500 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/validation/Validacion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <cstdlib>
#include <utility>

namespace {

const int kArticulos = benchmain::tamano(200000);
constexpr int kLineas = 500;

void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("pricing"));
  const QString archivo = dir.filePath(QStringLiteral("precios.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  // The count is put in before the statements are joined on, since arg() would also read the %25
  // of their printf('%25d') as a place marker.
  const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kArticulos);
  bool ok = c.tryExecuteBound(serie + QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) "
                                                     "SELECT printf('%25d', i), 'ARTICULO ' || i, 'UN  ', 0, 0 FROM n"),
                              {});
  // Runs only if the articles went in. Prices go from 100 to 1,096 by i % 997, so neighbouring
  // articles differ: article 1000 costs 103.
  ok = ok && c.tryExecuteBound(serie + QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, "
                                                      "COSTO, IdMoneda, ConIva, Exento, Impuestos) "
                                                      "SELECT printf('%25d', i), '   1', 'V', 100 + i % 997, 50, '1', 0, 0, 0 FROM n"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES "
                                              "('DATOS', 'CONDIVAEMPRESA', '1', 0), ('DATOS', 'PIVA', '21', 0)"),
                               {});
  // One test covers the three inserts, because a failure keeps the later ones from running.
  if (!ok) std::abort();
  c.Close();
  benchmain::abreSesion(archivo);
}

// Every line accepted at once: the walk itself is what is measured.
class ValidacionAceptada : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  // Clears the error flag as well as returning true, so a caller that looks at either one sees an
  // accepted field. The field itself is not read.
  bool CampoValida(QLineEdit&) override {
    estado.mErrorValidacion = false;
    return true;
  }
};

void RepreciaQuinientasLineas(benchmark::State& state) {
  voucher::FrmMvVentas form;
  form.instala<ValidacionAceptada>();
  form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  form.estado.PIVA = 21;
  form.estado.SistemaCuenta = QStringLiteral("V");
  // The same currency code as IdMoneda in the price rows loaded above.
  form.estado.MonedaCpte = QStringLiteral("1");
  form.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(QStringLiteral("1"));
  form.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
  form.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral("1"));
  form.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("15/03/2024"));
  // The other two grids get their column counts, a heading and one blank row, as the totals are
  // worked out over the whole voucher.
  for (auto [grilla, columnas] : {std::pair{&form.MSFlexGrid1, 24}, std::pair{&form.MSFlexGrid3, 7}}) {
    grilla->setFixedCols(0);
    grilla->setCols(columnas);
    grilla->setRows(2);
  }
  ui::FlexGrid& g = form.MSFlexGrid2;
  // No fixed columns: column 0 is data here and holds the article code.
  g.setFixedCols(0);
  g.setCols(117);
  g.setRows(kLineas + 1);
  for (int r = 1; r <= kLineas; ++r) {
    g.setTextMatrix(r, 0, QString::number((r * 397 - 1) % kArticulos + 1));
    g.setTextMatrix(r, 5, QStringLiteral("UN"));
    g.setTextMatrix(r, 43, QStringLiteral("UN"));
    g.setTextMatrix(r, 8, QStringLiteral("2"));
    g.setTextMatrix(r, 18, QStringLiteral("0"));
    g.setTextMatrix(r, 35, QStringLiteral("21"));
  }
  for (auto _ : state) {
    // Declared inside the loop, so every round starts from the same arguments even if the call
    // changes them. The grid is not refilled: later rounds price the same lines over the results
    // of the first.
    bool calcular = true;
    int16_t clase = 0;
    QString lista;
    form.precios().TotalizarDetalleArticulos(calcular, clase, lista);
  }
  if (g.TextMatrix(kLineas, 19).isEmpty()) state.SkipWithError("la ultima linea no tiene precio");
  state.counters["lineas"] = kLineas;
}
BENCHMARK(RepreciaQuinientasLineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Needs to run before the benchmarks, which build their form on the session opened here; the
  // load is done once and not timed.
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
