#include "common/Grillas.h"

#include "platform/ui/FlexGrid.h"

#include <algorithm>

namespace common {

void LimpiaFilaGrilla(ui::FlexGrid& grilla, int fila, int primeraColumna) {
  for (int c = std::max(primeraColumna, 0); c < grilla.Cols(); ++c) grilla.setTextMatrix(fila, c, QString());
}

bool GrillaTieneDatos(const ui::FlexGrid* g1, const ui::FlexGrid* g2, const ui::FlexGrid* g3) {
  for (const ui::FlexGrid* g : {g1, g2, g3}) {
    if (!g || g->Cols() == 0) continue;
    for (int r = 1; r < g->Rows(); ++r)
      if (!g->TextMatrix(r, 0).trimmed().isEmpty()) return true;
  }
  return false;
}

}  // namespace common
