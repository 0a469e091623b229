#pragma once
// The module's values for the whole run, held by the session (fresh in each test's session).

#include <cstdint>

namespace accounting {

struct EstadoAst {
  // The series last chosen by Obtener_Nro_Comprobante_Contable or matched by
  // ValidaNumeracionComprobante; ActualizaNumeroComprobante records in it. Never reset: after a
  // call that chooses no series it still names the one of an earlier call.
  int16_t TalonarioActual = 0;

  // The chart of accounts' levels: digits of each (CargaDigitosPlanCuentas) and the code
  // length at which each ends (SumaDigitosPlanCuentas). 0 before the first load.
  int16_t DigitosCapitulo = 0, DigitosSubCapitulo = 0, DigitosRubro = 0, DigitosSubRubro = 0, DigitosCuenta = 0,
          DigitosSubCuenta = 0;
  int16_t HastaCapitulo = 0, HastaSubCapitulo = 0, HastaRubro = 0, HastaSubRubro = 0, HastaCuenta = 0,
          HastaSubCuenta = 0;
};

EstadoAst& estadoAst();

}  // namespace accounting
