// The whole-voucher validation of a save on a 200-line invoice of customer C0001, with the
// form's own field rules, on the demo database in a file. Goal: under 500 ms.
#include "BaseDemo.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/Validacion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTemporaryDir>

namespace {

namespace col = common::ColArticulo;

// Times the complete check of a voucher before saving, with the lines written straight into the
// grid instead of typed. The dialog service answers each message with its default, counts it and
// keeps the first text, which becomes the label if the voucher is refused. The session is opened
// and its user set by hand; then the form gets its type, customer, header fields and three grids.
// The order matters for the customer, whose own rule runs before the remaining header fields are
// written.
class SinAvisos : public ui::DialogService {
 public:
  int avisos = 0;
  QString primero;
  int msgBox(const QString& texto, int style, const QString&) override {
    // The old value of the counter is tested, so only the first message is stored.
    if (!avisos++) primero = texto;
    return ui::msgBoxLayout(style).defaultAnswer;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// Everything before the loop is setup outside the timing, repeated each time the library calls the
// function.
void FacturaDeDoscientasLineas(benchmark::State& state) {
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
    // Closed before the session opens the same file.
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  base.gEsAdmin = true;
  base.gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  SinAvisos avisos;
  // Installed before the customer is validated, so a message from that step is counted as well.
  ui::installDialogService(&avisos);
  {
    voucher::FrmMvVentas form;
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    {
      // Adding and selecting the type would otherwise send the combo's signals to the form.
      const QSignalBlocker quieto(form.CmbTC);
      form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
      form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
    }
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    cuenta->setText(QStringLiteral("C0001"));
    // Called directly because setText alone does not leave the field, which is when a user's entry
    // would be checked.
    form.validacion().CampoValida(*cuenta);
    form.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("15/03/2024"));
    form.CampoCabecera(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
    form.CampoCabecera(QStringLiteral("SUCURSAL"))->setText(QStringLiteral("1"));
    form.CampoCabecera(QStringLiteral("NUMERO"))->setText(QStringLiteral("50"));
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setCols(117);
    // One heading row, 200 lines and an empty last row make 202.
    g.setRows(202);
    for (int i = 1; i <= 200; ++i) {
      g.setTextMatrix(i, col::IdArticulo, QStringLiteral("                     1001"));
      g.setTextMatrix(i, col::UD, QStringLiteral("UN"));
      g.setTextMatrix(i, col::Cant, QStringLiteral("2"));
      // The same 2 as the quantity, so the whole line is still to be applied.
      g.setTextMatrix(i, col::AuxRestoPorAplicar, QStringLiteral("2"));
      g.setTextMatrix(i, col::IVA, QStringLiteral("21"));
    }
    form.MSFlexGrid1.setCols(24);
    // The other two grids get a heading and one empty row, which leaves the article lines as the
    // only content.
    form.MSFlexGrid1.setRows(2);
    form.MSFlexGrid3.setCols(7);
    form.MSFlexGrid3.setRows(2);
    bool valido = false;
    for (auto _ : state) {
      // Set again before every call, so each round starts with the same flag whatever the previous
      // one left in it.
      form.estado.mRevalidando = true;
      valido = form.reglas().DatosValidos();
    }
    state.counters["valido"] = valido;
    // Counts the messages of all rounds together, plus any from the setup.
    state.counters["avisos"] = avisos.avisos;
    if (!valido) state.SetLabel(avisos.primero.toStdString());
  }
  // The form is already gone here, and the service must be uninstalled while it still exists.
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(FacturaDeDoscientasLineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
