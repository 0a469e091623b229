/*
 * Gives the voucher code its shared values from the current session.
 */
#include "voucher/EstadoVentas.h"

#include "data/Session.h"

using namespace data;

namespace voucher {

EstadoVentas& estadoVentas() { return data::Session::current().estado<EstadoVentas>(); }

}  // namespace voucher
