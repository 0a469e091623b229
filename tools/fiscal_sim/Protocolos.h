#pragma once
// The simulator's two wire protocols over its device: the serial frames of the first
// generation (Trama.h) and the JSON commands of the second (DriverRed.h). Each takes what the
// host sent and gives what the unit answers, or nothing when the unit stays silent; the front
// ends carry the bytes.

#include "Nucleo.h"

#include <QByteArray>
#include <optional>

namespace simfiscal {

class ProtocoloTramas {
 public:
  explicit ProtocoloTramas(Nucleo& nucleo) : nucleo_(nucleo) {}
  // A whole frame in; the answer frame (a NAK byte for a damaged frame). `excepcion` is set
  // when the call was scripted to raise (the answer then reports a failed command).
  std::optional<QByteArray> atiende(const QByteArray& trama, bool* excepcion = nullptr);

 private:
  Nucleo& nucleo_;
  int ultimaSecuencia_ = -1;
  int indiceIVA_ = 0;
  QByteArray ultimaRespuesta_;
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
