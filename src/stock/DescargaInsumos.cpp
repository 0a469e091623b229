// The production input discharge of the stock posting run. Least form until the discharge of
// the inputs of produced articles lands: it writes nothing.

#include "stock/ActualizaStock.h"

namespace stock {

void PosteoStock::DescargaInsumos(CorridaStock&) {}

}  // namespace stock
