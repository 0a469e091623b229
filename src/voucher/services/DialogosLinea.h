#pragma once
// Dialogs a line of the voucher asks through: the size and colour distribution of a model and
// the additional data of a task line (the package count is the stock library's
// FrmPideEquivalencia). Each is driven through its public members, shown through the dialog
// service and read after it closes; the caller makes a new one for every prompt.
// Least forms until their own windows land: the boxes, the checks and the accept and cancel
// buttons; the variants' stock is not offered yet.

#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace voucher {

// The size and colour distribution of a model article over its variants.
class FrmSexoTalleColor : public QDialog {
 public:
  // Grid columns.
  static constexpr int kColTalle = 0;
  static constexpr int kColArticulo = 1;
  static constexpr int kColDescripcion = 2;
  static constexpr int kColCantidad = 6;
  static constexpr int kColumnas = 7;

  explicit FrmSexoTalleColor(QWidget* parent = nullptr);

  double pCantOriginal = 0;  // the quantity to distribute
  QString pArticulo;         // the model
  QString DepositoBuscado;   // the depot whose stock is shown
  bool pAceptar = false;
  bool pCantCero = false;    // accepted with nothing distributed

  // Row 0 captions; rows 1 on: one variant each, its quantity in column 6.
  ui::FlexGrid MSFlexGrid1;

  // Lists the model's variants (done when the members are set, before showing it).
  void Form_Load();
  void CmdAceptar_Click();
  void CmdCancelar_Click();

 private:
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
};

// "Datos Adicionales de Tareas": dates, technician and notes of a task line.

// The variants of a model: codes of V_MA_ARTICULOS that start, leading blanks aside, with the
// trimmed model code and "|", and that have a default size. The code enters as a value with
// its LIKE wildcards escaped, so that "A_1" never lists "AB1|...".
QString SentenciaVariantes(const QString& IdArticulo);

}  // namespace voucher
