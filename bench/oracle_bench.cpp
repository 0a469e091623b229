// The Oracle conversion runs on every query of an Oracle installation.
#include "data/DB_Dll.h"

#include <benchmark/benchmark.h>

namespace {

QString consultaLarga() {
  QString sql = QStringLiteral("SELECT TOP 50 A.IDARTICULO, A.DESCRIPCION, ISNULL(P.PRECIO1, 0) AS PRECIO, "
                               "CONVERT(NVARCHAR, A.FECHA, 103) AS ALTA FROM V_MA_ARTICULOS A with(nolock) "
                               "LEFT JOIN V_MA_PRECIOS P ON P.IDARTICULO = A.IDARTICULO WHERE A.SUSPENDIDO = 0");
  int i = 0;
  while (sql.size() < 1900)
    sql += QStringLiteral(" AND (A.DESCRIPCION LIKE '%texto %1%' OR A.FECHA >= '01/02/2024' OR A.CODIGO = '')")
               .arg(++i);
  return sql + QStringLiteral(" ORDER BY A.DESCRIPCION");
}

void ConvierteOracle2000(benchmark::State& state) {
  // The program's connections fix the time zone once (the SQLite engine does); without it the C
  // library reads the zone file at every date conversion.
  if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
  const QString sql = consultaLarga();
  for (auto _ : state) benchmark::DoNotOptimize(data::DB_Dll::ConvierteOracle(sql));
  state.SetLabel(std::to_string(sql.size()) + " caracteres (meta: menos de 50 us)");
}
BENCHMARK(ConvierteOracle2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
