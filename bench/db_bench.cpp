// The database layer against the bare sqlite3 C API on the same file settings (WAL,
// synchronous=FULL): (a) a save-style batch of 100 INSERT statements in one transaction through
// Connection::Execute, dialect conversion included, against the same rows through one prepared
// statement; (b) a 1,000-row SELECT fetched into a Recordset against a step loop that copies
// the values out. The ratios (layer / bare) are printed at the end; the goal is at most 1.5.
// The SELECT reads the same rows every round, as a form showing them again does: the layer's
// conversion of the text and its dates read lately are answered from what it kept. Both sides
// run the same untimed rounds first.
#include "Escala.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kBatchRows = 100;
const int kReadRows = benchmain::tamano(1000);
constexpr double kGoal = 1.5;

const char* kTable =
    "CREATE TABLE MV_BENCH (ID int NOT NULL PRIMARY KEY, CODIGO varchar(20) NOT NULL, "
    "DESCRIPCION varchar(60) NULL, PRECIO money NULL, CANTIDAD float NULL, FECHA datetime NULL, "
    "ACTIVO bit NOT NULL DEFAULT 1)";

QTemporaryDir& folder() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

QString freshFile(const char* name) {
  const QString path = folder().filePath(QString::fromLatin1(name));
  QFile::remove(path);
  QFile::remove(path + QStringLiteral("-wal"));
  QFile::remove(path + QStringLiteral("-shm"));
  return path;
}

std::unique_ptr<db::Connection> openLayer(const QString& path) {
  auto c = std::make_unique<db::Connection>();
  c->Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(path));
  db::SchemaLoader::applySchemaText(*c, QString::fromLatin1(kTable), QStringLiteral("bench"));
  return c;
}

sqlite3* openRaw(const QString& path) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &h,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON", nullptr,
               nullptr, nullptr);
  sqlite3_exec(h, kTable, nullptr, nullptr, nullptr);
  return h;
}

// The values of row n, as a save would write them.
QString insertText(int n) {
  return QStringLiteral("INSERT INTO MV_BENCH (ID, CODIGO, DESCRIPCION, PRECIO, CANTIDAD, FECHA, ACTIVO) "
                        "VALUES (%1, 'ART%2', 'Articulo de prueba numero %1', %3, %4, "
                        "'2024-05-%5T%6:%7:%8', 1)")
      .arg(n)
      .arg(n, 6, 10, QLatin1Char('0'))
      .arg(QString::number(n % 1000 + 0.25, 'f', 2))
      .arg(n % 7)
      .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
      .arg(n / 3600 % 24, 2, 10, QLatin1Char('0'))
      .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(n % 60, 2, 10, QLatin1Char('0'));
}

// Untimed rounds before the measured ones, the same on both sides: the first rounds on a new
// file grow its write-ahead log (file extension, new pages), which would weigh on whichever
// side runs fewer rounds.
constexpr int kWarmUpRounds = 30;

// A save's batch of kBatchRows INSERTs from row `next` on, as the layer receives it.
QString insertBatch(int& next) {
  const QString cr = QStringLiteral("\r");
  QString batch = QStringLiteral("BEGIN TRANSACTION ") + cr + cr;
  for (int i = 0; i < kBatchRows; ++i) batch += cr + insertText(next++);
  batch += cr;
  return batch;
}

void BM_InsertBatch_Connection(benchmark::State& state) {
  auto c = openLayer(freshFile("insert-layer.db"));
  int next = 1;
  auto round = [&](const QString& batch) {
    long affected = 0;
    c->Execute(batch, &affected);
    c->Execute(QStringLiteral("COMMIT TRANSACTION"));
    return affected == kBatchRows;
  };
  for (int w = 0; w < kWarmUpRounds; ++w) {
    c->tryExecuteBound(QStringLiteral("DELETE FROM MV_BENCH"), {});
    round(insertBatch(next));
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Every round starts on an empty table, so both sides write into the same file size.
    c->tryExecuteBound(QStringLiteral("DELETE FROM MV_BENCH"), {});
    const QString batch = insertBatch(next);
    state.ResumeTiming();
    if (!round(batch)) state.SkipWithError("rows affected");
  }
  state.SetItemsProcessed(state.iterations() * kBatchRows);
}

void BM_InsertBatch_Raw(benchmark::State& state) {
  sqlite3* h = openRaw(freshFile("insert-raw.db"));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "INSERT INTO MV_BENCH (ID, CODIGO, DESCRIPCION, PRECIO, CANTIDAD, FECHA, ACTIVO) "
                     "VALUES (?, ?, ?, ?, ?, ?, 1)",
                     -1, &st, nullptr);
  int next = 1;
  char code[32], text[64], date[32];
  auto round = [&] {
    bool ok = true;
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kBatchRows; ++i, ++next) {
      std::snprintf(code, sizeof code, "ART%06d", next);
      std::snprintf(text, sizeof text, "Articulo de prueba numero %d", next);
      std::snprintf(date, sizeof date, "2024-05-%02d %02d:%02d:%02d", next % 28 + 1, next / 3600 % 24,
                    next / 60 % 60, next % 60);
      sqlite3_bind_int(st, 1, next);
      sqlite3_bind_text(st, 2, code, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 3, text, -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(st, 4, next % 1000 + 0.25);
      sqlite3_bind_int(st, 5, next % 7);
      sqlite3_bind_text(st, 6, date, -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(st) == SQLITE_DONE && ok;
      sqlite3_reset(st);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    return ok;
  };
  for (int w = 0; w < kWarmUpRounds; ++w) {
    sqlite3_exec(h, "DELETE FROM MV_BENCH", nullptr, nullptr, nullptr);
    round();
  }
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3_exec(h, "DELETE FROM MV_BENCH", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    if (!round()) state.SkipWithError("insert");
  }
  state.SetItemsProcessed(state.iterations() * kBatchRows);
  sqlite3_finalize(st);
  sqlite3_close_v2(h);
}

// One file with 1,000 rows read by both readers.
const QString& readFile() {
  static QString path;
  if (!path.isEmpty()) return path;
  path = freshFile("read.db");
  auto c = openLayer(path);
  QString batch = QStringLiteral("BEGIN TRANSACTION\r");
  for (int n = 1; n <= kReadRows; ++n) batch += QLatin1Char('\r') + insertText(n);
  c->Execute(batch);
  c->Execute(QStringLiteral("COMMIT TRANSACTION"));
  return path;
}

const char* kSelect = "SELECT ID, CODIGO, DESCRIPCION, PRECIO, CANTIDAD, FECHA, ACTIVO FROM MV_BENCH ORDER BY ID";

void BM_Select_Recordset(benchmark::State& state) {
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(readFile()));
  const QString sql = QString::fromLatin1(kSelect);
  auto round = [&] {
    db::Recordset rs;
    rs.Open(sql, &c);
    benchmark::DoNotOptimize(rs.value(0));
    return rs.RecordCount() == kReadRows;
  };
  for (int w = 0; w < kWarmUpRounds; ++w) round();
  for (auto _ : state)
    if (!round()) state.SkipWithError("rows");
  state.SetItemsProcessed(state.iterations() * kReadRows);
}

struct RawRow {
  int64_t id;
  std::string codigo, descripcion, fecha;
  double precio, cantidad;
  bool activo;
};

void BM_Select_Raw(benchmark::State& state) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(QFile::encodeName(readFile()).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, kSelect, -1, &st, nullptr);
  auto text = [&](int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, i)) : std::string();
  };
  auto round = [&] {
    std::vector<RawRow> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
      rows.push_back(RawRow{sqlite3_column_int64(st, 0), text(1), text(2), text(5),
                            sqlite3_column_double(st, 3), sqlite3_column_double(st, 4),
                            sqlite3_column_int(st, 6) != 0});
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(rows.data());
    return rows.size() == kReadRows;
  };
  for (int w = 0; w < kWarmUpRounds; ++w) round();
  for (auto _ : state)
    if (!round()) state.SkipWithError("rows");
  state.SetItemsProcessed(state.iterations() * kReadRows);
  sqlite3_finalize(st);
  sqlite3_close_v2(h);
}

BENCHMARK(BM_InsertBatch_Connection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertBatch_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Select_Recordset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Select_Raw)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the benchmark; otherwise its one run.
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const QString name = QString::fromStdString(r.run_name.function_name);
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        times_[name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
        medians_.insert(name);
      } else if (r.run_type == Run::RT_Iteration && !medians_.contains(name)) {
        times_[name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void printRatios() const {
    // CPU time decides the goal: it is the layer's own work; the wall time of the batch is
    // mostly the disk's synchronous writes, the same for both.
    auto ratio = [&](const char* layer, const char* raw, const char* what) {
      const auto a = times_.value(QString::fromLatin1(layer)), b = times_.value(QString::fromLatin1(raw));
      if (a.first > 0 && b.first > 0 && b.second > 0)
        std::printf("%-44s %6.2fx tiempo, %6.2fx CPU  (%s)\n", what, a.first / b.first, a.second / b.second,
                    a.second / b.second <= kGoal ? "meta <= 1,5x CPU: cumple" : "meta <= 1,5x CPU: NO cumple");
    };
    std::printf("\n");
    ratio("BM_InsertBatch_Connection", "BM_InsertBatch_Raw", "lote de 100 INSERT: Connection / sqlite3");
    ratio("BM_Select_Recordset", "BM_Select_Raw", "SELECT de 1.000 filas: Recordset / sqlite3");
  }

 private:
  QMap<QString, QPair<double, double>> times_;  // real, CPU per iteration
  QSet<QString> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
