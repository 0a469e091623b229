#pragma once
// The embedded engine over the sqlite3 C API. A file opened in WAL mode with synchronous=FULL
// and foreign keys enforced; the server's functions and collation registered on it. Batches in
// the server dialect are converted, then run one statement at a time: the first failure stops
// the batch (or, as the server does, only a statement-level one: BatchErrors) and an open
// transaction stays open for the caller's ROLLBACK. Transaction nesting is counted as the server
// counts it (an inner COMMIT only decrements, ROLLBACK undoes all). Each text (and each shape of
// texts differing only in plain quoted values) is converted once, kept until the schema changes.

#include "platform/db/Engine.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <QHash>
#include <QMetaObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

// The database file a connection text names: the "Database" item when the server is "SQLITE",
// otherwise the "Data Source" item. A relative path is taken from the program folder.
QString databaseFile(const QString& connectionString);

// The literals of an "INSERT ... VALUES" statement (SQLite text) as "?" markers and values;
// false when the statement does not qualify. Exposed for its tests.
bool insertLiterals(const QString& sql, QString& normalized, QList<rt::Value>& values);
// The same for the literals a single SELECT compares with ("= 'x'", "> 5"); exposed for its tests.
bool comparedLiterals(const QString& sql, QString& normalized, QList<rt::Value>& values);

// Where a batch stands, for a test that stops the process at that moment (a save cut off part
// way). `Statement`: before a statement of a batch runs (its place in the batch; `inTransaction`
// when a transaction is open or the statement opens one). `Commit`: SQLite is committing the
// outermost transaction (nothing of it is durable yet). `Committed`: the commit is done.
enum class BatchPoint { Statement, Commit, Committed };
using BatchHook = void (*)(BatchPoint point, int statement, bool inTransaction);
// Tests only; none is set in the program, and then each statement pays one pointer test.
void setBatchHook(BatchHook hook);

class SqliteEngine final : public Engine {
 public:
  SqliteEngine();
  ~SqliteEngine() override;
  SqliteEngine(const SqliteEngine&) = delete;
  SqliteEngine& operator=(const SqliteEngine&) = delete;

  QString name() const override { return QStringLiteral("SQLite"); }
  // The connection text may carry "Create=Yes" to create a missing file; without it a missing
  // file is an error (a reconnection never silently starts an empty database).
  bool open(const ConnectOptions& options, Errors& errors) override;
  void close() override;
  bool isOpen() const override { return db_ != nullptr; }
  bool isAlive() override;

  bool execute(const QString& text, ExecResult& result, Errors& errors) override;
  void setBatchErrors(BatchErrors mode) override { batchErrors_ = mode; }
  bool executeBound(const QString& text, const QList<rt::Value>& parameters, ExecResult& result,
                    Errors& errors) override;
  int64_t lastInsertId() override;
  // Stored procedures are answered by the procedure registry (ProcedureRegistry.h).
  bool callProcedure(const QString& name, const QList<rt::Value>& parameters, ExecResult& result,
                     Errors& errors) override;
  bool callProcedureWithOutputs(const QString& name, QList<ProcedureArgument>& arguments, ExecResult& result,
                                Errors& errors) override;
  QString unchangedCondition(const QString& quotedColumn, int fieldType, const rt::Value& original,
                             QList<rt::Value>& parameters) override;

  int transactionCount() override { return tranCount_; }
  // The SELECTs outside a transaction of the caller's share one read transaction (BEGIN ...
  // COMMIT) while on, for kSharedReadSpan at most and until anything else runs on any engine of
  // the process (a write by another connection is seen by the next read): each read otherwise
  // takes and lets go the file's read lock (two system calls) and ends its own transaction.
  void shareReads(bool on) override;
  bool holdsSharedRead() const { return heldRead_; }
  // synchronous=NORMAL while on, outside a transaction of the caller's (WAL: the commit is in
  // the log, flushed with the next FULL commit or checkpoint; a power cut may lose it, never the
  // file). Whatever was committed with FULL stays as durable as ever.
  void flushLater(bool on) override;
  // getDate() converts to datetime('now','localtime'): this machine's local time.
  bool clockIsLocal() const override { return true; }
  bool setDefaultDatabase(const QString& database, Errors& errors) override;
  void setCommandTimeout(int seconds) override;
  void setIsolationLevel(int level) override { isolationLevel_ = level; }

  bool tables(QStringList& names, Errors& errors) override;
  bool tableList(QList<SchemaTable>& out, Errors& errors) override;
  bool columns(const QString& table, QList<SchemaColumn>& out, Errors& errors) override;
  QStringList primaryKey(const QString& table, Errors& errors) override;
  QString rowIdColumn() const override { return QStringLiteral("rowid"); }

  // The declared type of table.column from the per-connection cache of the table's columns;
  // empty when either is unknown. Brackets, quotes and a "dbo." owner are ignored.
  QString declaredType(const QString& table, const QString& column);
  // The key columns of the table's indexes, as the conversion's lookup answers kIndexKeys.
  QString indexKeys(const QString& table);
  // Forgets what was read of the schema and the statements prepared on it: after a change of
  // the schema, and on close. The one place that knows every such cache.
  void invalidateSchemaCache();

  sqlite3* handle() const { return db_; }
  const QString& filePath() const { return path_; }
  int isolationLevel() const { return isolationLevel_; }
  int cachedStatements() const { return static_cast<int>(cache_.size()); }
  // How many texts this connection had to convert (the ones not found converted already).
  int convertedTexts() const { return convertedTexts_; }

 private:
  struct TableInfo {
    bool exists = false;
    QList<SchemaColumn> columns;
    QHash<QString, int> byName;  // column name as declared and in lower case -> index
    QStringList primaryKey;      // in key order
    bool indexesRead = false;
    QString indexKeys;           // as the conversion's lookup answers kIndexKeys
  };
  struct Cached {
    sqlite3_stmt* stmt = nullptr;
    uint64_t lastUse = 0;
    QVector<Column> columns;  // described once
    QVector<int> readers;
    QString baseTable;
  };

  // Open, and the file still the one opened; with `schema`, also the schema followed (see
  // followSchemaChanges).
  bool checkUsable(Errors& errors, bool schema = true);
  bool fileMoved();
  Conversion converted(const QString& text);
  bool runStatement(const Statement& st, ExecResult& result, Errors& errors);
  bool transactionStatement(Statement::Kind kind, ExecResult& result, Errors& errors);
  bool run(const QString& text, const QList<rt::Value>* params, ExecResult& result, Errors& errors);
  bool step(sqlite3_stmt* stmt, const QList<rt::Value>* params, const QVector<Column>* columns,
            const QVector<int>* readers, const QString& baseTable, ExecResult& result,
            Errors& errors);
  bool readyToStep(sqlite3_stmt* stmt, int given, Errors& errors);
  // `keepBindings`: the caller binds every value before each step of the statement (a plain
  // batch's INSERT), so a done step leaves them for the next bind to replace.
  bool stepBound(sqlite3_stmt* stmt, int given, const QVector<Column>* columns, const QVector<int>* readers,
                 const QString& baseTable, ExecResult& result, Errors& errors, bool keepBindings = false);
  bool runPlainBatch(int& place, ExecResult& result, Errors& errors);
  bool runConverted(const Conversion& conversion, int& place, ExecResult& result, Errors& errors);
  bool runPlainInsert(const PlainInsertBatch::Item& item, ExecResult& result, Errors& errors);
  bool simple(const char* sql, Errors& errors);
  // Before a statement steps: a SELECT outside the caller's transactions joins the shared read
  // (beginning it), anything else ends it first.
  void beforeStep(sqlite3_stmt* stmt);
  void endSharedRead();
  enum Control { kBegin, kCommit, kRollback };
  bool control(Control which, Errors& errors);
  void describe(sqlite3_stmt* stmt, QVector<Column>& columns, QVector<int>& readers, QString& baseTable);
  void addErrors(int code, Errors& errors);
  void addErrors(int code, const QString& message, Errors& errors);
  const TableInfo& tableInfo(const QString& table);
  // The text an INSERT's bound form is prepared from, and the identity column of a table that a
  // trigger numbers (SqliteIdentity.cpp).
  QString preparedInsert(const QString& bound);
  const QString& identityColumn(const QString& table);
  void clearStatementCache();
  void evictOldest();
  // True when the schema had changed (the caches are then emptied).
  bool followSchemaChanges();
  // After a read outside a transaction of its own: whether the schema changed since the last
  // look. Asked only when somebody wrote into the file since then (its data version moved).
  bool schemaChangedSinceLook();
  // A text run before as one prepared read, run again with the same statement and values,
  // without converting it or reading its literals again. A shape keeps, for each value, the
  // marker it comes from (-1: the value as kept).
  struct Direct {
    QString key;               // the statement's text in cache_
    Cached* cached = nullptr;  // valid while cacheEpoch_ is `epoch`
    uint64_t epoch = 0;
    QList<rt::Value> values;
    QVector<int> places;
  };
  enum class Known { No, Ran, Failed };
  Known runKnown(const QString& text, ExecResult& result, Errors& errors);
  void rememberRun(const QString& text);
  Cached* statementOf(Direct& d);
  void armDeadline();
  static int onProgress(void* self);

  sqlite3* db_ = nullptr;
  QString path_;
  int timeoutSeconds_ = 30;
  int isolationLevel_ = 4096;
  int tranCount_ = 0;
  bool doomed_ = false;  // SQLite undid the open transaction after a failure
  ColumnTypeLookup lookup_;
  QHash<QString, TableInfo> tables_;
  bool identitiesRead_ = false;
  QHash<QString, QString> identities_;  // table in lower case -> the column its trigger numbers
  // The last column whose type the conversion asked for: an IN list asks again for each value.
  struct TipoVisto {
    QString table, column, type;
    bool valid = false;
  } lastType_;
  struct TextKeyHash {
    size_t operator()(const QString& s) const { return qHash(s); }
  };
  // Node-based: a Cached stays where it is until it is dropped (cacheEpoch_ counts the drops).
  std::unordered_map<QString, Cached, TextKeyHash> cache_;
  uint64_t cacheEpoch_ = 0;
  QHash<QString, Direct> direct_;        // exact texts
  // A shape's run, shared by its two ways in (a hash moves its entries on growth).
  struct ShapeDirect {
    QString shape;
    Direct direct;
  };
  QHash<QString, std::shared_ptr<ShapeDirect>> directShapes_;  // shapes of texts (see shapes_)
  // directShapes_ by the part before their first quote
  QHash<QString, QList<std::shared_ptr<ShapeDirect>>> shapeHeads_;
  // What run() did with its last single statement kept prepared: its key and bound values.
  struct LastRun {
    Cached* cached = nullptr;
    QString key;
    QList<rt::Value> values;
  };
  LastRun lastRun_;
  unsigned int dataVersion_ = 0;  // the file's data version at the last look at the schema
  QHash<QString, Conversion> conversions_;  // server text -> its conversion
  // The conversion of a text's shape (its plain quoted texts as markers), for the texts that
  // differ only in those (a lookup by each line's own code); not usable where filling the
  // markers back did not give the text's own conversion.
  struct ShapeConversion {
    bool usable = false;
    QList<Statement> statements;
  };
  QHash<QString, ShapeConversion> shapes_;
  PlainInsertBatch plain_;                  // the last plain batch read, and the heads it knows
  bool statementLevelFailure_ = false;      // runPlainBatch went on past a statement that failed alone
  QString plainKey_;                        // the bound text of the INSERT being run
  Cached* plainStatement_ = nullptr;        // its statement, for the batch's next INSERTs
  int plainBound_ = -1;
  int convertedTexts_ = 0;
  BatchErrors batchErrors_ = BatchErrors::StopAtFirst;
  uint64_t useClock_ = 0;
  sqlite3_stmt* versionStmt_ = nullptr;  // PRAGMA schema_version, kept prepared
  sqlite3_stmt* control_[3] = {nullptr, nullptr, nullptr};
  sqlite3_stmt* readBegin_ = nullptr;  // BEGIN and COMMIT of the shared read, kept prepared
  sqlite3_stmt* syncNormal_ = nullptr;  // PRAGMA synchronous NORMAL and FULL, kept prepared
  sqlite3_stmt* syncFull_ = nullptr;
  bool flushingLater_ = false;
  sqlite3_stmt* readEnd_ = nullptr;
  int sharedReads_ = 0;
  QMetaObject::Connection idle_;  // ends the shared read when the thread's event loop waits
  bool heldRead_ = false;
  std::chrono::steady_clock::time_point heldSince_;
  uint64_t heldRuns_ = 0;  // the process's count of other statements when it began
  int schemaVersion_ = -1;
  std::chrono::steady_clock::time_point deadline_;
  std::chrono::steady_clock::time_point nextFileCheck_;  // before it, a read skips the file check

  // The texts of column descriptions (names, declared types, tables) by their bytes, decoded
  // once: a statement of a shape seen before, with other values, is described without decoding
  // every column's texts and reading its declared type again.
  struct DescribedText {
    QString text;
    TypeInfo type;  // for a declared type
    bool typed = false;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, DescribedText, TextHash, std::equal_to<>> describedTexts_;
  const DescribedText& describedText(const char* utf8, bool declaredType);
};

}  // namespace db::sqlite
