#pragma once
// The operator's login check against TA_USUARIOS (ValidaUsuarioClave, behind the start-up's
// login) and the change-of-operator dialog Frm_LoginV.
//
// Passwords are stored as salted one-way hashes (PasswordHash.h) and compared exactly; an empty
// entry never passes. Only the rows of this program's system codes count: "kq000pr" and the
// family's "ORSA" for the check, "KQ000PR" in the dialog (which lists no groups).
//
// After a successful login or change of operator the session's operator-dependent settings and
// the administrator flag (gEsAdmin) are reloaded for that operator (RecargaDatosOperador).
// The typed password is checked and dropped: neither the session nor the dialog keeps it.

#include <QDialog>
#include <QString>

class QLabel;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace data {


// Whether the row of `nombre` (trimmed) of this program exists and `clave` is its password. On
// success `nombre` becomes the session's UsuarioLogeado; on failure the session is left as it
// was. A failure to read the table raises to the caller.
bool ValidaUsuarioClave(QString& nombre, const QString& clave);

// Whether an operator row of this program exists for `nombre` (trimmed): the check of a login
// that the calling program vouched for. Raises like ValidaUsuarioClave.
bool ExisteUsuarioSistema(const QString& nombre);

// The operator's "Administrador" column (1: administrator) on a row of this program; false when
// there is none or it cannot be read.
bool EsAdministrador(const QString& nombre);

// The operator of the session has proved who he is in this run (the start-up's login or a change
// of operator): a later start-up in the same run checks him again without asking his password.
void MarcaOperadorAutenticado(const QString& nombre);
bool EsOperadorAutenticado(const QString& nombre);
void OlvidaOperadorAutenticado();

// After a login or a change of operator: the operator-dependent settings (CargaParametrosUsuario,
// its failure reported) and gEsAdmin of gDB for UsuarioLogeado.
void RecargaDatosOperador();

// The three messages of a failed login, shared by the start-up and the dialog.
QString TextoDemasiadosIntentos();  // "Demasiados intentos para iniciar sesión!" CR LF ...
inline constexpr int kIntentosIngreso = 3;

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
