#pragma once
// The stock module's services of the articles' units: their equivalences (S_TA_EQUIV) and the
// conversion of a quantity into another unit of the article.

#include <QString>
#include <cstdint>
#include <vector>

namespace stock {

// The article's equivalence between the unit `UnidadEquivalente` and `IdUnidad` (empty: the
// article's base unit, written back). A row stored from IdUnidad to UnidadEquivalente gives its
// coefficient with "/", one stored the other way with "*"; for the kilogram unit of the settings
// with neither row, the two rows through the article's base unit give the product of their
// coefficients with "/". False and a coefficient of 0 when none exists; `SinUnidad` when the
// article has no unit either. Failures go to the data layer's error protocol.
bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadEquivalente, QString& Operador,
                                  QString& IdUnidad, double& Coeficiente, bool& SinUnidad);

// `Cantidad`, in `IdUnidad`, brought into `UnidadEquivalente` through the article's equivalence
// ("*" divides by the coefficient, "/" multiplies), rounded to four decimals half to even. The
// quantity itself for equal units (case ignored); 0 for a quantity of 0, without an equivalence
// or with a coefficient of 0.
double CantidadEnUnidadBase(const QString& IdArticulo, const QString& IdUnidad, double Cantidad,
                            const QString& UnidadEquivalente);

// ---- Stock balances, lot dispatch and the voucher type's sign ----
// The article's stock in the warehouse in the unit (STK_SALDOS_UNIDADES), summed over every
// warehouse when none is given; 0 without a row or without an article. Traps its own errors
// (under "ControlStock"; leaving answers 0).
double ControlStock(const QString& IdDeposito, const QString& IdArticulo, const QString& IdUnidad);
// The import dispatch of a lot: ControladoPor (when not blank) and the origin (when the
// dispatch's description is not blank); left as they are without a dispatch row.
void ObtieneDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen);
// The same, false when the query could not be read (its failure already shown).
bool LeeDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen);
// The sign of a voucher type. Stock (LibroIVA false): 1 enters, -1 leaves, from V_TA_CPTE.ES or
// the known types; 0 when none applies. VAT book (LibroIVA true): -1 for credit notes ("NC",
// "ENC" or a type on the credit side), 1 otherwise.
int16_t ObtieneSignoComprobante(const QString& TC, bool LibroIVA);
// ---- end of stock balances ----


// ---- Inputs of produced articles, lots to take and stock voucher numbers ----
// One input of an article (V_MA_INSUMOS): its code (25), its unit (4) and its quantity per unit
// of the article.
struct Insumo {
  QString IdArticuloInsumo;
  QString IdUnidadInsumo;
  double Cantidad = 0;
};
// Whether the article has inputs; unless `SoloVerifica`, `Lista` gets them in the order read.
bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<Insumo>& Lista, bool SoloVerifica = false);

// One element of a lot list to take: a lot (empty: no lot) and the quantity taken from it.
struct LoteATomar {
  QString NroLote;
  double Cantidad = 0;
};
// Whether the article holds lots with stock in the deposit (given as an SQL literal; the marker
// "ELDELGRID" answers false without reading). `Lista` gets the lots in NROLOTE order, whole
// while they fit and the last one only for the rest, then one element without lot for what the
// lots do not cover; without lots, one element without lot and the whole quantity.
bool ArticuloTieneLotes(const QString& IdArticulo, const QString& IdDeposito, std::vector<LoteATomar>& Lista,
                        double Cantidad);

// The 13-character id (point of sale, 8-digit number, letter) of a new stock voucher: the type's
// next number, or past the highest id V_MV_STOCK holds for the type, point of sale and letter
// when the proposed one is already there.
QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra);
// ---- end of inputs ----

}  // namespace stock
