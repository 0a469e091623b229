#pragma once
// The internet transfer control of the forms: Execute starts a request and returns at once; the
// transfer runs on a thread of its own and posts its end to the object's thread, so
// StillExecuting turns false only while that thread handles its events (the callers' wait loops
// do). GetChunk then hands the reply out piece by piece.
// An address the client refuses (see HttpClient.h) raises a run-time error and sends nothing;
// a transfer that fails (unreachable host, time-out, dropped connection, untrusted
// certificate) ends with an empty reply.

#include "platform/ws/HttpClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

namespace ws {

// Run-time error numbers of the control.
inline constexpr long kErrInetUrlRefused = 35751;
inline constexpr long kErrInetStillExecuting = 35764;

class Inet : public QObject {
  Q_OBJECT
 public:
  explicit Inet(QObject* parent = nullptr);
  // A transfer still running is cancelled and waited for.
  ~Inet() override;

  // `operation` "GET" or "POST" (any other verb goes as it stands); `headers` lines separated by
  // line breaks. Raises rt::RuntimeError for a refused address or while a request runs.
  void Execute(const QString& url, const QString& operation, const QByteArray& data = QByteArray(),
               const QString& headers = QString());
  bool StillExecuting() const { return running_; }
  // Up to `size` bytes of the reply not yet taken; empty once it is all taken.
  QByteArray GetChunk(qsizetype size);

  // The status of the last reply (0 when none arrived) and why it failed (empty when whole).
  long ResponseCode() const { return last_.status; }
  const QString& LastError() const { return last_.error; }

  // The time-outs of the following requests (tests shorten them).
  void setTimeouts(int connectMs, int transferMs);

 Q_SIGNALS:
  void finished();

 private:
  void ends(HttpReply reply);

  std::thread worker_;
  std::atomic<bool> cancel_{false};
  bool running_ = false;
  HttpReply last_;
  qsizetype taken_ = 0;
  int connectMs_ = kConnectTimeoutMs;
  int transferMs_ = kTransferTimeoutMs;
};

}  // namespace ws
