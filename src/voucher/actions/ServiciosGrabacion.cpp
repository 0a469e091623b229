// The action layer's checks that the save calls, in their least form until the save's last
// checks land.
#include "voucher/actions/Acciones.h"

namespace voucher {

void Acciones::ValidacionesPrevias(QString& Mensaje, bool& Resultado) {
  Mensaje.clear();
  Resultado = true;
}

void Acciones::ValidaCondCpraFinal(const QString&, const QString&, bool&, bool& Resultado) { Resultado = true; }

}  // namespace voucher
