#include "support/FtpServer.h"

#include "support/TestEnvironment.h"

#include <QUuid>

#include <stdexcept>

namespace testsupport {

FtpServer::FtpServer(bool plano) {
  const QString carpeta = freshFolder(QStringLiteral("ftp-") + QUuid::createUuid().toString(QUuid::Id128));
  raiz_ = carpeta + QStringLiteral("/raiz");
  QStringList args{QStringLiteral(VENTAS_SOURCE_DIR "/tests/support/ftp_server/ftp_server.py"), QStringLiteral("--root"), raiz_,
                   QStringLiteral("--certs"), carpeta + QStringLiteral("/certs")};
  if (plano) args << QStringLiteral("--plain");
  proceso_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  proceso_.start(QStringLiteral("/usr/bin/python3"), args);
  if (!proceso_.waitForStarted()) throw std::runtime_error("the FTP server did not start");
  puerto_ = espera(QStringLiteral("PORT ")).toInt();
  certificado_ = espera(QStringLiteral("CERT "));
}

QString FtpServer::espera(const QString& prefijo) {
  for (;;) {
    while (proceso_.canReadLine()) {
      const QString l = QString::fromUtf8(proceso_.readLine()).trimmed();
      if (l.startsWith(prefijo)) return l.mid(prefijo.size());
    }
    if (!proceso_.waitForReadyRead(30000)) throw std::runtime_error("the FTP server did not answer");
  }
}

void FtpServer::detiene() {
  proceso_.write("stop\n");
  espera(QStringLiteral("STOPPED"));
}

void FtpServer::arranca() {
  proceso_.write("start\n");
  espera(QStringLiteral("STARTED"));
}

void FtpServer::listaTambien(const QString& nombre) {
  proceso_.write("list-also " + nombre.toUtf8() + "\n");
  espera(QStringLiteral("DONE"));
}

void FtpServer::listadoSinFin() {
  proceso_.write("list-endless\n");
  espera(QStringLiteral("DONE"));
}

void FtpServer::bajadaSinFin() {
  proceso_.write("retr-endless\n");
  espera(QStringLiteral("DONE"));
}

FtpServer::~FtpServer() {
  proceso_.closeWriteChannel();
  if (!proceso_.waitForFinished(10000)) {
    proceso_.kill();
    proceso_.waitForFinished();
  }
}

}  // namespace testsupport
