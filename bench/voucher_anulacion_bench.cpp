// The annulment of a saved 200-line invoice with its entry (one entry row, one stock row and one
// reservation per line, applications both ways) and its collection entry, on a database of the
// schema. The rows the annulment removes or marks are put back, untimed, before each round.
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

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Answers without showing anything, so no dialog stops the run: a message box gets the default
// button of its style, and an input box is accepted with its proposed text.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// Branch 0001, number 00000042 and letter B in one string. The inserted rows hold the same key,
// whole or in its three parts, so a new number has to be changed in all of them.
const QString kId = QStringLiteral("000100000042B");

// The saved voucher's rows, fresh: what the annulment changes is reset first.
QString filas(int lineas) {
  // The deletes come first, so the script gives the same rows whether the tables are empty,
  // annulled or untouched. The two applications put the invoice on either side: it applies
  // delivery note 00000010, and collection 00000077 applies to it.
  QString s = QStringLiteral(
      "DELETE FROM V_MV_CPTE\rDELETE FROM MV_ASIENTOS\rDELETE FROM MV_APLICACION\rDELETE FROM V_MV_STOCK\r"
      "DELETE FROM V_MV_RESERVAS\rDELETE FROM V_MV_MUTUALES\r"
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, anulada, Importe) VALUES ('FC  ', '000100000042B', 0, 0, 2000)\r"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
      "IMPORTE) VALUES ('FC', '0001', '00000042', 'B', 'RM', '0001', '00000010', 'R', 2000)\r"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
      "IMPORTE) VALUES ('CBCT', '0001', '00000077', 'X', 'FC', '0001', '00000042', 'B', 2000)\r"
      "INSERT INTO V_MV_MUTUALES (ID, FACTURA) VALUES (1, '000100000042B')\r");
  for (int i = 1; i <= lineas; ++i) {
    // With 200 lines, the amounts of 10 add up to the invoice's 2,000. The header total in
    // CABIMPORTE is repeated on each row.
    s += QStringLiteral(
             "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, CABIMPORTE, "
             "LIVA_TOTAL) VALUES (%1, 'FC', '0001', '00000042', 'B', '4110', 'H', 10, 2000, 2000)\r")
             .arg(i);
    s += QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ANULADO) VALUES ('FC  ', "
                        "'000100000042B', 0, 0)\r");
    s += QStringLiteral("INSERT INTO V_MV_RESERVAS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FC  ', "
                        "'000100000042B', '%1', 1)\r")
             .arg(1000 + i);
  }
  // The collection's own entry, three rows under CBCT 00000077, the key that the timed call passes
  // as 000100000077X.
  for (int i = 1; i <= 3; ++i)
    s += QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe) "
                        "VALUES (%1, 'CBCT', '0001', '00000077', 'X', '1110', 'D', 2000)\r")
             .arg(i);
  return s;
}

void AnulacionDeDoscientasLineas(benchmark::State& state) {
  QTemporaryDir carpeta;
  // Both variables point to the temporary folder and are set before the session and the form
  // exist, so whatever reads them later finds this folder.
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") +
                         QDir(carpeta.path()).filePath(QStringLiteral("anulacion.db")) + QLatin1Char(';');
  const int lineas = static_cast<int>(state.range(0));
  // A second connection, open for the whole run beside the session's own. It only creates the
  // schema and puts the rows back, which leaves the session's connection to the annulment.
  db::Connection carga;
  carga.Open(cadena + QStringLiteral("Create=Yes;"));
  benchmain::aplicaEsquema(carga);
  SinDialogos dialogos;
  // The service is installed by address, so dialogos has to outlive its use; it is uninstalled at
  // the end, before the variable goes out of scope.
  ui::installDialogService(&dialogos);
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gOpenFlag = true;
  {
    voucher::FrmMvVentas form;
    form.CampoCabecera(QStringLiteral("Nombre"))->setText(QStringLiteral("Consumidor Final"));
    // Both totals match the 2,000 of the stored invoice.
    form.Totales().mTotal = form.Totales().mTotalCobrado = rt::Money::fromUnits(2000);
    const QString reinicio = filas(lineas);
    for (auto _ : state) {
      state.PauseTiming();
      long n = 0;
      // Reloads the rows with the clock stopped, in a single transaction. It has to be committed
      // before the annulment starts, since SQLite allows one writer at a time and the annulment
      // writes through another connection.
      carga.Execute(QStringLiteral("BEGIN TRANSACTION\r") + reinicio + QStringLiteral("COMMIT TRANSACTION"), &n);
      state.ResumeTiming();
      // A false result marks the run as failed, so the time of an annulment that was refused is
      // not reported.
      if (!form.grabacion().AnulaComprobante(QStringLiteral("FC"), kId, QStringLiteral("000100000077X"),
                                             QStringLiteral("RM"), QStringLiteral("000100000010R")))
        state.SkipWithError("failed");
    }
  }
  // The form is already gone with its block. The session and the loading connection let go of the
  // file here, and the folder, declared first, is removed last.
  data::Session::reset();
  carga.Close();
  ui::installDialogService(nullptr);
}
BENCHMARK(AnulacionDeDoscientasLineas)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform when the application object is built, so this has to come first. A
  // platform already chosen in the environment is kept; otherwise no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The form is made of widgets, which need a living application object, so it is built before the
  // benchmarks run.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
