#pragma once
// The transmission system of a MiPyME credit invoice: a small modal dialog in which the operator
// picks "SCA" or "ADC" when such a voucher is saved. Each list item is its description, 100
// blanks and its code, so only the description shows and the code is the item's last four
// characters (a blank and the code). Closing it any other way than with Aceptar is Cancelar.

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace einvoice {

class FrmSistemaDeTransmisionFacturaDeCredito : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSistemaDeTransmisionFacturaDeCredito(QWidget* parent = nullptr);

  bool pAcepto = false;
  // The chosen code (" SCA", " ADC") once accepted; a code put here before the dialog loads is
  // preselected (any case, blanks ignored); Cancelar leaves it as it was.
  QString pSistemaDeTransmisionMiPymeFCE;

  QFrame* FrmEncabezado = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* lblDescripcion = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* CmbTipoDeTransmision = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void CmdAceptar_Click();
  bool cargado_ = false;
};

}  // namespace einvoice
