// The save transaction, in its least form until the save statements land.
#include "voucher/save/Grabacion.h"

#include "voucher/FormState.h"

namespace voucher {

void Grabacion::ActualizarDatos() {
  estado.mRenumerar = false;
  // Nothing is written yet: no caller may take the voucher as saved (or deleted).
  estado.mDatosConError = true;
}

}  // namespace voucher
