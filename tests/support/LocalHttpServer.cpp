#include "support/LocalHttpServer.h"

#include <QDir>
#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

struct LocalHttpServer::TlsState {
  SSL_CTX* ctx = nullptr;
  ~TlsState() {
    if (ctx) SSL_CTX_free(ctx);
  }
};

namespace {

// A P-256 key and a certificate for 127.0.0.1 signed by itself, valid for a day.
void makeCertificate(SSL_CTX* ctx, const QString& pemFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("LocalHttpServer: no key");
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, key, EVP_sha256());
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, key);
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  char* data = nullptr;
  const long len = BIO_get_mem_data(bio, &data);
  QFile f(pemFile);
  if (!f.open(QIODevice::WriteOnly) || f.write(data, len) != len) throw std::runtime_error("LocalHttpServer: no PEM");
  BIO_free(bio);
  X509_free(cert);
  EVP_PKEY_free(key);
}

// One connection, plain or TLS, whose reads give up when the server stops.
class Conn {
 public:
  Conn(int fd, SSL* ssl, int wake) : fd_(fd), ssl_(ssl), wake_(wake) {}
  // >0 bytes read, 0 closed or failed, -1 the server stops.
  int read(char* buf, int n) {
    if (!ssl_ || SSL_pending(ssl_) == 0) {
      pollfd p[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
      if (::poll(p, 2, -1) <= 0 || (p[1].revents & POLLIN)) return -1;
    }
    const int r = ssl_ ? SSL_read(ssl_, buf, n) : static_cast<int>(::recv(fd_, buf, n, 0));
    return r > 0 ? r : 0;
  }
  void write(const QByteArray& b) {
    if (ssl_) {
      SSL_write(ssl_, b.constData(), static_cast<int>(b.size()));
    } else {
      ::send(fd_, b.constData(), b.size(), MSG_NOSIGNAL);
    }
  }

 private:
  int fd_;
  SSL* ssl_;
  int wake_;
};

QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

QByteArray LocalHttpServer::Received::header(const QByteArray& name) const {
  for (const QByteArray& h : headers) {
    const qsizetype colon = h.indexOf(':');
    if (colon > 0 && h.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0) return h.mid(colon + 1).trimmed();
  }
  return QByteArray();
}

LocalHttpServer::LocalHttpServer(Tls tls, quint16 port) : tls_(tls) {
  if (tls_ == Tls::SelfSigned) {
    tlsState_ = std::make_unique<TlsState>();
    tlsState_->ctx = SSL_CTX_new(TLS_server_method());
    certFile_ = QDir(dir_.path()).filePath(QStringLiteral("server.pem"));
    makeCertificate(tlsState_->ctx, certFile_);
  }
  listen(port);
}

LocalHttpServer::LocalHttpServer(const QString& certificatePem, const QString& keyPem, quint16 port)
    : tls_(Tls::SelfSigned) {
  tlsState_ = std::make_unique<TlsState>();
  tlsState_->ctx = SSL_CTX_new(TLS_server_method());
  certFile_ = certificatePem;
  if (SSL_CTX_use_certificate_chain_file(tlsState_->ctx, certificatePem.toLocal8Bit().constData()) != 1 ||
      SSL_CTX_use_PrivateKey_file(tlsState_->ctx, keyPem.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
    throw std::runtime_error("LocalHttpServer: unusable certificate or key");
  listen(port);
}

void LocalHttpServer::listen(quint16 port) {
  if (::pipe(wake_) != 0) throw std::runtime_error("LocalHttpServer: no pipe");
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int uno = 1;  // a fixed port is taken again at once after a previous run
  if (port != 0 && listenFd_ >= 0) ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  socklen_t len = sizeof a;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 8) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("LocalHttpServer: no socket");
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { run(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  const char c = 'x';
  (void)!::write(wake_[1], &c, 1);
  if (thread_.joinable()) thread_.join();
  ::close(listenFd_);
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void LocalHttpServer::script(const Script& s) {
  std::lock_guard<std::mutex> lock(mutex_);
  script_ = s;
}

void LocalHttpServer::handle(Handler h) {
  std::lock_guard<std::mutex> lock(mutex_);
  handler_ = std::move(h);
}

QString LocalHttpServer::url(const QString& path) const {
  return QStringLiteral("%1://127.0.0.1:%2%3")
      .arg(tls_ == Tls::SelfSigned ? QStringLiteral("https") : QStringLiteral("http"))
      .arg(port_)
      .arg(path);
}

QList<LocalHttpServer::Received> LocalHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void LocalHttpServer::release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  cv_.notify_all();
}

bool LocalHttpServer::waitForRequests(int n, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= n; });
}

void LocalHttpServer::run() {
  while (!stop_) {
    pollfd p[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) <= 0 || (p[1].revents & POLLIN)) return;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    serve(fd);
    ::close(fd);
  }
}

void LocalHttpServer::serve(int fd) {
  SSL* ssl = nullptr;
  if (tlsState_) {
    ssl = SSL_new(tlsState_->ctx);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {  // a client that does not trust the certificate leaves here
      SSL_free(ssl);
      ERR_clear_error();
      return;
    }
  }
  Conn conn(fd, ssl, wake_[0]);
  auto finish = [&] {
    if (ssl) {
      SSL_shutdown(ssl);
      SSL_free(ssl);
    }
  };
  // Keep-alive: requests on one connection until the client closes it.
  QByteArray buf;
  char chunk[16384];
  for (;;) {
    qsizetype end;
    while ((end = buf.indexOf("\r\n\r\n")) < 0) {
      const int r = conn.read(chunk, sizeof chunk);
      if (r <= 0) return finish();
      buf.append(chunk, r);
    }
    Received req;
    const QList<QByteArray> lines = buf.left(end).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QByteArray l = lines[i];
      if (l.endsWith('\r')) l.chop(1);
      if (i == 0) req.requestLine = l;
      else req.headers << l;
    }
    buf.remove(0, end + 4);
    const qsizetype length = req.header("Content-Length").toLongLong();
    while (buf.size() < length) {
      const int r = conn.read(chunk, sizeof chunk);
      if (r <= 0) return finish();
      buf.append(chunk, r);
    }
    req.body = buf.left(length);
    buf.remove(0, length);
    Script s;
    Handler handler;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      s = script_;
      handler = handler_;
    }
    if (handler) s = handler(req);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_ << req;
    }
    cv_.notify_all();

    if (s.mode == Mode::Drop) return finish();
    if (s.mode == Mode::Silence) {
      while (conn.read(chunk, sizeof chunk) > 0) {
      }
      return finish();
    }
    if (s.held) {
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [&] { return released_ || stop_; });
    }
    for (int waited = 0; waited < s.delayMs && !stop_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QByteArray head = "HTTP/1.1 " + QByteArray::number(s.status) + ' ' + reason(s.status) +
                      "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(s.body.size()) + "\r\n";
    for (const QByteArray& h : s.headers) head += h + "\r\n";
    head += "\r\n";
    if (s.mode == Mode::Cut) {
      conn.write(head + s.body.left(s.body.size() / 2));
      return finish();
    }
    conn.write(head + s.body);
  }
}

}  // namespace testsupport
