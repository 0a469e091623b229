#pragma once
// The stock module's stateless services: the id of a stock-only voucher, the lots that cover a
// quantity, an article's components, its unit, the equivalence between two of its units and the
// conversions built on it, its stock in a deposit and unit, and the unit-quantity columns of an
// article line. Codes are fitted to their column widths (articles 25, units and deposits 4) and
// reach SQL only as literals.
//
// AsignarNumeroComprobante, ArticuloTieneLotes, IdArticuloTieneInsumos,
// IdArticuloTieneEquivalencias and ControlStock trap their failures and hand them to the data
// layer's error protocol under their own names (Retry runs the step again, Ignore goes on,
// anything else leaves with what was set so far). The rest raise to the caller: an article
// without its row, a coefficient of 0 where a conversion divides (error 11), so that no stored
// quantity silently becomes 0 or infinite.

#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace ui {
class FlexGrid;
}

namespace stock {

// An element of the lot and component lists: a lot number or a component's code (25), the
// component's unit (4; empty for lots) and the quantity.
struct ItemCantidad {
  QString Codigo;
  QString Unidad;
  double Cantidad = 0;
};

// ---- Units and equivalences ----
// The article's unit (V_MA_ARTICULOS.IDUNIDAD), trimmed. An article without its row raises.
QString ObtieneIdUnidad(const QString& IdArticulo);

// The article's equivalence between `IdUnidad` (empty: the article's unit, written back) and
// `UnidadEquivalente`: a row of S_TA_EQUIV stored from IdUnidad to UnidadEquivalente gives its
// coefficient with "/", one stored the other way with "*"; for the kilogram unit of the settings
// with neither row, the two rows through the article's unit give the product of their
// coefficients with "/". False and a coefficient of 0 when none exists; `SinUnidad` when the
// article has no unit either.
bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadEquivalente, QString& Operador,
                                  QString& IdUnidad, double& Coeficiente, bool& SinUnidad);

// `Cantidad`, in `IdUnidad`, brought into `UnidadEquivalente`'s count through the article's
// equivalence ("*" divides by the coefficient, "/" multiplies), rounded to four decimals half to
// even. The quantity itself for equal units (case ignored); 0 for a quantity of 0 or without an
// equivalence.
double CantidadEnUnidadBase(const QString& IdArticulo, const QString& IdUnidad, double Cantidad,
                            const QString& UnidadEquivalente);
// The inverse reading ("*" multiplies, "/" divides), not rounded. The quantity itself for equal
// units or without an equivalence; 0 for a quantity of 0.
double CantidadEnUnidadEquivalente(const QString& IdArticulo, const QString& IdUnidad, double Cantidad,
                                   const QString& UnidadEquivalente);
// An amount brought through a coefficient: unchanged when either is 0, times it for "*",
// divided for "/", each as a four-decimal amount; 0 for any other operator.
rt::Money AplicaCoeficiente(rt::Money Importe, const QString& Operador, double Coeficiente);

// Within an open pass of work (data::PasadaCfg): every unit equivalence of these articles read
// in a few statements, so the pass's conversions of their lines ask the database nothing more (a
// pair not read is then one the article does not have). Outside a pass it does nothing.
void LeeEquivalencias(const QStringList& IdArticulos);
// Whether the pass read every equivalence of the article (LeeEquivalencias) and the pair from `De`
// to `A` is not one of them: a query of that pair would find no row. False when it does not know.
bool SinEquivalenciaEnPasada(const QString& IdArticulo, const QString& De, const QString& A);

// The current row of an article grid: its quantity in packages (column 65, unless the line asks
// its package count, column 96 "-1"), in cubic metres (64) and in kilograms (66), from the units
// of the settings.
void ConvierteGrillaUnidadBase(ui::FlexGrid& Grilla);

// ---- Stock balances, lot dispatch and the voucher type's sign ----
// The article's stock in the deposit and unit (STK_SALDOS_UNIDADES), summed over every deposit
// when none is given; with the kilogram stock table in use (USA_STK_STOCK_UDKG), its CantidadUd
// whatever the unit. No row gives 0; a blank article leaves `Stock` as it was.
void ControlStock(const QString& Deposito, const QString& IdArticulo, const QString& UnidadStock, double& Stock);
// The import dispatch of a lot: ControladoPor (when not blank) and the origin (when the
// dispatch's description is not blank); left as they are without a dispatch row.
void ObtieneDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen);
// The same, false when the query could not be read (its failure already shown).
bool LeeDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen);
// The sign of a voucher type. Stock (LibroIVA false): 1 enters, -1 leaves, by V_TA_CPTE.ES, else
// by the known types, else 1. Customer balance and VAT books (LibroIVA true): -1 for "NC" and
// "ENC" without a query; "ND" -1 only for a supplier debit (DebitoProveedor); the invoice types
// 1; else the type's Signo, or, without one, by its system and side. A type missing from the
// table is said to the operator and gives 0; every other answer is 1 or -1.
int16_t ObtieneSignoComprobante(const QString& TC, bool LibroIVA, bool DebitoProveedor = false);

// ---- Components, lots to take and stock voucher numbers ----
// Whether the article has components (V_MA_INSUMOS). `Insumos` is rebuilt: unless
// `SoloVerifica`, one element per component in the order read, then one empty element; with
// `SoloVerifica` or without components, only the empty element.
bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<ItemCantidad>& Insumos, bool SoloVerifica = false);

// Whether the article holds lots with stock in the deposit (its code, or an SQL literal of it;
// the marker "ELDELGRID" answers false without reading and leaves `Lotes` alone). `Lotes` gets
// the lots in NROLOTE order, each up to its stock, then one element without lot for what they
// do not cover; no element carries 0. Without lots, one element without lot and the quantity.
bool ArticuloTieneLotes(const QString& IdArticulo, const QString& Deposito, std::vector<ItemCantidad>& Lotes,
                        double Cantidad);

// The 13-character id (branch, 8-digit number, letter) of a new stock voucher: the type's next
// number, or past the highest id V_MV_STOCK holds for the type, branch and letter when the
// proposed one is already there.
QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra);

}  // namespace stock
