#pragma once
// The two dialogs a save opens before it checks the voucher, in the form the save needs until
// their subsystems bring them whole: the transmission system of a MiPyME electronic credit
// voucher, and the delivery data (the delivery-data dialog keeps its fields while it is merely
// hidden, so that what the operator entered through the menu is still there when a save runs).

#include <QDialog>
#include <QString>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmSistemaDeTransmisionFacturaDeCredito : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSistemaDeTransmisionFacturaDeCredito(QWidget* parent = nullptr);

  // " SCA" or " ADC" once accepted; selected on load when not blank.
  QString pSistemaDeTransmisionMiPymeFCE;
  bool pAcepto = false;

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

class FrmDatosReparto : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDatosReparto(QWidget* parent = nullptr);

  // 0 FechaEntrega, 1 Lugar1, 2 Lugar2, 3 Chofer, 4 ZONA.
  std::array<QLineEdit*, 5> TXTFIELDS{};
  bool Aceptar = false;

  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool cargado_ = false;
};

}  // namespace voucher
