#pragma once
// The rules of cell editing on the detail grids, as plain functions of the grid's contents, the
// current cell, the form's state, its settings and the operator's rights, so that they run and
// are tested without a window:
// - CeldaEditable: whether the current cell of a grid may be opened in its editor;
// - MueveCursor: where Enter, Up and Down send the cursor when a cell editor is left, in the
//   voucher's entry order; it adds a line at the end of a grid when the form allows one.
// What the rules need of the rest of the form (the task's amount flag, the line limit, the unit
// equivalence) comes through EntornoEdicion.

#include "voucher/FormState.h"

#include <QString>

namespace ui {
class FlexGrid;
}

namespace voucher {

enum class Grilla { Ninguna, Tareas, Articulos, OtrosConceptos };

// "MSFlexGrid1" tasks, "MSFlexGrid2" articles, "MSFlexGrid3" other concepts (without regard to
// case); any other name none.
Grilla GrillaDeNombre(const QString& nombre);

// The fore colour that locks a cell (white).
inline constexpr long long kColorCeldaBloqueada = 16777215;

// The session's lumber-yard settings and the form's check box the key rules read.
struct ContextoEdicion {
  bool Maderera = false;     // "MADERERA" on
  QString MadTiras;          // strips unit, trimmed
  QString MadHojas;          // sheets unit, trimmed
  bool CodigoBarra = false;  // ChkCodigoBarra ticked
};

class EntornoEdicion {
 public:
  virtual ~EntornoEdicion() = default;
  virtual bool PuedeModificarImporte(const QString& IdTarea) = 0;
  // Whether one more line fits: the voucher type's line limit unless the type lifts it.
  virtual bool AdmiteLinea() = 0;
  // The unit equivalence of an article line (column 11 and CoefEquivalencia).
  virtual void ObtieneCoeficienteEquivalencia(int Fila) = 0;
};

// Steps 1 to 4 of opening an editor on the grid's current cell.
bool CeldaEditable(Grilla grilla, const ui::FlexGrid& grid, const FormState& s, EntornoEdicion& entorno);

// How a cursor move ended.
enum class FinMovimiento {
  Cierre,     // the closing steps follow (scroll, re-total)
  SinCierre,  // the operation ends here (Up and Down of the articles grid)
  Termina,    // the last line could not grow: nothing else runs
};

// The cursor move for a key (13 Enter, 38 Up, 40 Down) leaving the current cell.
FinMovimiento MueveCursor(Grilla grilla, ui::FlexGrid& grid, int KeyCode, FormState& s, const ContextoEdicion& c,
                          EntornoEdicion& entorno);

// The settings of the grids read for each new voucher.
void LeeConfigEdicion(FormState& s);

// A character a quantity or a price cell takes: what arithmetic is written with (digits, both
// decimal marks, operators, parentheses, blanks) and Backspace.
bool TeclaDeCalculo(int KeyAscii);

}  // namespace voucher
