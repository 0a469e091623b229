#pragma once
// The fiscal module's run-wide values, on the session (a fresh session, a fresh state): this
// workstation's device records, the controller's error value and address, the run's switches,
// and the shared window that holds the two controls.
//
// The address is `gDireccionControlador` (some callers know it as gDireccionRedFiscal); the
// record's address field is `DireccionIP` (elsewhere DireccionRed).

#include "fiscal/Registros.h"

#include <cstdint>
#include <memory>

namespace serie {
class MSComm;
}

namespace fiscal {

class PRNFiscal;

struct EstadoFiscal {
  RegImpresoraFiscal RegistroImpresoraFiscal;
  RegComandera RegistroComandera;
  int32_t gErrorControlador = 0;    // 0, or -1 after the operator gave up on a controller error
  QString gDireccionControlador;    // the record's DireccionIP, trimmed (AsignarCom)
  bool gSinControladorFiscal = false;  // no controller work in this run
  bool gEsNuevaGeneracion = false;     // set by every fiscal print
  bool gModoPruebaFiscal = false;      // test mode: nothing is sent; the voucher form clears it at each load
  std::shared_ptr<PRNFiscal> prn;      // the shared window, created on first use
  std::shared_ptr<serie::MSComm> MSComm1;  // the ticket printer's port (ModImprimeEnComandera)

  EstadoFiscal();
  ~EstadoFiscal();
};

EstadoFiscal& estadoFiscal();

}  // namespace fiscal
