#pragma once
// The window that takes the article search's selection (the voucher form). The search window
// sits below the voucher, so it cannot call the form by name: the form implements this and
// hands itself to the search window before showing it; tests put a recording fake in its place.
//
// The selection is the search window's selection grid, laid out as the line record: row 0 the
// caption row, column 0 the article code, column 8 the quantity, one empty row last. The
// receiver reads the rows in order and may move the grid's current row while it walks them;
// it leaves the texts as they are.

namespace ui {
class FlexGrid;
}

namespace articles {

class DestinoBorrador {
 public:
  virtual ~DestinoBorrador() = default;
  // "F2-Aceptar y Cerrar": enter every selected article with its quantity as a voucher line.
  virtual void ObtieneBorrador(ui::FlexGrid& borrador) = 0;
};

}  // namespace articles
