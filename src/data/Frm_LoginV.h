#pragma once
// "Introduzca contraseña", the change-of-operator dialog: the program's operators in a list, the
// password below. Its checks are Login.h's; after a successful check the session's operator,
// cash box and operator-dependent settings are those of the chosen operator.

#include <QDialog>
#include <QString>

class QLabel;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace data {

// "Introduzca contraseña": the operators of the program in a list, the password below.
class Frm_LoginV : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_LoginV(QWidget* parent = nullptr);

  // Results, read by whoever opened it.
  bool OK = false;        // true after a successful check
  bool Cancelar = false;  // true after "Cancelar"; false after a successful check
  QString Usuario;        // the checked operator's name, trimmed
  // True when the third wrong password closed the dialog; the caller ends the program as the
  // start-up does.
  bool DemasiadosIntentos = false;
  // (The typed password is not handed back: it is not kept past the check.)

  QGroupBox* FraUsuarios;
  QLabel* ImgUsuarios;
  QLabel* LblUsuarios;
  QListWidget* LstUsuarios;
  QGroupBox* FraClave;
  QLabel* LblContrasenia;
  QLineEdit* txtContrasenia;
  QPushButton* CmdAceptar;
  QPushButton* CmdCancelar;

  // Wrong passwords so far.
  int intentos() const { return intentos_; }

 public Q_SLOTS:
  void reject() override;  // Escape and "Cancelar"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void CmdAceptar_Click();
  void CmdCancelar_Click();

  int intentos_ = 0;
};

}  // namespace data
