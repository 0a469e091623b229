// The steps that follow a committed save. Least form until they land: none.
#include "voucher/save/Grabacion.h"

namespace voucher {

void Grabacion::PasosPosteriores() {}

}  // namespace voucher
