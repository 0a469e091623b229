#pragma once
// The delivery-data dialog a save opens before it checks the voucher, in the form the save needs
// until its subsystem brings it whole (it keeps its fields while it is merely hidden, so that
// what the operator entered through the menu is still there when a save runs).

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;

namespace voucher {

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
