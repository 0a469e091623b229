#pragma once
// Lays the search window's selection grid out as the voucher's line record for the voucher type
// "IR", and binds its cell editor to a column as the voucher binds its own. The line record
// lives with the voucher's grids, above this library, so the window asks through this interface: the program installs the voucher's implementation at
// start-up, tests install a fake. Without one the grid keeps its caption row and one line.

#include <memory>

class QLineEdit;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace articles {

class DisposicionBorrador {
 public:
  virtual ~DisposicionBorrador() = default;
  // Lays out `grilla` afresh (every line thrown away, one empty line left) with the widths of
  // `ventana`'s font; hides `editor`.
  virtual void InicializaGrids(ui::FlexGrid& grilla, QWidget* editor, const QWidget& ventana) = 0;
  // Binds the cell editor to a column of the line record: DataField, Tag and MaxLength.
  virtual void TextPropiedades(QLineEdit& editor, int columna) = 0;
};

// The implementation every search window uses; returns the one it replaces.
std::shared_ptr<DisposicionBorrador> setDisposicionBorrador(std::shared_ptr<DisposicionBorrador> d);
DisposicionBorrador* disposicionBorrador();

}  // namespace articles
