// The totals and payment window on the demo database, offscreen: the load and first
// computation of a new window (what every shown totalling pays before the operator sees it),
// and the unseen pass of a 30-line invoice through the voucher totals (created, loaded,
// computed and read back). Goal: under 20 ms each. And the quick entry's Enter pair over the
// proposed cash payment (code checked and completed, amount checked, balance shown, next line):
// goal under 5 ms. And Enter on the amount cell of the last of 100 payment lines in the cell
// editor (checked, written back, payment totals, default line, next line): goal under 3 ms.
#include "BaseDemo.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/ComprobanteTotales.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

namespace CA = common::ColArticulo;

// Answers every dialog without opening a window, so a timed round never waits for an operator. A
// message gets the default answer of its button style, an input box its proposed text, a file
// request an empty name and a modal dialog 0, the value Qt gives a rejected one.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// The least a payment window needs from its voucher: an empty grid of other concepts, callbacks
// that do nothing and both automatic modes off. The grid is handed out by reference, so this
// object has to outlive the windows built on it.
class Comprobante : public payments::ComprobanteTotales {
 public:
  ui::FlexGrid& GrillaOtrosConceptos() override { return otros; }
  void AgregoRegargo(rt::Money) override {}
  void PresionaBotonImp(int) override {}
  bool ModoAutomatico() const override { return false; }
  bool DebitosProveedoresAuto() const override { return false; }
  ui::FlexGrid otros{2, 7};
};

// Holds the demo database and the session on it for as long as one benchmark function runs. The
// constructor creates the file, points the global connection at it and installs the silent
// dialogs; the destructor undoes the last two. Each benchmark declares it first, so windows and
// grids are gone before the session is reset, and its cost stays outside the timed loop.
class BaseDemo {
 public:
  BaseDemo() {
    qputenv("VENTAS_HOME", carpeta_.path().toUtf8());
    qputenv("VENTAS_TMP", carpeta_.path().toUtf8());
    const QString archivo = QDir(carpeta_.path()).filePath(QStringLiteral("demo.db"));
    const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
    benchmain::creaBaseDemo(archivo);
    // Any earlier session is dropped first: gDB() below must refer to the state that the new
    // connection is opened in, not to one left by the previous benchmark.
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gCnn().Open(cadena);
    base.gConnString = cadena;
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = archivo;
    base.gOpenFlag = true;
    data::Session::current().CondIvaEmpresa = 1;
    ui::installDialogService(&dialogos_);
  }
  ~BaseDemo() {
    // This body runs before the members are destroyed, so the service is withdrawn while dialogos_
    // still exists and the session is reset while the directory is still there.
    ui::installDialogService(nullptr);
    data::Session::reset();
  }

 private:
  QTemporaryDir carpeta_;
  SinDialogos dialogos_;
};

void CargaYPrimerCalculo(benchmark::State& state) {
  BaseDemo demo;
  Comprobante comprobante;
  for (auto _ : state) {
    // Built inside the loop on purpose: construction and destruction of the window are part of
    // each measured round.
    payments::FrmMvVentasTotales v(comprobante);
    v.pParcial = rt::Money::fromUnits(1000);
    v.pNetoGravado = v.pNetoGravado1 = rt::Money::fromUnits(1000);
    v.pAlicIVA = QStringLiteral("21");
    // Consistent with the fields above: 21% of the net 1,000 is 210.
    v.pImporteIVA = rt::Money::fromUnits(210);
    v.pDescuento = 10;
    v.CalcularTotales(true, true);
    benchmark::DoNotOptimize(v.pTotal);
  }
}
BENCHMARK(CargaYPrimerCalculo)->Unit(benchmark::kMillisecond);

void PasadaSinVerDe30Lineas(benchmark::State& state) {
  BaseDemo demo;
  Comprobante comprobante;
  std::unique_ptr<totals::TotalesEntorno> entorno = totals::CreaTotalesEntorno();
  ui::FlexGrid g(31, CA::kColumnas);
  // Row 0 is left for the headings. Odd lines carry 21 and even ones 10,5 with a decimal comma, so
  // the totals have 15 lines at each of two rates to separate.
  for (int f = 1; f <= 30; ++f) {
    g.setTextMatrix(f, CA::IdArticulo, QStringLiteral("1001"));
    g.setTextMatrix(f, CA::Cant, QString::number(f));
    g.setTextMatrix(f, CA::AuxPrecioSinIVA, QStringLiteral("100"));
    g.setTextMatrix(f, CA::Importe, QStringLiteral("100"));
    g.setTextMatrix(f, CA::IVA, f % 2 ? QStringLiteral("21") : QStringLiteral("10,5"));
  }
  for (auto _ : state) {
    // The totals object receives a maker instead of a finished window, so a window it asks for is
    // built within the timed round.
    totals::clsTotales t(*entorno, [&] { return std::make_unique<payments::FrmMvVentasTotales>(comprobante); });
    t.Totalizar(nullptr, &g, nullptr, QStringLiteral("1"), QStringLiteral("A"), false, false, false, false);
    benchmark::DoNotOptimize(t.mTotal);
  }
}
BENCHMARK(PasadaSinVerDe30Lineas)->Unit(benchmark::kMillisecond);

void DosEnterEnEfectivo(benchmark::State& state) {
  BaseDemo demo;
  Comprobante comprobante;
  payments::FrmMvVentasTotales v(comprobante);
  v.pParcial = rt::Money::fromUnits(1000);
  v.pNetoNoGravado = rt::Money::fromUnits(1000);
  v.pAlicIVA = QStringLiteral("0");
  v.MSFlexGrid2();
  for (auto _ : state) {
    state.PauseTiming();
    // The two Enters change the payment lines, so the grids and the proposed payment are restored
    // before each round, with the clock stopped.
    v.InicializaGrids();
    v.MediosPagoDefault();
    state.ResumeTiming();
    int enter = 13;
    v.TxtAux1_KeyPress(enter);
    // Set to 13, the Enter key, once more in case the first handler changed the variable it was
    // given.
    enter = 13;
    v.TxtAux2_KeyPress(enter);
    benchmark::DoNotOptimize(v.MSFlexGrid2().Rows());
  }
}
BENCHMARK(DosEnterEnEfectivo)->Unit(benchmark::kMillisecond);

void EnterEnImporteDe100Lineas(benchmark::State& state) {
  BaseDemo demo;
  Comprobante comprobante;
  payments::FrmMvVentasTotales v(comprobante);
  v.pParcial = rt::Money::fromUnits(100000);
  v.pNetoNoGravado = rt::Money::fromUnits(100000);
  v.pAlicIVA = QStringLiteral("0");
  ui::FlexGrid& g = v.MSFlexGrid2();
  // The text a new window proposes as payment code is reused for all 100 lines, so the code is one
  // the window itself supplies.
  const QString contado = v.TxtAux1->text();
  namespace CM = common::ColMedioPago;
  for (auto _ : state) {
    state.PauseTiming();
    // Headings plus 100 lines. Set again every round because the Enter may add a line at the end.
    g.setRows(101);
    for (int f = 1; f <= 100; ++f) {
      g.setTextMatrix(f, CM::Cpte, contado);
      g.setTextMatrix(f, CM::Importe, QStringLiteral("10"));
    }
    g.setRow(100);
    g.setCol(CM::Importe);
    // The double click opens the cell editor on row 100, and only then is its text replaced. The
    // lines add up to 99 x 10 + 15 = 1,005, far below the 100,000 to pay, so a balance remains and
    // the Enter has a next line to propose.
    v.MSFlexGrid2_DblClick();
    v.txtEdit2->setText(QStringLiteral("15"));
    state.ResumeTiming();
    int enter = 13;
    v.txtEdit2_KeyDown(enter, 0);
    benchmark::DoNotOptimize(g.Rows());
  }
}
BENCHMARK(EnterEnImporteDe100Lineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform while it is constructed; a value
  // already set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
