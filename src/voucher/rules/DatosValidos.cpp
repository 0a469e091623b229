// The whole-voucher validation, in its least form until the whole-voucher checks land.
#include "voucher/rules/Reglas.h"

#include "voucher/FormState.h"

namespace voucher {

bool Reglas::DatosValidos() {
  estado.mRevalidando = false;
  return true;
}

}  // namespace voucher
