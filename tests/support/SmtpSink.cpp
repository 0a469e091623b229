#include "support/SmtpSink.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace testsupport {

SmtpSink::SmtpSink(const Opciones& o) {
  carpeta_ = freshFolder(QStringLiteral("smtp-") + QUuid::createUuid().toString(QUuid::Id128));
  QStringList args{QStringLiteral(VENTAS_SOURCE_DIR "/tests/support/smtp_sink/smtp_sink.py"), QStringLiteral("--dir"), carpeta_,
                   QStringLiteral("--tls"), o.tls};
  if (o.rechazaLogin) args << QStringLiteral("--refuse-login");
  for (const QString& r : o.rechazaDestinatarios) args << QStringLiteral("--refuse-rcpt") << r;
  proceso_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  proceso_.start(QStringLiteral("/usr/bin/python3"), args);
  if (!proceso_.waitForStarted()) throw std::runtime_error("the SMTP sink did not start (python3-aiosmtpd)");
  while (puerto_ == 0 || certificado_.isEmpty()) {
    if (!proceso_.canReadLine() && !proceso_.waitForReadyRead(30000))
      throw std::runtime_error("the SMTP sink did not say where it listens");
    while (proceso_.canReadLine()) {
      const QString l = QString::fromUtf8(proceso_.readLine()).trimmed();
      if (l.startsWith(QLatin1String("PORT "))) puerto_ = l.mid(5).toInt();
      if (l.startsWith(QLatin1String("CERT "))) certificado_ = l.mid(5);
    }
  }
}

SmtpSink::~SmtpSink() {
  proceso_.closeWriteChannel();
  if (!proceso_.waitForFinished(10000)) {
    proceso_.kill();
    proceso_.waitForFinished();
  }
}

QList<QByteArray> SmtpSink::mensajes() const {
  QList<QByteArray> r;
  for (const QString& n : QDir(carpeta_).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
    QFile f(carpeta_ + QLatin1Char('/') + n);
    if (f.open(QIODevice::ReadOnly)) r << f.readAll();
  }
  return r;
}

}  // namespace testsupport
