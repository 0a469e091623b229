#pragma once
// The voucher's save: its number (AsignarNumeroComprobante), the form's shared recordset and the
// small helpers of the save, the credit-limit filter, the stock-discharge decision, and the save
// routine ActualizarDatos with its first step (the pre-save checks and the save values).

#include "voucher/Subsistema.h"
#include "voucher/save/Asiento.h"

#include "common/AnulacionCpte.h"

#include "platform/runtime/Money.h"

#include "platform/runtime/Value.h"

#include <QString>
#include <QStringList>

namespace ui {
class FlexGrid;
}
namespace rt {
class StepRunner;
}
#include <cstdint>

namespace voucher {

struct DatosCabecera;
struct DatosLineas;
struct CuentaPago;

class Grabacion : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- Number (save/AsignarNumero.cpp) ----
  virtual void AsignarNumeroComprobante(bool Reasignar);
  // Its letter: the type's letters for the two VAT conditions.
  QString LetraDelTipo(const QString& tc, const QString& condicion, bool interna);

  // ---- Small helpers (save/GrabarAyudas.cpp) ----
  // The form's shared recordset on the first row of the table.
  virtual void AbrirRecordset(const QString& Tabla);
  // The accounting and stock flags of a voucher type; false (flags untouched) when it has no row.
  virtual bool DatosCpte(const QString& TC, bool& GeneraAsientoVentas, bool& DescargaStock, bool& AfectaLibroDeIVA,
                         bool& EsDebito);
  // The voucher's discount with VAT included, from the form's totals.
  rt::Money fnImpDtoConIVA();
  // The status label blinks (white and yellow); a text that is not empty becomes its caption.
  void MuestraMensaje(const QString& Cual = QString());

  // ---- Credit limit (save/GrabarCredito.cpp) ----
  // False refuses the save (mDatosConError set); SqlCreditoExcedido receives the automatic
  // authorisation's INSERT when the operator confirmed an exceeded limit.
  virtual bool FiltroCreditoExcedido(QString& SqlCreditoExcedido);

  // ---- Stock discharge (save/GrabarDescargaStock.cpp) ----
  void VerTipoFc(bool& FacturacionRemitos, bool& FacturacionPedidos, bool& FacturacionOTS, const QString& AP_SucNroLetra);
  void VerSiDescargaStock(bool& DescargaStock, bool FacturacionRemitos, bool FacturacionPedidos, bool FacturacionOTS);

  // ---- The save (save/GrabarInicio.cpp) ----
  // Appends a statement to ListaDeSentencias: it takes the last (empty) entry, and a new empty
  // entry follows it.
  void AgregaSentencia(const QString& Sentencia);
  // Runs the save; the outcome is in mDatosConError and mRenumerar.
  virtual void ActualizarDatos();
  // Its first step: the pre-save checks and the save values. False: the save ends (refused).
  virtual bool ValoresIniciales();
  // Its part for an electronic credit or debit note: the invoice it applies to. False: the save
  // ends.
  bool ComprobanteAplicadoElectronico(rt::StepRunner& paso);
  // The later steps of the save (save/ActualizarDatos.cpp): the companion statements, the sales
  // and collection entries with their balance checks, the batch in one transaction judged by
  // the connection's errors, the electronic authorisation before the commit, the steps after it
  // and the common ending. A taken number sets mRenumerar without a box; mIdCpteGrabado after
  // the commit.
  virtual void PasosGrabacion();
  // Its steps: the last save's messages and scripts cleared; the cost centres' script (false:
  // the operator cancelled it); the batch in its order around the statement list.
  void LimpiaResultadosGrabacion();
  bool ScriptCentrosCosto();
  QString LoteGrabacion(const QString& base);

  // ---- The save transaction's own steps (save/ActualizarDatos.cpp) ----
  // Balance check of the sales entry: within 10 it passes, else the refusal with the listing.
  bool ControlaBalanceVentas();
  // The batch run and judged, the authorisation, the commit. False: the save ended there
  // (rolled back or refused); `AlFinal` tells whether the common ending still runs.
  bool EjecutaLote(bool& AlFinal);
  // Inside the open transaction, after the batch: what the voucher took of the sources' pending
  // quantities and of the lots, read again from the database (save/VerificaTomado.cpp). The
  // refusal's message naming what another voucher took, or empty.
  QString VerificaTomado();
  // Its last step: the customer's credit limit against the balance as it is now.
  QString VerificaCredito();
  // The common ending of every run that reached the batch.
  void FinalGrabacion();
  // The voucher's next number as statements for the batch (script mode), so the series moves
  // only when the voucher commits.
  QString SentenciasNumeracion();

  // ---- Companion statements of a save (save/GrabarCompanias.cpp) ----
  // The save flags, the pending-difference voucher, the header row, reservations, lines, tasks,
  // observations, the action-log row, stock rows, applications and mutual-society items, in
  // their order. False: the save ends (refused or declined; mDatosConError set).
  bool SentenciasCompanias();
  // The marks appended after the entries: bonuses of a credit note, invoiced tasks, the vouchers
  // of the other-concepts grid.
  void SentenciasCompaniasTardias();
  // The save flags by voucher type. False: the type has no row ("Comprobante inexistente").
  bool DecideBanderasGrabacion();
  // The pending-difference voucher "NCPE" of a return to a supplier: its numbering and script
  // appended; the numbering kept in estado.NumeracionNCPE.
  void PreparaNCPE();

  // ---- After the commit (save/GrabarDespues.cpp) ----
  // The follow-up steps of a committed save, in their order, before the common ending; they
  // read the save's values and TextoLote. Least form: nothing.
  virtual void PasosPosteriores();
  // The routines those steps call (save/Anulacion.cpp, LiberaAplicacionesNC.cpp, ServidorRemoto.cpp).
  // A saved voucher whose fiscal print failed is annulled; its statements run at once.
  virtual void GeneraScriptAnulacion(const QString& TC, const QString& IdComprobante);
  // A cancelling credit note frees its invoice's origin; the result is not used.
  virtual QString LiberaAplicacionesNC(const QString& AP_TC, const QString& AP_SucNroLetra, rt::Money Total,
                                       const QString& SucNroLetra, const QString& TC);
  // The batch replayed on the point-of-sale server; never raises.
  virtual void GrabaEnServerRemoto(const QString& SqlOrig);
  // A saved order sent to the central server in the order-sending mode.
  virtual void verificarEnvioRemoto(const QString& TC, const QString& IdComprobante);
  // Parts of those steps. Whether the controller gets the discount with VAT included: the
  // ticket and invoice types and letter B, a discount above zero, never letter A.
  static bool DescuentoFiscalConIVA(const QString& TC, const QString& Letra, rt::Money Descuento);
  // The controller rewrote the voucher's amounts: its sales entry is rebuilt and a counted
  // sale's collection entry and application move by the difference of the total, all in one
  // transaction of their own. A rebuild that refuses leaves the entries as first saved.
  virtual void AjustaImportesFiscales(const QString& TC, const QString& SucNroLetra, rt::Money TotalAntes);
  // A failed fiscal print: the voucher logged and annulled, a counted sale's collection logged
  // and zeroed, the voucher it was made from reopened, the operator told.
  virtual void AnulaPorErrorFiscal(const QString& TC, const QString& SucNroLetra);
  // For the save's batch: the row saying the voucher awaits its fiscal print, with the
  // statements AnulaPorErrorFiscal would run, so a crash before the print's end is settled
  // against the controller (fiscal/PendientesFiscales.h).
  QString SentenciaPendienteFiscal();

  // ---- The annulment after a failed fiscal print (save/Anulacion.cpp) ----
  // The voucher's annulment statements in their order: header, entry, applications both ways,
  // stock, reservations, then the bonus details ("NC"), mutual-society items ("FC") or the
  // pending credit note's reconciliation ("ND" from "NCPE").
  QStringList SentenciasAnulacion(const QString& TC, const QString& IdComprobante);
  // What the annulment needs to know of the voucher (common/AnulacionCpte.h), from the form: the
  // name, the totals and, when given, the collection and the origin.
  common::DatosAnulacion DatosAnulacion(const QString& TC, const QString& IdComprobante, const QString& IdCobranza,
                                        const QString& AP_TC, const QString& AP_SucNroLetra);
  // The same for the voucher just saved, as its failed fiscal print annuls it: its counted sale's
  // collection and the voucher it was made from. What the awaiting fiscal row keeps.
  common::DatosAnulacion DatosAnulacionFiscal();
  // The whole annulment as one transaction: the voucher's statements, the collection voucher's
  // entry zeroed when IdCobranza (point of sale + number + letter of its "CBCT") is given, and the
  // origin reopened when AP_TC (neither empty nor "...") and AP_SucNroLetra are given. True when
  // committed; on failure nothing changed, and the batch recorded the failure in AUX_ERR and
  // showed it.
  virtual bool AnulaComprobante(const QString& TC, const QString& IdComprobante, const QString& IdCobranza,
                                const QString& AP_TC, const QString& AP_SucNroLetra);
  // AnulaComprobante's statements; the voucher's awaiting fiscal row goes with them.
  QStringList SentenciasAnulacionCompleta(const QString& TC, const QString& IdComprobante, const QString& IdCobranza,
                                          const QString& AP_TC, const QString& AP_SucNroLetra);

  // ---- The header row and its companions (GrabarCabecera.cpp), the trip (GrabarViaje.cpp) ----
  // Appends the header INSERT of V_MV_CPTE and its companion statements to the save's list, in
  // their order; nothing runs until the save's batch. Keeps the corrected delivery date and
  // transport and the order's closing flags on the form.
  virtual void ActualizaDetalleComprobante(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra,
                                           QString& CondIVA, QString& CondVta, QString& AP_SucNroLetra, QString AP_TC,
                                           rt::Money& Cotiza, rt::Value& DescargaStock, bool& EnComodato);
  // The trip voucher of an "RM": one list element with the number's recording, the MV_VIAJES
  // row and the link. Any other type appends nothing.
  virtual void ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra);
  void ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                      const DatosCabecera& d);
  // What the header row reads of the form, once per save.
  DatosCabecera LeeDatosCabecera();
  // The transport's supplier (VT_PROVEEDORES by CODIGO) into d.Transporte.
  virtual void LeeTransporte(DatosCabecera& d);

  // ---- Companion rows of a save: reservations (GrabarReservas.cpp), task lines
  //      (GrabarTareas.cpp), observation rows and bonuses (GrabarObservaciones.cpp), applications
  //      to the origin and its finishing (GrabarAplicaciones.cpp), the deletes of a stored
  //      voucher (EliminaCpte.cpp). They only append to the save's list; nothing runs here. ----
  // The order's reservations handed to the voucher made from it, or released, or the voucher's
  // own lines reserved under ChkReparto.
  virtual void GeneraReservas(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra, QString& AP_TC,
                              QString& AP_SucNroLetra);
  // The UPDATE that closes the prepared order when none of its lines keeps anything to invoice,
  // for the save to append last to its batch (the order closes with the voucher or not at all);
  // empty when it does not apply.
  QString VerificaFinNPPreparada(const QString& AP_TC, const QString& TC, const QString& AP_SucNroLetra);
  // One V_MV_CPTETAREAS row per task line; the origin's task marked as billed.
  virtual void Actualiza_Tareas(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra, QString& AP_TC,
                                QString& AP_Nro);
  // The other-concept lines as V_MV_CPTE_OBSERV rows, the coupons they consume, the advance row.
  virtual void GrabaObservaciones(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra);
  // The application to the origin by the voucher's and the origin's types, and the origin's
  // finishing. False: the operator declined the reconciliation and the save ends.
  virtual bool ActualizaAplicaciones(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                     const QString& AP_TC, const QString& AP_SucNroLetra);
  virtual void finalizaCpte(const QString& SucNroLetra, const QString& TC, QStringList& ListaDeSentencias);
  virtual void actualizaStockTransporte(const QString& SucNroLetra, const QString& TC, const QString& IdComplemento,
                                        QStringList& ListaDeSentencias);
  // A debit note applied to a pending difference "NCPE"; sets mDatosConError when declined.
  virtual void ConciliaNCPE(QStringList& ListaDeSentencias);
  // Puts the deletes of the stored voucher in front of the save's script (modification modes).
  virtual void SqlEliminaCpte(QString& SQLTemp);
  // An invoice of a proforma: the proforma's entry, stock rows and applications (but those
  // involving invoices) removed in the invoice's transaction.
  virtual void GeneraScriptFP(QStringList& ListaDeSentencias, QString& AP_TC, QString& AP_SucNroLetra, QString& TC,
                              QString& SucNroLetra);
  // ---- The article lines (save/GrabarLineas.cpp) ----
  // Appends, for every article-grid line with a code, its V_MV_CPTEINSUMOS INSERT and the
  // updates of the matching lines of its source voucher; sets ProporcionalPercep to the
  // perceptions' share per line. CondVta, Cotiza, DescargaStock, PorIVA and EnComodato are not read.
  virtual void ActualizaInsumosComprobante(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra,
                                           QString& CondIVA, QString& CondVta, QString& AP_SucNroLetra,
                                           QString& AP_TC, rt::Money& Cotiza, bool& DescargaStock,
                                           rt::Money& ProporcionalPercep, rt::Money& PorIVA, bool& EnComodato);
  // The row's lots each once with their summed quantities (both "|" lists); failures go to the
  // common error routine under "AgruparLotes".
  void AgruparLotes(ui::FlexGrid& Grilla, QString& Lotes, QString& Cantidades, int32_t Fila);
  // What the article lines read of the form, once per save.
  DatosLineas LeeDatosLineas();
  // ---- The collection entry of a counted sale (save/AsientoCobranza.cpp) ----
  // Appends the collection voucher's number record, entry, application and header row; leaves
  // the cash, cheque and card totals in estado.Cobranza. False: refused (SalidaRechazo), the save
  // ends. A cell that is no number or no date raises, with the list and state as they were.
  virtual bool ArmaAsientoCobranza();
  // The payment class of a code, its account and description (the chart's class tests).
  virtual CuentaPago ClaseDePago(const QString& Codigo);
  // The MV_APLICACION row of the collection, for the amount given.
  void GrabaAplicacionCobranza(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                               const QString& TCOrigen, const QString& SucursalOrigen, const QString& NumeroOrigen,
                               const QString& LetraOrigen, rt::Money Importe);
  // The save's check after the collection entry: debit and credit totals within 0,20, else the
  // refusal with the entry's listing. False: refused.
  bool ControlaBalanceCobranza();
  // Steps 1-14 of ArmaAsientoCobranza, which undoes them when one raises.
  bool PasosCobranza();

  // ---- Balance accumulator (save/AcumuladorSaldos.cpp) ----
  // With a point-of-sale server configured (read at the form's load), appends the statements of
  // the account's and its seller's running balances; otherwise nothing.
  virtual void ActualizaAcumulador(QStringList& ListaDeSentencias, const QString& TC);

  // ---- The accounting entry's rows (save/AsientoFilas.cpp) ----
  // Writes the line of estado.mLineaAsiento under estado.mDatosAsiento: its INSERT appended to
  // the statement list and its amount to TotalDebe or TotalHaber; a blank account or a zero
  // amount writes nothing. A FECHA that is no date and an overflow of Secuencia raise.
  virtual void GrabaLineaAsiento();
  // What a row reads of the form, the save values and the session; the VAT-book sign only
  // when asked (the header line).
  virtual FuenteAsiento LeeFuenteAsiento(bool ConSigno);
  // 1 or -1: the sign of a voucher type (with LibroIVA, "NC" and "ENC" are -1 at once).
  virtual int ObtieneSignoComprobante(const QString& TC, bool LibroIVA);
  // The save's refusal exit: the message ("Atención!!!", critical icon) and mDatosConError.
  // The caller ends the save; none of the statements collected so far runs.
  virtual void SalidaRechazo(const QString& Mensaje);

  // ---- The sales account table (save/CuentasVentas.cpp) ----
  // The table of the voucher's motive, or with Anticipo of MotivoVentasAnticipo's. Without
  // motive accounts where they are needed: "No se han informado cuentas ..." and mDatosConError
  // (the save ends).
  virtual CuentasVentas ArmaCuentasVentas(bool Anticipo);

  // ---- The sales entry (save/AsientoVentas.cpp) ----
  // Hands the entry's lines to GrabaLineaAsiento and appends the cost-of-goods, rounding and
  // currency statements. False: the save was refused (SalidaRechazo, or a routine that told the
  // operator itself) and ends. `Reconstruye`: the rebuild after the fiscal print's adjustment.
  virtual bool ArmaAsientoVentas(bool Reconstruye = false);
  // Whether a non-empty other-concept line with an amount carries the account.
  bool ExisteCuentaEnConceptos(const QString& Cuenta);

  // ---- The rounding line (save/AjusteRedondeo.cpp) ----
  // True with the line that closes a difference below ToleranciaRedondeo.
  virtual bool ObtieneAjusteRedondeo(rt::Money TotalDebe, rt::Money TotalHaber, QString& Cuenta, rt::Money& Importe,
                                     QString& DebeHaber);
};

}  // namespace voucher
