// The accounting services on SQLite with the schema of db/schema, 1,000,000 entry lines and a
// chart of 20,000 accounts. Numbering:
// the next free number of an invoice whose series proposes a number its entries already carry
// (series read, entry lookup, highest entry number), and the next entry number of a month,
// journal and period, for a named journal and for the blank one: under 300 µs each. The six
// payment-method class tests: under 100 µs each.
#include "BaseDemo.h"
#include "Escala.h"
#include "accounting/ast.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

const int kLineas = benchmain::tamano(1000000);
const int kCuentas = benchmain::tamano(20000);

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

// Two lines per voucher, entries numbered within each month of 2024 in journal V1, one voucher
// in twenty in the blank journal. Written through the layer's bound statements (the tables'
// text columns carry the server collation the layer registers).
void llena(db::Connection& c) {
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  const QString insert = QStringLiteral(
      "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, MES_OPERATIVO, "
      "[NUMERO ASIENTO], TIPO_REG, PERIODO) VALUES ('FC', '0001', ?, 'A', ?, ?, ?, 100, ?, ?, ?, 2024)");
  for (int i = 0; i < kLineas; ++i) {
    const int voucher = i / 2 + 1;
    const int mes = (voucher - 1) * 12 / (kLineas / 2) + 1;
    const QList<rt::Value> p = {rt::Value(QString::number(voucher).rightJustified(8, QLatin1Char('0'))),
                                rt::Value(int32_t(i % 2 + 1)), rt::Value(i % 2 ? "4101" : "1301"),
                                rt::Value(i % 2 ? "H" : "D"), rt::Value(int32_t(mes)), rt::Value(int32_t(voucher)),
                                rt::Value(voucher % 20 == 0 ? "" : "V1")};
    if (!c.tryExecuteBound(insert, p)) throw std::runtime_error(c.errors().summary().toStdString());
  }
  c.Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_DESDE, "
                           "A_NRO_HASTA) VALUES ('FC', 1, 'A', 1, %1, 1, 99999999)").arg(kLineas / 4));
  // A chart of 20,000 accounts; one in five a means of payment with its optional code.
  const char* clases[] = {"EF", "CH", "TJ", "DC", "DB"};
  const QString cuenta = QStringLiteral(
      "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES (?, ?, ?, ?, ?, ?)");
  for (int i = 0; i < kCuentas; ++i) {
    const bool medio = i % 5 == 0;
    const QString codigo = QString::number(1000000000 + i);
    const QList<rt::Value> p = {rt::Value(codigo), rt::Value(QStringLiteral("Cuenta %1").arg(i)),
                                rt::Value(QStringLiteral("Cuenta %1").arg(i)),
                                medio ? rt::Value(QStringLiteral("M%1").arg(i)) : rt::Value::null(),
                                rt::Value(i % 10 == 0 ? "BC" : ""), medio ? rt::Value(clases[(i / 5) % 5]) : rt::Value::null()};
    if (!c.tryExecuteBound(cuenta, p)) throw std::runtime_error(c.errors().summary().toStdString());
  }
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
  c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
}

// The session's main connection on a database built once for the program.
void preparaSesion() {
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("asientos.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    llena(c);
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& d = data::gDB();
  d.gCnn().Open(cadena);
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = ruta;
  d.gConnString = cadena;
  d.gOpenFlag = true;
  d.gEsAdmin = true;
  listo = true;
}

void BM_Obtener_Nro_Comprobante_Verificado(benchmark::State& state) {
  preparaSesion();
  QString numero;
  for (auto _ : state) {
    QString sucursal, letra = QStringLiteral("*A");
    numero.clear();
    bool modifica = false;
    accounting::Obtener_Nro_Comprobante(QStringLiteral("FC"), sucursal, numero, letra, modifica, true, QString(),
                                        QString(), false);
    benchmark::DoNotOptimize(numero);
  }
  if (numero != QStringLiteral("%1").arg(kLineas / 2 + 1, 8, 10, QLatin1Char('0'))) state.SkipWithError("unexpected number");
}

void BM_ValidaTCRegistraciones(benchmark::State& state) {
  preparaSesion();
  const QString diario = state.range(0) ? QStringLiteral("V1") : QString();
  int32_t n = 0;
  for (auto _ : state) {
    n = accounting::ValidaTCRegistraciones(6, rt::Value(int32_t(2024)), diario);
    benchmark::DoNotOptimize(n);
  }
  if (n <= 1) state.SkipWithError("no entry number");
}

// The class tests of a payment line, by the code the operator typed (optional code), on an
// account near the end of the chart; and EsCuentaEfectivo by full account code.
void BM_ClaseDeMedioDePago(benchmark::State& state) {
  preparaSesion();
  const int prueba = static_cast<int>(state.range(0));
  const QString opcional = QStringLiteral("M%1").arg(kCuentas - 5 * (5 - prueba % 5));
  bool es = false;
  for (auto _ : state) {
    QString descripcion, cuenta;
    switch (prueba) {
      case 0: es = accounting::EsCuentaEfectivo(opcional, descripcion); break;
      case 1: es = accounting::EsCuentaCheque(opcional, descripcion); break;
      case 2: es = accounting::EsCuentaTarjeta(opcional, descripcion); break;
      case 3: es = accounting::EsCuentaDC(opcional, cuenta, QString(), descripcion); break;
      case 4: es = accounting::EsCuentaDB(opcional, cuenta, QString(), descripcion); break;
      case 5: es = accounting::EsCuentaBanco(opcional, cuenta, QString(), descripcion); break;
      case 6: es = accounting::EsCuentaEfectivo(QString(), descripcion, QString::number(1000000000 + kCuentas - 25)); break;
    }
    benchmark::DoNotOptimize(es);
  }
  state.SetLabel(QStringLiteral("%1 %2").arg(opcional).arg(es ? "si" : "no").toStdString());
}

}  // namespace

BENCHMARK(BM_ClaseDeMedioDePago)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Obtener_Nro_Comprobante_Verificado)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidaTCRegistraciones)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
