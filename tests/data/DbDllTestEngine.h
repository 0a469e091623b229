#pragma once
// An engine for the data-access object's tests: records every text it is given, answers queries
// with canned rows or hands them to a real engine underneath, and injects failures (a dropped
// link for the next N statements, failing opens, a given error list). Its state is shared, so
// that the engines a reconnection creates keep counting.

#include "data/DB_Dll.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include <ostream>

using namespace data;

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace dbtest {

inline db::Column columna(const QString& name, int type = db::adVarChar, int size = 50) {
  db::Column c;
  c.name = name;
  c.type = type;
  c.definedSize = size;
  return c;
}

// Rows of text columns (a null with rt::Value::null()).
inline db::ResultSet filas(const QStringList& names, const QList<QList<rt::Value>>& rows) {
  db::ResultSet rs;
  for (const QString& n : names) rs.columns.append(columna(n));
  for (const QList<rt::Value>& r : rows) rs.rows.append(QVector<rt::Value>(r.begin(), r.end()));
  return rs;
}

struct EngineScript {
  QStringList sent;             // texts given to execute, in order
  int opens = 0;                // open attempts
  int closes = 0;
  int dropsLeft = 0;            // the next statements fail as a dropped link
  int openFailuresLeft = 0;     // the next opens fail (no database there)
  QList<db::Error> failNext;    // the next statement fails with these messages
  // Every statement whose text matches fails with these messages (any number of times).
  std::vector<std::pair<QRegularExpression, QList<db::Error>>> failWhen;
  db::ConnectOptions lastOpen;  // what the last open was given
  QList<int> timeouts;          // every command time-out set, in order
  int isolation = 0;
  QString defaultDatabase;
  int tranCount = 0;            // the level reported without a real engine
  // Canned answers without a real engine: the first whose pattern matches the text.
  std::vector<std::pair<QRegularExpression, db::ResultSet>> answers;
  QList<db::SchemaTable> tables;
  QHash<QString, QList<db::SchemaColumn>> columns;  // key: table name in lower case

  void answer(const QString& pattern, db::ResultSet rows) {
    answers.emplace_back(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), std::move(rows));
  }
  QString last() const { return sent.isEmpty() ? QString() : sent.last(); }
};

class TestEngine final : public db::Engine {
 public:
  TestEngine(std::shared_ptr<EngineScript> script, std::unique_ptr<db::Engine> inner)
      : s_(std::move(script)), inner_(std::move(inner)) {}

  QString name() const override { return inner_ ? inner_->name() : QStringLiteral("Prueba"); }

  bool open(const db::ConnectOptions& options, db::Errors& errors) override {
    ++s_->opens;
    s_->lastOpen = options;
    s_->timeouts.append(options.commandTimeoutSeconds);
    s_->isolation = options.isolationLevel;
    s_->defaultDatabase = options.defaultDatabase;
    if (s_->openFailuresLeft > 0) {
      --s_->openFailuresLeft;
      errors.add(error(db::err::kGeneralFailure, 0, QStringLiteral("08001"), QStringLiteral("El servidor no responde.")));
      return false;
    }
    if (inner_) return inner_->open(options, errors);
    open_ = true;
    return true;
  }
  void close() override {
    ++s_->closes;
    if (inner_) inner_->close();
    open_ = false;
  }
  bool isOpen() const override { return inner_ ? inner_->isOpen() : open_; }
  bool isAlive() override { return s_->dropsLeft == 0 && (inner_ ? inner_->isAlive() : open_); }

  bool execute(const QString& text, db::ExecResult& result, db::Errors& errors) override {
    s_->sent.append(text);
    if (s_->dropsLeft > 0) {
      --s_->dropsLeft;
      errors.add(error(db::err::kGeneralFailure, 0, QStringLiteral("08S01"),
                       QStringLiteral("Error de comunicación: se perdió el enlace con el servidor.")));
      return false;
    }
    if (!s_->failNext.isEmpty()) {
      for (const db::Error& e : s_->failNext) errors.add(e);
      s_->failNext.clear();
      return false;
    }
    for (const auto& [pattern, fallas] : s_->failWhen) {
      if (!pattern.match(text).hasMatch()) continue;
      for (const db::Error& e : fallas) errors.add(e);
      return false;
    }
    if (inner_) return inner_->execute(text, result, errors);
    for (const auto& [pattern, rows] : s_->answers) {
      if (pattern.match(text).hasMatch()) {
        result.resultSets.append(rows);
        return true;
      }
    }
    if (text.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
      result.resultSets.append(filas({QStringLiteral("x")}, {}));
    return true;
  }

  int transactionCount() override { return inner_ ? inner_->transactionCount() : s_->tranCount; }
  bool setDefaultDatabase(const QString& database, db::Errors& errors) override {
    s_->defaultDatabase = database;
    return inner_ ? inner_->setDefaultDatabase(database, errors) : true;
  }
  void setCommandTimeout(int seconds) override {
    s_->timeouts.append(seconds);
    if (inner_) inner_->setCommandTimeout(seconds);
  }
  void setIsolationLevel(int level) override {
    s_->isolation = level;
    if (inner_) inner_->setIsolationLevel(level);
  }
  bool tables(QStringList& names, db::Errors& errors) override {
    if (inner_) return inner_->tables(names, errors);
    for (const db::SchemaTable& t : s_->tables) names << t.name;
    return true;
  }
  bool tableList(QList<db::SchemaTable>& out, db::Errors& errors) override {
    if (inner_) return inner_->tableList(out, errors);
    out = s_->tables;
    return true;
  }
  bool columns(const QString& table, QList<db::SchemaColumn>& out, db::Errors& errors) override {
    if (inner_) return inner_->columns(table, out, errors);
    out = s_->columns.value(table.toLower());
    return true;
  }
  QStringList primaryKey(const QString& table, db::Errors& errors) override {
    return inner_ ? inner_->primaryKey(table, errors) : QStringList();
  }
  QString rowIdColumn() const override { return inner_ ? inner_->rowIdColumn() : QString(); }
  bool executeBound(const QString& text, const QList<rt::Value>& parameters, db::ExecResult& result,
                    db::Errors& errors) override {
    if (inner_) return inner_->executeBound(text, parameters, result, errors);
    return db::Engine::executeBound(text, parameters, result, errors);
  }
  bool callProcedure(const QString& name, const QList<rt::Value>& parameters, db::ExecResult& result,
                     db::Errors& errors) override {
    s_->sent.append(QStringLiteral("{call ") + name + QLatin1Char('}'));
    if (!s_->failNext.isEmpty()) {
      for (const db::Error& e : s_->failNext) errors.add(e);
      s_->failNext.clear();
      return false;
    }
    if (inner_) return inner_->callProcedure(name, parameters, result, errors);
    return db::Engine::callProcedure(name, parameters, result, errors);
  }
  bool callProcedureWithOutputs(const QString& name, QList<db::ProcedureArgument>& arguments, db::ExecResult& result,
                                db::Errors& errors) override {
    s_->sent.append(QStringLiteral("{call ") + name + QLatin1Char('}'));
    if (!s_->failNext.isEmpty()) {
      for (const db::Error& e : s_->failNext) errors.add(e);
      s_->failNext.clear();
      return false;
    }
    if (inner_) return inner_->callProcedureWithOutputs(name, arguments, result, errors);
    return db::Engine::callProcedureWithOutputs(name, arguments, result, errors);
  }
  int64_t lastInsertId() override { return inner_ ? inner_->lastInsertId() : 0; }

  static db::Error error(int32_t number, int32_t native, const QString& state, const QString& description) {
    db::Error e;
    e.number = number;
    e.nativeError = native;
    e.sqlState = state;
    e.description = description;
    e.source = QStringLiteral("Prueba");
    return e;
  }

 private:
  std::shared_ptr<EngineScript> s_;
  std::unique_ptr<db::Engine> inner_;
  bool open_ = false;
};

// Every engine the connection creates is a TestEngine on `script`; with `real`, over the engine
// the connection text selects.
inline std::shared_ptr<EngineScript> instala(db::Connection& connection, bool real = false) {
  auto script = std::make_shared<EngineScript>();
  connection.setEngineFactory([script, real](const QString& text) -> std::unique_ptr<db::Engine> {
    return std::make_unique<TestEngine>(script, real ? db::createEngine(text) : nullptr);
  });
  return script;
}

// A DB_Dll opened on the scripted engine, as a SQL Server connection would be.
inline std::shared_ptr<EngineScript> abreFalso(DB_Dll& d) {
  auto script = instala(d.gCnn());
  d.gServidor = QStringLiteral("srv");
  d.gDbName = QString();
  d.gUsuario = QStringLiteral("u");
  d.gUserPassWord = QStringLiteral("p");
  d.OpenServerADODB(false, 3, QString(), false, false);
  return script;
}

}  // namespace dbtest
