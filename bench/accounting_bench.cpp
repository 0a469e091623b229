// The numbering services over a chart of 1,000,000 entry lines (SQLite, the schema of db/schema):
// the next free number of an invoice whose series proposes a number its entries already carry
// (series read, entry lookup, highest entry number), and the next entry number of a month,
// journal and period, for a named journal and for the blank one. Target: under 300 µs each.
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

constexpr int kLineas = 1000000;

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
                           "A_NRO_HASTA) VALUES ('FC', 1, 'A', 1, 250000, 1, 99999999)"));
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
    db::SchemaLoader::applySchema(c, db::SchemaLoader::sourceSchemaFolder());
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
  if (numero != QLatin1String("00500001")) state.SkipWithError("unexpected number");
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

}  // namespace

BENCHMARK(BM_Obtener_Nro_Comprobante_Verificado)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidaTCRegistraciones)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
