#pragma once
// Grid cell texts as the totals read and write them, in the regional format: an empty cell
// reads as 0, a text that is not a number raises 13. Amounts are written as their plain text
// (at most four decimals, no grouping), floating-point values with up to 15 significant digits.

#include "platform/runtime/Money.h"

#include <QString>

namespace totals::celda {

rt::Money importe(const QString& texto);
// A plain number ("2", "-3", "12,5" in the regional form): every reading of it gives one value.
bool simple(const QString& texto);
double numero(const QString& texto);
QString textoImporte(rt::Money importe);
QString textoDoble(double valor);
// A single-precision rate as text (7 significant digits).
QString textoSimple(float valor);

// Letter case ignored; no trimming.
inline bool igual(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace totals::celda
