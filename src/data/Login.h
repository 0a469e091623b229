#pragma once
// The operator's login check against TA_USUARIOS (ValidaUsuarioClave, behind the start-up's
// login, and the checks of the change-of-operator dialog Frm_LoginV, whose window is in
// Frm_LoginV.h).
//
// Passwords are stored as salted one-way hashes (PasswordHash.h) and compared exactly; an empty
// entry never passes. Only the rows of this program's system codes count: "kq000pr" and the
// family's "ORSA" for the check, "KQ000PR" in the dialog (which lists no groups).
//
// After a successful login or change of operator the session's operator-dependent settings and
// the administrator flag (gEsAdmin) are reloaded for that operator (RecargaDatosOperador).
// The typed password is checked and dropped: neither the session nor the dialog keeps it.

#include <QString>
#include <QStringList>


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

// The operators the change-of-operator dialog lists (rows of "KQ000PR", no groups), by name;
// a read failure leaves the list with what was read.
QStringList OperadoresDelPrograma();

// The dialog's check of `tecleada` for operator `nombre` of "KQ000PR". The typed text is wiped
// whatever happens; a failure to read the table raises (nothing admitted, nothing counted).
struct VerificacionOperador {
  bool hayFila = false;  // the operator's row exists
  bool ok = false;       // and the password is his
  QString usuario;       // the row's name, trimmed
  QString caja;          // its IdCaja, as stored
};
VerificacionOperador VerificaClaveOperador(const QString& nombre, QString& tecleada);

}  // namespace data
