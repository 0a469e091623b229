#include "fiscal/EstadoFiscal.h"

#include "fiscal/PRNFiscal.h"

#include "platform/serial/MSComm.h"

#include "data/Session.h"

namespace fiscal {

EstadoFiscal::EstadoFiscal() = default;
EstadoFiscal::~EstadoFiscal() = default;

EstadoFiscal& estadoFiscal() { return data::Session::current().estado<EstadoFiscal>(); }

}  // namespace fiscal
