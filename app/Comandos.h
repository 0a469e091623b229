#pragma once
// The program's own options besides the start-up's command line:
//   --demo                      starts on the embedded demo database (created on first run in the
//                               program folder from the schema and demo files built into the
//                               program), the demo operator logged in
//   --diferido, --visor         run as the family's deferred-processing or voucher-viewer
//                               edition: the electronic authorisations show no progress window
//   --set-password <operador>   sets an operator's password; the new password is read from the
//                               standard input (twice, without echo, at a terminal). The database
//                               is the one of --demo or of the connection items that follow.
//   --crea-base <archivo> [<filas.sql> ...]
//                               makes a shop's own embedded database: the schema, the starting
//                               rows, the administrator ADMIN with the password read from the
//                               standard input (as --set-password), then the installer's files.
//   --carga-sql <archivo> <filas.sql>
//                               runs an installer's file on an existing embedded database, whole
//                               or not at all.
//   --set-config <clave>        writes one value of the installation's configuration (secrets
//                               encrypted); the value is read from the standard input.
//                               "TPV_ClaveCancelar" goes to the database's settings (the one of
//                               --demo or of the items that follow) as a one-way hash; so does
//                               "ClaveAsignarImagenes" (the article pictures' "Avanzado").

#include "data/BaseNueva.h"

#include <QString>
#include <QStringList>

using data::ArchivoBaseDemo;  // the demo database file in the program folder
// Creates it when missing, whole or not at all. False with the reason in `error`.
bool PreparaBaseDemo(QString& error);
// The command line that starts the demo: the demo operator with his password.
QString LineaComandosDemo(const QString& archivo);
inline constexpr char kOperadorDemo[] = "DEMO";
inline constexpr char kClaveDemo[] = "demo";

// The commands; each returns the process exit code.
int ComandoSetPassword(const QString& operador, const QStringList& resto);
int ComandoSetConfig(const QString& clave, const QStringList& resto = {});
// The embedded database's stock balances recomputed from their movements and checked.
int ComandoRecalculaSaldos(const QStringList& resto);
int ComandoCreaBase(const QStringList& resto);
int ComandoCargaSql(const QStringList& resto);
void MuestraAyuda();
