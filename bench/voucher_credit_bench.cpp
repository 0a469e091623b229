// The credit-limit check of a customer with 5,000 unpaid vouchers and 500 cheques in the
// portfolio: the first call of an entry reads the balance and the cheques (goal: under 10 ms),
// the later calls reuse the cached balance (goal: under 50 us).
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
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

// Times the credit check twice over one shared database: once with the balance read anew, once
// with it already held by the form. The folder is a pointer because main decides its life: it is
// created by preparaBase once the application exists, and deleted after the session has been
// reset. Both benchmarks build their own form through Formulario and use the same customer.
QTemporaryDir* carpeta = nullptr;

void preparaBase() {
  carpeta = new QTemporaryDir;
  qputenv("VENTAS_HOME", carpeta->path().toUtf8());
  qputenv("VENTAS_TMP", carpeta->path().toUtf8());
  const QString archivo = QDir(carpeta->path()).filePath(QStringLiteral("credito.db"));
  const QString texto = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(texto + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    // All rows go into one text and one transaction, so the thousands of inserts are committed
    // once. The stored balance of 500,000 equals the 5,000 vouchers of 100 added below, and the
    // limits lie far above it.
    QString filas = QStringLiteral(
        "BEGIN TRANSACTION\n"
        "INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA, RAZON_SOCIAL, LIMITE_CREDITO, Limite_Credito1) VALUES ('C1', 'CL', 'Cliente', 1e9, 1e9)\n"
        "INSERT INTO MA_CUENTASADIC (CODIGO, idVendedor1) VALUES ('C1', '   1')\n"
        "INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('C1', 500000)\n");
    for (int i = 1; i <= 5000; ++i)
      filas += QStringLiteral("INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, TC, IDCOMPROBANTE, SALDO) VALUES ('C1', '   1', 'FC', '%1', 100)\n")
                   .arg(i, 13, 10, QLatin1Char('0'));
    // i % 28 + 1 keeps the day between 01 and 28: i = 27 gives 28 and i = 28 gives 01. Every due
    // date is later than the form's 17/12/2026.
    for (int i = 1; i <= 500; ++i)
      filas += QStringLiteral("INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (10, 'C1', '%1/01/2027')\n")
                   .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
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

// A form with the header values the check is given here; the member is constructed before the
// constructor body uses it.
struct Formulario {
  Formulario() {
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->setCurrentIndex(0);
    form.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("17/12/2026"));
    form.CampoCabecera(QStringLiteral("IdVendedor"))->setText(QStringLiteral("1"));
  }
  voucher::FrmMvVentas form;
};

void BM_CreditoPrimeraLlamada(benchmark::State& state) {
  Formulario f;
  bool r = false;
  for (auto _ : state) {
    // Puts the balance back to its "not obtained" mark, so that each round reads it again instead
    // of reusing the last one.
    f.form.estado.SaldoCliente = QStringLiteral("No Obtenido");
    f.form.cabecera().CreditoExcedido(QStringLiteral("C1"), r);
  }
  // Fixed figures that only label the result; they must follow the loops in preparaBase.
  state.counters["impagos"] = 5000;
  state.counters["cheques"] = 500;
}

void BM_CreditoSaldoGuardado(benchmark::State& state) {
  Formulario f;
  bool r = false;
  // This untimed call fetches the balance that the timed ones reuse.
  f.form.cabecera().CreditoExcedido(QStringLiteral("C1"), r);
  // The seller is emptied only after that call, so the timed rounds run without one.
  f.form.CampoCabecera(QStringLiteral("IdVendedor"))->clear();
  for (auto _ : state) f.form.cabecera().CreditoExcedido(QStringLiteral("C1"), r);
}

BENCHMARK(BM_CreditoPrimeraLlamada)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreditoSaldoGuardado)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The session has the database file open, so it is reset before the folder is removed.
  data::Session::reset();
  delete carpeta;
  return 0;
}
