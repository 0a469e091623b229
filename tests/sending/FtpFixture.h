#pragma once
// The FTP tests' server and client: the local FTP server (explicit TLS), its certificate trusted
// through the installation's configuration while the test runs.

#include "data/Startup.h"
#include "sending/ftp/cFTP.h"
#include "support/FtpServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

namespace ftptest {

struct Servidor : testsupport::FtpServer {
  explicit Servidor(bool plano = false) : FtpServer(plano) {
    data::GrabaConfiguracionInstalacion(QStringLiteral("FtpCertificadosCA"), certificado());
    if (plano) data::GrabaConfiguracionInstalacion(QStringLiteral("FtpServidoresSinTls"), QStringLiteral("127.0.0.1"));
  }
  ~Servidor() {
    data::GrabaConfiguracionInstalacion(QStringLiteral("FtpCertificadosCA"), QString());
    data::GrabaConfiguracionInstalacion(QStringLiteral("FtpServidoresSinTls"), QString());
  }
  QString enRaiz(const QString& ruta) const { return raiz() + QLatin1Char('/') + ruta; }
};

inline QByteArray bytes(int n) {
  QByteArray b;
  for (int i = 0; i < n; ++i) b += char((i * 31 + 7) % 256);
  return b;
}

inline void escribe(const QString& archivo, const QByteArray& datos) {
  QDir().mkpath(QFileInfo(archivo).absolutePath());
  QFile f(archivo);
  f.open(QIODevice::WriteOnly);
  f.write(datos);
}

inline QByteArray lee(const QString& archivo) {
  QFile f(archivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ways a server fails TLS, as a peer would, and what the operator must read of each: the
// server's name, what failed and what to check.
struct FallaTls {
  const char* nombre;
  void (testsupport::FtpServer::*provoca)();
  QStringList dice;
};
inline const QList<FallaTls>& fallasTls() {
  static const QList<FallaTls> f = {
      {"534", &testsupport::FtpServer::rechazaTls,
       {QStringLiteral("El servidor FTP 127.0.0.1 no ofrece una conexión segura (TLS)"), QStringLiteral("534"),
        QStringLiteral("Verifique que el servidor tenga TLS habilitado"), QStringLiteral("FtpServidoresSinTls")}},
      {"234 y cierra", &testsupport::FtpServer::aceptaTlsYCierra,
       {QStringLiteral("El servidor FTP 127.0.0.1 aceptó la conexión segura (\"234 AUTH TLS OK\") y cerró la conexión"),
        QStringLiteral("Verifique que el servidor tenga TLS bien configurado")}},
      {"certificado sin firma", &testsupport::FtpServer::certificadoExtrano,
       {QStringLiteral("servidor FTP 127.0.0.1: su certificado no es de confianza"), QStringLiteral("FtpCertificadosCA"),
        QStringLiteral("fecha y hora del equipo")}},
  };
  return f;
}

inline bool conecta(sending::cFTP& c, const Servidor& s) {
  c.SetModePassive();
  c.SetTransferBinary();
  return c.OpenConnection(QStringLiteral("127.0.0.1"), Servidor::usuario(), Servidor::clave(), s.puerto());
}

}  // namespace ftptest
