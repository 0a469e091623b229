// The lookup dialogs on an embedded database built from db/schema: the list dialog loading
// 1,000 rows of 8 columns (goal: under 100 ms) and one type-ahead keystroke over them (under
// 2 ms); the tree dialog's automatic tree over 30,000 coded rows (under 300 ms, items included)
// and its family tree over 5,000 families (under 500 ms); the partial-text article search over
// 200,000 articles returning 1,000 rows (under 150 ms: statement built, run and read).
#include "BaseDemo.h"
#include "BenchMain.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "lookup/SubConsultaLike.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

// A database with the schema and the rows the benchmarks read, opened on the session's gDB.
void preparaBase() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  const QString ruta = carpeta().filePath(QStringLiteral("consultas.db"));
  {
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(ruta));
    benchmain::aplicaEsquema(c);
    db::SchemaLoader::applySchemaText(
        c,
        QStringLiteral("CREATE TABLE BENCH_LISTA (C1 varchar(10) NOT NULL PRIMARY KEY, C2 varchar(40) NULL, "
                       "C3 varchar(20) NULL, C4 money NULL, C5 int NULL, C6 varchar(30) NULL, C7 varchar(8) NULL, "
                       "C8 datetime NULL)"),
        QStringLiteral("bench"));
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    for (int i = 0; i < 1000; ++i)
      c.Execute(QStringLiteral("INSERT INTO BENCH_LISTA VALUES ('%1', 'DESCRIPCION %2', 'RUBRO %3', %4, %5, "
                               "'OBSERVACION %6', 'U%7', '2024-01-01')")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(999 - i)
                    .arg(i % 17)
                    .arg(i * 1.25)
                    .arg(i)
                    .arg(i % 31)
                    .arg(i % 7));
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
    // 30,000 codes by prefix: 30 of two digits, 1,000 under each (three more), in code order.
    db::SchemaLoader::applySchemaText(
        c, QStringLiteral("CREATE TABLE BENCH_ARBOL (CODIGO varchar(10) NOT NULL PRIMARY KEY, DESCRIPCION varchar(40) NULL)"),
        QStringLiteral("bench"));
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    for (int g = 10; g < 40; ++g) {
      c.Execute(QStringLiteral("INSERT INTO BENCH_ARBOL VALUES ('%1', 'GRUPO %1')").arg(g));
      for (int i = 0; i < 999; ++i)
        c.Execute(QStringLiteral("INSERT INTO BENCH_ARBOL VALUES ('%1%2', 'CUENTA %1%2')").arg(g).arg(i, 3, 10, QLatin1Char('0')));
    }
    // 5,000 families: 50 of two characters, 99 under each.
    for (int g = 10; g < 60; ++g) {
      c.Execute(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('%1', 'FAMILIA %1')").arg(g));
      for (int i = 1; i < 100; ++i)
        c.Execute(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('%1%2', 'SUB %1%2')")
                      .arg(g)
                      .arg(i, 2, 10, QLatin1Char('0')));
    }
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
  }
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = ruta;
  base.OpenServerADODB(false, 3, QString(), true, false);
}

// 200,000 articles in 200 families; the articles of one family are spread over the whole table,
// so the search reads it all to find its 1,000 rows.
void preparaArticulos() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  preparaBase();
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("BEGIN TRANSACTION");
  long n = 0;
  base.EjecutaConsultaSQL(sql, n, nullptr);
  for (int b = 0; b < 400; ++b) {
    QString lote = QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ");
    for (int j = 0; j < 500; ++j) {
      const int i = b * 500 + j;
      if (j) lote += QLatin1Char(',');
      lote += QStringLiteral("('%1', 'ARTICULO %2 FAMILIA %3', 0)").arg(i, 25, 10, QLatin1Char(' ')).arg(i).arg(i % 200);
    }
    base.EjecutaConsultaSQL(lote, n, nullptr);
  }
  sql = QStringLiteral("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('UsaConsultaLIKE', 'SI')");
  base.EjecutaConsultaSQL(sql, n, nullptr);
  sql = QStringLiteral("COMMIT TRANSACTION");
  base.EjecutaConsultaSQL(sql, n, nullptr);
  lookup::Lib_ClsCons3& c = lookup::gConsulta();
  c.gUsarMascarasConsultas = true;
  c.gRutaMascaraConsultas = carpeta().filePath(QStringLiteral("consultas.kvw"));
  c.DefineMascarasConsulta();
}

const QString kSqlLista = QStringLiteral("SELECT C1, C2, C3, C4, C5, C6, C7, C8 FROM BENCH_LISTA");

void BM_ListaCarga1000x8(benchmark::State& state) {
  preparaBase();
  for (auto _ : state) {
    lookup::Lib_FrmCons3 f;
    f.Sql = kSqlLista;
    f.OrdenarPorLwv = true;
    f.Carga();
    if (f.ListView1->topLevelItemCount() != 1000) state.SkipWithError("filas");
  }
}
BENCHMARK(BM_ListaCarga1000x8)->Unit(benchmark::kMillisecond);

void BM_ListaTipeoAdelante(benchmark::State& state) {
  preparaBase();
  lookup::Lib_FrmCons3 f;
  f.Sql = kSqlLista;
  f.OrdenarPorLwv = true;
  f.Carga();
  // The worst case: the sought text matches no row, so every row is compared.
  const QString textos[] = {QStringLiteral("DESCRIPCION 5"), QStringLiteral("DESCRIPCION 0Z")};
  int i = 0;
  for (auto _ : state) f.CmbSearch(1)->setEditText(textos[i++ % 2]);
}
BENCHMARK(BM_ListaTipeoAdelante)->Unit(benchmark::kMicrosecond);

void BM_ArbolAutomatico30000(benchmark::State& state) {
  preparaBase();
  for (auto _ : state) {
    lookup::Lib_FrmCons3Tree f;
    f.Sql = QStringLiteral("SELECT CODIGO, DESCRIPCION FROM BENCH_ARBOL ORDER BY CODIGO");
    f.CampoDevuelto = QStringLiteral("CODIGO");
    f.Carga();
    if (f.Nodos().size() != 30001) state.SkipWithError("nodos");
  }
}
BENCHMARK(BM_ArbolAutomatico30000)->Unit(benchmark::kMillisecond);

void BM_ArbolFamilias5000(benchmark::State& state) {
  preparaBase();
  for (auto _ : state) {
    lookup::Lib_FrmCons3Tree f;
    f.Sql = QStringLiteral("select * from v_ta_familias");
    f.CampoDevuelto = QStringLiteral("IDFAMILIA");
    f.Carga();
    if (f.Nodos().size() != 5001) state.SkipWithError("nodos");
  }
}
BENCHMARK(BM_ArbolFamilias5000)->Unit(benchmark::kMillisecond);

void BM_ConsultaLikeArticulos200000(benchmark::State& state) {
  preparaArticulos();
  for (auto _ : state) {
    const lookup::ConsultaLike c =
        lookup::ArmaConsultaLike(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("familia 199"), false, QString());
    QString sql = lookup::Lib_ClsCons3::VistaArticulos(c.Sentencia);
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
    int filas = 0;
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
      benchmark::DoNotOptimize(rs.value(1));
      ++filas;
    }
    data::gDB().CierraRecordset(rs);
    if (filas != 1000) state.SkipWithError("filas");
  }
}
BENCHMARK(BM_ConsultaLikeArticulos200000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
