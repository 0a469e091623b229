// What the save asks of the actions after its commit. Least forms until coupons and the
// certificate amounts land: nothing printed, nothing changed.
#include "voucher/actions/Acciones.h"

namespace voucher {

void Acciones::ImprimeCupones(const QString&, const QString&, bool) {}

void Acciones::ActualizaMaterialesManoObra(const QString&, const QString&, bool) {}

}  // namespace voucher
