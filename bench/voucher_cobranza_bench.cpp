// The collection entry of a counted sale paid in 100 payment lines (and in one, for the fixed part) (cash, cheques and cards
// taking turns) on a database of the schema and the collection's accounts: the class tests, the
// entry lines, the application and the header row. The list is reset each round. Goal: under 10 ms.
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "common/LineRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "totals/VentanaTotales.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/types/CatalogoTC.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

namespace C = common::ColMedioPago;

// Times the building of a collection entry from payment lines typed into the totals window's grid.
// The dialog service accepts each prompt with its default, so nothing waits for a user. The
// benchmark loads the schema and a few rows, opens the session, then fills by hand the three
// places the entry is built from: the header fields, the values in estado.Grabacion and the totals
// object with its grid. Each round clears the output state before ArmaAsientoCobranza fills it
// again.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// Nine statements, each ended by a carriage return, run as one batch. The CODIGOOPCIONAL values
// 01, 02 and 04 of the three accounts are the codes the benchmark writes in the grid's Cpte
// column, so the two must change together.
const char kFilas[] =
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'EQU_CBCT', 'CBCT', 0)\r"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'CuentaDesCuentosOtorgados', '5210', 0)\r"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, B_SUC_DEFAULT, B_ULTIMO_NRO, "
    "B_NRO_DESDE, B_NRO_HASTA) VALUES ('CBCT', 1, 'Cobranza', 'ventas', 'B', 'H', 1, 0, 1, 99999999)\r"
    "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CJ', 'Caja')\r"
    "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBCT', 'CJ')\r"
    "INSERT INTO Ta_CuentasIVA (CFI_RETPERC, CFI_RETIGAN, CFI_RETIBTOS) VALUES ('1141', '1142', '1143')\r"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1110', 'Caja', 'Caja', '01', '', 'EF')\r"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1120', 'Valores', 'Valores', '02', '', 'CH')\r"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1131', 'Visa', 'Visa', '04', '', 'TJ')\r";

void CobranzaDeCienLineas(benchmark::State& state) {
  QTemporaryDir carpeta;
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") +
                         QDir(carpeta.path()).filePath(QStringLiteral("cobranza.db")) + QLatin1Char(';');
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    long n = 0;
    c.Execute(QString::fromUtf8(kFilas), &n);
    c.Close();
  }
  SinDialogos dialogos;
  ui::installDialogService(&dialogos);
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gOpenFlag = true;
  {
    voucher::FrmMvVentas form;
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->setCurrentIndex(0);
    // Sets one header field by name; both arguments are read as Latin-1, so plain ASCII literals
    // are enough.
    const auto caja = [&](const char* campo, const char* texto) {
      form.CampoCabecera(QLatin1String(campo))->setText(QLatin1String(texto));
    };
    caja("SUCURSAL", "0001");
    caja("NUMERO", "00000042");
    caja("LETRA", "B");
    caja("FECHA", "15/06/2026");
    caja("CUENTA", "C0001");
    voucher::ValoresGrabacion& v = form.estado.Grabacion;
    // The code is padded to four characters here, while the combo entry carries the bare FC.
    v.TC = QStringLiteral("FC  ");
    // Agrees with the year of the FECHA field set above.
    v.Periodo = 2026;
    v.Cuenta = QStringLiteral("C0001");
    totals::clsTotales& t = form.Totales();
    t.mTienePagos = true;
    // Ten for each payment line, in step with the "10" written in Importe: 100 lines make 1,000
    // and one line makes 10. If either figure changes alone, the payments no longer add up to the
    // total.
    t.mTotal = t.mTotalCobrado = rt::Money::fromUnits(state.range(0) * 10);
    ui::FlexGrid& g = t.ventanaTotales().MSFlexGrid2();
    g.setCols(C::kColumnas);
    const int n = static_cast<int>(state.range(0));
    // Row 0 is the heading, so n payments need n + 1 rows.
    g.setRows(n + 1);
    for (int i = 1; i <= n; ++i) {
      const char* codigo[] = {"01", "02", "04"};
      g.setTextMatrix(i, C::Cpte, QLatin1String(codigo[i % 3]));
      g.setTextMatrix(i, C::Importe, QStringLiteral("10"));
      // The bank, due date, number and authorization columns are filled on every line, whatever
      // its code, so one loop body serves all three kinds.
      g.setTextMatrix(i, C::CodBanco, QStringLiteral("7"));
      g.setTextMatrix(i, C::Vencimiento, QStringLiteral("20/07/2026"));
      g.setTextMatrix(i, C::SocioNro, QStringLiteral("4509"));
      g.setTextMatrix(i, C::CuponNro, QString::number(i));
      g.setTextMatrix(i, C::Autorizacion, QStringLiteral("A1"));
    }
    int lineas = 0;
    for (auto _ : state) {
      // The list restarts with one empty string, not with no elements. These resets are inside the
      // timed loop, so their small cost counts in the result.
      form.estado.ListaDeSentencias = QStringList{QString()};
      form.estado.ListadoAsiento.clear();
      // A fresh record makes the Secuencia read below belong to this round alone.
      form.estado.mDatosAsiento = voucher::DatosAsiento();
      // A refused entry turns the run into an error, so the time of an early exit is not reported
      // as a result.
      if (!form.grabacion().ArmaAsientoCobranza()) state.SkipWithError("refused");
      lineas = form.estado.mDatosAsiento.Secuencia;
    }
    state.counters["lineas"] = lineas;
  }
  data::Session::reset();
  ui::installDialogService(nullptr);
}
// The argument is the number of payment lines; comparing both runs separates the cost per line
// from the fixed part.
BENCHMARK(CobranzaDeCienLineas)->Arg(100)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // An already chosen platform is respected, so the benchmark can also run on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
