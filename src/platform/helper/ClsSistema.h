#pragma once
// The helper library's machine facts: the computer name, the operating-system user and the
// temporary folder. The workstation key, the error rows and the action log all take them from here.

#include <QString>

class QWidget;

namespace helper {


class ClsSistema {
 public:
  QString NombreEquipo() const;     // the host name
  QString UsuarioWindows() const;   // the login user of the operating system
  QString CarpetaTemporal() const;  // the temporary folder (VENTAS_TMP, else the system's)
  // The library's preparation of a form: the Windows fonts the forms were laid out with are
  // replaced by their metric-compatible Liberation faces, so texts fit where the layout puts them.
  void PreparaVentana(QWidget& formulario) const;
  static QString FamiliaSustituta(const QString& familia);  // empty when kept
};

// The shared instance, created on first use.
ClsSistema& sistema();

}  // namespace helper
