#pragma once
// Helpers of the voucher form's widget tests.

#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"

#include <QTabWidget>
#include <QTest>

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

// The form loaded and open for entry on the article tab, as an operator gets it, with the
// price editable (test operators have no rights row) and the grids laid out. False when the
// load failed.
inline bool abreParaEntrada(voucher::FrmMvVentas& f) {
  f.estado.pLlamadaInterna = true;
  const bool cargado = f.arranque().Form_Load().iniciado();
  f.tipos().DetalleOn(true);  // the load leaves the voucher closed
  f.SSTab1->setCurrentIndex(1);
  f.estado.PermiteModificarPrecio = true;
  disponeGrillas(f);
  return cargado;
}

// The form shown as the active window, so that keys and focus behave as on a desktop.
inline bool muestraActivo(voucher::FrmMvVentas& f) {
  f.show();
  f.activateWindow();
  return QTest::qWaitForWindowActive(&f);
}

}  // namespace vouchertest
