#pragma once
// The check a foreign-currency voucher's lines pass before they are converted into the local
// currency: a line whose converted price departs from the article's own price by about the rate
// or more was not kept in its voucher's currency (its price was already local, or converted
// twice), and converting it would sell the article at a price off by the rate.

#include "platform/runtime/Money.h"

#include <QString>

namespace voucher {

// The refusal of the first such line of the stored voucher (`tc`, 13-character key), naming the
// article, the price it holds in `moneda`, the price it would take and the article's own price;
// empty when every line can be converted at `cotizacion` (and when the rate is too small to tell
// a currency mix-up from a price that changed).
QString PrecioQueNoSeConvierte(const QString& tc, const QString& idComprobante, const QString& moneda, rt::Money cotizacion,
                               const QString& fecha);

}  // namespace voucher
