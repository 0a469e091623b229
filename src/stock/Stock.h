#pragma once
// The stock module's services of the articles' units: their equivalences (S_TA_EQUIV) and the
// conversion of a quantity into another unit of the article.

#include <QString>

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

}  // namespace stock
