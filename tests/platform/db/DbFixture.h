#pragma once
// Tables and rows shared by the database layer's tests, and a raw look at the stored values.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "support/TestDatabase.h"

#include <QString>
#include <sqlite3.h>

namespace dbtest {

// One statement per line, in a form both engines read.
inline const QString kSchema = QStringLiteral(
    "CREATE TABLE T_FAM (IDFAMILIA varchar(5) NOT NULL PRIMARY KEY, NOMBRE varchar(20) NOT NULL)\n"
    "CREATE TABLE T_ART (CODIGO varchar(10) NOT NULL PRIMARY KEY, DESCRIPCION varchar(40) NULL, "
    "IDFAMILIA varchar(5) NULL REFERENCES T_FAM (IDFAMILIA), PRECIO money NULL, ALTA datetime NULL, "
    "ACTIVO bit NOT NULL DEFAULT 1, STOCK int NULL, PESO float NULL, NOTAS text NULL, "
    "CHICO smallint NULL, GRANDE bigint NULL, INICIAL char(1) NULL, NOMBRE_N nvarchar(30) NULL, "
    "TASA decimal(9,4) NULL, DIA date NULL, FOTO image NULL)\n"
    "CREATE TABLE T_LOG (MENSAJE varchar(50) NULL, CANT int NULL)\n"
    "CREATE VIEW V_ART AS SELECT CODIGO, DESCRIPCION, PRECIO FROM T_ART\n");

inline const QString kRows = QStringLiteral(
    "INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('A', 'Almacen')\n"
    "INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('B', 'Bebidas')\n"
    "INSERT INTO T_ART (CODIGO, DESCRIPCION, IDFAMILIA, PRECIO, ALTA, ACTIVO, STOCK, PESO, NOTAS) "
    "VALUES ('001', 'Yerba', 'A', 1250.5, '2024-03-01 10:30:00', 1, 10, 0.5, NULL)\n"
    "INSERT INTO T_ART (CODIGO, DESCRIPCION, IDFAMILIA, PRECIO, ALTA, ACTIVO, STOCK, PESO, NOTAS) "
    "VALUES ('002', '', 'B', 300, NULL, 0, NULL, NULL, '')\n"
    "INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('uno', 1)\n"
    "INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('dos', 2)\n"
    "INSERT INTO T_LOG (MENSAJE, CANT) VALUES ('tres', 3)\n");

struct Db : testsupport::TestDatabase {
  Db() : TestDatabase(kRows, kSchema) {}
};

inline sqlite3* rawHandle(db::Connection& c) {
  auto* engine = dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
  return engine ? engine->handle() : nullptr;
}

// The first column of the first row as SQLite keeps it, as text ("<null>" for NULL), read
// directly from the file's connection, without any of the layer's conversions.
inline QString rawText(db::Connection& c, const QString& sql) {
  sqlite3_stmt* st = nullptr;
  QString out = QStringLiteral("<error>");
  if (sqlite3_prepare_v2(rawHandle(c), sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    out = sqlite3_column_type(st, 0) == SQLITE_NULL
              ? QStringLiteral("<null>")
              : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  }
  sqlite3_finalize(st);
  return out;
}

inline long count(db::Connection& c, const QString& tableAndCondition) {
  return rawText(c, QStringLiteral("SELECT COUNT(*) FROM ") + tableAndCondition).toLong();
}

}  // namespace dbtest
