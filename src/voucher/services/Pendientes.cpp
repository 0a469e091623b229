// Least forms of the pending application the load-from toolbar calls: nothing is loaded until
// the pending application brings its own.
#include "voucher/services/Servicios.h"

#include "platform/db/Recordset.h"

namespace voucher {

void Servicios::CargarMutuales() {}
void Servicios::AsignarDatosComprobantePendientesENtrega(const QString&, const QString&, const QString&, bool,
                                                          db::Recordset&, bool, const QString&, int32_t&, bool,
                                                          const QString&, const QString&, const QString&) {}

}  // namespace voucher
