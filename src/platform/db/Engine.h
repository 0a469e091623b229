#pragma once
// What a database engine offers the Connection. One implementation over the sqlite3 C API,
// one over the unixODBC C API. The Connection keeps the old object's rules (open/closed
// conditions, the error collection, transactions across calls); engines only run texts.

#include "platform/db/ConnectionText.h"
#include "platform/db/Errors.h"
#include "platform/db/ResultSet.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace db {

struct ConnectOptions {
  QString connectionString;  // the old ADO-form text
  QString defaultDatabase;
  int commandTimeoutSeconds = 30;
  int isolationLevel = 4096;  // 256 read uncommitted, 4096 read committed
};

struct ExecResult {
  long rowsAffected = 0;           // sum over the statements that change rows
  QList<ResultSet> resultSets;     // in order; a statement without rows adds none
  QStringList sentTexts;           // the statements as the engine ran them (filled while tracing)
};

struct SchemaTable {
  QString name;
  QString type;  // "TABLE", "VIEW", "SYSTEM TABLE"
};

struct SchemaColumn {
  QString name;
  QString declaredType;
  int type = adVariant;
  int definedSize = 0;
  bool nullable = true;
  int ordinal = 0;  // 1-based, schema order
};

// One argument of a stored-procedure call. An output argument's value is set by the call: a text
// of at most `size` characters (0: no limit), or Null when the procedure gave none.
struct ProcedureArgument {
  rt::Value value;
  bool input = true;
  bool output = false;
  int size = 0;
};

// What a batch does after a statement fails. StopAtFirst: nothing after it runs. GoOnAsServer:
// as the server runs a batch, a statement-level error (duplicate key, reference, null, value too
// wide) ends that statement only and the next one runs; any other failure (an unknown table or
// column, a lost or locked database) stops the batch there. Either way the batch reports every
// error and leaves an open transaction open for the caller to judge.
enum class BatchErrors { StopAtFirst, GoOnAsServer };

class Engine {
 public:
  virtual ~Engine() = default;

  virtual QString name() const = 0;  // "SQLite", "ODBC"
  // Opens; on failure fills `errors` and returns false.
  virtual bool open(const ConnectOptions& options, Errors& errors) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // Detects a dropped link (the connection object still thinks it is open).
  virtual bool isAlive() = 0;

  // Runs a batch in the server dialect: statements separated by line breaks, transaction
  // statements honoured across calls. A failing statement is met as setBatchErrors() says (by
  // default the batch stops there); an open transaction stays open for the caller to judge.
  // Returns false when `errors` got any.
  virtual bool execute(const QString& text, ExecResult& result, Errors& errors) = 0;
  // The server goes on by itself; the embedded engine follows the mode.
  virtual void setBatchErrors(BatchErrors mode) {}

  virtual int transactionCount() = 0;  // @@TRANCOUNT
  // Between a `true` and its `false` (they nest) the caller does one piece of work whose reads
  // may see the database as it stood at the first of them, for a few milliseconds at most (the
  // settings' pass): the embedded engine keeps one read transaction for the reads made outside
  // a transaction instead of one each. A write, or a transaction of the caller's, ends it first.
  virtual void shareReads(bool on) {}
  // Between a `true` and its `false` a statement outside a transaction of the caller's need not
  // be on the disk when it returns, only safe from the program's own end: a running record the
  // next flushed commit carries with it. The embedded engine commits it without its own flush;
  // a server keeps its own rules.
  virtual void flushLater(bool on) {}
  // Whether the server's clock (getDate()) is this machine's own: the embedded engine's is.
  virtual bool clockIsLocal() const { return false; }
  // Engines whose transactions are calls, not texts (Oracle through ODBC: autocommit off, then
  // SQLEndTran). Connection::BeginTrans / CommitTrans / RollbackTrans use them when true.
  virtual bool transactionsByCall() const { return false; }
  virtual bool beginTransaction(Errors& errors);
  virtual bool endTransaction(bool commit, Errors& errors);
  virtual bool setDefaultDatabase(const QString& database, Errors& errors) = 0;
  virtual void setCommandTimeout(int seconds) = 0;
  virtual void setIsolationLevel(int level) = 0;

  // Schema rowsets: tables (views included) and the columns of one table.
  virtual bool tables(QStringList& names, Errors& errors) = 0;
  virtual bool columns(const QString& table, QList<SchemaColumn>& out, Errors& errors) = 0;
  // Primary-key columns of a table (empty: rows are keyed by the engine's row id, when it has one).
  virtual QStringList primaryKey(const QString& table, Errors& errors) = 0;
  // The engine's own row identity column name for keyless tables ("rowid" on SQLite), or empty.
  virtual QString rowIdColumn() const = 0;

  // Tables and views with their kind; by default every name of tables() as a "TABLE".
  virtual bool tableList(QList<SchemaTable>& out, Errors& errors);
  // Runs one statement written in the engine's own SQL (no dialect conversion) with "?" markers
  // bound in order to `parameters`. The recordset write-back and the schema loader use it.
  virtual bool executeBound(const QString& text, const QList<rt::Value>& parameters,
                            ExecResult& result, Errors& errors);
  // Runs the stored procedure `name` with its input values in order (the old stored-procedure
  // command). By default the ODBC call escape "{call name(?, ...)}" through executeBound; the
  // embedded engine answers from its procedure registry.
  virtual bool callProcedure(const QString& name, const QList<rt::Value>& parameters,
                             ExecResult& result, Errors& errors);
  // The same call with output arguments, whose values it sets. By default a call without
  // outputs goes to callProcedure; an engine that cannot return outputs refuses one with them.
  virtual bool callProcedureWithOutputs(const QString& name, QList<ProcedureArgument>& arguments,
                                        ExecResult& result, Errors& errors);
  // The identity (row id) of the row the last INSERT of this connection added; 0 when unknown.
  virtual int64_t lastInsertId() { return 0; }
  // The condition, in the engine's SQL, that holds while `quotedColumn` still has the value it
  // was read with (the optimistic check of recordsets); values to bind go to `parameters`.
  // Empty when the column cannot be compared (long texts and binaries on the server).
  virtual QString unchangedCondition(const QString& quotedColumn, int fieldType,
                                     const rt::Value& original, QList<rt::Value>& parameters);
};

// The ODBC call escape "{call name(?, ...)}" for `count` markers; false (with the error) when
// `name` is not a procedure's name, which alone enters the text.
bool procedureCallText(const QString& name, qsizetype count, const QString& engineName, QString& call, Errors& errors);

// True when the connection text selects the embedded engine.
bool selectsSqlite(const QString& connectionString);

// Chooses and creates an engine for an ADO-form connection text ("Provider=...;Server=...").
// "SQLITE" as the server (any case) or a "Data Source" ending in a SQLite file selects SQLite.
std::unique_ptr<Engine> createEngine(const QString& connectionString);

}  // namespace db
