#pragma once
// The connection object of the old data layer, over an Engine (SQLite or ODBC).
// Keeps the old conditions: opening an open connection fails with 3705, using a closed one
// with 3709; every failing operation leaves all its messages in Errors(), which is cleared at
// the start of each operation. A "BEGIN TRANSACTION" text opens a transaction that stays open
// across calls until a later "COMMIT TRANSACTION" or "ROLLBACK TRANSACTION". Closing forgets
// the default database: the next Open uses the one its connection text names (a reopen on
// another company's database must not carry the last one along).

#include "platform/db/Engine.h"
#include "platform/db/Errors.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {

class Recordset;

enum ObjectState { adStateClosed = 0, adStateOpen = 1 };
enum CursorLocation { adUseServer = 2, adUseClient = 3 };
enum IsolationLevel { adXactReadUncommitted = 256, adXactReadCommitted = 4096 };
enum SchemaEnum { adSchemaTables = 20, adSchemaColumns = 4 };

class Connection {
 public:
  using EngineFactory = std::function<std::unique_ptr<Engine>(const QString& connectionString)>;

  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Tests inject an engine (a fault-injecting one, say); by default createEngine() chooses.
  void setEngineFactory(EngineFactory factory);

  // Raise DbError on failure (the collection holds every message).
  void Open(const QString& connectionString = QString());
  void Close();  // a closed connection raises 3704
  int State() const;

  QString ConnectionString() const;
  void setConnectionString(const QString& text);
  QString Provider() const;  // the provider named by the connection text
  QString DefaultDatabase() const;
  void setDefaultDatabase(const QString& database);
  int CommandTimeout() const;
  void setCommandTimeout(int seconds);
  int IsolationLevel() const;
  void setIsolationLevel(int level);
  int CursorLocation() const;
  void setCursorLocation(int location);
  // How a batch meets a failing statement (Engine.h); kept across opens. StopAtFirst by default.
  BatchErrors batchErrors() const { return batchErrors_; }
  void setBatchErrors(BatchErrors mode);

  // Runs a batch; rows affected go to `rowsAffected`; the rows of the last statement that
  // returned any come back as an open recordset (closed when none did). Raises DbError.
  std::unique_ptr<Recordset> Execute(const QString& text, long* rowsAffected = nullptr);
  // Same, never raising: returns false and leaves the messages in Errors().
  bool tryExecute(const QString& text, long* rowsAffected = nullptr, ExecResult* result = nullptr);
  // One statement in the engine's own SQL with "?" markers bound to `parameters` (no dialect
  // conversion); never raising. For the recordset write-back and the schema loader.
  bool tryExecuteBound(const QString& text, const QList<rt::Value>& parameters,
                       ExecResult* result = nullptr);

  int BeginTrans();  // returns the new nesting level
  void CommitTrans();
  void RollbackTrans();
  int transactionCount();  // @@TRANCOUNT
  // Engine::shareReads on the open engine (nothing when closed).
  void shareReads(bool on) {
    if (engine_) engine_->shareReads(on);
  }
  // Engine::flushLater for as long as it lives. Its end goes to the engine open then: the one it
  // began on may have been closed meanwhile (a closed engine forgets the setting; a new one
  // never had it).
  class FlushLater {
   public:
    explicit FlushLater(Connection& c) : connection_(c) {
      if (c.engine_) c.engine_->flushLater(true);
    }
    ~FlushLater() {
      if (connection_.engine_) connection_.engine_->flushLater(false);
    }
    FlushLater(const FlushLater&) = delete;
    FlushLater& operator=(const FlushLater&) = delete;

   private:
    Connection& connection_;
  };

  // Schema rowsets: adSchemaTables (TABLE_NAME, TABLE_TYPE) and adSchemaColumns
  // (TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, IS_NULLABLE)
  // restricted to `table` when given.
  std::unique_ptr<Recordset> OpenSchema(int schema, const QString& table = QString());

  Errors& errors() { return errors_; }
  const Errors& errors() const { return errors_; }

  Engine* engine() { return engine_.get(); }

 private:
  friend class Recordset;
  void requireOpen();
  [[noreturn]] void raise(Error e);
  [[noreturn]] void raiseFromErrors();

  EngineFactory factory_;
  std::unique_ptr<Engine> engine_;
  Errors errors_;
  QString connectionString_;
  // The provider of the text it was read from: asked before every query, read once per text.
  mutable QString providerText_;
  mutable QString provider_;
  QString defaultDatabase_;
  int commandTimeout_ = 30;
  int isolationLevel_ = adXactReadCommitted;
  int cursorLocation_ = adUseServer;
  int explicitTransactions_ = 0;
  BatchErrors batchErrors_ = BatchErrors::StopAtFirst;
};

}  // namespace db
