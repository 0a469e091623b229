// The article lookup's multiple selection on the loaded form: 200 codes ticked among 200,000
// articles, each validated, priced and confirmed as a line with a repaint between, on the demo
// database in a file. The lookup window's answer is given at once (its own list has its own
// benchmark). Goal: under 2 s.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <cstdlib>
#include <string>

namespace {

// Times a multiple article selection from the lookup command to the finished grid lines. The demo
// database is first enlarged with copies of one article, then the form is loaded and given a type,
// a date and a customer. After that its header part is replaced by one that returns a prepared
// list of codes, so CmdConsultar goes straight on to filling lines. Each round rebuilds the grid
// with the clock stopped, and the lines left at the end are counted to prove that the work was
// done.
const int kArticulos = benchmain::tamano(200000);
constexpr int kMarcados = 200;
namespace col = common::ColArticulo;

// Answers every dialog with its default and keeps count, so that messages nobody sees still show
// up in the results.
class SinAvisos : public ui::DialogService {
 public:
  int avisos = 0;
  QString primero;
  int msgBox(const QString& texto, int style, const QString&) override {
    // The count is tested before it grows, so only the first message is kept.
    if (!avisos++) primero = texto;
    return ui::msgBoxLayout(style).defaultAnswer;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// The window's ticked codes, answered without showing it.
class Marcados : public voucher::Cabecera {
 public:
  Marcados(voucher::FrmMvVentas& f, QStringList codigos) : Cabecera(f), codigos_(std::move(codigos)) {}
  // Hands out a copy of the list, so every round gets the same codes.
  std::optional<QStringList> ConsultaLikeMultiple(const QString&, const QString&, const QString&) override { return codigos_; }

 private:
  QStringList codigos_;
};

// Right-aligns the number in 25 characters, the same text that printf('%25d') stores for the
// copies; with another width the lookup would not find them.
QString codigo(int i) { return QStringLiteral("%1").arg(100000 + i, 25); }

// Every generated article a copy of the demo's yerba, with its prices, under its own code.
void copiaArticulos(db::Connection& c) {
  // Counts from 0 to kArticulos - 1: the step i + 1 is taken only while i is below the limit, so
  // 199,999 is the last value for 200,000 articles.
  const QString serie =
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kArticulos - 1);
  // Each later step runs only if ok still holds, so the first failure skips the rest, COMMIT
  // included, and ends in the abort below.
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  for (const char* tabla : {"V_MA_ARTICULOS", "V_MA_PRECIOS", "VT_MA_PRECIOS_ARTICULOS"}) {
    const QString t = QLatin1String(tabla);
    ok = ok && c.tryExecuteBound(QStringLiteral("CREATE TEMP TABLE copia AS SELECT * FROM ") + t +
                                     QStringLiteral(" WHERE IDARTICULO = '                     1001'"),
                                 {});
    // The join repeats every template row for every number, so an article with several price rows
    // keeps them all in each copy.
    ok = ok && c.tryExecuteBound(QStringLiteral("CREATE TEMP TABLE muchas AS ") + serie +
                                     QStringLiteral("SELECT copia.*, n.i AS nro_copia FROM copia, n"),
                                 {});
    ok = ok && c.tryExecuteBound(QStringLiteral("UPDATE muchas SET IDARTICULO = printf('%25d', 100000 + nro_copia)"), {});
    // Only the article table has these columns. The bar codes are emptied so that the copies do
    // not all share the template's.
    if (t == QLatin1String("V_MA_ARTICULOS"))
      ok = ok && c.tryExecuteBound(QStringLiteral("UPDATE muchas SET DESCRIPCION = 'ARTICULO ' || nro_copia, codigobarra = NULL, "
                                                  "CODIGOBARRADUN = NULL"),
                                   {});
    // The helper column has to go after the updates that read it and before the insert, because
    // SELECT * must match the target table column for column.
    ok = ok && c.tryExecuteBound(QStringLiteral("ALTER TABLE muchas DROP COLUMN nro_copia"), {});
    ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" SELECT * FROM muchas"), {});
    // Both temporary tables are dropped because the next table of the loop creates them again
    // under the same names.
    ok = ok && c.tryExecuteBound(QStringLiteral("DROP TABLE muchas"), {});
    ok = ok && c.tryExecuteBound(QStringLiteral("DROP TABLE copia"), {});
  }
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  // Refreshes the planner's statistics, which would otherwise still describe the small demo
  // tables.
  ok = ok && c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
  if (!ok) std::abort();
}

void SeleccionMultipleDe200(benchmark::State& state) {
  QTemporaryDir carpeta;
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("demo.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaDemo(c);
    // A printed form that takes the 200 lines.
    c.Execute(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 250 WHERE TC = 'FC'"));
    copiaArticulos(c);
    c.Close();
  }
  data::Session::reset();
  benchmain::abreSesionDemo(archivo);
  SinAvisos avisos;
  // Installed before the form loads, so messages raised by Form_Load are answered and counted too.
  ui::installDialogService(&avisos);
  {
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    if (!form.arranque().Form_Load().iniciado()) state.SkipWithError("el formulario no cargo");
    form.tipos().DetalleOn(true);
    form.SSTab1->setCurrentIndex(1);
    form.estado.PermiteModificarPrecio = true;
    form.CmbTC->setCurrentIndex(form.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    form.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("15/03/2024"));
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    cuenta->setText(QStringLiteral("C0001"));
    // Runs the customer field's own rule, as leaving the field would.
    form.validacion().CampoValida(*cuenta);
    QStringList codigos;
    // Spreads the codes over the table: i = 1 gives 107919, and i = 26 gives 205894 % 200000 =
    // 5894, so 105894. As 7919 is prime, no code repeats while kArticulos is at least 200 and not
    // a multiple of it.
    for (int i = 0; i < kMarcados; ++i) codigos << codigo((i * 7919) % kArticulos);
    form.instala<Marcados>(codigos);
    ui::FlexGrid& g = form.MSFlexGrid2;
    int lineas = 0;
    for (auto _ : state) {
      state.PauseTiming();
      g.setFixedCols(0);
      g.setCols(117);
      // Shrinking to the heading row discards the previous round's lines; growing to two rows then
      // leaves one empty line to start from.
      g.setRows(1);
      g.setRows(2);
      g.setRow(1);
      g.setCol(col::IdArticulo);
      // From here to mCampoActivo the editor, its tags and the active field are set as they would
      // be with the cursor in the article cell, ready for CmdConsultar.
      form.mCmnCptes.TextPropiedades(*form.txtEdit2, col::IdArticulo);
      ui::setTag(form.txtEdit2, QStringLiteral("V_MA_ARTICULOS"));
      ui::setTag(form.TBarTipoConsulta, QStringLiteral("MP"));
      form.estado.mCampoActivo = form.txtEdit2;
      state.ResumeTiming();
      form.cabecera().CmdConsultar();
      state.PauseTiming();
      lineas = 0;
      // Counts only rows with a total, so an empty last row does not matter.
      for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, col::Total).trimmed().isEmpty()) ++lineas;
      state.ResumeTiming();
    }
    state.counters["lineas"] = lineas;
    state.counters["avisos"] = avisos.avisos;
    // Checks the last round only; a missing line makes the run an error, since a shorter job would
    // look faster.
    if (lineas != kMarcados) {
      static std::string error;
      error = QStringLiteral("%1 de %2 lineas quedaron").arg(lineas).arg(kMarcados).toStdString();
      state.SkipWithError(error.c_str());
    }
    if (avisos.avisos) state.SetLabel(avisos.primero.toStdString());
  }
  ui::installDialogService(nullptr);
  data::Session::reset();
}
// Three fixed rounds keep the library from repeating the function, and its long setup, to find a
// count.
BENCHMARK(SeleccionMultipleDe200)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
