#pragma once
// The supplier-debit batch window "Procesando . . .": on the left the source vouchers the work
// mode lists, on the right the vouchers the batch makes from them, one row per item. Shown
// without waiting; the batch writes its rows and repaints it after each item.

#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class FlexGridView;
}

namespace voucher {

class FrmCpteXLote : public QDialog {
 public:
  explicit FrmCpteXLote(QWidget* parent = nullptr);
  ~FrmCpteXLote() override;

  QLabel* Label1 = nullptr;
  ui::FlexGrid MSFlexGrid1;  // source vouchers
  ui::FlexGrid MSFlexGrid2;  // vouchers made
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid2 = nullptr;
  QPushButton* cmdCancelar = nullptr;  // "&Cancelar": the batch cannot be stopped from here

  // The window's load: both grids prepared, then one row per item of the work mode `modo`.
  void Form_Load(const QString& modo);
  void PreparaGrillasLote();
  // Row n (from 1) of the vouchers made: its type and its branch, number and letter.
  void EscribeGenerado(int n, const QString& TC, const QString& Comprobante);
  // Paints the window now (the batch keeps the event loop busy).
  void Refresca();
};

}  // namespace voucher
