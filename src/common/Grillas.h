#pragma once
// Small helpers over the grid store.

namespace ui {
class FlexGrid;
}

namespace common {

// The cells of `fila` from `primeraColumna` to the last become empty (nothing when the column
// lies beyond the last).
void LimpiaFilaGrilla(ui::FlexGrid& grilla, int fila, int primeraColumna);
// Whether any of the grids present holds a line: a row below the captions whose first column,
// trimmed, is not empty.
bool GrillaTieneDatos(const ui::FlexGrid* g1, const ui::FlexGrid* g2 = nullptr, const ui::FlexGrid* g3 = nullptr);

}  // namespace common
