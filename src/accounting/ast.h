#pragma once
// The accounting-services module: a voucher's letter and operating-date range, its number series
// (TalonarioActual), the checks of a typed point of sale and number, the next free number, the
// recording of a used number, and the journals, entry numbers and entry lookup of the entry lines.
//
// Numbers are proposed, never reserved: two workstations may be given the same number, and the
// voucher tables' keys and the save's duplicate-number handling settle it. Counters only move
// forward: every counter write, direct or as a script for the save's batch, carries
// "... AND (L_ULTIMO_NRO IS NULL OR L_ULTIMO_NRO < n)" so an older proposal never lowers it.
//
// Failures: each routine says how it fails. "Protocol" means the failure goes to
// DB_Dll::TratamientoErrores under the routine's name: 4 repeats the failing step, 5 goes on
// with the next, anything else leaves with the arguments as they stand.
//
// A letter enters a column name (A_SUC_DEFAULT, VenceA ...) only when it is one of
// "A,B,C,E,R,X,M"; any other letter fails the step that needs the column. Every other value
// reaches SQL as a literal of DB_Dll::SQLValue.

#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace accounting {

// The seven voucher letters as checks and messages write them.
inline constexpr char kLetrasComprobante[] = "A,B,C,E,R,X,M";

// ---- Letter and operating range ----

// "C" unless the company's condition is 1; then "A" for a customer condition of 2 or less
// (empty and non-numeric included), for 5 "B" before 1 July 2021 by the server's clock and "A"
// from then on, "B" for any other. Conditions read as the number they begin with. Never fails.
QString ObtieneLetraComprobante(const QString& CondIvaEmpresa, const QString& CondIvaCliente);

// Whether the date lies in FECHAOPERDESDE..FECHAOPERHASTA (both ends included, full date and
// time). A bound that is no date is shown ("Verifique la configuración FECHA DESDE en Fechas
// Operativas Posibles" / HASTA) and counts as 30/12/1899. Never fails.
bool FechaOperativaValida(const QDateTime& Fecha);

// ---- Number series ----

// Chooses the series of a type for a letter, point of sale and business unit and returns its
// point of sale (4 digits), next number (8 digits), letter, may-change flag and upper bound;
// sets TalonarioActual. A leading "*" on the letter or the point of sale makes it a filter. A
// type without series gives "1", "1", "X"; when every series read is used up, the operator is
// told ("Todos los talonarios del comprobante ...") and point of sale and number come back as
// the fallback (empty when none). Protocol "Obtener_Nro_Comprobante_Contable".
void Obtener_Nro_Comprobante_Contable(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                      bool& ModificaNumeracion, const QString& Fecha, const QString& UNegocio,
                                      QString& NroHasta);

// Whether a point of sale belongs to the type's numbering ("9900" and external types always
// do); proposes the series' next number for the letter, past the highest entry number when
// `ControlaAsientos`; with a business unit, refuses a point of sale of another unit ("La unidad
// de negocio actual es distinta al punto de venta utilizado"). Failing steps are skipped
// without a message, and a routine that had one answers false.
bool ValidaPuntoDeVenta(const QString& TC, const QString& Sucursal, const QString& Letra, QString& NumeroPropuesto,
                        bool ControlaAsientos, const QString& UNegocio);

// Whether a typed number lies in the range of the series of its point of sale and letter and
// that range has not expired on `Fecha`; the reasons go to `Mensaje`. An empty letter becomes
// "X" in the caller's variable. Sets TalonarioActual to the last matching series. Traps
// nothing: a database failure reaches the caller.
bool ValidaNumeracionComprobante(const QString& TC, const QString& Sucursal, const QString& Numero, QString& Letra,
                                 QString& Mensaje, const QString& Fecha);

// ---- Recording a used number ----

// The type whose series `TC` shares (setting "NUM_" + type), or `TC` itself.
QString ObtieneTCNumeracion(const QString& TC);

// Records a used number: `Numero` is the number used plus one, the series' next number. Direct
// mode writes the counter at once; script mode returns in `Script` the counter update and the
// control row for the save's batch (CR LF separated and ended), changing nothing. The caller's
// type and letter come back as passed (an empty letter as "X"). An unknown type shows "Error
// en grabación del Comprobante, no se ha encontrado el comprobante configurado" ("ATENCION").
// Protocol "ActualizaNumeroComprobante".
void ActualizaNumeroComprobante(QString& TC, const QString& Sistema, const QString& Sucursal, const QString& Numero,
                                QString& Letra, bool ModoScript, QString& Script, bool SiempreGraba,
                                bool SoloControl);

// ---- Next free number ----

// Proposes point of sale, number and letter of a new voucher; with `Verifica`, a number already
// taken in trips, stock, entries or purchases is replaced by the one after the highest stored
// there. A number past 99999999 is refused ("El número de comprobante supera 99999999").
// Reserves nothing. Protocol "Obtener_Nro_Comprobante".
void Obtener_Nro_Comprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                             bool& ModificaNumeracion, bool Verifica, const QString& Fecha, const QString& UNegocio,
                             bool TalonarioPropio);

// Whether V_MV_CPTE holds the voucher; with `Lrcs`, it is left open on the row. A failure shows
// its description ("Aviso al Operador", Abort Retry Ignore).
bool ExisteComprobante(const QString& TC, const QString& IdComprobante, db::Recordset* Lrcs = nullptr);

// ---- Journals and entry numbers ----

// The voucher type the accounting side records `TC` under (settings EQU_...), trimmed; empty
// when its setting is missing. Traps nothing.
QString ObtieneTCEquivalente(const QString& TC);

// The journal of a voucher type, or four blanks. Protocol "ObtieneTipoRegCont$".
QString ObtieneTipoRegCont(const QString& TC);

// The next entry number of a month, fiscal period and journal: one past the highest of the
// entry lines and, when that number is taken by a cost-centre line, of the cost-centre lines.
// A blank journal counts together with U+00FF + "RS". A plain read on gDB's connection: run
// inside the save's transaction it sees what that transaction wrote. Protocol
// "ValidaTCRegistraciones".
int32_t ValidaTCRegistraciones(int Mes, const rt::Value& Periodo, const QString& TipoReg = QString());

// Whether the voucher has entry lines (optionally on one account); `Referencia` becomes
// "MM - NNNNNN" of the first. "OC" is always false. Traps nothing.
bool ExisteAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                   QString& Referencia, const QString& Cuenta = QString(), bool SinBloqueo = true);

// ---- Tax, retention and discount accounts ----
// Each account is the first non-empty trimmed value of its chain (motive row, TA_CUENTASIVA,
// settings); an account left empty is not configured and the caller refuses to post to it.
// Every out-argument is cleared on entry. An empty TA_CUENTASIVA returns before any setting is
// read. Protocol under each routine's name.

// Purchase side (VAT credit).
void CuentaIVACF(int16_t CondicionIva, QString& CuentaIVA, QString& CuentaIVA2, QString& CuentaImpInterno,
                 QString& CuentaDescuento, QString& CuentaPercIVA, QString& CuentaPercIB, QString& CuentaPercGan,
                 const QString& Motivo, QString& CuentaITC);
// Sales side (VAT debit).
void CuentaIVADF(int16_t CondicionIva, QString& CuentaIVA, QString& CuentaIVA2, QString& CuentaPercIVA,
                 QString& CuentaPercIB, QString& CuentaImpInterno, QString& CuentaDescuento, const QString& Motivo,
                 QString& CuentaITC);
// Receipts (`Recibo` true) and payment orders.
void ObtieneCuentasRetenciones(QString& CuentaRetIVA, QString& CuentaRetIB, QString& CuentaRetGan,
                               QString& CuentaDescuento, bool Recibo);

// ---- Means of payment ----
// The payment-method accounts that have an optional code: `Lista` "code: description" CR LF
// lines, `Cuentas` " , " + Codigo each; the result " , " + optional code each ("" for none).
// Traps nothing (so do the six tests).
QString ListaCuentasMedioDePago(QString& Lista, QString& Cuentas);
// Shape A: the account code, when given, decides; else the entered code (optional code first).
bool EsCuentaEfectivo(const QString& Codigo, QString& Descripcion, const QString& Cuenta = QString());
bool EsCuentaCheque(const QString& Codigo, QString& Descripcion, const QString& Cuenta = QString());
bool EsCuentaTarjeta(const QString& Codigo, QString& Descripcion, const QString& Cuenta = QString());
// Shape B: the optional code, when given, decides; `Cuenta` receives the account found.
bool EsCuentaBanco(const QString& CodigoOpcional, QString& Cuenta, const QString& NoUsado, QString& Descripcion);
bool EsCuentaDC(const QString& CodigoOpcional, QString& Cuenta, const QString& NoUsado, QString& Descripcion);
bool EsCuentaDB(const QString& CodigoOpcional, QString& Cuenta, const QString& NoUsado, QString& Descripcion);

// ---- Chart of accounts ----
// Digits of each level, then the code length at which each ends (EstadoAst), from the settings
// "Digitos_..." (a setting's leading number, half to even, in 16 bits: a larger one raises
// overflow). Traps nothing.
void CargaDigitosPlanCuentas();
void SumaDigitosPlanCuentas();

// ---- Banks and cheques ---- (trap nothing)
// The bank of a bank account: the cheque book naming the account, else the account's last
// digits (the level below TituloBancos) without leading zeros.
QString ObtieneBancoDeCuenta(const QString& Cuenta, const QString& NoUsado1 = QString(), bool NoUsado2 = false);
// The account of a bank (its cheque book's, else TituloBancos / TITULOBANCOSDIFERIDO + the
// bank's code zero-filled), or, for an account, the account itself when a cheque book names it.
QString ObtieneCuentasBanco(const QString& Valor, bool Diferido, bool EsCuenta);
// A received cheque in portfolio; `Lrcs` is left open on it (the one of `Importe` when several).
bool BuscaChequeEnCartera(const QString& Banco, const QString& NroComprobanteBancario, db::Recordset& Lrcs,
                          rt::Money Importe);
bool ExisteChequeFirmado(const QString& Cuenta, const QString& NroComprobanteBancario);
// Whether an own cheque's number lies in an enabled cheque book of the bank and series; shows the
// ranges ("Rangos Habilitados: ..." when `Muestra`; the bank's books, or "No hay Chequeras
// Habilitadas ", always, when the series has none).
bool ValidaRangoChequera(const QString& Banco, const QString& Serie, double Numero, bool Muestra);

// ---- The reversing entry ----
// The SQL text (executes nothing) of the reversal of a stored voucher's entry under the
// reversing type, letter "C" and the next entry number + 2, marked reconciled; for "NCPE" the
// origin lines' state back to 0; with `Reescribe`, the voucher's application re-pointed to the
// reversal. A failure goes to the protocol "GeneraContraAsiento"; when the operator leaves, it
// is raised to the caller, so the save never commits without its reversal.
QString GeneraContraAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                            const QString& TCContra, bool Reescribe, const QString& TCGenera,
                            const QString& IdGenera);

// ---- Balances ---- (trap nothing)
// The outstanding balance of a customer's voucher (> 0 for a debit-side type, <> 0 otherwise),
// read on the remote point-of-sale connection while it is open.
rt::Money ObtieneSaldoComprobante(const QString& Cuenta, const QString& TC, const QString& Sucursal,
                                  const QString& Numero, const QString& Letra);
// Whether the voucher's entry has a line on a customer account; its VAT-book amounts.
bool ObtieneImportesAsientoCliente(const QString& TC, const QString& Sucursal, const QString& Numero,
                                   const QString& Letra, rt::Money& NetoGravado, rt::Money& Total, rt::Money& IVA);

// ---- Printing an entry ----
// Prints the voucher's entry lines (period 0) or one entry through the report class: "Asientos",
// "Asientos_80mm" or "AsientoCCosto". Traps nothing.
void ImprimeAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                    const QString& MesOperativo, const QString& NumeroAsiento, const rt::Value& Periodo,
                    bool CentroCosto, bool Pantalla, bool Rollo80);

}  // namespace accounting
