#include "platform/serial/MSComm.h"

#include "platform/runtime/RuntimeError.h"

namespace serie {

void MSComm::CommPort(int16_t numero) {
  // The port number is fixed while the port is open.
  if (linea_.abierto()) throw rt::RuntimeError(kErrPuerto, QStringLiteral("El puerto está abierto"));
  puerto_ = numero;
}

void MSComm::PortOpen(bool abrir) {
  if (!abrir) {
    linea_.cierra();
    return;
  }
  if (linea_.abierto()) return;
  if (dispositivoFijo_.isEmpty() && puerto_ <= 0)
    throw rt::RuntimeError(kErrPuerto, QStringLiteral("Número de puerto no válido: COM") + QString::number(puerto_));
  linea_.abre(dispositivoFijo_.isEmpty() ? dispositivoDePuerto(puerto_) : dispositivoFijo_, kBaudios);
}

void MSComm::Output(const QByteArray& datos) {
  if (!linea_.abierto()) throw rt::RuntimeError(kErrEscritura, QStringLiteral("El puerto no está abierto"));
  linea_.escribe(datos);
}

}  // namespace serie
