// The action bar's services of other subsystems, in their least form.
#include "voucher/services/Servicios.h"


namespace voucher {

void Servicios::importar() {}  // the bulk insertion lands with its subsystem


}  // namespace voucher
