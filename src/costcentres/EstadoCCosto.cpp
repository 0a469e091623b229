#include "costcentres/EstadoCCosto.h"

#include "data/Session.h"

namespace costcentres {

EstadoCCosto& estadoCCosto() { return data::Session::current().estado<EstadoCCosto>(); }

}  // namespace costcentres
