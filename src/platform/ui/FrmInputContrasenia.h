#pragma once
// The password prompt: asks for an authorisation key in a masked field ("*" for every
// character) and tells the caller whether the operator accepted (Aceptar, Enter) or cancelled
// (Cancelar, Escape, closing the window). The form compares nothing and keeps no key: the
// caller clears txtfields, may show the padlock, shows the form modally through the dialog
// service, and reads iAcepto and, when true, the typed text.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class FrmInputContrasenia : public QDialog {
  Q_OBJECT

 public:
  explicit FrmInputContrasenia(QWidget* parent = nullptr);

  bool iAcepto = false;

  QLabel* ImgCandado() const { return imgCandado_; }
  QLabel* lblDescripcion() const { return lblDescripcion_; }
  QLabel* Label1() const { return label1_; }
  QLineEdit* txtfields() const { return txtfields_; }
  QPushButton* CmdAceptar() const { return cmdAceptar_; }
  QPushButton* CmdCancelar() const { return cmdCancelar_; }

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* imgCandado_ = nullptr;
  QLabel* lblDescripcion_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* txtfields_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  bool cargado_ = false;
};

}  // namespace ui
