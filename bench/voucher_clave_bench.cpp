// Leaving the voucher date: the date rule with its chronological check over 1,000,000 entry
// lines of several types and points of sale, on the demo database. Goal: under 5 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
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

// Times the date field's validation on a form whose session is open on a large table of entry
// lines. The dialog service here answers every prompt at once with its default, so no window can
// hold up a round. The benchmark builds the database on a connection of its own, closes it, opens
// the session on the same file, installs the service and only then creates the form. Teardown runs
// the other way: form, service, session, folder.
class SinAvisos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// The library may call this function several times while it settles the iteration count, and each
// call rebuilds the whole database. Only the range-for loop is timed.
void FechaSobreUnMillonDeAsientos(benchmark::State& state) {
  QTemporaryDir carpeta;
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("demo.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaDemo(c);
    // Ten types by ten points of sale, dated over four years.
    c.setCommandTimeout(0);  // building a million lines takes longer than a query may
    c.Execute(QStringLiteral("CREATE TABLE BENCH_N (i int NOT NULL)"));
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    // a.i * 1000 + b.i numbers the lines without repeats only while lado is at most 1000; beyond
    // that, a=0, b=1000 and a=1, b=0 would both give 1000.
    const int lado = benchmain::tamano(1000);  // lado x lado lines
    for (int i = 0; i < lado; ++i) c.Execute(QStringLiteral("INSERT INTO BENCH_N (i) VALUES (%1)").arg(i));
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
    // Types sit in four-character slots: b.i = 20 gives slot 0, 'FC', and point of sale 20 / 10 %
    // 10 + 1 = '0003', the pair the form asks for. The newest date is 1399 days after 2020-01-01,
    // 2023-10-31, so the form's 15/06/2024 is later than every stored line.
    c.Execute(QStringLiteral(
        "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, Importe, FECHA) "
        "SELECT 1, rtrim(SUBSTRING('FC  NC  ND  TK  RM  NP  OT  RC  OP  AJ  ', (b.i % 10) * 4 + 1, 4)), "
        "printf('%04d', (b.i / 10) % 10 + 1), printf('%08d', a.i * 1000 + b.i), 'A', '1110100001', (a.i % 7) - 1, "
        "date('2020-01-01', '+' || ((a.i * 1000 + b.i) % 1400) || ' days') FROM BENCH_N a CROSS JOIN BENCH_N b"));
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
  SinAvisos avisos;
  ui::installDialogService(&avisos);
  {
    voucher::FrmMvVentas form;
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    {
      // Keeps the form's slots from reacting to the new entry and index.
      const QSignalBlocker quieto(form.CmbTC);
      form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
      form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
    }
    form.CampoCabecera(QStringLiteral("SUCURSAL"))->setText(QStringLiteral("0003"));
    QLineEdit* fecha = form.CampoCabecera(QStringLiteral("Fecha"));
    fecha->setText(QStringLiteral("15/06/2024"));
    bool aceptada = false;
    for (auto _ : state) aceptada = form.validacion().CampoValida(*fecha);
    state.counters["aceptada"] = aceptada;
  }
  // The service lives on this function's stack, so it is uninstalled before it goes out of scope.
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(FechaSobreUnMillonDeAsientos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
