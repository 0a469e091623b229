#pragma once
// A fresh session whose main connection (and, when asked, statistics connection) is open on a
// temporary SQLite database built from db/schema, plus the common error routine replaced by a
// recorder that answers from a script.

#include "DbDllTestEngine.h"
#include "data/DB_Dll.h"
#include "data/RutinaErrores.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

using namespace data;

namespace settingstest {

struct ErrorRecibido {
  long numero = 0;
  int botones = 0;
  QString rutina;
};

// Stands in for the common error routine: records each failure and answers in turn (3, Abort,
// once the script runs out).
class RutinaGrabada {
 public:
  RutinaGrabada() {
    anterior_ = data::setRutinaErrores([this](const rt::RuntimeError& e, int botones, const QString& rutina) {
      recibidos.push_back({e.number(), botones, rutina});
      if (respuestas.empty()) return 3;
      const int r = respuestas.front();
      respuestas.pop_front();
      return r;
    });
  }
  ~RutinaGrabada() { data::setRutinaErrores(std::move(anterior_)); }
  QStringList rutinas() const {
    QStringList out;
    for (const ErrorRecibido& e : recibidos) out << e.rutina;
    return out;
  }

  std::vector<ErrorRecibido> recibidos;
  std::deque<int> respuestas;

 private:
  data::RutinaErrores anterior_;
};

// Opens `base` on the test database, recording the texts it is sent.
inline std::shared_ptr<dbtest::EngineScript> abre(DB_Dll& base, const testsupport::TestDatabase& db) {
  auto script = dbtest::instala(base.gCnn(), true);
  base.gCnn().Open(db.connectionString());
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = db.path();
  base.gOpenFlag = true;
  return script;
}

class SesionPrueba {
 public:
  explicit SesionPrueba(const QString& filas = QString(), const QString& esquema = QString())
      : db(filas, esquema) {
    Session::reset();
    script = abre(gDB(), db);
  }
  ~SesionPrueba() { Session::reset(); }  // closes the connections before the files go

  // One column of the settings row of `clave` (Null when the row is missing).
  rt::Value columna(const QString& clave, const QString& campo, db::Connection* c = nullptr) {
    // `clave` comes already written as the inside of a text literal.
    return db.firstValue(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE Clave = '") + clave + QStringLiteral("'"),
                         campo, c);
  }
  long filas(const QString& sql, db::Connection* c = nullptr) { return db.count(sql, c); }

  testsupport::TestDatabase db;
  std::shared_ptr<dbtest::EngineScript> script;
};

// A settings row for a fixture.
inline QString fila(const QString& clave, const QString& valor, const QString& aux = QString()) {
  auto lit = [](const QString& s) { return QStringLiteral("'") + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'"); };
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio, ValorAux) VALUES ('DATOS', ") +
         lit(clave) + QStringLiteral(", ") + (valor.isNull() ? QStringLiteral("NULL") : lit(valor)) + QStringLiteral(", 0, ") +
         (aux.isNull() ? QStringLiteral("NULL") : lit(aux)) + QStringLiteral(")\n");
}

}  // namespace settingstest
