#pragma once
// Texts the program appends to a grid cell (the lots and series of prepared or delivered lines).

#include "platform/ui/FlexGrid.h"

#include <QString>

namespace voucher {

// The stored text appended to a cell: as it is into an empty cell, without its first character
// (the separator it starts with) after what the cell already holds.
inline void AgregaTexto(ui::FlexGrid& grilla, int fila, int columna, const QString& guardado) {
  const QString actual = grilla.TextMatrix(fila, columna);
  grilla.setTextMatrix(fila, columna, actual.trimmed().isEmpty() ? guardado : actual + guardado.mid(1));
}

}  // namespace voucher
