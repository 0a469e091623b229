#include "support/scale_sim/SimuladorBalanza.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace simbalanza {

SimuladorBalanza::SimuladorBalanza() {
  char nombre[256] = {0};
  termios t{};
  ::cfmakeraw(&t);
  if (::openpty(&maestro_, &esclavo_, nombre, &t, nullptr) != 0) throw std::runtime_error("openpty");
  ::fcntl(maestro_, F_SETFL, ::fcntl(maestro_, F_GETFL) | O_NONBLOCK);
  ::fcntl(maestro_, F_SETFD, FD_CLOEXEC);
  ::fcntl(esclavo_, F_SETFD, FD_CLOEXEC);
  dispositivo_ = QString::fromLocal8Bit(nombre);
  aviso_ = std::make_unique<QSocketNotifier>(maestro_, QSocketNotifier::Read);
  connect(aviso_.get(), &QSocketNotifier::activated, this, [this] { lee(); });
}

SimuladorBalanza::~SimuladorBalanza() {
  aviso_.reset();
  if (esclavo_ >= 0) ::close(esclavo_);
  if (maestro_ >= 0) ::close(maestro_);
}

QByteArray SimuladorBalanza::marco(int decimas) {
  QByteArray m(1, '\x02');
  if (decimas < 0) m += '-';
  m += QByteArray::number(std::abs(decimas)).rightJustified(6, '0');
  m += "\r\x03";
  return m;
}

void SimuladorBalanza::envia(const QByteArray& bytes) {
  qsizetype hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(maestro_, bytes.constData() + hecho, size_t(bytes.size() - hecho));
    if (n > 0) hecho += n;
    else if (n < 0 && errno != EINTR && errno != EAGAIN) return;
  }
}

void SimuladorBalanza::sueltaResto() {
  const QByteArray r = resto_;
  resto_.clear();
  envia(r);
}

void SimuladorBalanza::lee() {
  char bloque[64];
  for (;;) {
    const ssize_t n = ::read(maestro_, bloque, sizeof bloque);
    if (n <= 0) return;
    for (ssize_t i = 0; i < n; ++i) {
      recibido_ += bloque[i];
      if (bloque[i] == '\x05' || bloque[i] == 'W') responde(bloque[i]);
    }
  }
}

void SimuladorBalanza::responde(char pedido) {
  ++pedidos_;
  QByteArray respuesta = pedido == 'W' ? textoW_ : marco(decimas_);
  switch (falla_) {
    case Falla::Ninguna: break;
    case Falla::Silencio: return;
    case Falla::Vacia: respuesta = pedido == 'W' ? QByteArray() : QByteArray("\x02      \r\x03", 9); break;
    case Falla::Basura: respuesta = QByteArrayLiteral("\x02##?!x#\r\x03"); break;
    case Falla::Partida:
      resto_ = respuesta.mid(4);
      respuesta = respuesta.left(4);
      break;
  }
  envia(respuesta);
}

}  // namespace simbalanza
