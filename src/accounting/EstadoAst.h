#pragma once
// The module's values for the whole run, held by the session (fresh in each test's session).

#include <cstdint>

namespace accounting {

struct EstadoAst {
  // The series last chosen by Obtener_Nro_Comprobante_Contable or matched by
  // ValidaNumeracionComprobante; ActualizaNumeroComprobante records in it. Never reset: after a
  // call that chooses no series it still names the one of an earlier call.
  int16_t TalonarioActual = 0;
};

EstadoAst& estadoAst();

}  // namespace accounting
