#pragma once
// A fresh session whose main connection (gDB) is open on a temporary SQLite database through an
// engine that wraps the real one: it records every text, answers the server's clock when told,
// and injects failures (a batch statement at a given position, the commit, a whole batch).

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>

using namespace data;

namespace scriptstest {

inline db::Error error(int32_t native, const QString& description) {
  db::Error e;
  e.number = db::err::kGeneralFailure;
  e.nativeError = native;
  e.sqlState = QStringLiteral("42000");
  e.description = description;
  e.source = QStringLiteral("Prueba");
  return e;
}

struct GuionMotor {
  QStringList enviados;                  // every text given to execute, in order
  QList<db::Error> fallaCommit;          // the next commit fails with these and commits nothing
  QList<db::Error> fallaLote;            // the next batch runs, then reports these
  int fallaEnSentencia = 0;              // > 0: that statement of the next batch fails
  db::Error errorSentencia = error(50000, QStringLiteral("falla inyectada"));
  std::optional<QDateTime> relojServidor;  // getDate() answers this
  bool servidorSinFecha = false;         // getDate() answers no row

  bool huboCommit() const { return enviados.contains(QStringLiteral("COMMIT TRANSACTION")); }
  bool huboRollback() const { return enviados.contains(QStringLiteral("ROLLBACK TRANSACTION")); }
};

class MotorEnvoltorio final : public db::Engine {
 public:
  MotorEnvoltorio(std::shared_ptr<GuionMotor> guion, std::unique_ptr<db::Engine> real)
      : g_(std::move(guion)), real_(std::move(real)) {}

  QString name() const override { return real_->name(); }
  bool open(const db::ConnectOptions& o, db::Errors& e) override { return real_->open(o, e); }
  void close() override { real_->close(); }
  bool isOpen() const override { return real_->isOpen(); }
  bool isAlive() override { return real_->isAlive(); }

  bool execute(const QString& text, db::ExecResult& result, db::Errors& errors) override {
    g_->enviados.append(text);
    const QString t = text.trimmed();
    if (t.contains(QLatin1String("getDate()"), Qt::CaseInsensitive)) {
      if (g_->servidorSinFecha || g_->relojServidor) {
        db::ResultSet rs;
        db::Column c;
        c.name = QStringLiteral("fecha");
        c.type = db::adDBTimeStamp;
        c.definedSize = 16;
        rs.columns.append(c);
        if (g_->relojServidor) rs.rows.append({rt::Value(*g_->relojServidor)});
        result.resultSets.append(rs);
        return true;
      }
    }
    if (t.compare(QLatin1String("COMMIT TRANSACTION"), Qt::CaseInsensitive) == 0 && !g_->fallaCommit.isEmpty()) {
      for (const db::Error& e : g_->fallaCommit) errors.add(e);
      g_->fallaCommit.clear();
      return false;
    }
    const bool lote = t.startsWith(QLatin1String("BEGIN TRANSACTION"), Qt::CaseInsensitive);
    if (lote && g_->fallaEnSentencia > 0) {
      const int k = g_->fallaEnSentencia;
      g_->fallaEnSentencia = 0;
      // One statement per call, as the engine would run them, the k-th failing.
      int n = 0;
      for (const QString& parte : text.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
        if (parte.trimmed().isEmpty()) continue;
        const bool inicio = parte.trimmed().compare(QLatin1String("BEGIN TRANSACTION"), Qt::CaseInsensitive) == 0;
        if (!inicio && ++n == k) {
          errors.add(g_->errorSentencia);
          return false;
        }
        if (!real_->execute(parte, result, errors)) return false;
      }
      return true;
    }
    const bool ok = real_->execute(text, result, errors);
    if (lote && !g_->fallaLote.isEmpty()) {
      for (const db::Error& e : g_->fallaLote) errors.add(e);
      g_->fallaLote.clear();
      return false;
    }
    return ok;
  }

  int transactionCount() override { return real_->transactionCount(); }
  bool setDefaultDatabase(const QString& d, db::Errors& e) override { return real_->setDefaultDatabase(d, e); }
  void setCommandTimeout(int s) override { real_->setCommandTimeout(s); }
  void setIsolationLevel(int l) override { real_->setIsolationLevel(l); }
  bool tables(QStringList& n, db::Errors& e) override { return real_->tables(n, e); }
  bool tableList(QList<db::SchemaTable>& o, db::Errors& e) override { return real_->tableList(o, e); }
  bool columns(const QString& t, QList<db::SchemaColumn>& o, db::Errors& e) override {
    return real_->columns(t, o, e);
  }
  QStringList primaryKey(const QString& t, db::Errors& e) override { return real_->primaryKey(t, e); }
  QString rowIdColumn() const override { return real_->rowIdColumn(); }
  bool executeBound(const QString& text, const QList<rt::Value>& p, db::ExecResult& r, db::Errors& e) override {
    return real_->executeBound(text, p, r, e);
  }
  int64_t lastInsertId() override { return real_->lastInsertId(); }
  QString unchangedCondition(const QString& c, int t, const rt::Value& o, QList<rt::Value>& p) override {
    return real_->unchangedCondition(c, t, o, p);
  }

 private:
  std::shared_ptr<GuionMotor> g_;
  std::unique_ptr<db::Engine> real_;
};

using Fila = QHash<QString, rt::Value>;  // column name in upper case -> value

// Every row of a query on `c`.
inline QList<Fila> filas(db::Connection& c, const QString& sql) {
  db::Recordset rs;
  rs.Open(sql, &c);
  QList<Fila> out;
  for (; !rs.EOF(); rs.MoveNext()) {
    Fila f;
    for (int i = 0; i < rs.fieldCount(); ++i) f.insert(rs.column(i).name.toUpper(), rs.value(i));
    out.append(f);
  }
  rs.Close();
  return out;
}

inline QString texto(const Fila& f, const char* columna) {
  return rt::toText(f.value(QString::fromLatin1(columna).toUpper()));
}

// The rows of `tablas` as texts, in a fixed order: two equal dumps are the same data.
inline QStringList volcado(db::Connection& c, const QStringList& tablas) {
  QStringList out;
  for (const QString& t : tablas) {
    QStringList lineas;
    for (const Fila& f : filas(c, QStringLiteral("SELECT * FROM ") + t)) {
      QStringList partes;
      QStringList claves = f.keys();
      claves.sort();
      for (const QString& k : claves) partes << k + QLatin1Char('=') + f.value(k).debugString();
      lineas << t + QStringLiteral(": ") + partes.join(QLatin1String(", "));
    }
    lineas.sort();
    out << lineas;
  }
  return out;
}

class SesionScripts {
 public:
  explicit SesionScripts(const QString& filasFijas = QString(), const QString& esquema = QString())
      : db(filasFijas, esquema) {
    Session::reset();
    guion = std::make_shared<GuionMotor>();
    DB_Dll& base = gDB();
    auto g = guion;
    base.gCnn().setEngineFactory([g](const QString& text) -> std::unique_ptr<db::Engine> {
      return std::make_unique<MotorEnvoltorio>(g, db::createEngine(text));
    });
    base.gCnn().Open(db.connectionString());
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.gConnString = db.connectionString();
    base.gOpenFlag = true;
    Session::current().UsuarioLogeado = QStringLiteral("OPERADOR");
  }
  ~SesionScripts() { Session::reset(); }  // the connections close before the file goes

  // What another workstation sees: committed rows only.
  QList<Fila> leer(const QString& sql) { return filas(db.connection(), sql); }
  long cuenta(const QString& desde) {
    return static_cast<long>(rt::toLong(leer(QStringLiteral("SELECT COUNT(*) AS N FROM ") + desde).first().value("N")));
  }

  testsupport::TestDatabase db;
  std::shared_ptr<GuionMotor> guion;
};

}  // namespace scriptstest
