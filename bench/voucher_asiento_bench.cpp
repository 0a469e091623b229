// ArmaAsientoVentas on the demo database for an invoice of 1,000 article lines over 50 sales
// accounts: the tax accounts, the checks, the account table and the 53 rows' statements.
// Goal: under 20 ms.
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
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

// Builds a throwaway SQLite demo database, fills one invoice directly into a form that is not
// shown, and times only the building of its accounting entry. Header boxes, saving values, grid
// and totals are set by hand and kept in agreement with one another. Any dialog gets its default
// answer at once. The session and the dialog service are global, so both are set up before the
// form exists and reset after its block has destroyed it.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

void AsientoVentasMilLineas(benchmark::State& state) {
  QTemporaryDir carpeta;
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") +
                         QDir(carpeta.path()).filePath(QStringLiteral("demo.db")) + QLatin1Char(';');
  {
    db::Connection c;
    // Only this connection may create the file; it is closed before the session opens the same
    // path without Create=Yes.
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaDemo(c);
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
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->setCurrentIndex(0);
    const struct {
      const char *campo, *valor;
    } cajas[] = {{"FECHA", "05/03/2025"}, {"CUENTA", "C0001"}, {"NOMBRE", "Juan Perez"}, {"SUCURSAL", "0001"},
                 {"NUMERO", "00000777"},  {"LETRA", "A"},      {"CONDICIONIVA", "1"}};
    for (const auto& c : cajas) form.CampoCabecera(QLatin1String(c.campo))->setText(QLatin1String(c.valor));
    voucher::ValoresGrabacion& v = form.estado.Grabacion;
    v.TC = QStringLiteral("FC  ");
    v.CondicionIVA = QStringLiteral("   1");
    v.MotivoVta = QStringLiteral("   1");
    v.Periodo = 2025;
    // The same voucher as in the header boxes: 0001, 00000777 and A joined give 000100000777A.
    v.IdComprobante = QStringLiteral("000100000777A");
    v.Cuenta = QStringLiteral("C0001");
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setRows(1001);
    g.setCols(77);
    for (int r = 1; r <= 1000; ++r) {
      g.setTextMatrix(r, 0, QStringLiteral("1001"));
      g.setTextMatrix(r, 8, QStringLiteral("2"));
      g.setTextMatrix(r, 13, QStringLiteral("5"));
      g.setTextMatrix(r, 19, QStringLiteral("100,5"));
      g.setTextMatrix(r, 41, QStringLiteral("41101%1").arg(r % 50, 5, 10, QLatin1Char('0')));
    }
    totals::clsTotales& t = form.Totales();
    // The totals follow from the lines: 1,000 x 2 x 100.5 is 201,000, less 5% is 190,950; 21% of
    // that is 40,099.5, and the sum is 231,049.5.
    t.mRepuestosSinIVA = t.mNetoGravado = rt::Money::fromDouble(190950);
    t.mImporteIVA = rt::Money::fromDouble(40099.5);
    t.mTotal = rt::Money::fromDouble(231049.5);
    t.mAlicIVA = QStringLiteral("21");
    int lineas = 0;
    for (auto _ : state) {
      // Each pass starts from a list holding one empty string and a cleared error flag, so nothing
      // carries over from the pass before.
      form.estado.ListaDeSentencias = QStringList{QString()};
      form.estado.mDatosConError = false;
      form.grabacion().ArmaAsientoVentas();
      lineas = form.estado.mDatosAsiento.Secuencia;
    }
    state.counters["lineas"] = lineas;
  }
  data::Session::reset();
  ui::installDialogService(nullptr);
}
BENCHMARK(AsientoVentasMilLineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin when QApplication is constructed, so the default goes in first; a
  // value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
