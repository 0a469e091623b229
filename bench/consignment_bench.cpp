// A consignment settlement of 1,000 articles over 30,000 daily rows of a month, every line
// entered through the article grid's own editing (code, average price, quantity) and the
// commission lines after them, on the demo database offscreen. Goal: under 3 s.
#include "BaseDemo.h"
#include "Escala.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/pending/FrmCuentayOrden.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const int kArticulos = benchmain::tamano(1000);
constexpr int kDias = 30;

// Answers any box with its default button, so that a surprise cannot stop the run.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  // The settlement's filters: the bench's month.
  int showModal(QDialog& d) override {
    // Only the filter window is accepted, with 1; other modal windows return 0. The period must
    // cover the seeded days, 1 to 30 October 2026, or the settlement would miss rows.
    if (auto* f = qobject_cast<voucher::FrmCuentayOrden*>(&d)) {
      f->FDesde = QStringLiteral("01/10/2026");
      f->FHasta = QStringLiteral("31/10/2026");
      return 1;
    }
    return 0;
  }
};

// The demo database, new in a temporary program folder, on the main connection; any box answered
// with its default.
class BaseDemo {
 public:
  // The members are already built when this body runs, so the folder exists before its path is
  // published in the environment and used for the database file.
  BaseDemo() {
    qputenv("VENTAS_HOME", carpeta_.path().toUtf8());
    qputenv("VENTAS_TMP", carpeta_.path().toUtf8());
    const QString archivo = QDir(carpeta_.path()).filePath(QStringLiteral("demo.db"));
    {
      // A separate connection creates and fills the file, and is closed and gone before the main
      // one opens it without Create=Yes.
      db::Connection c;
      c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";Create=Yes;"));
      benchmain::aplicaDemo(c);
      c.Close();
    }
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gCnn().Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";"));
    base.gConnString = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = archivo;
    base.gOpenFlag = true;
    // The service is installed by address, so it has to be withdrawn before dialogos_ is
    // destroyed.
    ui::installDialogService(&dialogos_);
  }
  // This body runs before the members go: first the pointer to dialogos_ is withdrawn and the
  // session reset, and only then is the folder deleted with the database in it.
  ~BaseDemo() {
    ui::installDialogService(nullptr);
    data::Session::reset();
  }

 private:
  QTemporaryDir carpeta_;
  SinDialogos dialogos_;
};

void Consignacion1000Articulos(benchmark::State& state) {
  BaseDemo demo;
  data::DB_Dll& base = data::gDB();
  base.gEsAdmin = true;
  base.gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  // Yields the numbers 1 to %1 as rows, so one INSERT makes a whole table. The rest of each
  // statement is appended after arg has run, which keeps arg from taking the %25 of printf's
  // '%25d' for a marker.
  const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
  // All rows go in under one transaction, and a failed statement aborts the program. With 1,000
  // articles, row 1 is article 500001 on day 1, row 1000 is 501000 on day 1, row 1001 is 500001 on
  // day 2 and row 30000 is 501000 on day 30. Both INSERTs must keep the same 500000 + i numbering
  // for sales to meet their articles.
  for (const QString& s :
       {QStringLiteral("BEGIN"),
        n.arg(kArticulos) + QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, "
                                           "SUSPENDIDOV, TasaIVA, UsaLote, UsaSerie) SELECT printf('%25d', 500000 + i), "
                                           "'CONSIGNADO ' || i, 'UN  ', '   1', 0, 0, 21, 0, 0 FROM n"),
        n.arg(kArticulos * kDias) + QStringLiteral("INSERT INTO AC_VENTASDIARIA (IDARTICULO, FECHA, UNEGOCIO, Consumo, ValorVenta) "
                                                   "SELECT printf('%25d', 500000 + ((i - 1) % ") +
            QString::number(kArticulos) + QStringLiteral(") + 1), printf('2026-10-%02dT00:00:00', ((i - 1) / ") +
            QString::number(kArticulos) + QStringLiteral(") + 1), '   1', 2, 200 FROM n"),
        QStringLiteral("COMMIT")})
    if (!base.gCnn().tryExecuteBound(s, {})) std::abort();
  for (auto _ : state) {
    // Building and filling in the form stays out of the figure.
    state.PauseTiming();
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    form.arranque().Form_Load();
    form.tipos().DetalleOn(true);
    form.estado.PermiteModificarPrecio = true;
    form.CmbTC->addItem(QStringLiteral("Factura por Cuenta y Orden") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    // addItem appends, so the last index is the entry just added.
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
    form.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0002"));
    form.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
    // Leaves row 0 and one row below it, so the lines counted later come from the settlement.
    form.MSFlexGrid2.setRows(2);
    state.ResumeTiming();
    form.pendientes().FacturacionXCuentayOrden();
    state.PauseTiming();
    int lineas = 0;
    // Rows with a blank article code are skipped, so lines that carry no article do not upset the
    // comparison.
    for (int i = 1; i < form.MSFlexGrid2.Rows(); ++i)
      if (!form.MSFlexGrid2.TextMatrix(i, common::ColArticulo::IdArticulo).trimmed().isEmpty()) ++lineas;
    if (lineas != kArticulos) state.SkipWithError("no se cargaron todos los articulos");
    state.counters["lineas"] = lineas;
    state.ResumeTiming();
  }
}
// A fixed count of one keeps the library from repeating the settlement to fill its minimum time.
BENCHMARK(Consignacion1000Articulos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this variable when the application object is built, so it must be set before that; a
  // platform chosen by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
