#pragma once
// A shop's own embedded database, made empty of business: the schema, the rows every station
// needs to start (the settings at their defaults, the reference tables, one cash box) and one
// administrator whose password the installer gives. The installer's own rows (the company, its
// point of sale, customers, articles, prices) follow from SQL files of his (db/negocio.sql is
// the commented example).

#include <QString>
#include <QStringList>

namespace data {

// The demo database: "ventas-demo.db" in the program folder.
QString ArchivoBaseDemo();

// The folders inside the program (Qt resources) the database is made from.
QString CarpetaEsquemaPrograma();
QString CarpetaInicialPrograma();

// Makes `archivo`, whole or not at all: never over an existing file. `administrador` is the
// operator made administrator of cash box 1 with `clave` (never empty). `archivosSql`: the
// installer's rows, each one batch in the server dialect, run in order after the starting rows.
// False with the reason in `motivo`.
bool CreaBaseNueva(const QString& archivo, const QString& administrador, const QString& clave,
                   const QStringList& archivosSql, QString& motivo,
                   const QString& carpetaEsquema = CarpetaEsquemaPrograma(),
                   const QString& carpetaInicial = CarpetaInicialPrograma());

// An installer's SQL file run on an existing embedded database in one transaction.
bool CargaArchivoSql(const QString& base, const QString& archivoSql, QString& motivo);

}  // namespace data
