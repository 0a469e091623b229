// The article lookup over an article master of 200,000 rows on the embedded engine, through the
// shared data-access object as the voucher form calls it: a hit by own code, a hit by main
// barcode (barcode mode: one query), a hit by the fourth alternative barcode (the end of the
// chain) and an unknown code with a supplier account and list (eleven queries). Targets: a hit
// under 200 µs, a miss under 2 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const int kArticulos = benchmain::tamano(200000);

QString& archivo() {
  static QString path;
  return path;
}

// Builds the database once: the schema, then the articles in one statement of the engine's own
// SQL (codes right-aligned to 25 characters, as the master stores numeric codes).
void preparaBase() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-lookup-bench-XXXXXX"));
  archivo() = dir.filePath(QStringLiteral("articulos.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo()));
  benchmain::aplicaEsquema(c);
  const bool ok = c.tryExecuteBound(
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, codigobarra, CODIGOBARRA4, UMCB4, IDUNIDAD, "
                     "idTipo, CodigoArtProveedor, CuentaProveedor) "
                     "SELECT printf('%25d', i), 'ARTICULO ' || i, printf('%25d', 7790000000000 + i), "
                     "printf('%25d', 8800000000000 + i), 'CJ  ', 'UN  ', '   1', 'PR-' || i, 'P0001' FROM n")
          .arg(kArticulos),
      {});
  if (!ok) std::abort();
  c.Close();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo();
  base.OpenServerADODB(false, 3, QString(), true, false);
  if (!base.gOpenFlag) std::abort();
}

void busca(benchmark::State& state, const QString& escrito, bool porCodigoBarra, bool esperado,
           const QString& cuenta = QString(), const QString& lista = QString()) {
  db::Recordset rs;
  for (auto _ : state) {
    QString codigo = escrito;
    bool barras = porCodigoBarra;
    QString desc, unidad, lote;
    double cantidad = 0;
    rt::Money importe;
    int16_t aviso = 0;
    const bool hallado = lookup::ExisteArticulo(codigo, rs, true, barras, desc, cuenta, unidad, lista, cantidad,
                                                importe, lote, QString(), aviso);
    if (hallado != esperado) state.SkipWithError("resultado inesperado");
    benchmark::DoNotOptimize(codigo);
  }
}

void BM_PorCodigo(benchmark::State& state) { busca(state, QString::number(123457 % kArticulos), false, true); }
void BM_PorCodigoDeBarras(benchmark::State& state) { busca(state, QString::number(7790000000000LL + 123457 % kArticulos), true, true); }
void BM_PorCodigoDeBarras4(benchmark::State& state) { busca(state, QString::number(8800000000000LL + 123457 % kArticulos), false, true); }
void BM_Desconocido(benchmark::State& state) {
  busca(state, QStringLiteral("ZZ.99"), true, false, QStringLiteral("P0001"), QStringLiteral("9"));
}

BENCHMARK(BM_PorCodigo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PorCodigoDeBarras)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PorCodigoDeBarras4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Desconocido)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
