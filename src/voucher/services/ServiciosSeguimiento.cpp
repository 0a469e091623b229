// The neighbours the follow-up of a save calls: the credit request (the payments library's) and
// the detached start of a program.
#include "voucher/services/Servicios.h"

#include "payments/ModSolicitudCredito.h"

#include <QFileInfo>
#include <QProcess>

namespace voucher {

void Servicios::SolicitudCredito(int16_t Cuotas, const QString& IdComprobante, const QString& TC) {
  payments::ModSolicitudCredito modulo;
  QString id = IdComprobante;
  QString tc = TC;
  modulo.SolicitudCredito(Cuotas, id, tc);
}


bool Servicios::IniciaPrograma(const QString& Programa, const QStringList& Argumentos, const QProcessEnvironment& Entorno) {
  QProcess proceso;
  proceso.setProgram(Programa);
  proceso.setArguments(Argumentos);
  proceso.setWorkingDirectory(QFileInfo(Programa).absolutePath());
  proceso.setProcessEnvironment(Entorno);
  return proceso.startDetached();
}

}  // namespace voucher
