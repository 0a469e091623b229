#pragma once
// What the weighing window speaks with the scale, without widgets: the port's framing text of
// the settings file, the weight request of each model, the frames assembled as bytes arrive, the
// status texts of port events and the label's bar-code text.
//
// A generic scale (model 0) answers the request ENQ with a frame of 9 characters, 10 when it
// carries a "-" at its second position or later; once cleaned of control characters and quotes
// the frame is the weight in tenths of a kilogram. A blank frame says nothing. The other model
// (1) answers "W" with the weight as text, read as it comes.

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

namespace voucher {

inline constexpr int kModeloGenerico = 0;
inline constexpr int kModeloKretz = 1;

// The port's framing text ("9600,n,8,1") taken apart from its end, as the settings window
// shows it: stop bits "1.5" when the text holds a ".". Parts a text too short to hold are empty.
struct TramaPuerto {
  QString velocidad;
  QChar paridad;  // the letter as stored, any case
  QString bitsDatos;
  QString bitsParada;
};
TramaPuerto PartesSettings(const QString& settings);
// The framing text the settings window writes: "9600,N,8,1" from the speed, the parity's name
// (its first letter), the data bits and the stop bits.
QString ArmaSettings(const QString& velocidad, const QString& paridad, const QString& bitsDatos,
                     const QString& bitsParada);

// The request that asks the model for its weight: ENQ (code 5), "W", nothing for another model.
QByteArray PedidoPeso(int modelo);

class ProtocoloBalanza {
 public:
  explicit ProtocoloBalanza(int modelo = kModeloGenerico) : modelo_(modelo) {}

  struct Lectura {
    bool completa = false;        // a frame ended (model 1: every read): drop what else waits
    std::optional<QString> peso;  // the weight box's new text, when the frame said one
  };
  // The bytes just read from the port.
  Lectura recibe(const QByteArray& datos);

  int modelo() const { return modelo_; }
  void setModelo(int modelo);
  const QString& buffer() const { return buffer_; }
  int largoEsperado() const { return largo_; }
  void vacia();

 private:
  int modelo_;
  QString buffer_;
  int largo_ = 9;
};

// Port events as the weighing window numbers them.
inline constexpr int kEvEnviado = 1;
inline constexpr int kEvRecibido = 2;
inline constexpr int kEvCTS = 3;
inline constexpr int kEvDSR = 4;
inline constexpr int kEvCD = 5;
inline constexpr int kEvRing = 6;
inline constexpr int kEvEOF = 7;
inline constexpr int kErBreak = 1001;
inline constexpr int kErCTSTO = 1002;
inline constexpr int kErDSRTO = 1003;
inline constexpr int kErFrame = 1004;
inline constexpr int kErOverrun = 1006;
inline constexpr int kErCDTO = 1007;
inline constexpr int kErRxOver = 1008;
inline constexpr int kErRxParity = 1009;
inline constexpr int kErTxFull = 1010;
inline constexpr int kErDCB = 1011;
// The status text of an event; empty for the events that show none.
QString TextoEstado(int evento);

// The label's bar-code text: the article code and the weight's digits (every "." and ","
// removed), each zero-filled to five digits; a part that is not a whole number stays as it is.
QString CodigoBarrasEtiqueta(const QString& articulo, const QString& peso);

}  // namespace voucher
