// Form_Load of the voucher form as another form opens it (pLlamadaInterna: no start-up of its
// own) on the demo database, offscreen: the settings, the command line, the voucher-type list,
// the currencies and the status bar. Goal: under 300 ms.
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "voucher/FrmMvVentas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Answers any box with its default button, so that a surprise cannot stop the run.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

void FormLoad(benchmark::State& state) {
  QTemporaryDir carpeta;
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("demo.db"));
  {
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";Create=Yes;"));
    db::SchemaLoader::load(c, db::SchemaLoader::sourceSchemaFolder(), db::SchemaLoader::sourceDemoFolder());
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";"));
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  base.gEsAdmin = true;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().IdCaja = QStringLiteral("1");
  data::Session::current().MultiplesMonedas = true;
  SinDialogos dialogos;
  ui::installDialogService(&dialogos);
  int tipos = 0;
  for (auto _ : state) {
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    benchmark::DoNotOptimize(form.Form_Load());
    tipos = form.EntradasTC().size();
  }
  state.counters["tipos"] = tipos;
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(FormLoad)->Unit(benchmark::kMillisecond);

// ---- Cell editor keys ----
// Enter on the price of the last line of a 1,000-line article grid, on the shown form: the
// editor's text written back, one line added, the voucher re-totalled and the total shown.
// Goal: under 3 ms.
void EnterUltimaCeldaDeMilLineas(benchmark::State& state) {
  QTemporaryDir carpeta;
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("demo.db"));
  {
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";Create=Yes;"));
    db::SchemaLoader::load(c, db::SchemaLoader::sourceSchemaFolder(), db::SchemaLoader::sourceDemoFolder());
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";"));
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  SinDialogos dialogos;
  ui::installDialogService(&dialogos);
  {
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    form.Form_Load();
    constexpr int kLineas = 1000;
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setFixedCols(0);
    g.setCols(117);
    g.setRows(kLineas + 1);
    for (int r = 1; r <= kLineas; ++r) {
      g.setTextMatrix(r, 0, QStringLiteral("1001"));
      g.setTextMatrix(r, 1, QStringLiteral("YERBA MATE 1 KG"));
      g.setTextMatrix(r, 8, QStringLiteral("2"));
      for (int c : {16, 19, 29}) g.setTextMatrix(r, c, QStringLiteral("100"));
      for (int c : {17, 20}) g.setTextMatrix(r, c, QStringLiteral("200"));
      g.setTextMatrix(r, 35, QStringLiteral("21"));
    }
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
      state.PauseTiming();
      g.setRows(kLineas + 1);
      g.setRow(kLineas);
      g.setCol(16);
      form.txtEdit2->setText(QStringLiteral("100"));
      form.txtEdit2->show();
      state.ResumeTiming();
      form.EditKeyCode(*form.VistaMSFlexGrid2, *form.txtEdit2, 13, 0);
    }
    state.counters["filas"] = g.Rows();
  }
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(EnterUltimaCeldaDeMilLineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
