#pragma once
// A replenishment terminal and the central server of its customer account: the account's data
// fetched from the central server into the family settings of the group "VPS", the terminal's
// order type "NP" for its point of sale, and each saved "NP" order copied into the database of
// its distribution centre as an order of the terminal's account there.
//
// The copy writes nothing to the remote schema. Its units, header and lines go in one remote
// transaction with every value bound as a parameter of its column's type, and an order the
// remote already holds (its TC, IDCOMPROBANTE and Cuenta) is not written again.

#include <QString>

namespace replication {

// Family settings keys (statistics connection).
inline constexpr char kCuentaNube[] = "CUENTA_NUBE";            // the customer-account key
inline constexpr char kGrupoNube[] = "VPS";                     // group of the values written here
inline constexpr char kUsuarioRemoto[] = "USER_REMOTO_TPV";     // remote database's login
inline constexpr char kClaveRemota[] = "PASS_REMOTO_TPV";       // kept encrypted
// Main setting: the central server's name on the local network, taken as FTP_SERVER when
// SERVERFTP_LOCAL is "SI"; empty leaves the server the central server gives.
inline constexpr char kServidorCentralLocal[] = "SERVER_CENTRAL_LOCAL";
// The central server's account-data procedure: @Cuenta in; @FtpServer, @FtpUser, @FtpPass and
// @IdCliente out. The embedded engine answers it from the table CUENTAS_NUBE.
inline constexpr char kProcedimientoCuenta[] = "sp_DatosCuentaNube";

// Refreshes FTP_CODIGOCTA, FTP_SERVER, FTP_USER, FTP_PASS and the terminal's remote account,
// database, server and name from the central server. Nothing is written without the account
// key or the central connection; a failed call keeps the FTP values, a terminal the central
// table does not list keeps the other four. Shows nothing.
void ObtieneDatosCuentaNube();

// Whether V_TA_CPTE holds the type "NP" for the point of sale TPV_SUCURSAL ("0000"), adding it
// when it is missing. False without TPV_SUCURSAL (nothing asked) and when the insert is refused
// (its first description in a box, "Aviso").
bool VerificaCpteReposicion();

// Sends the saved voucher (TC, IDCOMPROBANTE) to the remote database. True when it was written
// there, or was already; false when there was nothing to send (no account, no remote
// connection, no such voucher: no box) or the remote refused part of it: then nothing of it
// stays there, the box "Error en base de datos " + the first description ("Atencion") has been
// shown and ErrorEnvio is true. ErrorEnvio is never set false.
bool EnviaPedidoServidorCentral(const QString& TC, const QString& IdComprobante, bool& ErrorEnvio);

}  // namespace replication
