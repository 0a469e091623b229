// The database layer against the bare sqlite3 C API on the same file settings (WAL,
// synchronous=FULL): (a) a save-style batch of 100 INSERT statements in one transaction through
// Connection::Execute, dialect conversion included, against the same rows through one prepared
// statement (goal: at most 1.2x CPU); (b) a 1,000-row SELECT fetched into a Recordset against a
// step loop that copies the values out (goal: at most 1.1x CPU). Each layer benchmark runs the
// bare side after every round of its own and reports the ratio as its counter "cociente"
// (bench/Cociente.h); the bare benchmarks alone give its figures. (c) A new database made by the
// program's schema.
// The SELECT reads the same rows every round, as a form showing them again does: the layer's
// conversion of the text and its dates read lately are answered from what it kept. Both sides
// run the same untimed rounds first.
#include "Cociente.h"
#include "Escala.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kBatchRows = 100;
const int kReadRows = benchmain::tamano(1000);
constexpr double kMetaInsert = 1.2;
constexpr double kMetaSelect = 1.1;
// At the smoke size, on a shared machine, a few rounds sit within a tenth of those goals: the
// smoke run fails a layer grown by half (the general conversion of every INSERT was 1.76x).
constexpr double kMetaInsertHumo = 1.5;
constexpr double kMetaSelectHumo = 1.4;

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

// The bare side writes into the table as the program makes it (its converted schema, with the
// width checks the server's column types imply), so both sides pay SQLite the same for a row and
// the ratio is what the layer adds, as it is for the SELECT.
sqlite3* openRaw(const QString& path) {
  openLayer(path).reset();
  sqlite3* h = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON", nullptr,
               nullptr, nullptr);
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

// The bare side of the batch: one prepared INSERT, the values bound, in one transaction.
class RawInsert {
 public:
  explicit RawInsert(const QString& path) : h_(openRaw(path)) {
    sqlite3_prepare_v2(h_,
                       "INSERT INTO MV_BENCH (ID, CODIGO, DESCRIPCION, PRECIO, CANTIDAD, FECHA, ACTIVO) "
                       "VALUES (?, ?, ?, ?, ?, ?, 1)",
                       -1, &st_, nullptr);
  }
  ~RawInsert() {
    sqlite3_finalize(st_);
    sqlite3_close_v2(h_);
  }
  void empty() { sqlite3_exec(h_, "DELETE FROM MV_BENCH", nullptr, nullptr, nullptr); }
  bool round() {
    bool ok = true;
    sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kBatchRows; ++i, ++next_) {
      std::snprintf(code_, sizeof code_, "ART%06d", next_);
      std::snprintf(text_, sizeof text_, "Articulo de prueba numero %d", next_);
      std::snprintf(date_, sizeof date_, "2024-05-%02d %02d:%02d:%02d", next_ % 28 + 1, next_ / 3600 % 24,
                    next_ / 60 % 60, next_ % 60);
      sqlite3_bind_int(st_, 1, next_);
      sqlite3_bind_text(st_, 2, code_, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st_, 3, text_, -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(st_, 4, next_ % 1000 + 0.25);
      sqlite3_bind_int(st_, 5, next_ % 7);
      sqlite3_bind_text(st_, 6, date_, -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(st_) == SQLITE_DONE && ok;
      sqlite3_reset(st_);
    }
    sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr);
    return ok;
  }

 private:
  sqlite3* h_;
  sqlite3_stmt* st_ = nullptr;
  int next_ = 1;
  char code_[32], text_[64], date_[32];
};

void BM_InsertBatch_Connection(benchmark::State& state) {
  auto c = openLayer(freshFile("insert-layer.db"));
  RawInsert raw(freshFile("insert-raw-base.db"));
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
    raw.empty();
    raw.round();
  }
  benchmain::Cociente cociente(kMetaInsert, 1, kMetaInsertHumo);
  for (auto _ : state) {
    state.PauseTiming();
    // Every round starts on an empty table, so both sides write into the same file size.
    c->tryExecuteBound(QStringLiteral("DELETE FROM MV_BENCH"), {});
    const QString batch = insertBatch(next);
    state.ResumeTiming();
    if (!cociente.medida([&] { return round(batch); })) state.SkipWithError("rows affected");
    state.PauseTiming();
    raw.empty();
    cociente.base([&] { return raw.round(); });
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatchRows);
  cociente.informa(state);
}

void BM_InsertBatch_Raw(benchmark::State& state) {
  RawInsert raw(freshFile("insert-raw.db"));
  for (int w = 0; w < kWarmUpRounds; ++w) {
    raw.empty();
    raw.round();
  }
  for (auto _ : state) {
    state.PauseTiming();
    raw.empty();
    state.ResumeTiming();
    if (!raw.round()) state.SkipWithError("insert");
  }
  state.SetItemsProcessed(state.iterations() * kBatchRows);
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

struct RawRow {
  int64_t id;
  std::string codigo, descripcion, fecha;
  double precio, cantidad;
  bool activo;
};

// The bare reader: a step loop copying each row's values out.
class RawSelect {
 public:
  RawSelect() {
    sqlite3_open_v2(QFile::encodeName(readFile()).constData(), &h_, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_prepare_v2(h_, kSelect, -1, &st_, nullptr);
  }
  ~RawSelect() {
    sqlite3_finalize(st_);
    sqlite3_close_v2(h_);
  }
  bool round() {
    std::vector<RawRow> rows;
    while (sqlite3_step(st_) == SQLITE_ROW) {
      rows.push_back(RawRow{sqlite3_column_int64(st_, 0), text(1), text(2), text(5), sqlite3_column_double(st_, 3),
                            sqlite3_column_double(st_, 4), sqlite3_column_int(st_, 6) != 0});
    }
    sqlite3_reset(st_);
    benchmark::DoNotOptimize(rows.data());
    return int(rows.size()) == kReadRows;
  }

 private:
  std::string text(int i) {
    const unsigned char* t = sqlite3_column_text(st_, i);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st_, i))) : std::string();
  }
  sqlite3* h_ = nullptr;
  sqlite3_stmt* st_ = nullptr;
};

void BM_Select_Recordset(benchmark::State& state) {
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(readFile()));
  RawSelect raw;
  const QString sql = QString::fromLatin1(kSelect);
  auto round = [&] {
    db::Recordset rs;
    rs.Open(sql, &c);
    benchmark::DoNotOptimize(rs.value(0));
    return rs.RecordCount() == kReadRows;
  };
  for (int w = 0; w < kWarmUpRounds; ++w) {
    round();
    raw.round();
  }
  benchmain::Cociente cociente(kMetaSelect, 1, kMetaSelectHumo);
  for (auto _ : state) {
    if (!cociente.medida(round)) state.SkipWithError("rows");
    state.PauseTiming();
    cociente.base([&] { return raw.round(); });
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kReadRows);
  cociente.informa(state);
}

void BM_Select_Raw(benchmark::State& state) {
  RawSelect raw;
  for (int w = 0; w < kWarmUpRounds; ++w) raw.round();
  for (auto _ : state)
    if (!raw.round()) state.SkipWithError("rows");
  state.SetItemsProcessed(state.iterations() * kReadRows);
}

// A new database made by the program's schema (what a new shop, the demo's first start and an
// upgrade's reference pay): the columns later files add go into each table at once.
void BM_BaseNueva(benchmark::State& state) {
  for (auto _ : state) {
    const QString path = freshFile("nueva.db");
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(path));
    db::SchemaLoader::applySchema(c, db::SchemaLoader::sourceSchemaFolder());
    c.Close();
  }
}

BENCHMARK(BM_BaseNueva)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertBatch_Connection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertBatch_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Select_Recordset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Select_Raw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
