#pragma once
// An HTTP/1.1 server on 127.0.0.1 (an ephemeral port, a thread of its own) for the tests of the
// web clients: it records what each request carried, byte for byte, and answers as scripted.
// With Tls::SelfSigned it speaks TLS with a certificate made when it starts (for 127.0.0.1),
// whose PEM file a test may trust or not; or with a certificate and key a test made (a server
// certificate signed by a throw-away authority). A handler, when set, answers each request by
// what it carried instead of the one script. Nothing leaves the machine.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace testsupport {

class LocalHttpServer {
 public:
  enum class Tls { No, SelfSigned };
  enum class Mode {
    Answer,   // status, headers and body, after the delay
    Silence,  // reads the request and says nothing until the client leaves
    Drop,     // reads the request and closes without a word
    Cut,      // promises the whole body and closes after half of it
  };
  struct Script {
    int status = 200;
    QByteArray body;
    int delayMs = 0;
    Mode mode = Mode::Answer;
    // Answer only once release() is called (or the server ends): a test looks at the client
    // while the request is known to be outstanding, then lets it go on.
    bool held = false;
    // More answer headers ("Name: value").
    QList<QByteArray> headers;
  };
  struct Received {
    QByteArray requestLine;       // "POST /path HTTP/1.1"
    QList<QByteArray> headers;    // each line as sent, without its CR LF
    QByteArray body;
    // The value of a header (first one, name without regard to case); null when absent.
    QByteArray header(const QByteArray& name) const;
  };

  using Handler = std::function<Script(const Received&)>;

  explicit LocalHttpServer(Tls tls = Tls::No, quint16 port = 0);
  // TLS with this certificate chain and key (PEM files), on `port` (ephemeral when 0).
  LocalHttpServer(const QString& certificatePem, const QString& keyPem, quint16 port = 0);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // The answer to every following request.
  void script(const Script& s);
  // The answer to each following request, worked out from it (on the server's thread).
  void handle(Handler h);
  quint16 port() const { return port_; }
  // "http://127.0.0.1:<port><path>" (https with TLS).
  QString url(const QString& path = QStringLiteral("/")) const;
  // The certificate's PEM file (TLS only).
  QString certificateFile() const { return certFile_; }

  QList<Received> requests() const;
  int connections() const { return connections_; }
  // Waits until `n` requests have been read whole.
  bool waitForRequests(int n, int timeoutMs = 5000) const;
  // Lets the held answers go (Script::held), the ones waiting and those to come.
  void release();

 private:
  struct TlsState;
  void listen(quint16 port = 0);
  void run();
  void serve(int fd);

  Tls tls_;
  int listenFd_ = -1;
  int wake_[2] = {-1, -1};
  quint16 port_ = 0;
  std::atomic<bool> stop_{false};
  bool released_ = false;
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  Script script_;
  Handler handler_;
  QList<Received> requests_;
  QTemporaryDir dir_;
  QString certFile_;
  std::unique_ptr<TlsState> tlsState_;
  std::thread thread_;
};

}  // namespace testsupport
