#pragma once
// The program's HTTP client over libcurl, shared by the web services. A transfer is blocking
// and runs on the caller's thread (Inet runs it off the user-interface thread).
// Safe defaults: `https` with the peer and host verified (TLS 1.2 or later); plain `http` only
// to the loopback host; no redirects; connect and whole-transfer time-outs; the body sent byte
// for byte and no request header beyond the caller's and those HTTP/1.1 needs (Host,
// Content-Length). The status code is given, never judged: callers read the body.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

namespace ws {

inline constexpr int kConnectTimeoutMs = 10000;
inline constexpr int kTransferTimeoutMs = 30000;
// A reply is kept up to this size; the transfer stops there.
inline constexpr qsizetype kMaxReplyBytes = 1024 * 1024;

struct HttpRequest {
  QString url;
  QByteArray method = "GET";  // "GET", "POST" or another verb sent as it stands
  QByteArray body;
  QList<QByteArray> headers;  // "Name: value", without line breaks
  int connectTimeoutMs = kConnectTimeoutMs;
  int transferTimeoutMs = kTransferTimeoutMs;
  qsizetype maxReplyBytes = kMaxReplyBytes;
  // A host that may also be reached over plain http (a device on the local network that speaks
  // no TLS, such as the fiscal controller at its configured address); reached directly, without
  // the environment's proxy.
  QString plainHttpHost;
  // Certificates (PEM) trusted for this request beside the system's store: the tax authority's
  // certification authority. One that cannot be read stops the request before anything is sent.
  QString caFile;
};

// What kind of transport failure left a reply incomplete, for callers that explain it.
enum class HttpFalla { Ninguna, TiempoAgotado, SinConexion, SinNombre, Certificado, Otra };

struct HttpReply {
  bool completed = false;  // a whole reply arrived (any status)
  long status = 0;
  QByteArray body;         // what arrived, also after a failure
  QString error;           // why it did not complete; names no header nor body content
  QByteArray date;         // the reply's Date header, as sent (empty when none)
  HttpFalla falla = HttpFalla::Ninguna;
};

// Empty when the address may be used; otherwise why not ("" is refused, so are other schemes,
// `http` to a host other than the loopback one, and addresses with line breaks).
QString refusalOf(const QString& url, const QString& plainHttpHost = QString());
// True for "localhost", "::1" and 127.0.0.0/8.
bool isLoopbackHost(const QString& host);

// Runs the transfer. `cancel`, when given, is polled: setting it ends the transfer early.
// A refused address sends nothing and gives error = refusalOf(url).
HttpReply perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

// Extra trust anchors (a PEM file) for tests of the TLS path; empty for the system's store.
void setExtraCaFileForTests(const QString& pemFile);

}  // namespace ws
