#pragma once
// Column widths of the detail grids: the article grid's widths kept per operator as a text of
// twips ("870|4300|...|", one entry per column, the last one closed too), restored inside the
// caps of the current grid width, and the caps of the task and other-concept grids. Works on the
// grids' stores alone, so the rules run without a window. Widths stay twips in the stored text,
// so a text means the same on every workstation whatever its screen.

#include "platform/runtime/Money.h"

#include <QString>

namespace ui {
class FlexGrid;
}

namespace voucher {

// The settings key of an operator's widths: "CFG_GridArt_" and the name.
QString ClaveAnchoColumnas(const QString& Usuario);

// The text of the article grid's widths, column 0 to the last, each followed by "|".
QString TextoAnchoColumnas(const ui::FlexGrid& Grilla);

// The largest width of a column of each grid, in fixed point with four decimals: the column's
// share of the grid's width less its margin (200 twips for articles, 400 for the others).
rt::Money AnchoMaximoArticulo(int AnchoGrilla, int Columna);
rt::Money AnchoMaximoTarea(int AnchoGrilla, int Columna);
rt::Money AnchoMaximoOtroConcepto(int AnchoGrilla, int Columna);
// The smallest width of an article column, 0 when it has none.
int AnchoMinimoArticulo(int Columna);

// A grid whose store no view has measured yet (Width 0) is not capped.
//
// Restores the article grid's widths from a stored text (already trimmed or not). A shown column
// takes the stored width, capped, when above 0, and then at least its smallest width; a hidden
// one stays hidden. Returns false when the text ended the restore early (an entry past the last
// column, a last entry without "|" after it, a width out of range): what was set stays.
bool RestauraAnchoColumnas(ui::FlexGrid& Grilla, const QString& Texto);

// Every column wider than its cap takes the cap, rounded to a whole twip. For the article grid a
// shown column keeps at least its smallest width, a hidden one stays hidden.
void TopaAnchoArticulos(ui::FlexGrid& Grilla);
void TopaAnchoTareas(ui::FlexGrid& Grilla);
void TopaAnchoOtrosConceptos(ui::FlexGrid& Grilla);

}  // namespace voucher
