#pragma once
// The simulator's two wire protocols over its device: the serial line of the first generation
// and the JSON commands of the second (DriverRed.h). The front ends carry the bytes.
//
// The serial line is written here from the protocol as the maker's public manual and the
// public host drivers describe it, not through the program's own frame code, so that a fault
// of one shows against the other: frames of STX, a sequence byte, the command byte, fields each
// after FS, ETX and four hexadecimal digits of the sum of the bytes STX .. ETX. The unit takes
// a whole frame with ACK (NAK when its checksum is wrong), sends DC2 while it works and then
// its answer (the sequence and command again, the printer and fiscal status words, the
// fields); a NAK of the host brings the answer again, a frame repeating the last sequence gets
// the last answer without running again. A command met with a full print buffer is answered
// with printer status bit 6 and not run.

#include "Nucleo.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <optional>

namespace simfiscal {

namespace linea {
inline constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, DC2 = 0x12, NAK = 0x15, FS = 0x1C;
struct Trama {
  int secuencia = 0;
  int comando = 0;
  QList<QByteArray> campos;
};
// The four upper-case hexadecimal digits of the sum of `bytes`.
QByteArray suma(const QByteArray& bytes);
QByteArray arma(int secuencia, int comando, const QList<QByteArray>& campos);
// A whole frame taken apart; nothing when its shape or checksum is wrong.
std::optional<Trama> desarma(const QByteArray& bytes);
}  // namespace linea

class ProtocoloTramas {
 public:
  explicit ProtocoloTramas(Nucleo& nucleo) : nucleo_(nucleo) {}
  // What the host sent, as it comes (in chunks of any size); what the unit sends back.
  // `excepcion` is set when a call was scripted to raise (the answer then reports a failed
  // command).
  QByteArray recibe(const QByteArray& bytes, bool* excepcion = nullptr);
  // The host's ACKs and NAKs of the answers so far.
  int acuses() const { return acuses_; }
  int rechazos() const { return rechazos_; }

 private:
  QByteArray atiende(const QByteArray& trama, bool* excepcion);

  Nucleo& nucleo_;
  QByteArray entrada_;  // a frame on its way in
  int ultimaSecuencia_ = -1;
  int indiceIVA_ = 0;
  QByteArray ultimaRespuesta_;
  bool esperaAcuse_ = false;  // the last answer went out and the host has not taken it yet
  std::atomic<int> acuses_{0}, rechazos_{0};
};

class ProtocoloJson {
 public:
  explicit ProtocoloJson(Nucleo& nucleo) : nucleo_(nucleo) {}
  // A request body in; the answer body.
  std::optional<QByteArray> atiende(const QByteArray& cuerpo, bool* excepcion = nullptr);

 private:
  Nucleo& nucleo_;
};

}  // namespace simfiscal
