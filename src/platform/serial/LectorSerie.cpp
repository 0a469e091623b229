#include "platform/serial/LectorSerie.h"

#include <QSocketNotifier>

namespace serie {

LectorSerie::LectorSerie(QObject* parent) : QObject(parent) {}

LectorSerie::~LectorSerie() { cierra(); }

void LectorSerie::abre(const QString& dispositivo, int baudios, QChar paridad, int bitsDatos,
                       const QString& bitsParada, int handshaking) {
  cierra();
  puerto_.abre(dispositivo, baudios, paridad, bitsDatos, bitsParada, handshaking);
  aviso_ = std::make_unique<QSocketNotifier>(puerto_.descriptor(), QSocketNotifier::Read);
  connect(aviso_.get(), &QSocketNotifier::activated, this, [this] { listo(); });
}

void LectorSerie::cierra() {
  aviso_.reset();
  puerto_.cierra();
}

void LectorSerie::listo() {
  bool fin = false;
  const QByteArray leido = puerto_.leeDisponible(&fin);
  if (fin && aviso_) aviso_->setEnabled(false);
  if (!leido.isEmpty()) Q_EMIT datos(leido);
  if (fin) Q_EMIT cortado();
}

}  // namespace serie
