#pragma once
// The prompt of a pending voucher's key ("Filtro de OCs Pendientes"): point of sale, number,
// letter and type in its boxes 0 to 3. Least form until the loading from pending vouchers
// lands: the boxes and the two buttons; the caller sets the caption and reads the boxes.

#include <QDialog>

#include <array>

class QLineEdit;

namespace voucher {

class FrmFiltroOCPend : public QDialog {
 public:
  explicit FrmFiltroOCPend(QWidget* parent = nullptr);
  bool esExportacion = false;
  std::array<QLineEdit*, 4> TXTFIELDS{};
};

}  // namespace voucher
