// The detail grids' keys and events, and their cell editors' events.
#include "voucher/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::MSFlexGrid2_DblClick() {}

void FrmMvVentas::TxtEdit2_KeyDown(int& KeyCode, int Shift) {
  (void)KeyCode;
  (void)Shift;
}

}  // namespace voucher
