#pragma once
// The engine over the unixODBC C API: SQL Server through FreeTDS, Oracle through the driver the
// installation names, any other ODBC source by its own connection text (the SQLite driver runs
// this path in tests). Texts go to the server as written; every diagnostic record of a failing
// call reaches the error collection in order.

#include "platform/db/Engine.h"
#include "platform/db/odbc/OdbcDiagnostics.h"

#include <QString>
#include <memory>

namespace db {

class OdbcEngine final : public Engine {
 public:
  OdbcEngine();
  ~OdbcEngine() override;
  OdbcEngine(const OdbcEngine&) = delete;
  OdbcEngine& operator=(const OdbcEngine&) = delete;

  QString name() const override;
  bool open(const ConnectOptions& options, Errors& errors) override;
  void close() override;
  bool isOpen() const override;
  bool isAlive() override;
  bool execute(const QString& text, ExecResult& result, Errors& errors) override;
  int transactionCount() override;
  bool transactionsByCall() const override;
  bool beginTransaction(Errors& errors) override;
  bool endTransaction(bool commit, Errors& errors) override;
  bool setDefaultDatabase(const QString& database, Errors& errors) override;
  void setCommandTimeout(int seconds) override;
  void setIsolationLevel(int level) override;
  bool tables(QStringList& names, Errors& errors) override;
  bool columns(const QString& table, QList<SchemaColumn>& out, Errors& errors) override;
  QStringList primaryKey(const QString& table, Errors& errors) override;
  QString rowIdColumn() const override;
  bool tableList(QList<SchemaTable>& out, Errors& errors) override;
  bool executeBound(const QString& text, const QList<rt::Value>& parameters, ExecResult& result,
                    Errors& errors) override;
  bool callProcedureWithOutputs(const QString& name, QList<ProcedureArgument>& arguments, ExecResult& result,
                                Errors& errors) override;
  int64_t lastInsertId() override;
  QString unchangedCondition(const QString& quotedColumn, int fieldType, const rt::Value& original,
                             QList<rt::Value>& parameters) override;

  // Seconds the next open waits for the login when the connection text names no
  // "Connect Timeout" (15 by default, as the old layer).
  void setLoginTimeout(int seconds);
  int loginTimeout() const;
  // What the open found at the other end.
  odbc::DriverKind driverKind() const;
  QString dbmsName() const;

 private:
  struct State;
  std::unique_ptr<State> d_;
};

// The factory createEngine() calls for every connection text that is not SQLite.
std::unique_ptr<Engine> createOdbcEngine();

}  // namespace db
