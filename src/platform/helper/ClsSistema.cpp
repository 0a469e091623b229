#include "platform/helper/ClsSistema.h"

#include "platform/runtime/Paths.h"

#include <QSysInfo>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

QString ClsSistema::NombreEquipo() const { return QSysInfo::machineHostName(); }

QString ClsSistema::UsuarioWindows() const {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
  for (const char* v : {"USER", "LOGNAME", "USERNAME"})
    if (!qEnvironmentVariableIsEmpty(v)) return qEnvironmentVariable(v);
  return QString();
}

QString ClsSistema::CarpetaTemporal() const { return rt::tempFolder(); }

ClsSistema& sistema() {
  static ClsSistema instancia;
  return instancia;
}
