#pragma once
// A saved voucher printed on the workstation's fiscal controller (module Rt_PrnFiscalH).
//
// The two print routines share one frame (ImpresionMarco.cpp): the entry, the selection of the
// vouchers, the loop and the steps of each voucher. The header (ImpresionCabecera.cpp) derives
// the document kind and the customer's data, the opening (ImpresionApertura.cpp) sends them and
// opens the document, the item routine (ImpresionItem.cpp) prints every line and ends the call
// through the recovery when the controller cannot go on. Where the generations differ the step
// asks EjecucionFiscal::segunda.
//
// The call's end from inside a step (the recovery, a refused line, a refused opening) is one
// exception, FinImpresion, caught by the frame, which closes the wait window on every way out.
//
// Once a document is open, an error of any kind cancels it and ends the print failed: a re-sent
// or skipped controller call would print a line twice or lose it.
//
// This header is the print's own: the state and the steps its files share. The save and the
// other libraries call the entry in ImprimirCpteFiscal.h.

#include "fiscal/ImprimirCpteFiscal.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

namespace totals {
class clsTotales;
}

namespace fiscal {

// The current fiscal item: the line steps fill it, ImprimeItemFiscal prints it. Fields a step
// does not set keep the previous line's values.
struct DatosItemFiscal {
  QString DescripcionItem;
  QString DescripcionAdicional[3];
  QString CantidadItem;     // 5 and 3
  QString PrecioItem;       // 7 and 2 or 4
  QString AlicuotaItem;     // 2 and 2
  QString ImpInternosItem;  // 9 and 8
  QString PrecioBaseItem;
  QString SignoItem;  // "M", or "R" for a return or discount line
  QString CodigoItem;
  int16_t CondicionIvaItem = 0;  // 7 taxed, 2 exempt
  int16_t OperacionItem = 0;     // 77, or 109 for a negative line
};

// The state of one print call: its parameters (by their names), the call-wide values, the
// voucher being printed and its derived customer data, the current item and the ready flag.
struct EjecucionFiscal {
  // Parameters.
  bool ErrorFiscal = false;
  QString TC;
  QString Sucursal, Numero, Letra, IdComplemento;
  totals::clsTotales* Totales = nullptr;
  bool FallaControlador = false;
  QString SucursalHasta, NumeroHasta, LetraHasta, IdComplementoHasta;
  QString ListaID, ListaIdComprobante;
  rt::Money ImporteEfectivo, ImporteCheques, ImporteTarjeta, ImporteDescuento;
  QString MarcaAjuste;
  QString FacturaAsociada;

  // The whole call.
  bool segunda = false;  // the second-generation routine
  bool MuestraSaldo = false;
  bool PreciosFinales = false;
  bool PFHeaderTrailer = false;

  // The voucher being printed.
  db::Recordset Cpte;  // the selection; its current row is the voucher
  double RETIBR_Importe = 0, RetIVA_importe = 0;
  QString SucursalCpte, NumeroCpte, LetraCpte, IdComplementoCpte;
  QString FiltroCpte;  // " WHERE TC = ... AND IDCOMPROBANTE = ... AND IDCOMPLEMENTO = ..."
  QString AlicuotaIva;  // alicIva, 2 and 2
  // Read back by the totals check: the controller's total, four rates and their VAT.
  rt::Money TotalFiscal, AlicuotaFiscal[4], IvaFiscal[4], NetoFiscal[4];

  // Derived by the header.
  QString TipoCpteFiscal;
  QString LetraIvaCliente;
  QString RespIvaFiscal;
  int16_t RespIvaFiscalCodigo = 0;
  QString NombreClienteFiscal;
  QString LeyendaDocumentoFiscal;
  int16_t TipoDocumentoFiscalCodigo = 0;
  QString TipoDocumentoFiscal;
  QString NroDocumentoFiscal;
  QString DomicilioClienteFiscal;
  QString CpteAsociadoFiscal;
  int16_t BaseImporteFiscal = 0;

  DatosItemFiscal ItemFiscal;
  bool ImpresionOk = false;
  bool DocumentoAbierto = false;  // an opening was sent for this voucher
  int LineasImpresas = 0;         // items sent for this voucher: the rounding a total may carry
};

// The end of the call from inside a step.
struct FinImpresion {};

class ImpresionCpteFiscal {
 public:
  explicit ImpresionCpteFiscal(EjecucionFiscal& ejecucion) : r_(ejecucion) {}
  virtual ~ImpresionCpteFiscal() = default;

  // The whole call; the results are in the state.
  void Imprime();

  // The header (document kind, customer data, header lines, ready check) and the opening.
  void Cabecera();
  void Apertura();
  // One line from ItemFiscal.
  void ImprimeItemFiscal();
  // Restart prompts, "Encienda el controlador Fiscal ...", both failure flags; ends the call.
  [[noreturn]] void AbortaImpresionFiscal();

 protected:
  // The passes and closings of each voucher (steps b to k); tests replace single ones.
  virtual void LineaRestaurante();    // "Mesa:" and the waiter, straight to the controller
  virtual void Tareas();              // V_MV_CPTETAREAS
  virtual void Articulos();           // V_MV_CPTEINSUMOS
  virtual void OtrosConceptos();      // V_MV_CPTE_OBSERV of kind "OC"
  virtual void OrdenDeCompra();       // "ORDEN DE COMPRA "
  virtual void CondicionYSaldo();     // "SALDO ACTUAL " of a credit sale
  virtual void CopiasRemito();        // the delivery note's extra copies
  virtual void CierreNotaCredito();   // discount, perceptions, close by model
  virtual void CierreConDescuento();  // discount, perceptions, subtotal, payments, close, totals check
  virtual void CierreSinTipo();       // a document without fiscal kind
  // After the close of kinds G, F, D, T: the controller's total against the stored one, and the
  // stored amounts brought in line with the controller's.
  virtual void AjusteImportes();
  // Before the payments: the cash paid brought to the controller's total within its rounding.
  void CobraTotalFiscal();

  // The ready check: not refused, no printer fault, paper; paper out goes to the prompt.
  bool Listo();
  // Runs one statement under the print's error handling.
  template <typename F>
  void Paso(F&& f);
  // A column of the voucher row, null-safe, as text.
  QString Campo(const char* columna) const;
  // A column of another row, null-safe, as text; and as a number (Null reads 0).
  static QString CampoDe(const db::Recordset& rs, const char* columna);
  static double NumeroDe(const db::Recordset& rs, const char* columna);
  // Opens a query of the print (forward-only, read-only) under the error handling.
  void Abre(const QString& sql, db::Recordset& rs);
  // The short check: not refused, no printer fault, no paper out; no paper prompt.
  bool ListoSinPapel();
  // The open document cancelled on both controls; never raises.
  void CancelaDocumento();
  // The configured amount decimals (CantidadDecimales).
  static int DecimalesImportes();
  // How far the controller's total may be from the stored one and still be rounding: one unit
  // of the last configured decimal per printed line.
  rt::Money ToleranciaRedondeo() const;
  // The controller's total is more than rounding away from the stored one: the operator is
  // told both, with `desenlace` (what became of the controller's document), and the print
  // ends failed, so the save annuls the voucher.
  [[noreturn]] void TotalesDistintos(rt::Money guardado, const QString& desenlace);

  // One row of a line table into ItemFiscal.
  void ArmaTarea(const db::Recordset& rs);
  void ArmaArticulo(const db::Recordset& rs);
  void ArmaOtroConcepto(const db::Recordset& rs);

  EjecucionFiscal& r_;

 private:
  void Entrada();
  bool Selecciona();
  void ImprimeCpte();
  void LeeCpte();
  int ReportaError(rt::RuntimeError& e);
  [[noreturn]] void TerminaPorError();
  QString FiltroSeleccion() const;
  // The header's pieces.
  void DatosCliente();
  void LineasEncabezado();
  void PuertoYModos();
  // The opening's pieces.
  void EnviaCliente();
  void AbreDocumento();
  void ReportesA();
  void ReportesB();
  void RecuadroError();
  [[noreturn]] void FinPorRechazo();
  void ImprimeTexto(const QString& texto);
  // The closings' pieces.
  // Discount and perceptions; `facturable` for kinds G, F, D, T (a three-decimal discount).
  void DescuentoYPercepciones(bool facturable);
  void Pagos();
  void CierreConDescuento2();
  void CierreNotaCredito2();
  void Redondeo2();
  void CierraComprobante1();
  // The totals check's pieces.
  void LeeIvaControlador(rt::Money& netoGravado, rt::Money& netoNoGravado, rt::Money& ivaRecargo, bool& tasasConocidas);
  bool GrabaAjuste(rt::Money netoGravado, rt::Money netoNoGravado, rt::Money ivaRecargo, rt::Money internos);
};

template <typename F>
void ImpresionCpteFiscal::Paso(F&& f) {
  if (!rt::intentaPaso(std::forward<F>(f), [this](rt::RuntimeError& e) { return ReportaError(e); })) TerminaPorError();
}

// The selection filter (" WHERE TC = ..."), outside values through the literal builders.
QString FiltroSeleccionFiscal(const EjecucionFiscal& r);

// A number written for the controller: NormalizaImporteFiscal with `Enteros` and `Decimales`.
QString TextoFiscal(const QString& Numero, int16_t Enteros, int16_t Decimales);
// A double as plain text with a decimal point (to 8 decimals, trailing zeros dropped).
QString TextoNumero(double Valor);
// An amount in the closing's form: written with a decimal point, cut to 9 integer digits and
// `Decimales` decimals, read back as an amount.
double ImporteCierre(rt::Money Importe, int16_t Decimales);
// A command text of the first generation's operation 4: the command character (the
// controller's byte as its code-page character) and the fields, each after character 28.
QString ComandoFiscal(int Caracter, const QStringList& Campos);
// A description fitted to the item's width: cut to `Ancho`, or with `Larga` kept to 50.
QString AjustaDescripcionFiscal(const QString& Texto, int Ancho, bool Larga);
// The item width of the workstation's record: AnchoDescripcion, 21 when it is 1 or less.
int AnchoDescripcionFiscal();

}  // namespace fiscal
