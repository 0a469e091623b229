#include "platform/serial/PuertoSerie.h"

#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QFile>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace serie {

namespace {

speed_t velocidadTermios(int baudios) {
  switch (baudios) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default:
      throw rt::RuntimeError(kErrVelocidad, QStringLiteral("Velocidad de puerto no válida: ") + QString::number(baudios));
  }
}

QString textoErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

QString dispositivoDePuerto(int numero) {
  const QString ini = rt::programFile(QStringLiteral("Puertos.ini"));
  if (QFile::exists(ini)) {
    QSettings s(ini, QSettings::IniFormat);
    const QString valor = s.value(QStringLiteral("Puertos/COM") + QString::number(numero)).toString().trimmed();
    if (!valor.isEmpty()) return valor;
  }
  return QStringLiteral("/dev/ttyS") + QString::number(numero - 1);
}

PuertoSerie::~PuertoSerie() { cierra(); }

void PuertoSerie::abre(const QString& dispositivo, int baudios) {
  abre(dispositivo, baudios, QLatin1Char('N'), 8, QStringLiteral("1"), 0);
}

void PuertoSerie::abre(const QString& dispositivo, int baudios, QChar paridad, int bitsDatos, const QString& bitsParada,
                       int handshaking) {
  cierra();
  tcflag_t tamano = CS8;
  switch (bitsDatos) {
    case 5: tamano = CS5; break;
    case 6: tamano = CS6; break;
    case 7: tamano = CS7; break;
    case 8: tamano = CS8; break;
    default:
      throw rt::RuntimeError(kErrPuerto, QStringLiteral("Bits de datos no válidos: ") + QString::number(bitsDatos));
  }
  const speed_t velocidad = velocidadTermios(baudios);
  const QByteArray ruta = QFile::encodeName(dispositivo);
  const int fd = ::open(ruta.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    throw rt::RuntimeError(kErrPuerto, QStringLiteral("No se puede abrir el puerto ") + dispositivo + QStringLiteral(": ") + textoErrno());
  termios t{};
  if (::tcgetattr(fd, &t) != 0) {
    const QString motivo = textoErrno();
    ::close(fd);
    throw rt::RuntimeError(kErrPuerto, QStringLiteral("El dispositivo ") + dispositivo + QStringLiteral(" no es un puerto serie: ") + motivo);
  }
  ::cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(CSTOPB | PARENB | PARODD | CRTSCTS | CSIZE);
  t.c_cflag |= tamano;
  const QChar p = paridad.toUpper();
  if (p == QLatin1Char('E')) t.c_cflag |= PARENB;
  if (p == QLatin1Char('O')) t.c_cflag |= PARENB | PARODD;
  if (bitsParada.trimmed() != QLatin1String("1")) t.c_cflag |= CSTOPB;
  if (handshaking == 1 || handshaking == 3) t.c_iflag |= IXON | IXOFF;
  if (handshaking == 2 || handshaking == 3) t.c_cflag |= CRTSCTS;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  ::cfsetispeed(&t, velocidad);
  ::cfsetospeed(&t, velocidad);
  if (::tcsetattr(fd, TCSANOW, &t) != 0) {
    const QString motivo = textoErrno();
    ::close(fd);
    throw rt::RuntimeError(kErrPuerto, QStringLiteral("No se puede configurar el puerto ") + dispositivo + QStringLiteral(": ") + motivo);
  }
  ::tcflush(fd, TCIOFLUSH);
  fd_ = fd;
  dispositivo_ = dispositivo;
}

void PuertoSerie::cierra() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void PuertoSerie::escribe(const QByteArray& datos, int esperaMs) {
  if (fd_ < 0) throw rt::RuntimeError(kErrEscritura, QStringLiteral("El puerto no está abierto"));
  qsizetype hecho = 0;
  while (hecho < datos.size()) {
    const ssize_t n = ::write(fd_, datos.constData() + hecho, size_t(datos.size() - hecho));
    if (n > 0) {
      hecho += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) throw rt::RuntimeError(kErrEscritura, QStringLiteral("Error al escribir en ") + dispositivo_ + QStringLiteral(": ") + textoErrno());
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, esperaMs) <= 0)
      throw rt::RuntimeError(kErrEscritura, QStringLiteral("El puerto ") + dispositivo_ + QStringLiteral(" no acepta datos"));
  }
}

int PuertoSerie::leeByte(int esperaMs) {
  if (fd_ < 0) return -1;
  bool listo = false;  // poll said readable: an empty read then means the other end is gone
  for (;;) {
    unsigned char c = 0;
    const ssize_t n = ::read(fd_, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return -1;
    if (listo) return -1;
    pollfd p{fd_, POLLIN, 0};
    const int r = ::poll(&p, 1, esperaMs);
    if (r <= 0) return -1;
    // A pseudo-terminal whose other end is gone reports a hang-up: nothing will come.
    if ((p.revents & POLLIN) == 0) return -1;
    listo = true;
  }
}

QByteArray PuertoSerie::leeDisponible(bool* cerrado) {
  QByteArray leido;
  if (cerrado) *cerrado = fd_ < 0;
  if (fd_ < 0) return leido;
  char bloque[256];
  for (;;) {
    const ssize_t n = ::read(fd_, bloque, sizeof bloque);
    if (n > 0) {
      leido.append(bloque, n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      if (cerrado) *cerrado = true;  // EIO: the other end of a pseudo-terminal is gone
    } else if (leido.isEmpty() && cerrado) {
      // A raw line answers 0 when nothing waits; a hang-up says the device is gone.
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR)) != 0) *cerrado = true;
    }
    return leido;
  }
}

void PuertoSerie::descarta() {
  if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

}  // namespace serie
