// The voucher picker over 5,000 pending orders of one customer, every one prepared: the
// statement, the rows with their pictures and the reference in bold, on a database in a file.
// Goal: under 300 ms per fill.
#include "BaseDemo.h"
#include "Escala.h"
#include "BenchMain.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

const int kPedidos = benchmain::tamano(5000);

// Gives each dialog its default answer, or an empty or zero one, so a fill never stops for a
// window.
class SinAvisos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

void PedidosPendientes(benchmark::State& state) {
  // Declared first and so destroyed last, after the form is gone and the session has been reset.
  QTemporaryDir carpeta;
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("pendientes.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    // arg() fills %1 with the number of orders and leaves the %08d to SQLite's printf: order 7
    // becomes 000100000007X. All the rows share the customer C0001, so the filter below drops
    // none.
    const bool ok = c.tryExecuteBound(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha, Importe, APROBADO, anulada, FINALIZADA, "
        "BLOQUEADA, Complementario, Observaciones, FECHAPREPARACION) "
        "SELECT 'NP  ', printf('0001%08dX', i), 0, 'C0001', 'Juan Perez', '2026-12-01', 1210.5, 1, 0, 0, 0, 0, 'Retira', "
        "'2026-12-02' FROM n").arg(kPedidos), {});
    if (!ok) state.SkipWithError("no se cargaron los pedidos");
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  SinAvisos avisos;
  ui::installDialogService(&avisos);
  {
    // The inner block destroys the form while the dialog service and the session it was built with
    // are still in place.
    voucher::FrmConsComprobantes f;
    f.TC = QStringLiteral("NP/PENDIENTES");
    f.Filtro = QStringLiteral(" CUENTA = 'C0001'");
    for (auto _ : state) {
      f.ConsultaCptes();
      // The same form is filled again each round, so an exact count also shows that the old rows
      // were cleared: 5,000 every time, not 10,000 on the second.
      if (f.ListView1->topLevelItemCount() != kPedidos) state.SkipWithError("faltan filas");
    }
  }
  ui::installDialogService(nullptr);
  data::Session::reset();
}
// With a fixed count the library does not call the function repeatedly to find one, so the costly
// database is built once for the five fills.
BENCHMARK(PedidosPendientes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
