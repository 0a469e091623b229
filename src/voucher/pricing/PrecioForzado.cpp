// The forced-price analysis the final article check calls, in its least form until the
// discount rules of the line pricing land.
#include "voucher/pricing/Precios.h"

namespace voucher {

void Precios::AnalizaPrecioForzado(QString& Mensaje) { Mensaje.clear(); }

}  // namespace voucher
