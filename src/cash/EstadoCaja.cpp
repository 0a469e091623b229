/*
 * Gives the cash routines one shared EstadoCaja, kept in the current session.
 */
#include "cash/EstadoCaja.h"

#include "data/Session.h"

namespace cash {

EstadoCaja& estadoCaja() { return data::Session::current().estado<EstadoCaja>(); }

}  // namespace cash
