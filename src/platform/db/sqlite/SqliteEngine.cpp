#include "platform/db/sqlite/SqliteEngine.h"

#include "platform/db/TSqlTokenizer.h"
#include "platform/db/Trace.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/db/sqlite/SqliteEnginePrivate.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <sqlite3.h>

namespace db::sqlite {

namespace detail {
std::atomic<BatchHook> gBatchHook{nullptr};
std::atomic<uint64_t> gWrites{0};
}  // namespace detail

namespace {
using detail::countWrite;
// How long a shared read may serve: a scan's statements, far below anything an operator sees.
constexpr auto kSharedReadSpan = std::chrono::milliseconds(20);

// A SELECT (or WITH) that writes nothing: what may join a shared read. PRAGMAs, BEGIN and the
// like read nothing of the data or change settings a transaction would hold back.
// The library's memory statistics, which nothing here reads, cost a global lock on every
// allocation (and this build has no per-connection allocator): a statement makes dozens. Only
// settable before the library starts; started by somebody else, it stays as it was.
void withoutMemoryStatistics() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK) sqlite3_initialize();
  });
}

bool joinsSharedRead(sqlite3_stmt* stmt) {
  if (!sqlite3_stmt_readonly(stmt)) return false;
  const char* p = sqlite3_sql(stmt);
  if (!p) return false;
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '(') ++p;
  return sqlite3_strnicmp(p, "SELECT", 6) == 0 || sqlite3_strnicmp(p, "WITH", 4) == 0;
}
}  // namespace

namespace {

using detail::batchPoint;
using detail::gBatchHook;

// SQLite's own commit callback, set only around a commit while a hook is installed.
int onCommitHook(void*) {
  batchPoint(BatchPoint::Commit, -1, true);
  return 0;
}

// Virtual-machine steps between two looks at the clock for the command time-out.
constexpr int kProgressSteps = 4000;

bool truthy(const QString& v) {
  QString t = v.trimmed().toLower();
  return t == QLatin1String("1") || t == QLatin1String("yes") || t == QLatin1String("true") ||
         t == QLatin1String("si") || t == QLatin1String("sí");
}

}  // namespace

QString databaseFile(const QString& connectionString) {
  QString path;
  if (connectionItem(connectionString, QStringLiteral("Server")).trimmed().compare(
          QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0)
    path = connectionItem(connectionString, QStringLiteral("Database"));
  if (path.trimmed().isEmpty()) path = connectionItem(connectionString, QStringLiteral("Data Source"));
  path = path.trimmed();
  if (path.isEmpty() || path == QLatin1String(":memory:")) return path;
  if (QDir::isRelativePath(path)) path = QDir(rt::programFolder()).filePath(path);
  return QDir::cleanPath(path);
}

// Without TZ the C library reads the zone file again on every local-time conversion, which
// made reading dates the slowest part of fetching rows. Naming the default zone explicitly
// keeps the same zone and lets the library keep what it read.
static void pinTimeZoneOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
      qputenv("TZ", ":/etc/localtime");
  });
}

SqliteEngine::SqliteEngine() {
  pinTimeZoneOnce();
  lookup_ = [this](const QString& table, const QString& column) {
    // The dialect asks which database a three-part name may name.
    if (table.isEmpty() && column == QLatin1String(kOwnDatabase)) return path_;
    return declaredType(table, column);
  };
}

SqliteEngine::~SqliteEngine() {
  QObject::disconnect(idle_);  // also when never opened
  close();
}

void SqliteEngine::addErrors(int code, Errors& errors) {
  addErrors(code, QString::fromUtf8(sqlite3_errmsg(db_)), errors);
}

void SqliteEngine::addErrors(int code, const QString& message, Errors& errors) {
  ErrorContext ctx{path_, timeoutSeconds_};
  for (Error& e : mapError(code, message, ctx)) errors.add(std::move(e));
}

void setBatchHook(BatchHook hook) { gBatchHook.store(hook, std::memory_order_relaxed); }

void SqliteEngine::shareReads(bool on) {
  if (on) {
    // A pass that waits for the operator (a message box's own event loop) holds no read lock
    // meanwhile: the other workstations' checkpoints would stop at it.
    if (++sharedReads_ == 1 && !idle_)
      if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        idle_ = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [this] { endSharedRead(); });
    return;
  }
  if (sharedReads_ > 0 && --sharedReads_ == 0) {
    endSharedRead();
    QObject::disconnect(idle_);
    idle_ = {};
  }
}

void SqliteEngine::beforeStep(sqlite3_stmt* stmt) {
  const bool joins = sharedReads_ > 0 && tranCount_ == 0 && joinsSharedRead(stmt);
  if (heldRead_) {
    if (sqlite3_get_autocommit(db_)) {
      heldRead_ = false;  // SQLite ended it itself (a failure undid it)
    } else if (!joins || heldRuns_ != detail::gWrites.load(std::memory_order_relaxed) ||
               std::chrono::steady_clock::now() - heldSince_ > kSharedReadSpan) {
      endSharedRead();
    }
  }
  if (!joins) {
    if (!sqlite3_stmt_readonly(stmt)) countWrite();
    return;
  }
  if (heldRead_ || !sqlite3_get_autocommit(db_)) return;
  if (!readBegin_ && sqlite3_prepare_v3(db_, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &readBegin_, nullptr) != SQLITE_OK) {
    readBegin_ = nullptr;
    return;
  }
  const int rc = sqlite3_step(readBegin_);
  sqlite3_reset(readBegin_);
  if (rc != SQLITE_DONE) return;  // the read goes on alone
  heldRead_ = true;
  heldSince_ = std::chrono::steady_clock::now();
  heldRuns_ = detail::gWrites.load(std::memory_order_relaxed);
}

void SqliteEngine::endSharedRead() {
  if (!heldRead_) return;
  heldRead_ = false;
  if (sqlite3_get_autocommit(db_)) return;
  if (!readEnd_ && sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &readEnd_, nullptr) != SQLITE_OK)
    readEnd_ = nullptr;
  int rc = SQLITE_ERROR;
  if (readEnd_) {
    rc = sqlite3_step(readEnd_);
    sqlite3_reset(readEnd_);
  }
  // A read has nothing to keep: undone if it could not be ended.
  if (rc != SQLITE_DONE && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteEngine::flushLater(bool on) {
  if (!db_ || on == flushingLater_) return;
  if (on && tranCount_ > 0) return;  // the caller's transaction commits as it always does
  // SQLite changes the setting only outside a transaction: the shared read ends first (the
  // write that follows would end it anyway).
  endSharedRead();
  if (on && !sqlite3_get_autocommit(db_)) return;
  sqlite3_stmt*& stmt = on ? syncNormal_ : syncFull_;
  if (!stmt && sqlite3_prepare_v3(db_, on ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", -1,
                                  SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    stmt = nullptr;
    if (on) return;
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    flushingLater_ = false;
    return;
  }
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) flushingLater_ = on;
}

bool SqliteEngine::simple(const char* sql, Errors& errors) {
  endSharedRead();
  countWrite();
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  countWrite();
  if (rc == SQLITE_OK) return true;
  QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
  sqlite3_free(message);
  addErrors(sqlite3_extended_errcode(db_), text, errors);
  return false;
}

// BEGIN IMMEDIATE, COMMIT and ROLLBACK kept prepared: every save runs them.
bool SqliteEngine::control(Control which, Errors& errors) {
  static const char* const kTexts[] = {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"};
  if (which == kBegin) flushLater(false);  // a transaction begun meanwhile is flushed as always
  endSharedRead();
  countWrite();
  if (which == kCommit && fileMoved()) {  // the transaction's rows would go nowhere
    errors.add(lostConnectionError(path_));
    return false;
  }
  sqlite3_stmt*& stmt = control_[which];
  if (!stmt && sqlite3_prepare_v3(db_, kTexts[which], -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    stmt = nullptr;
    return simple(kTexts[which], errors);
  }
  const bool hooked = which == kCommit && gBatchHook.load(std::memory_order_relaxed);
  if (hooked) sqlite3_commit_hook(db_, onCommitHook, nullptr);
  const int rc = sqlite3_step(stmt);
  countWrite();
  if (hooked) sqlite3_commit_hook(db_, nullptr, nullptr);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
    if (hooked) batchPoint(BatchPoint::Committed, -1, false);
    return true;
  }
  const int code = sqlite3_extended_errcode(db_);
  const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  addErrors(code, message, errors);
  return false;
}

bool SqliteEngine::open(const ConnectOptions& options, Errors& errors) {
  if (db_) {
    Error e;
    e.number = err::kObjectOpen;
    e.description = QStringLiteral("La conexión ya está abierta.");
    e.source = QString::fromLatin1(kSource);
    errors.add(e);
    return false;
  }
  path_ = databaseFile(options.connectionString);
  timeoutSeconds_ = options.commandTimeoutSeconds;
  isolationLevel_ = options.isolationLevel;
  tranCount_ = 0;
  doomed_ = false;
  if (path_.isEmpty()) {
    Error e = mapError(SQLITE_CANTOPEN, QString(), {}).first();
    e.description = QStringLiteral("La conexión no indica el archivo de la base de datos "
                                   "(elemento Database o Data Source).");
    errors.add(e);
    return false;
  }
  const bool create = truthy(connectionItem(options.connectionString, QStringLiteral("Create")));
  if (!create && path_ != QLatin1String(":memory:") && !QFileInfo::exists(path_)) {
    Error e = mapError(SQLITE_CANTOPEN, QString(), {path_, 0}).first();
    e.description = QStringLiteral("No existe la base de datos '%1'.").arg(path_);
    errors.add(e);
    return false;
  }
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  if (create) flags |= SQLITE_OPEN_CREATE;
  QByteArray file = QFile::encodeName(path_);
  withoutMemoryStatistics();
  int rc = sqlite3_open_v2(file.constData(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    addErrors(db_ ? sqlite3_extended_errcode(db_) : rc, errors);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  setCommandTimeout(timeoutSeconds_);
  armDeadline();
  // The journal mode reads the file's header: a file that is not a database fails here.
  if (!simple("PRAGMA journal_mode=WAL", errors) || !simple("PRAGMA synchronous=FULL", errors) ||
      !simple("PRAGMA foreign_keys=ON", errors)) {
    close();
    return false;
  }
  rc = registerServerFunctions(db_);
  if (rc == SQLITE_OK) {
    // @@TRANCOUNT converts to __trancount(): answered with this engine's nesting count.
    rc = sqlite3_create_function_v2(
        db_, "__trancount", 0, SQLITE_UTF8, this,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
          sqlite3_result_int(ctx, static_cast<SqliteEngine*>(sqlite3_user_data(ctx))->tranCount_);
        },
        nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    addErrors(rc, QStringLiteral("no se pudieron registrar las funciones del servidor"), errors);
    close();
    return false;
  }
  if (!options.defaultDatabase.isEmpty() && !setDefaultDatabase(options.defaultDatabase, errors)) {
    close();
    return false;
  }
  return true;
}

void SqliteEngine::close() {
  if (!db_) return;
  invalidateSchemaCache();
  sqlite3_finalize(versionStmt_);
  versionStmt_ = nullptr;
  for (sqlite3_stmt*& c : control_) {
    sqlite3_finalize(c);
    c = nullptr;
  }
  endSharedRead();
  sqlite3_finalize(readBegin_);
  sqlite3_finalize(readEnd_);
  readBegin_ = readEnd_ = nullptr;
  sqlite3_finalize(syncNormal_);
  sqlite3_finalize(syncFull_);
  syncNormal_ = syncFull_ = nullptr;
  flushingLater_ = false;
  sharedReads_ = 0;
  QObject::disconnect(idle_);
  idle_ = {};
  schemaVersion_ = -1;
  dataVersion_ = 0;
  sqlite3_close_v2(db_);  // an open transaction is undone
  db_ = nullptr;
  tranCount_ = 0;
  doomed_ = false;
}

namespace {
// How long a read goes on trusting the last look at the database file.
constexpr auto kFileCheckInterval = std::chrono::milliseconds(250);
}  // namespace

// The file at the path is no longer the one open (deleted, renamed or replaced): one stat().
bool SqliteEngine::fileMoved() {
  nextFileCheck_ = std::chrono::steady_clock::now() + kFileCheckInterval;
  int moved = 0;
  return path_ != QLatin1String(":memory:") &&
         sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

bool SqliteEngine::isAlive() { return db_ && !fileMoved(); }

bool SqliteEngine::checkUsable(Errors& errors, bool schema) {
  if (!db_) {
    errors.add(closedConnectionError());
    return false;
  }
  // Reads look at the file at most every kFileCheckInterval (a list read row by row runs many
  // a statement per millisecond); a statement that writes always looks first (step), so nothing
  // is written into a file no longer there.
  if (std::chrono::steady_clock::now() >= nextFileCheck_ && fileMoved()) {
    errors.add(lostConnectionError(path_));
    return false;
  }
  // Inside a transaction of its own this connection holds the write lock: nobody else can have
  // changed the schema since the last look.
  if (schema && (tranCount_ == 0 || sqlite3_get_autocommit(db_))) followSchemaChanges();
  return true;
}

// A schema changed by any connection (this one or another on the same file) makes the cached
// column facts, conversions and statement descriptions stale.
bool SqliteEngine::followSchemaChanges() {
  if (!versionStmt_ &&
      sqlite3_prepare_v3(db_, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT, &versionStmt_,
                         nullptr) != SQLITE_OK)
    return false;
  bool changed = false;
  if (sqlite3_step(versionStmt_) == SQLITE_ROW) {
    const int version = sqlite3_column_int(versionStmt_, 0);
    if (version != schemaVersion_) {
      if (schemaVersion_ != -1) {
        invalidateSchemaCache();
        changed = true;
      }
      schemaVersion_ = version;
    }
  }
  sqlite3_reset(versionStmt_);
  // Read after the pragma's own read of the file: a later write by anybody moves it.
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion_) != SQLITE_OK) dataVersion_ = 0;
  return changed;
}

// The data version moves with every transaction written into the file, by this connection or
// any other, and is read without touching the file: while it stands still since the last look,
// the schema stands still too.
bool SqliteEngine::schemaChangedSinceLook() {
  unsigned int version = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK && version != 0 &&
      version == dataVersion_)
    return false;
  return followSchemaChanges();
}

void SqliteEngine::setCommandTimeout(int seconds) {
  timeoutSeconds_ = std::max(0, seconds);
  if (!db_) return;
  // 0 waits without limit, as the old layer's 0 time-out.
  sqlite3_busy_timeout(db_, timeoutSeconds_ == 0 ? INT_MAX : timeoutSeconds_ * 1000);
  if (timeoutSeconds_ > 0) sqlite3_progress_handler(db_, kProgressSteps, &SqliteEngine::onProgress, this);
  else sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

int SqliteEngine::onProgress(void* self) {
  auto* e = static_cast<SqliteEngine*>(self);
  return std::chrono::steady_clock::now() > e->deadline_ ? 1 : 0;
}

void SqliteEngine::armDeadline() {
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds_);
}

bool SqliteEngine::setDefaultDatabase(const QString& database, Errors& errors) {
  const QString wanted = database.trimmed();
  if (wanted.isEmpty() || wanted.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) return true;
  QFileInfo own(path_);
  QFileInfo given(QDir::isRelativePath(wanted) ? QDir(rt::programFolder()).filePath(wanted) : wanted);
  if (wanted.compare(own.fileName(), Qt::CaseInsensitive) == 0 ||
      wanted.compare(own.completeBaseName(), Qt::CaseInsensitive) == 0 ||
      QDir::cleanPath(given.absoluteFilePath()) == QDir::cleanPath(own.absoluteFilePath()) ||
      (given.exists() && own.exists() && given.canonicalFilePath() == own.canonicalFilePath()))
    return true;
  Error e;
  e.number = err::kGeneralFailure;
  e.nativeError = 911;
  e.sqlState = QStringLiteral("08004");
  e.description = QStringLiteral("La base de datos '%1' no existe en esta conexión (archivo '%2').")
                      .arg(wanted, path_);
  e.source = QString::fromLatin1(kSource);
  errors.add(e);
  return false;
}

}  // namespace db::sqlite
