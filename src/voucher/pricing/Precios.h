#pragma once
// Line pricing and line totals: article, task and other-concept lines priced, forced prices and
// discounts held to their caps, legal exemptions, the detail grids totalled.

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>

#include <cstdint>

class QDate;
class QLineEdit;

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

namespace voucher {

class Precios : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- One article line (CalculoLinea.cpp) ----
  // Which computation the article grid's current line takes: 1 equivalence entered on the line,
  // 2 lumber-yard line, 3 unit changed away from the base unit, 4 unit changed back to it,
  // 5 line in its base unit; 0 when nothing is to be done (no unit, or a unit other than the
  // base one that has not changed since the line was last priced).
  int CasoLineaArticulo() const;
  // Brings the current article line into its unit, writes its prices without and with VAT and
  // re-totals the voucher. `Control` is the cell editor being validated (or null) and `Celda`
  // the name of its cell; `LargoCambiado` is true right after the operator changed the length
  // of a lumber-yard line (column 86 keeps the previous one). Traps nothing.
  virtual void CalculaLineaArticulo(bool& LargoCambiado, QLineEdit* Control, const QString& Celda);
  // Lumber-yard mode: the current line's quantity in its price unit into column 11.
  virtual void CalculaMedidasLinea(bool& LargoCambiado);

  // ---- The detail grids walked again (TotalesDetalle.cpp) ----
  // Every article line re-validated (and re-priced from its list when `Calcular`), then the
  // voucher totalled. `ClasePrecio` receives the header's price class; `IdLista` is not read.
  virtual void TotalizarDetalleArticulos(bool& Calcular, int16_t& ClasePrecio, QString& IdLista);
  virtual void TotalizarDetalleTareas();
  virtual void TotalizarDetalleOtrosConceptos(QString& CondivaEmpresa, QString& CondivaCliente);

  // ---- VAT treatment of a line from the article (Exenciones.cpp) ----
  virtual void ExentoPorLey(int16_t Linea, const QString& Leyenda, const QString& CF);
  virtual void AsignaIvaProformaEspecial(int16_t Linea, const QString& DescrAbrev);

  // ---- The article against the voucher's price list (ArticuloEnLista.cpp) ----
  // Whether the article may stay on the line: invoices and credit and debit notes always, other
  // types only when the operator may not change the list (and not in the supplier-return mode),
  // need a sales row of the header's list. A refusal empties txtEdit2, sets mErrorValidacion and
  // leaves the message for the field validation to show.
  virtual bool ValidaArticuloEnLista(QString& CodArticulo, QString& Mensaje);

  // ---- The article line's cells completed (CompletaCeldas.cpp) ----
  // Unit, presentation, type description and base unit from the article record; each step on
  // its own, a failing one skipped silently.
  virtual void AchicoCampoValida1(db::Recordset& LrcsTemp, const QString& UdBase);
  // The missing VAT rate, the price rounded and the prices without and with VAT by the letter and
  // the final-price setting; each step on its own, a failing one skipped silently.
  virtual void AchicoCampoValida2(bool& SinIncluirIVA, const QString& DtF, rt::Money PrecioEsp,
                                  const QString& CondicionIVACliente);
  // The prices the list or the special price gave, rounded to the amount decimals in place and
  // written into the line. Traps nothing.
  virtual void AchicoCampoValida3(rt::Money& ImporteSinIVA, rt::Money& PrecioConIVA, bool ListaConIVA);

  // ---- Neighbours of the article code and quantity rules (pricing/ServiciosLinea.cpp) ----
  // The forced price and discount of the current article line against the voucher's cap
  // (pricing/PrecioForzado.cpp): Mensaje is empty when the line is accepted, otherwise the
  // refusal. Folds the seller's and the condition's maxima into EstadoVentas' caps; in the
  // whole-voucher check with "PideClave_Descuentos" a supervisor may authorise (FC, RM, FP).
  virtual void AnalizaPrecioForzado(QString& Mensaje);
  // Stock limits of the current line's article in its depot for the voucher date into columns
  // 73 and 74, the base-unit quantity into 76, the current cell painted by the stock level
  // (pricing/StockLinea.cpp). `Flag` is not read.
  virtual void ValidaStockDepositoFecha(ui::FlexGrid& Grilla, bool Flag);
  // Motive "00" in column 92 of the current line when its quantity (leading number) is above 0
  // and above the limit while PideClave_StockNeg is in force.
  virtual void AsignaCodigoMotivoLinea(const QString& Cantidad, double Limite);
  // `Cantidad` in row `Fila`'s unit (column 5) as a quantity of the article's base unit (column
  // 43), the unit its stock is counted in: through the row's coefficient (column 9, "*" or "/"
  // in column 32) when the units differ. A "/" by 0 raises 11 (StockLinea.cpp).
  static double CantidadEnUnidadBase(const ui::FlexGrid& g, int Fila, double Cantidad);
  // The package count of the current line into column 65: the quantity when the line is in
  // the package unit, else asked in FrmPideEquivalencia (pricing/StockLinea.cpp).
  virtual void PideEquivalenciaUnidad();
  // ---- Stock level and package count of a line (StockLinea.cpp) ----
  // The ceiling of `Valor` (2,01 gives 3, -2,5 gives -2); beyond 16 bits too.
  int64_t redondearEntero(double& Valor);
  // The workstation's date, whose year the depots' stock windows are taken in.
  virtual QDate FechaReloj() const;

  // ---- Stored amounts of an article line (ImportesLinea.cpp) ----
  // The row's unit amount (column 16); with "PreciosFinales" and a perception share, column 19
  // taken back out of the gross-income perception (ImporteSinPercepcionIIBB).
  virtual rt::Money ObtieneImporteLineaPercepcion(int Fila, rt::Money ProporcionalPercep);
  // (c16 + c16 x c35 / 100 + c42 + c95) x c8, plus the share when the line's total (column 17)
  // is above 0; with "PreciosFinales", column 20.
  virtual rt::Money ObtieneImporteBrutoLinea(int Fila, rt::Money ProporcionalPercep);
  // The amount with the general VAT brought to a net amount that bears the VAT and the header's
  // gross-income perception (the kept rate, else the code's rate in V_TA_PERCEPCION); unchanged
  // without a code or a rate. Traps nothing.
  virtual rt::Money ImporteSinPercepcionIIBB(rt::Money Importe);

 private:
  // The re-pricing of article line `r` from its price list, inside the article walk.
  void RepreciaLineaArticulo(int r, int16_t ClasePrecio, const QString& Lista, double TasaLinea, const QString& CondIva);
  // The voucher total of the three grids, with the header's letter, perceptions and exemptions.
  rt::Money TotalComprobante(const QString& CondIva);
  // The voucher totalled with the current line (cases 1, 2, 4, 5) and shown.
  void RetotalizaConLinea(QString& Letra, const QString& CondIva);
  // Only the status bar refreshed, the total taken without the header (case 3).
  void RetotalizaSinLinea();
  // Line completion after cases 2 and 4.
  void CompletaLinea(QString& Letra, bool Exento, bool ExentoArticulos, const QString& CondIva);
};

}  // namespace voucher
