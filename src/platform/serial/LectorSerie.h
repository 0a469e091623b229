#pragma once
// A serial port read as its bytes arrive: a notifier on the open descriptor hands every chunk
// to `datos` on the interface thread, which never waits for the device. The other end going
// away (a pseudo-terminal closed, a device unplugged) stops the notifier and says `cortado`.

#include "platform/serial/PuertoSerie.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace serie {

class LectorSerie : public QObject {
  Q_OBJECT

 public:
  explicit LectorSerie(QObject* parent = nullptr);
  ~LectorSerie() override;

  // Opens as PuertoSerie::abre does (raising its errors) and starts listening.
  void abre(const QString& dispositivo, int baudios, QChar paridad, int bitsDatos, const QString& bitsParada,
            int handshaking);
  void cierra();
  bool abierto() const { return puerto_.abierto(); }
  void escribe(const QByteArray& bytes) { puerto_.escribe(bytes); }
  // Drops what waits in the port.
  void descarta() { puerto_.descarta(); }

 Q_SIGNALS:
  void datos(const QByteArray& bytes);
  void cortado();

 private:
  void listo();

  PuertoSerie puerto_;
  std::unique_ptr<QSocketNotifier> aviso_;
};

}  // namespace serie
