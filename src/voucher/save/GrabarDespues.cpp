// The steps that follow a committed save. Least forms until they land: none.
#include "voucher/save/Grabacion.h"

namespace voucher {

void Grabacion::PasosPosteriores() {}

}  // namespace voucher
