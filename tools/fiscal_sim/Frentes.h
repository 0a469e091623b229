#pragma once
// The simulator's front ends over one device (Nucleo):
// - FrenteSerie: a pseudo-terminal (openpty) that speaks the first generation's frames; the
//   driver opens its device() as the controller's port.
// - FrenteRed: an HTTP server on 127.0.0.1 that speaks the second generation's JSON commands.
// - ControlesLocales: the two controls in process, each a real driver whose bytes go straight
//   to the device, with every call to the control journaled (frente "HASAR1" / "hasarkv",
//   the dispatch identifier, the name, the arguments). A call scripted to raise raises here.

#include "Nucleo.h"
#include "Protocolos.h"

#include "platform/fiscal/Controles.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <thread>

namespace simfiscal {

class FrenteSerie {
 public:
  explicit FrenteSerie(Nucleo& nucleo);
  ~FrenteSerie();
  FrenteSerie(const FrenteSerie&) = delete;
  FrenteSerie& operator=(const FrenteSerie&) = delete;
  // The pseudo-terminal's device, to open as the port.
  const QString& dispositivo() const { return dispositivo_; }
  // The host's ACKs and NAKs of the unit's answers so far.
  int acuses() const { return protocolo_.acuses(); }
  int rechazos() const { return protocolo_.rechazos(); }
  // Waits until the host has taken `n` answers with ACK (or `ms` pass); true when it has.
  bool esperaAcuses(int n, int ms = 10000);

 private:
  void corre();

  Nucleo& nucleo_;
  ProtocoloTramas protocolo_;
  int baudios_ = -1;
  int maestro_ = -1, esclavo_ = -1;
  int despertador_[2] = {-1, -1};
  QString dispositivo_;
  std::mutex mutex_;
  std::condition_variable atendido_;
  std::thread hilo_;
};

class FrenteRed {
 public:
  // `puerto` 0: any free port.
  explicit FrenteRed(Nucleo& nucleo, quint16 puerto = 0);
  ~FrenteRed();
  FrenteRed(const FrenteRed&) = delete;
  FrenteRed& operator=(const FrenteRed&) = delete;
  quint16 puerto() const { return puerto_; }

 private:
  void corre();
  void atiende(int fd);

  ProtocoloJson protocolo_;
  std::mutex mutex_;
  int escucha_ = -1;
  int despertador_[2] = {-1, -1};
  quint16 puerto_ = 0;
  std::thread hilo_;
};

// The two controls in process. Both keep a reference to the device.
std::unique_ptr<controlador::PrimeraGeneracion> primeraLocal(Nucleo& nucleo);
std::unique_ptr<controlador::SegundaGeneracion> segundaLocal(Nucleo& nucleo);

}  // namespace simfiscal
