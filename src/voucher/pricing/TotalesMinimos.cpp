// The line totals in their least forms, until the line pricing lands: the field rules that
// re-total the voucher can run; nothing is recomputed.
#include "voucher/pricing/Precios.h"

namespace voucher {

void Precios::TotalizarDetalleArticulos(bool, int16_t, const QString&) {}
void Precios::TotalizarDetalleTareas() {}
void Precios::TotalizarDetalleOtrosConceptos(const QString&, const QString&) {}

}  // namespace voucher
