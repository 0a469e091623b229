#pragma once
// The rules of the payment grid's cell editor as plain functions of the voucher's side, the
// kind of payment line and the column, so that they run and are tested without a window:
// which cells open in the editor, and where Enter sends the current cell.

#include <QString>

namespace payments {

// What a payment line is, as the editor's rules look at it.
struct LineaPago {
  bool efectivo = false;          // cash or retention account ("EF", "RI", "RG", "RB", "RO")
  bool tarjeta = false;           // card account ("TJ")
  bool cheque = false;            // cheque account ("CH")
  bool banco = false;             // cheque account of a bank ("BC" view); else a portfolio cheque
  bool monedaExtranjera = false;  // the line's currency number is above 1
  QString codigo;                 // column 0, trimmed
};

// Whether column 0 holds one of the codes (trimmed, letter case ignored).
bool CodigoEs(const LineaPago& linea, std::initializer_list<const char*> codigos);

enum class AperturaPago {
  Abre,            // the editor opens over the cell
  Cerrada,         // nothing opens
  SiguienteLinea,  // nothing opens; the cursor goes to column 0 of the next line
};

// Whether the cell of `columna` on `linea` opens, on the purchase side when `proveedores`.
AperturaPago AperturaCeldaPago(bool proveedores, const LineaPago& linea, int columna);

// Where Enter in the editor sends the cursor from `columna` (the same on both sides): a column
// of the same line, or kSiguienteLineaPago.
inline constexpr int kSiguienteLineaPago = -1;
int ColumnaTrasEnter(const LineaPago& linea, int columna);

}  // namespace payments
