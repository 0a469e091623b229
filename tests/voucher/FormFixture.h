#pragma once
// Helpers of the voucher form's widget tests.

#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

namespace vouchertest {

// The grids laid out as the voucher's line record has them (the layout's own routine fills
// more), every column 600 twips wide.
inline void disponeGrillas(voucher::FrmMvVentas& f, int lineas = 1) {
  struct {
    ui::FlexGrid* g;
    int cols;
  } grillas[] = {{&f.MSFlexGrid1, 24}, {&f.MSFlexGrid2, 117}, {&f.MSFlexGrid3, 7}};
  for (auto& x : grillas) {
    x.g->setFixedCols(0);
    x.g->setCols(x.cols);
    x.g->setRows(lineas + 1);
    x.g->setColWidth(-1, 600);
    x.g->setRow(1);
    x.g->setCol(0);
  }
}

}  // namespace vouchertest
