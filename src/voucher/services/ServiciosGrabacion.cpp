// Neighbours of the save's later steps: the consignment commission (least form).
#include "voucher/services/Servicios.h"

#include "voucher/FrmMvVentas.h"

namespace voucher {

void Servicios::RecalculaComision() {}

}  // namespace voucher
