/*
 * Reads the host name, user and temporary folder from the system, and swaps a form's Windows fonts
 * for Liberation ones. PreparaVentana applies the table in FamiliaSustituta to the form and the
 * widgets it holds at that moment.
 */
#include "platform/helper/ClsSistema.h"

#include "platform/runtime/Paths.h"

#include <QFont>
#include <QSysInfo>
#include <QWidget>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace helper {

QString ClsSistema::NombreEquipo() const { return QSysInfo::machineHostName(); }

QString ClsSistema::UsuarioWindows() const {
  // The account of the effective user id comes first; the environment is asked only when it has no
  // entry. The name is copied at once because a later getpwuid may overwrite its record.
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
  for (const char* v : {"USER", "LOGNAME", "USERNAME"})
    if (!qEnvironmentVariableIsEmpty(v)) return qEnvironmentVariable(v);
  return QString();
}

QString ClsSistema::CarpetaTemporal() const { return rt::tempFolder(); }

QString ClsSistema::FamiliaSustituta(const QString& familia) {
  static const struct { const char* windows; const char* liberation; } kFamilias[] = {
      {"MS Sans Serif", "Liberation Sans"}, {"Microsoft Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},         {"Tahoma", "Liberation Sans"},
      {"Verdana", "Liberation Sans"},       {"Segoe UI", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},   {"Courier", "Liberation Mono"},
      {"Times New Roman", "Liberation Serif"},
  };
  // Whole names are compared, so "arial" matches but "Arial Black" does not.
  for (const auto& f : kFamilias)
    if (familia.compare(QLatin1String(f.windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(f.liberation);
  return QString();
}

void ClsSistema::PreparaVentana(QWidget& formulario) const {
  auto prepara = [](QWidget& w) {
    const QString sustituta = FamiliaSustituta(w.font().family());
    if (sustituta.isEmpty()) return;
    QFont f = w.font();
    f.setFamily(sustituta);
    w.setFont(f);
  };
  // The form goes first: children that inherit its font then already show the substitute and are
  // left alone.
  prepara(formulario);
  for (QWidget* hijo : formulario.findChildren<QWidget*>()) prepara(*hijo);
}

ClsSistema& sistema() {
  static ClsSistema instancia;
  return instancia;
}

}  // namespace helper
