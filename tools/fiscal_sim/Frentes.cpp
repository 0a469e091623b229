/*
 * Puts the device behind a pseudo-terminal and behind a loopback HTTP port, each served by a
 * thread of its own. A constructor opens its descriptors and starts the thread last; the thread
 * then polls its input together with the despertador_ pipe. A destructor writes one byte to that
 * pipe, joins the thread and only then closes the descriptors. Bytes read go to the protocol
 * object, and its answer goes back on the same descriptor.
 */
#include "Frentes.h"

#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace simfiscal {

// ---- Pseudo-terminal ----

namespace {

// The B constants are codes, not always the speed itself, so they are translated one by one; a
// speed outside the list gives 0.
int baudiosDe(speed_t v) {
  switch (v) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
  }
}

}  // namespace

FrenteSerie::FrenteSerie(Nucleo& nucleo) : nucleo_(nucleo), protocolo_(nucleo) {
  char nombre[256] = {};
  // The slave end stays open here as well, so the master sees no hangup when the host closes the
  // port, and corre can read the speed from it.
  if (::openpty(&maestro_, &esclavo_, nombre, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
  // Raw mode lets frame bytes through unchanged; otherwise the terminal would echo them, translate
  // line ends and act on control characters.
  termios t{};
  ::tcgetattr(esclavo_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(esclavo_, TCSANOW, &t);
  ::fcntl(maestro_, F_SETFL, ::fcntl(maestro_, F_GETFL) | O_NONBLOCK);
  dispositivo_ = QFile::decodeName(nombre);
  if (::pipe(despertador_) != 0) throw std::runtime_error("pipe");
  hilo_ = std::thread([this] { corre(); });
}

FrenteSerie::~FrenteSerie() {
  const char c = 0;
  (void)!::write(despertador_[1], &c, 1);
  if (hilo_.joinable()) hilo_.join();
  for (int fd : {maestro_, esclavo_, despertador_[0], despertador_[1]})
    if (fd >= 0) ::close(fd);
}

void FrenteSerie::corre() {
  for (;;) {
    pollfd p[2] = {{maestro_, POLLIN, 0}, {despertador_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) continue;
    // The pipe is checked first, so a stop wins over bytes still waiting on the terminal.
    if (p[1].revents) return;
    char buf[512];
    const ssize_t n = ::read(maestro_, buf, sizeof buf);
    if (n <= 0) continue;
    // The speed the host set on its end, journaled when it changes.
    termios t{};
    // baudios_ starts at -1, so the first bytes always journal a speed, ahead of the commands they
    // carry.
    if (::tcgetattr(esclavo_, &t) == 0 && baudiosDe(::cfgetispeed(&t)) != baudios_) {
      baudios_ = baudiosDe(::cfgetispeed(&t));
      nucleo_.anota({QStringLiteral("serie"), 0, QStringLiteral("Puerto"), {dispositivo_, QString::number(baudios_)}});
    }
    QByteArray r;
    {
      std::lock_guard<std::mutex> l(mutex_);
      r = protocolo_.recibe(QByteArray(buf, n));
    }
    // The lock is released before waking the waiters and writing the answer, so esperaAcuses can
    // check the count at once.
    atendido_.notify_all();
    if (!r.isEmpty()) (void)!::write(maestro_, r.constData(), size_t(r.size()));
  }
}

bool FrenteSerie::esperaAcuses(int n, int ms) {
  std::unique_lock<std::mutex> l(mutex_);
  return atendido_.wait_for(l, std::chrono::milliseconds(ms), [&] { return protocolo_.acuses() >= n; });
}

// ---- HTTP ----

FrenteRed::FrenteRed(Nucleo& nucleo, quint16 puerto) : protocolo_(nucleo) {
  escucha_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (escucha_ < 0) throw std::runtime_error("socket");
  const int uno = 1;
  ::setsockopt(escucha_, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(puerto);
  // The socket is closed by hand because a destructor does not run for an object whose constructor
  // throws.
  if (::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escucha_, 8) != 0) {
    ::close(escucha_);
    throw std::runtime_error("bind 127.0.0.1");
  }
  // With port 0 the system picks one, and getsockname is how the real number is learned.
  socklen_t largo = sizeof a;
  ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &largo);
  puerto_ = ntohs(a.sin_port);
  if (::pipe(despertador_) != 0) throw std::runtime_error("pipe");
  hilo_ = std::thread([this] { corre(); });
}

FrenteRed::~FrenteRed() {
  const char c = 0;
  (void)!::write(despertador_[1], &c, 1);
  if (hilo_.joinable()) hilo_.join();
  for (int fd : {escucha_, despertador_[0], despertador_[1]})
    if (fd >= 0) ::close(fd);
}

// Clients are served one at a time; the next one waits in the listen queue until atiende returns.
void FrenteRed::corre() {
  for (;;) {
    pollfd p[2] = {{escucha_, POLLIN, 0}, {despertador_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) continue;
    if (p[1].revents) return;
    const int fd = ::accept4(escucha_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    atiende(fd);
    ::close(fd);
  }
}

// One request per connection: the request line, the headers, Content-Length bytes of body.
void FrenteRed::atiende(int fd) {
  QByteArray pedido;
  qsizetype finCabecera = -1, largo = 0;
  for (;;) {
    // The wake-up byte is never read, so after atiende returns on it corre finds it too and ends.
    pollfd p[2] = {{fd, POLLIN, 0}, {despertador_[0], POLLIN, 0}};
    if (::poll(p, 2, 10000) <= 0 || p[1].revents) return;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return;
    pedido.append(buf, n);
    if (finCabecera < 0) {
      finCabecera = pedido.indexOf("\r\n\r\n");
      if (finCabecera < 0) continue;
      // 15 is the length of "content-length:"; "Content-Length: 42" leaves 42. Without that header
      // the body counts as empty.
      for (const QByteArray& linea : pedido.left(finCabecera).split('\n'))
        if (linea.trimmed().toLower().startsWith("content-length:")) largo = linea.mid(15).trimmed().toLongLong();
    }
    if (pedido.size() >= finCabecera + 4 + largo) break;
  }
  const std::optional<QByteArray> r = protocolo_.atiende(pedido.mid(finCabecera + 4, largo));
  if (!r) {
    // Silent: the connection stays open until the client gives up.
    pollfd p[2] = {{fd, POLLIN, 0}, {despertador_[0], POLLIN, 0}};
    ::poll(p, 2, -1);
    return;
  }
  const QByteArray respuesta = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                               QByteArray::number(r->size()) + "\r\n\r\n" + *r;
  (void)!::send(fd, respuesta.constData(), size_t(respuesta.size()), MSG_NOSIGNAL);
}

}  // namespace simfiscal
