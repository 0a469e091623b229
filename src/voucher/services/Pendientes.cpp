// Least forms of the pending application the load-from toolbar calls: nothing is loaded until
// the pending application brings its own.
#include "voucher/services/Servicios.h"

#include "platform/db/Recordset.h"

namespace voucher {

void Servicios::CargarMutuales() {}

}  // namespace voucher
