// The article search on an embedded database built from db/schema: a "Contiene" search over
// 200,000 articles listing 1,000 rows with the list's price and the stock (goal under 400 ms, and
// within 2x of its own query opened and read to the end, run after each search: the counter
// "cociente"; the query brings each row's stock), the window hidden and shown;
// the category and family trees over 5,000 categories and brands (under 150 ms); the similar
// articles of one among 200,000 articles and 20,000 equivalences (under 5 ms); the result list of
// 10,000 rows x 11 columns written to a workbook (under 1 s); a 500-line saved list saved and
// loaded back with each line validated (under 300 ms).
#include "BaseDemo.h"
#include "BenchMain.h"
#include "Cociente.h"
#include "articles/FrmConsArticulos.h"
#include "articles/ModExportarExcel.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/grids/DisposicionBorradorIR.h"

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kArticulos = 200000;

// No box waits for an operator here: each is written to the standard error and answered Abort.
struct SinVentanas : ui::DialogService {
  int msgBox(const QString& prompt, int, const QString&) override {
    std::fprintf(stderr, "caja: %s\n", qUtf8Printable(prompt));
    return ui::vbAbort;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest&) override { return {}; }
  QString openFile(const ui::FileDialogRequest&) override { return {}; }
  int showModal(QDialog&) override { return 0; }
};

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-articles-bench-XXXXXX"));
  return dir;
}

void ejecuta(db::Connection& c, const QString& sql) {
  if (!c.tryExecuteBound(sql, {})) std::abort();
}

// The rows once, in the engine's own SQL: 200,000 articles over 100 categories and 50 brands
// (5,000 pairs), their general-list prices and stock, 20,000 equivalences.
void preparaBase() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  static SinVentanas sinVentanas;
  ui::installDialogService(&sinVentanas);
  voucher::InstalaDisposicionBorrador();
  const QString ruta = carpeta().filePath(QStringLiteral("articulos.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(ruta));
  benchmain::aplicaEsquema(c);
  const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
  ejecuta(c, n.arg(100) + QStringLiteral("INSERT INTO V_ta_Rubros (IdRubro, Descripcion) SELECT printf('%4d', i), 'RUBRO ' || i FROM n"));
  ejecuta(c, n.arg(50) +
                 QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) SELECT printf('%4d', i), 'MARCA ' || i FROM n"));
  ejecuta(c, n.arg(kArticulos) +
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, IDUNIDAD, UD_STOCK, idTipo, "
                                "idRubro, IdFamilia, SUSPENDIDO, SUSPENDIDOV, COSTO, PRECIO1, codigobarra) "
                                "SELECT printf('%25d', i), CASE WHEN i % 150 = 0 THEN 'MOTOR ' ELSE 'PIEZA ' END || i, 'UN', "
                                "'UN  ', 'UN  ', printf('%4d', 1 + i % 50), printf('%4d', 1 + (i / 50) % 100), "
                                "printf('%02d', i % 90), 0, 0, 10, 20, 'B' || i FROM n"));
  ejecuta(c, QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, CONIVA, PRECIO1) "
                            "SELECT '   1', IDARTICULO, 'V', 1, 25 FROM V_MA_ARTICULOS"));
  ejecuta(c, QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, Stock) SELECT IDARTICULO, '   1', 3 "
                            "FROM V_MA_ARTICULOS"));
  ejecuta(c, QStringLiteral("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) "
                            "SELECT IDARTICULO, 'UN  ', '   1', 3 FROM V_MA_ARTICULOS"));
  ejecuta(c, n.arg(20000) + QStringLiteral("INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) "
                                           "SELECT printf('%25d', i * 10), printf('%25d', i * 10 + 1) FROM n"));
  ejecuta(c, n.arg(90) + QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) SELECT printf('%02d', i - 1), "
                                        "'FAMILIA ' || i FROM n"));
  ejecuta(c, QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre) VALUES ('   1', 'GENERAL', 'GENERAL')"));
  c.Close();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = ruta;
  base.OpenServerADODB(false, 3, QString(), true, false);
  base.gUsuario = QStringLiteral("BENCH");
  if (!base.gOpenFlag) std::abort();
}

articles::FrmConsArticulos& ventana() {
  static articles::FrmConsArticulos* f = [] {
    preparaBase();
    auto* v = new articles::FrmConsArticulos();
    v->DesdeForm = v->EsVentas = true;
    v->Form_Load();
    return v;
  }();
  return *f;
}

// The search's own query, as the window sent it, opened and read to its last row.
bool leeConsulta(const QString& consulta) {
  data::DB_Dll& base = data::gDB();
  QString sql = consulta;
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
  int filas = 0;
  for (; !rs.EOF(); rs.MoveNext()) {
    benchmark::DoNotOptimize(rs.value(0));
    ++filas;
  }
  base.CierraRecordset(rs);
  return filas == 1000;
}

void busquedaContiene(benchmark::State& state, bool visible) {
  articles::FrmConsArticulos& f = ventana();
  f.txtField(QStringLiteral("DescripcionArticulo"))->setText(QStringLiteral("IEZA"));
  if (visible) {
    f.show();
    QApplication::processEvents();
  }
  // The goal is 2x; the smoke run (the same size) holds a third above its own figure: 1.65x
  // hidden (1.22-1.23x), 2.1x shown with its rows painted (1.55-1.58x).
  benchmain::Cociente cociente(2.0, 1, visible ? 2.1 : 1.65);
  for (auto _ : state) {
    // Shown, the listing ends when its rows are painted: the operator waits for them too.
    cociente.medida([&] {
      f.CmdBuscar_Click();
      if (visible) QApplication::processEvents();
    });
    if (f.ListView1->topLevelItemCount() != 1000) state.SkipWithError("no son 1000 filas");
    state.PauseTiming();
    if (!cociente.base([&] { return leeConsulta(f.ConsultaActual); })) state.SkipWithError("la consulta no dio 1000 filas");
    state.ResumeTiming();
  }
  if (visible) f.hide();
  cociente.informa(state);
}

void BM_BusquedaContiene(benchmark::State& state) { busquedaContiene(state, false); }
void BM_BusquedaContieneVisible(benchmark::State& state) { busquedaContiene(state, true); }

void BM_Arboles(benchmark::State& state) {
  articles::FrmConsArticulos& f = ventana();
  for (auto _ : state) {
    f.CargarRubros();
    f.CargarFamilias();
  }
}

void BM_Similares(benchmark::State& state) {
  articles::FrmConsArticulos& f = ventana();
  for (auto _ : state) {
    f.CargaArticulosSimilares(QStringLiteral("123450"));
    if (!f.TieneSimilares) state.SkipWithError("sin similares");
  }
}

// The statement alone, opened and read.
void BM_SimilaresSentencia(benchmark::State& state) {
  ventana();
  data::DB_Dll& base = data::gDB();
  for (auto _ : state) {
    QString sql = articles::FrmConsArticulos::SentenciaSimilares(QStringLiteral("123450"), QStringLiteral("Precio1"));
    db::Recordset rs;
    base.AbrirRecordset(sql, rs);
    if (rs.EOF()) state.SkipWithError("sin filas");
    base.CierraRecordset(rs);
  }
}

void BM_ExportaDiezMilFilas(benchmark::State& state) {
  preparaBase();
  QTreeWidget lista;
  lista.setColumnCount(11);
  for (int c = 0; c < 11; ++c) lista.setColumnWidth(c, 80);
  for (int i = 0; i < 10000; ++i) {
    QStringList t;
    t << QString::number(100000 + i) << QStringLiteral("DESCRIPCION %1").arg(i) << QString() << QStringLiteral("%1,50").arg(i)
      << QStringLiteral("1-MARCA") << QStringLiteral("2-RUBRO") << QStringLiteral("3-FAMILIA") << QStringLiteral("P-PROV")
      << QString() << QStringLiteral("05/03/2024") << QString::number(i % 40);
    new QTreeWidgetItem(&lista, t);
  }
  const QString archivo = carpeta().filePath(QStringLiteral("lista.xlsx"));
  for (auto _ : state) {
    QString error;
    if (!articles::EscribeListaExcel(lista, archivo, true, false, -1, -1, -1, error)) state.SkipWithError("no se escribió");
  }
}

void BM_ListaGuardadaQuinientasLineas(benchmark::State& state) {
  articles::FrmConsArticulos& f = ventana();
  f.InicializaGrids();
  f.TxtCantidad->setText(QStringLiteral("2"));
  for (int i = 1; i <= 500; ++i) f.Insertar(QString::number(i * 7), false);
  f.txtFields[9]->setText(QStringLiteral("Quinientas"));
  for (auto _ : state) {
    f.ActualizarDatos();
    f.CampoValida(*f.txtFields[9]);
    if (f.MSFlexGrid2.Rows() != 501) state.SkipWithError("no volvieron las 500 lineas");
  }
}

BENCHMARK(BM_BusquedaContiene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusquedaContieneVisible)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arboles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Similares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimilaresSentencia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportaDiezMilFilas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaGuardadaQuinientasLineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
