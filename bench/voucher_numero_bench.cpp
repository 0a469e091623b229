// AsignarNumeroComprobante(true) on the demo database with 200,000 stored invoices, the key the
// series proposes among them: the collision read and the maximum of the point of sale.
// Goal: under 30 ms.
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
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

// Answers every dialog at once so that a question cannot stop an unattended run: a message box
// gets the default button of its style, an input box is accepted with its proposed text, a file
// dialog returns no name, and a modal one returns 0, which is QDialog::Rejected.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// Builds its whole base before the loop, so none of the loading is timed. Google Benchmark may
// call the function several times while it looks for an iteration count, and each call starts from
// a new folder. The folder is declared first so that it is removed last.
void AsignarNumeroConColision(benchmark::State& state) {
  QTemporaryDir carpeta;
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") +
                         QDir(carpeta.path()).filePath(QStringLiteral("demo.db")) + QLatin1Char(';');
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaDemo(c);
    long n = 0;
    // The generated invoices take the place of the demo's own A invoices.
    c.Execute(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE LIKE '%A'"), &n);
    QString lote = QStringLiteral("BEGIN TRANSACTION\r");
    // Odd numbers go to point of sale 0001 and even ones to 0002: i = 1 gives '000100000001A' and
    // i = 200000 gives '000200200000A'. Each has 100,000 invoices, and the highest number of 0001
    // is 199999.
    for (int i = 1; i <= 200000; ++i)
      lote += QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '%1%2A', 0)\r")
                  .arg((i + 1) % 2 + 1, 4, 10, QLatin1Char('0'))
                  .arg(i, 8, 10, QLatin1Char('0'));
    lote += QStringLiteral("COMMIT TRANSACTION");
    c.Execute(lote, &n);
    c.Close();
  }
  SinDialogos dialogos;
  // The service is installed by address, so the object must outlive its use; it is uninstalled at
  // the end, before it goes out of scope.
  ui::installDialogService(&dialogos);
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gOpenFlag = true;
  {
    // The form lives in a block of its own, so it is destroyed while the session and the dialog
    // service are still in place.
    voucher::FrmMvVentas form;
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->setCurrentIndex(0);
    form.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(QStringLiteral("1"));
    form.CampoCabecera(QStringLiteral("IdDeposito"))->setText(QStringLiteral("1"));
    QString numero;
    // No voucher is saved between rounds and the form is not cleared, so each round after the
    // first starts with the header the last one left.
    for (auto _ : state) {
      form.grabacion().AsignarNumeroComprobante(true);
      numero = form.CampoCabecera(QStringLiteral("NUMERO"))->text();
    }
    state.counters["numero"] = numero.toDouble();
  }
  data::Session::reset();
  ui::installDialogService(nullptr);
}
BENCHMARK(AsignarNumeroConColision)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A platform already set in the environment is kept; offscreen is only the default.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
