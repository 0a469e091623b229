// Form_Load of the voucher form as another form opens it (pLlamadaInterna: no start-up of its
// own) on the demo database, offscreen: the settings, the command line, the voucher-type list,
// the currencies and the status bar. Goal: under 300 ms.
// TipoComprobante: a change of voucher type in CmbTC on the loaded form (the click: FNTC, the
// adaptation, the header closed). Goal: under 20 ms.
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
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

void TipoComprobante(benchmark::State& state) {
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
  SinDialogos dialogos;
  ui::installDialogService(&dialogos);
  {
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    form.Form_Load();
    // Invoice and ticket in turn (the credit note would stop at its password prompt).
    QList<int> indices;
    for (int i = 0; i < form.CmbTC->count(); ++i) {
      const QString codigo = form.CmbTC->itemText(i).right(4).trimmed();
      if (codigo == QLatin1String("FC") || codigo == QLatin1String("TK")) indices << i;
    }
    int n = 0;
    for (auto _ : state) {
      form.SeleccionaTC(indices[n++ % indices.size()]);
      benchmark::ClobberMemory();
    }
    state.counters["tipos"] = indices.size();
  }
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(TipoComprobante)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
