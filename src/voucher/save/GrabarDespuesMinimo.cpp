// Least forms of the routines the steps after the commit call, until they land: nothing.
#include "voucher/save/Grabacion.h"

namespace voucher {

void Grabacion::GeneraScriptAnulacion(const QString&, const QString&) {}

QString Grabacion::LiberaAplicacionesNC(const QString&, const QString&, rt::Money, const QString&, const QString&) {
  return QString();
}

void Grabacion::GrabaEnServerRemoto(const QString&) {}

void Grabacion::verificarEnvioRemoto(const QString&, const QString&) {}

}  // namespace voucher
