#pragma once
// The serial port as the ticket printer's code drives it: a port number, an open switch and
// an output. The line is the port's stored set-up, "9600,n,8,1" without handshaking, and is
// never changed; the port is only written. "COMn" maps to a device as PuertoSerie says.

#include "platform/serial/PuertoSerie.h"

#include <QByteArray>

#include <cstdint>

namespace serie {

class MSComm {
 public:
  static constexpr int kBaudios = 9600;
  virtual ~MSComm() = default;

  void CommPort(int16_t numero);
  int16_t CommPort() const { return puerto_; }
  // True opens the port of CommPort (raising when it will not open); false closes it.
  void PortOpen(bool abrir);
  bool PortOpen() const { return linea_.abierto(); }
  // Queues the bytes for the printer; raises when the port is closed or the write fails.
  virtual void Output(const QByteArray& datos);

  // The device of every port number (tests: a pseudo-terminal); empty: the mapping.
  void usaDispositivo(const QString& dispositivo) { dispositivoFijo_ = dispositivo; }

 private:
  int16_t puerto_ = 1;
  QString dispositivoFijo_;
  PuertoSerie linea_;
};

}  // namespace serie
