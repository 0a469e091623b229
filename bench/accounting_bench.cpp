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
#include <sqlite3.h>

namespace {

constexpr int kLineas = 1000000;

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

// Two lines per voucher, entries numbered within each month of 2024 in journal V1, one voucher
// in twenty in the blank journal.
void llena(const QString& ruta) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, "
                     "MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO) VALUES ('FC', '0001', ?, 'A', ?, ?, ?, 100, ?, ?, ?, 2024)",
                     -1, &st, nullptr);
  for (int i = 0; i < kLineas; ++i) {
    const int voucher = i / 2 + 1;
    const int mes = (voucher - 1) * 12 / (kLineas / 2) + 1;
    const QByteArray numero = QByteArray::number(voucher).rightJustified(8, '0');
    const bool blanco = voucher % 20 == 0;
    sqlite3_bind_text(st, 1, numero.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, i % 2 + 1);
    sqlite3_bind_text(st, 3, i % 2 ? "4101" : "1301", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 4, i % 2 ? "H" : "D", -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 5, mes);
    sqlite3_bind_int(st, 6, voucher);
    sqlite3_bind_text(st, 7, blanco ? "" : "V1", -1, SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(h,
               "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA) "
               "VALUES ('FC', 1, 'A', 1, 250000, 1, 99999999)",
               nullptr, nullptr, nullptr);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
  sqlite3_close(h);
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
    c.Close();
  }
  llena(ruta);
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
