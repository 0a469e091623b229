// What runs at nearly every key and tab change of the article tab: the brand list refilled with
// 5,000 brands (goal: under 20 ms), and the totals grid over 1,000 article lines in 50 rubros,
// its descriptions read from the database (goal: under 10 ms).
#include "BaseDemo.h"
#include "common/Rt_BusquedaTextual.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "voucher/grids/ClsCmnCptes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

QTemporaryDir* carpeta = nullptr;

// Creates the base with the 5,000 brands and 50 rubros the two benchmarks read, then points the
// session at it. Its own connection is closed before the session opens the same file.
void preparaBase() {
  carpeta = new QTemporaryDir;
  qputenv("VENTAS_HOME", carpeta->path().toUtf8());
  qputenv("VENTAS_TMP", carpeta->path().toUtf8());
  const QString archivo = QDir(carpeta->path()).filePath(QStringLiteral("marca.db"));
  const QString texto = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(texto + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    QString filas = QStringLiteral("BEGIN TRANSACTION\n");
    // The id is padded with spaces to four characters and the description is not: i = 7 gives '
    // 7' and 'MARCA NUMERO 7'. Sorted as text, number 10 comes before number 2.
    for (int i = 1; i <= 5000; ++i)
      filas += QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('%1', 'MARCA NUMERO %2')\n")
                   .arg(i, 4, 10, QLatin1Char(' '))
                   .arg(i);
    // Here one arg fills both markers, so the description carries the padding of the id as well.
    for (int i = 1; i <= 50; ++i)
      filas += QStringLiteral("INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('%1', 'RUBRO %1')\n")
                   .arg(i, 4, 10, QLatin1Char(' '));
    filas += QStringLiteral("COMMIT TRANSACTION\n");
    c.Execute(filas);
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(texto);
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  base.gEsAdmin = true;
}

void BM_LlenaListaRapida5000(benchmark::State& state) {
  QListWidget lista;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT Descripcion, idTipo FROM V_TA_TIPOARTICULO ORDER BY Descripcion");
  // The recordset is opened once, before the loop, so the query is not timed: every round refills
  // the same list from the same recordset.
  data::gDB().AbrirRecordset(sql, rs);
  for (auto _ : state) benchmark::DoNotOptimize(common::LlenaListaRapida(lista, rs, QStringLiteral("Descripcion"), QStringLiteral("idTipo")));
  // Read after the last round, so a count far above 5,000 would show that the refills add to the
  // list instead of replacing it.
  state.counters["entradas"] = lista.count();
}

void BM_TotalizadorControl1000Lineas50Rubros(benchmark::State& state) {
  // Answers for the form's tabs without a form: every index is visible and has a caption made from
  // its number.
  class Visibles : public voucher::ControlPestanias {
   public:
    bool TabVisible(int) const override { return true; }
    QString TabCaption(int i) const override { return QStringLiteral("Tab %1").arg(i); }
  } pestanias;
  ui::FlexGrid tareas(2, 24), articulos(1002, 117), otros(2, 7), totales(2, 3);
  for (int r = 1; r <= 1000; ++r) {
    articulos.setTextMatrix(r, 0, QString::number(r));
    articulos.setTextMatrix(r, 27, QString::number(r % 50 + 1));
    articulos.setTextMatrix(r, 8, QStringLiteral("1,5"));
  }
  voucher::ClsCmnCptes cmn;
  for (auto _ : state) cmn.TotalizadorControl(tareas, articulos, otros, totales, pestanias, true, false);
  state.counters["filas"] = totales.Rows();
}

BENCHMARK(BM_LlenaListaRapida5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalizadorControl1000Lineas50Rubros)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The session goes first, because its connection was opened on a file inside the folder deleted
  // next.
  data::Session::reset();
  delete carpeta;
  return 0;
}
