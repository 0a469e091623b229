// The article check the save asks for.
#include "voucher/header/Cabecera.h"

#include "common/LineRecord.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {

bool Cabecera::HayArticulos() {
  const ui::FlexGrid& g = form.MSFlexGrid2;
  if (g.Cols() <= 0) return false;
  for (int fila = 1; fila < g.Rows(); ++fila)
    if (!g.TextMatrix(fila, common::ColArticulo::IdArticulo).trimmed().isEmpty()) return true;
  return false;
}

}  // namespace voucher
