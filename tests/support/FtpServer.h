#pragma once
// The local FTP server of the FTP tests and the benchmark (tests/support/ftp_server/ftp_server.py)
// on 127.0.0.1 and a free port: a test login over a temporary root, explicit TLS with a
// self-signed certificate made at start (plain when asked). detiene() drops every session and
// stops listening; arranca() listens again on the same port. Misbehaving on demand: a name added
// to every listing as the server gives it, an endless listing, an endless download, TLS refused
// (534), TLS accepted and the connection closed (234), a certificate nobody signed. Ended when
// the object goes.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace testsupport {

class FtpServer {
 public:
  static QString usuario() { return QStringLiteral("prueba"); }
  static QString clave() { return QStringLiteral("clave-ftp"); }

  explicit FtpServer(bool plano = false);
  ~FtpServer();
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  int puerto() const { return puerto_; }
  QString certificado() const { return certificado_; }
  QString raiz() const { return raiz_; }  // the served folder on disk
  void detiene();
  void arranca();
  void listaTambien(const QString& nombre);
  void listadoSinFin();
  void bajadaSinFin();
  // AUTH TLS refused with 534; answered 234 and the connection closed; a certificate nobody signed
  // from now on; and back to the server's own ways.
  void rechazaTls();
  void aceptaTlsYCierra();
  void certificadoExtrano();
  void comportate();

 private:
  QString espera(const QString& prefijo);
  // A command line to the server and the answer that says it is done.
  void orden(const QByteArray& linea, const QString& respuesta);
  QString raiz_;
  QProcess proceso_;
  int puerto_ = 0;
  QString certificado_;
};

}  // namespace testsupport
