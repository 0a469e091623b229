// The complete deletion of a cancelled 500-line invoice (500 stock rows, 1,000 entry lines, a
// collection applied to it) and the family rules of an order's 1,000th line, on a database of
// the schema. The deleted rows are put back, untimed, before each round.
// Goals: the deletion under 50 ms; the family rules under 200 µs.
#include "BaseDemo.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/CatalogoTC.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Answers every dialog at once so that a timed run never waits: message boxes give their default
// button, input boxes accept the proposed text, file dialogs return no name and modal windows
// return 0, the value of QDialog::Rejected.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// A database of the schema as the session's main connection, in a folder of its own.
struct Base {
  // Declared first so that it is destroyed last: the folder is removed after the loading
  // connection and the dialog service are gone.
  QTemporaryDir carpeta;
  QString cadena;
  // Loads the schema and the test rows, apart from the session's own connection that the measured
  // code works through.
  db::Connection carga;
  SinDialogos dialogos;
  Base() {
    qputenv("VENTAS_HOME", carpeta.path().toUtf8());
    qputenv("VENTAS_TMP", carpeta.path().toUtf8());
    cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + QDir(carpeta.path()).filePath(QStringLiteral("r.db")) +
             QLatin1Char(';');
    // Create=Yes is added for this first opening alone; the session then opens the existing file
    // with the plain string, once the schema is in it.
    carga.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(carga);
    // The service is a member of this object, so the destructor has to uninstall it before the
    // pointer goes stale.
    ui::installDialogService(&dialogos);
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gCnn().Open(cadena);
    base.gConnString = cadena;
    base.gServidor = QStringLiteral("SQLITE");
    base.gOpenFlag = true;
  }
  ~Base() {
    // The session goes first, then the loading connection, and the folder with the database file
    // last, when the members are destroyed.
    data::Session::reset();
    carga.Close();
    ui::installDialogService(nullptr);
  }
  // Runs the statements as one transaction. They are separated by carriage returns and s must end
  // in one, because COMMIT TRANSACTION is appended straight after it. The affected-row count is
  // received and ignored.
  void ejecuta(const QString& s) {
    long n = 0;
    carga.Execute(QStringLiteral("BEGIN TRANSACTION\r") + s + QStringLiteral("COMMIT TRANSACTION"), &n);
  }
};

// Builds the script that restores the invoice. It empties the tables before inserting, so running
// it again leaves one invoice and no duplicates. Some tables hold the key joined, '000100000016A',
// and others split into '0001', '00000016' and 'A'; the pieces must agree with the arguments
// AnulacionCompleta is given.
QString anulado(int lineas) {
  QString s = QStringLiteral(
      "DELETE FROM V_MV_CPTE\rDELETE FROM MV_ASIENTOS\rDELETE FROM MV_APLICACION\rDELETE FROM V_MV_STOCK\r"
      "DELETE FROM V_MV_CPTEINSUMOS\rDELETE FROM AUX_ERR\rDELETE FROM V_MV_CPTEACCIONES\r"
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, anulada) VALUES ('FC', '000100000016A', 0, 1)\r"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) "
      "VALUES ('CBCT', '0003', '00000001', 'X', 'FC', '0001', '00000016', 'A')\r");
  for (int i = 1; i <= lineas; ++i) {
    s += QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', "
                        "'000100000016A', 0, '%1')\r")
             .arg(1000 + i);
    s += QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', "
                        "'000100000016A', 0, '%1')\r")
             .arg(1000 + i);
    // Two entry lines for each article line, with SECUENCIA never repeated: i = 1 gives 2 and 3, i
    // = 2 gives 4 and 5, and 500 lines end at 1001.
    for (int j = 0; j < 2; ++j)
      s += QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, Importe) VALUES (%1, 'FC', "
                          "'0001', '00000016', 'A', 10)\r")
               .arg(2 * i + j);
  }
  return s;
}

void AnulacionCompletaQuinientasLineas(benchmark::State& state) {
  Base b;
  {
    voucher::FrmMvVentas form;
    // Built once outside the loop; the rounds just run it, with the clock stopped.
    const QString reinicio = anulado(static_cast<int>(state.range(0)));
    for (auto _ : state) {
      state.PauseTiming();
      b.ejecuta(reinicio);
      state.ResumeTiming();
      if (!form.cabecera().AnulacionCompleta(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000016"),
                                             QStringLiteral("A")))
        state.SkipWithError("failed");
    }
  }
}
BENCHMARK(AnulacionCompletaQuinientasLineas)->Arg(500)->Unit(benchmark::kMillisecond);

void ValidaFamiliaLineaMil(benchmark::State& state) {
  Base b;
  // 'ABCD' is a prefix of 'ABCDEF01' and carries the nonzero MkBase, while the longer code has 0.
  // Both statements end in the carriage return that ejecuta needs.
  b.ejecuta(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('ABCD', 'Padre', 30)\r"
                           "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('ABCDEF01', 'Hija', 0)\r"));
  {
    voucher::FrmMvVentas form;
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")));
    form.CmbTC->setCurrentIndex(0);
    form.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C9999"));
    // Has to equal the CUENTA field set just above, so that the voucher's account is the one held
    // in CuentaCtroDist.
    form.estado.CuentaCtroDist = QStringLiteral("C9999");
    form.estado.NPReposicionFiltro = true;
    form.estado.MarkUpBase = true;
    const int lineas = static_cast<int>(state.range(0));
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setCols(common::ColArticulo::kColumnas);
    g.setRows(lineas + 1);
    for (int r = 1; r <= lineas; ++r) {
      g.setTextMatrix(r, common::ColArticulo::IdArticulo, QString::number(1000 + r));
      // Even rows get ABCDEF01 and odd rows ABCDEF02, which has no row in the table. With 1,000
      // lines the last one is even, so its family exists.
      g.setTextMatrix(r, common::ColArticulo::IdFamilia, QStringLiteral("ABCDEF0%1").arg(r % 2 + 1));
    }
    // ValidaFamilia takes no row as argument, so the last line is made the current one before the
    // rounds.
    g.setRow(lineas);
    for (auto _ : state) form.cabecera().ValidaFamilia();
    if (form.estado.mErrorValidacion) state.SkipWithError("refused");
  }
}
BENCHMARK(ValidaFamiliaLineaMil)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
