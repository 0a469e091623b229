#pragma once
// A weighing scale on a pseudo-terminal: the program opens its device as a serial port. A
// generic scale answers ENQ (code 5) with a 9-character frame, STX, six digits of the weight in
// tenths of a kilogram, CR and ETX (10 with a "-" before the digits); the other model answers
// "W" with the weight as text. Scripted faults stand for what a real line does: a frame split
// in two (the rest sent by sueltaResto), a blank frame, silence and garbage.
//
// In-process for the tests (its notifier answers while the test waits on a condition) and the
// core of tools/scale_sim for the demo.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace simbalanza {

class SimuladorBalanza : public QObject {
 public:
  enum class Falla { Ninguna, Partida, Vacia, Silencio, Basura };

  // Opens the pseudo-terminal; raises std::runtime_error when none can be had.
  SimuladorBalanza();
  ~SimuladorBalanza() override;

  // The device the program opens (its slave side).
  const QString& dispositivo() const { return dispositivo_; }

  void setDecimas(int decimas) { decimas_ = decimas; }
  // The text the other model answers with.
  void setTextoW(const QByteArray& texto) { textoW_ = texto; }
  void setFalla(Falla falla) { falla_ = falla; }

  // The frame a generic scale sends for a weight in tenths.
  static QByteArray marco(int decimas);
  // Bytes written to the program as they are.
  void envia(const QByteArray& bytes);
  // The held second piece of a split frame.
  void sueltaResto();

  // Every byte the program sent, and the requests answered or not.
  const QByteArray& recibido() const { return recibido_; }
  int pedidos() const { return pedidos_; }

 private:
  void lee();
  void responde(char pedido);

  int maestro_ = -1;
  int esclavo_ = -1;
  QString dispositivo_;
  std::unique_ptr<QSocketNotifier> aviso_;
  int decimas_ = 0;
  QByteArray textoW_ = QByteArrayLiteral(" 0,000\r");
  Falla falla_ = Falla::Ninguna;
  QByteArray resto_;
  QByteArray recibido_;
  int pedidos_ = 0;
};

}  // namespace simbalanza
