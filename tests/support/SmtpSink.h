#pragma once
// The local SMTP server of the mail tests (tests/support/smtp_sink/smtp_sink.py, python3-aiosmtpd)
// on 127.0.0.1 and a free port, with a test login and a self-signed certificate made at start;
// every message it accepts is a file of its folder. Stopped when the object goes.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class SmtpSink {
 public:
  struct Opciones {
    QString tls = QStringLiteral("starttls");  // "starttls", "smtps" or "none"
    bool rechazaLogin = false;
    QStringList rechazaDestinatarios;
  };
  static QString usuario() { return QStringLiteral("prueba@sink.test"); }
  static QString clave() { return QStringLiteral("clave-sink"); }

  SmtpSink() : SmtpSink(Opciones{}) {}
  explicit SmtpSink(const Opciones& opciones);
  ~SmtpSink();
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  int puerto() const { return puerto_; }
  QString certificado() const { return certificado_; }
  // The messages received, in order: the envelope lines the sink adds ("X-Sink-From",
  // "X-Sink-To", "X-Sink-TLS", "X-Sink-Auth") and the message as it arrived.
  QList<QByteArray> mensajes() const;
  // The attachment of that file name in a received message, decoded; empty when it has none.
  static QByteArray adjunto(QByteArray mensaje, const QByteArray& nombre) {
    mensaje.replace("\r\n", "\n");
    const qsizetype i = mensaje.indexOf("filename=\"" + nombre + "\"");
    if (i < 0) return {};
    const qsizetype inicio = mensaje.indexOf("\n\n", i);
    const qsizetype fin = mensaje.indexOf("\n--", inicio);
    if (inicio < 0 || fin < 0) return {};
    return QByteArray::fromBase64(mensaje.mid(inicio + 2, fin - inicio - 2));
  }

 private:
  QString carpeta_;
  QProcess proceso_;
  int puerto_ = 0;
  QString certificado_;
};

}  // namespace testsupport
