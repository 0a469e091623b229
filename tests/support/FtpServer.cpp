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

void FtpServer::orden(const QByteArray& linea, const QString& respuesta) {
  proceso_.write(linea + "\n");
  espera(respuesta);
}

void FtpServer::detiene() { orden("stop", QStringLiteral("STOPPED")); }
void FtpServer::arranca() { orden("start", QStringLiteral("STARTED")); }
void FtpServer::listaTambien(const QString& nombre) { orden("list-also " + nombre.toUtf8(), QStringLiteral("DONE")); }
void FtpServer::listadoSinFin() { orden("list-endless", QStringLiteral("DONE")); }
void FtpServer::bajadaSinFin() { orden("retr-endless", QStringLiteral("DONE")); }
void FtpServer::rechazaTls() { orden("auth-refuse", QStringLiteral("DONE")); }
void FtpServer::aceptaTlsYCierra() { orden("auth-close", QStringLiteral("DONE")); }
void FtpServer::certificadoExtrano() { orden("cert-stranger", QStringLiteral("DONE")); }
void FtpServer::comportate() { orden("behave", QStringLiteral("DONE")); }

FtpServer::~FtpServer() {
  proceso_.closeWriteChannel();
  if (!proceso_.waitForFinished(10000)) {
    proceso_.kill();
    proceso_.waitForFinished();
  }
}

}  // namespace testsupport
