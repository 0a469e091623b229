// The size and colour variant lookup that every quantity of an article line runs, among
// 200,000 articles on the embedded engine, 2,000 of them variants of 500 models. A model
// without variants (the common case) and one with four. The form is not shown. Goal: under
// 10 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"
#include "articles/FrmSexoTalleColor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cstdlib>

namespace {

const int kArticulos = benchmain::tamano(200000);

void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("talles"));
  const QString archivo = dir.filePath(QStringLiteral("talles.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  // Plain articles "A000000".."A197999", then variants "M000|T0".."M499|T3".
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable, TalleDefault) "
                                              "SELECT CASE WHEN i < %2 THEN printf('%-25s', printf('A%06d', i)) "
                                              "ELSE printf('%-25s', printf('M%03d|T%d', (i - %2) / 4, (i - %2) % 4)) END, "
                                              "'ARTICULO', 'UN  ', 0, 0, CASE WHEN i < %2 THEN NULL ELSE 'T' END FROM n")
                                   .arg(kArticulos - 1)
                                   .arg(kArticulos - 2000),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
  if (!ok) std::abort();
  c.Close();
  benchmain::abreSesion(archivo);
}

// The whole rule for an article without variants: the lookup, then false.
void VarianteSinTalles(benchmark::State& state) {
  voucher::FrmMvVentas form;
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setFixedCols(0);
  g.setCols(117);
  g.setRows(2);
  g.setRow(1);
  for (auto _ : state)
    if (form.reglas().verificaTalle(QStringLiteral("A012345"))) state.SkipWithError("variantes inesperadas");
  state.counters["articulos"] = kArticulos;
}
BENCHMARK(VarianteSinTalles)->Unit(benchmark::kMicrosecond);

// The lookup the size window lists from, for a model with four variants.
void VariantesDeUnModelo(benchmark::State& state) {
  for (auto _ : state) {
    QString sql = articles::SentenciaVariantes(QStringLiteral("M250"));
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs);
    long n = 0;
    for (; !rs.EOF(); rs.MoveNext()) ++n;
    if (n != 4) state.SkipWithError("no se leyeron las cuatro variantes");
  }
}
BENCHMARK(VariantesDeUnModelo)->Unit(benchmark::kMicrosecond);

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
