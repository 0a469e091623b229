/*
 * Runs one HTTP transfer at a time on a worker thread and keeps its reply for reading in pieces.
 * The worker uses its own copy of the request and the atomic cancel_; its reply comes back through
 * a queued call to ends(). The remaining state needs no lock as long as callers stay on the
 * object's thread.
 */
#include "platform/ws/Inet.h"

#include "platform/runtime/RuntimeError.h"

#include <QMetaObject>
#include <QRegularExpression>

#include <utility>

namespace ws {

Inet::Inet(QObject* parent) : QObject(parent) {}

// cancel_ is set before the join so that perform, which polls it, ends early. The join keeps the
// flag alive until the worker has stopped reading it.
Inet::~Inet() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

void Inet::setTimeouts(int connectMs, int transferMs) {
  connectMs_ = connectMs;
  transferMs_ = transferMs;
}

// Both checks come before any state changes, so a call that raises leaves the previous reply
// readable.
void Inet::Execute(const QString& url, const QString& operation, const QByteArray& data, const QString& headers) {
  if (running_)
    throw rt::RuntimeError(kErrInetStillExecuting, QStringLiteral("Todavía se está ejecutando la última petición"),
                           QStringLiteral("Inet"));
  const QString refusal = refusalOf(url);
  if (!refusal.isEmpty()) throw rt::RuntimeError(kErrInetUrlRefused, refusal, QStringLiteral("Inet"));
  if (worker_.joinable()) worker_.join();  // the previous transfer has posted its end

  HttpRequest request;
  request.url = url;
  request.method = operation.trimmed().isEmpty() ? QByteArray("GET") : operation.trimmed().toUpper().toLatin1();
  request.body = data;
  for (const QString& line : headers.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts))
    request.headers << line.toLatin1();
  request.connectTimeoutMs = connectMs_;
  request.transferTimeoutMs = transferMs_;

  last_ = HttpReply();
  taken_ = 0;
  cancel_ = false;
  running_ = true;
  // Assigning over a joinable std::thread would end the program, hence the join above.
  worker_ = std::thread([this, request = std::move(request)] {
    HttpReply reply = perform(request, &cancel_);
    QMetaObject::invokeMethod(this, [this, reply = std::move(reply)]() mutable { ends(std::move(reply)); },
                              Qt::QueuedConnection);
  });
}

void Inet::ends(HttpReply reply) {
  last_ = std::move(reply);
  // Only a whole reply is handed out: a cut one would read as a shorter answer.
  if (!last_.completed) last_.body.clear();
  running_ = false;
  Q_EMIT finished();
}

// A reply of 10 bytes read with size 4 gives 4, 4 and 2 bytes, then nothing.
QByteArray Inet::GetChunk(qsizetype size) {
  if (running_ || size <= 0) return QByteArray();
  const QByteArray piece = last_.body.mid(taken_, size);
  taken_ += piece.size();
  return piece;
}

}  // namespace ws
