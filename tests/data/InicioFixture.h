#pragma once
// What the start-up, login and access-log tests share: operator rows with hashed passwords, a
// program folder of the test's own (INI file, mask file, installation key), stand-ins for the
// services above the data layer, and a fresh session on a temporary database.

#include "data/DB_Dll.h"
#include "data/Login.h"
#include "data/PasswordHash.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QStringList>

using namespace data;

namespace iniciotest {

// Few iterations: the tests check the scheme, not its cost.
inline QString hash(const QString& clave) { return claves::HashClave(clave, claves::kIteracionesMinimas); }

inline QString lit(const QString& s) {
  if (s.isNull()) return QStringLiteral("NULL");
  return QStringLiteral("'") + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'");
}

// An operator row; `clave` null leaves the password Null, `guardado` stores a text as it is.
struct Operador {
  QString nombre;
  QString clave;
  QString sistema = QStringLiteral("KQ000PR");
  int grupo = 0;
  QString caja;
  int admin = 0;
  QString unidad;
  QString guardado;
};
inline QString fila(const Operador& o) {
  const QString password = !o.guardado.isNull() ? o.guardado : (o.clave.isNull() ? QString() : hash(o.clave));
  return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador, UNegocio) VALUES (") +
         lit(o.nombre) + QStringLiteral(", ") + lit(o.sistema) + QStringLiteral(", ") + QString::number(o.grupo) +
         QStringLiteral(", ") + lit(password) + QStringLiteral(", ") + lit(o.caja) + QStringLiteral(", ") +
         QString::number(o.admin) + QStringLiteral(", ") + lit(o.unidad) + QStringLiteral(")\n");
}

// VENTAS_HOME pointed at a folder of the test's own while it lives.
class CarpetaPrograma {
 public:
  CarpetaPrograma() : anterior_(qgetenv("VENTAS_HOME")), ruta_(testsupport::freshFolder(QStringLiteral("home"))) {
    qputenv("VENTAS_HOME", ruta_.toUtf8());
  }
  ~CarpetaPrograma() { qputenv("VENTAS_HOME", anterior_); }
  const QString& ruta() const { return ruta_; }

 private:
  QByteArray anterior_;
  QString ruta_;
};

// The services above the data layer, recorded; the statement list runs on the main connection.
class ServiciosFalsos {
 public:
  ServiciosFalsos() {
    ServiciosInicio s;
    s.PreparaConsultas = [this](const QString& cnn, const QString& archivo) {
      conexionConsultas = cnn;
      archivoMascaras = archivo;
    };
    s.DefineMascarasConsulta = [this] { ++mascarasDefinidas; };
    s.RegistraIntentoFallido = [this](const QString& usuario) { intentos << usuario; };
    s.EjecutaSentencias = [this](const QStringList& sentencias) {
      for (const QString& sql : sentencias) {
        ejecutadas << sql;
        if (!gDB().gCnn().tryExecute(sql)) return false;
      }
      return true;
    };
    anteriores_ = setServiciosInicio(std::move(s));
  }
  ~ServiciosFalsos() { setServiciosInicio(std::move(anteriores_)); }

  QString conexionConsultas;
  QString archivoMascaras;
  int mascarasDefinidas = 0;
  QStringList intentos;
  QStringList ejecutadas;

 private:
  ServiciosInicio anteriores_;
};

// A fresh session on a temporary database holding `filas`, with its own program folder and the
// recorded services.
class Escenario {
 public:
  explicit Escenario(const QString& filas = QString()) : db(filas) { Session::reset(); }
  ~Escenario() {
    Session::reset();  // the connections close before the files go
    OlvidaOperadorAutenticado();
  }

  // The connection items of the test database followed by `resto`.
  QString linea(const QString& resto) const {
    return QStringLiteral("@Server=SQLITE;@DbName=") + db.path() + QStringLiteral(";") + resto;
  }
  // gDB opened on the test database as the start-up would leave it.
  void abre() {
    DB_Dll& base = gDB();
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
  }

  long cuenta(const QString& desde) { return db.count(desde); }
  // The first row's column of a query on the test database (Null when none).
  rt::Value valor(const QString& sql, const QString& campo) { return db.firstValue(sql, campo); }

  testsupport::TestDatabase db;
  CarpetaPrograma home;
  ServiciosFalsos servicios;
};

}  // namespace iniciotest
