#pragma once
// A fresh session whose main connection is open on a temporary SQLite database built from
// db/schema plus the test's rows, and helpers to write settings and voucher types.

#include "data/DB_Dll.h"
#include "data/Settings.h"
#include "platform/db/SchemaLoader.h"
#include "data/Session.h"
#include "support/BaseAnterior.h"
#include "support/TestDatabase.h"
#include "voucher/EstadoVentas.h"

#include <QFile>
#include <QString>
#include <ostream>

namespace vouchertest {

inline QString lit(const QString& s) {
  return s.isNull() ? QStringLiteral("NULL")
                    : QStringLiteral("'") + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'");
}

// A settings row.
inline QString cfg(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', ") + lit(clave) +
         QStringLiteral(", ") + lit(valor) + QStringLiteral(", 0)\n");
}

// A voucher-type row, with a number series at point of sale 1 for every letter (the number
// assignment of a chosen type reads it).
inline QString tipo(const QString& codigo, const QString& letras, const QString& descripcion = QStringLiteral("Tipo"),
                    const QString& debeHaber = QStringLiteral("D"), int talonario = 1) {
  QString columnas, valores;
  for (const char* l : {"A", "B", "C", "E", "M", "R", "X"}) {
    columnas += QStringLiteral(", %1_SUC_DEFAULT, %1_ULTIMO_NRO, %1_NRO_DESDE, %1_NRO_HASTA").arg(QLatin1String(l));
    valores += QStringLiteral(", 1, 0, 1, 99999999");
  }
  return QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber") + columnas +
         QStringLiteral(") VALUES (") + lit(codigo) + QStringLiteral(", ") + QString::number(talonario) + QStringLiteral(", ") +
         lit(descripcion) + QStringLiteral(", 'ventas', ") + lit(letras) + QStringLiteral(", ") + lit(debeHaber) + valores +
         QStringLiteral(")\n");
}

// A fresh session whose main connection is the database.
inline void abreComoPrincipal(testsupport::TestDatabase& db) {
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(db.connectionString());
  base.gConnString = db.connectionString();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = db.path();
  base.gOpenFlag = true;
}

class SesionVentas {
 public:
  // Every installation has the company's VAT condition (the new voucher reads it).
  explicit SesionVentas(const QString& filas = QString())
      : db(cfg(QStringLiteral("CONDIVAEMPRESA"), QStringLiteral("1")) + filas) {
    abreComoPrincipal(db);
  }
  ~SesionVentas() { data::Session::reset(); }

  void ejecuta(const QString& sql) { db.execute(sql); }
  void setCfg(const QString& clave, const QString& valor) {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = ") + lit(clave));
    if (!valor.isNull()) db.execute(cfg(clave, valor));
  }
  voucher::EstadoVentas& modulo() { return voucher::estadoVentas(); }

  testsupport::TestDatabase db;
};

// The demo database, built fresh, as the main connection of a fresh session.
class SesionDemo {
 public:
  SesionDemo() { abreComoPrincipal(db); }
  ~SesionDemo() { data::Session::reset(); }

  testsupport::TestDatabase db{testsupport::TestDatabase::ConDemo{}};
};

// The demo file the older program made (testsupport::creaBaseAnterior), brought up as today's
// program opens it, as the main connection of a fresh session.
class SesionAnterior {
 public:
  SesionAnterior() {
    db->Close();
    for (const char* resto : {"", "-wal", "-shm", "-journal"}) QFile::remove(db.path() + QLatin1String(resto));
    error = testsupport::creaBaseAnterior(db.path());
    db->Open(db.connectionString());
    if (error.isEmpty() && !db::SchemaLoader::upgrade(db.connection(), db::SchemaLoader::sourceSchemaFolder()))
      error = QStringLiteral("no se actualizó");
    abreComoPrincipal(db);
  }
  ~SesionAnterior() { data::Session::reset(); }

  testsupport::TestDatabase db;
  QString error;
};

}  // namespace vouchertest
