#pragma once
// Statement lists run as one batch inside one transaction on the main connection (gDB), judged
// by the connection's error collection; the server's clock; the closing of transactions left
// open.
//
// The batch is "BEGIN TRANSACTION ", CR, CR, then CR + statement for each statement, then CR; the
// commit and the rollback are separate texts. As on the server, a statement error does not stop
// the batch (every error is collected), and a transaction the caller has open is not touched:
// the batch's BEGIN and COMMIT nest inside it. On failure (of any statement, or of the commit
// itself) the transaction is rolled back (the caller's too, as the server's ROLLBACK does), an
// AUX_ERR row records the batch and the failure (in KVERR.LOG when the table cannot take it,
// at once when another workstation's writing locked the database), the operator sees "Aviso al
// Operador!" with one "native : description" line per error, and the caller gets the failed
// flag, the native number and the error text. Nothing is reported as saved unless the commit
// ran without errors.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace common {

// Title of the failure box.
inline constexpr char kTituloAvisoOperador[] = "Aviso al Operador!";

// Runs the non-blank entries of `Sentencias` as one transaction. `Lote` receives the batch as
// sent (untouched when nothing runs), `TextoError` the failure lines. With the quiet flags a
// duplicate key (2627) or a reference violation (547) shows no box: `TextoError` then holds the
// first error's description alone and the AUX_ERR row an empty description. A list of blanks
// runs nothing, leaves `HuboError` false and `ErrorNativo` as it was.
void GActualizarDatoScript(const QStringList& Sentencias, bool& HuboError, long& ErrorNativo,
                           bool SilencioDuplicado, bool SilencioReferencia, QString& Lote, QString& TextoError,
                           bool MuestraMensaje = true);
// The common call: no quiet flags, the box shown.
void GActualizarDatoScript(const QStringList& Sentencias, bool& HuboError, long& ErrorNativo);

// Runs a script of statements separated by CR as one transaction. `Script` becomes the batch
// sent ("BEGIN TRANSACTION ", CR, CR, the script, CR). The failure text is the first error's line
// and the box is always shown on failure.
void gActualizarDatosScript2(QString& Script, bool& HuboError, long& ErrorNativo);

// The server's date and time to the second ("select  getDate() as fecha"). Without an answer
// (no connection, no row): the FECHAOPERHASTA setting when UTILIZARFECHADIA is on (the session's
// UsaFechaDelDia) and it holds a date, else the workstation's clock. Never fails.
QDateTime FechaServidor();

// Closes every transaction left open on the main connection. A transaction nobody committed
// explicitly is not trusted: it is rolled back, the rollback's own failure is shown, and an
// AUX_ERR row (error 0) records how many levels were open. Nothing happens when the count cannot
// be read. Never fails.
void CierraTransaccionesPendientes();

}  // namespace common
