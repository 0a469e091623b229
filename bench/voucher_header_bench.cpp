// The customer's data into the header, on every accepted account code: AsignaDatosclienteTXT
// among 50,000 accounts with their additional data (goal: under 1 ms).
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteCliPro.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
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

QTemporaryDir* carpeta = nullptr;

// Fills the base through a connection of its own, closes it, and then opens the session's
// connection on the same file. It runs before the benchmarks because the account lookup is handed
// no connection.
void preparaBase() {
  carpeta = new QTemporaryDir;
  qputenv("VENTAS_HOME", carpeta->path().toUtf8());
  qputenv("VENTAS_TMP", carpeta->path().toUtf8());
  const QString archivo = QDir(carpeta->path()).filePath(QStringLiteral("cabecera.db"));
  const QString texto = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(texto + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    // The 100,000 INSERTs travel as one text inside one transaction, so SQLite commits once and
    // not after each row.
    QString filas = QStringLiteral("BEGIN TRANSACTION\n");
    for (int i = 1; i <= 50000; ++i) {
      // One arg fills every %1, padded with zeros to five digits: i = 7 gives 'C00007', 'CLIENTE
      // 00007' and the number '00007'.
      filas += QStringLiteral(
                   "INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA, RAZON_SOCIAL, Calle, Numero, Localidad, Iva, IdMotivoVta, "
                   "Observaciones, Moneda, ExentoIvaArticulos) VALUES ('C%1', 'CL', 'CLIENTE %1', 'CALLE', '%1', 'LOCALIDAD', "
                   "'   1', '   1', '*ENTREGAR', '1', 0)\n")
                   .arg(i, 5, 10, QLatin1Char('0'));
      // Same padded code as the row above, so each account has exactly one row of additional data.
      filas += QStringLiteral("INSERT INTO MA_CUENTASADIC (Codigo, CODIGOIMPUTACION, RETIBR_IdRetencionOnLine) VALUES ('C%1', '1.1', '1')\n")
                   .arg(i, 5, 10, QLatin1Char('0'));
    }
    filas += QStringLiteral("COMMIT TRANSACTION\n");
    c.Execute(filas);
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(texto);
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
}

void BM_AsignaDatosCliente50000Cuentas(benchmark::State& state) {
  voucher::FrmMvVentas form;
  form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
  form.CmbTC->setCurrentIndex(0);
  form.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
  QString codigo = QStringLiteral("C31416");
  form.CampoCabecera(QStringLiteral("CUENTA"))->setText(codigo);
  db::Recordset rs;
  // C31416 lies between C00001 and C50000, so the account is there to be found. The lookup runs
  // once, outside the loop: the rounds time the filling of the header from this same recordset,
  // not the search.
  if (!lookup::ExisteCliPro(QStringLiteral("VT_Clientes"), codigo, rs, true, 0)) {
    state.SkipWithError("sin cuenta");
    return;
  }
  for (auto _ : state) form.cabecera().AsignaDatosclienteTXT(rs);
  state.counters["cuentas"] = 50000;
}

BENCHMARK(BM_AsignaDatosCliente50000Cuentas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform plugin while QApplication is built, so the variable has to be set
  // first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The session's connection was opened on a file in this folder, so the session is reset before
  // the folder is removed.
  data::Session::reset();
  delete carpeta;
  return 0;
}
