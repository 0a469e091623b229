#pragma once
// The e-mail component over libcurl SMTP: a session opened and authenticated by Conectar (a
// NOOP on the authenticated connection, which Enviar then uses), one message built by Crear and
// the property setters, and Enviar. The body goes as multipart/alternative (plain and HTML,
// UTF-8, quoted-printable) beside the attachments (base64).
//
// TLS: with Seguridad::Requerida the session is TLS with the peer and its host name verified,
// implicit on port 465 and STARTTLS required on any other; Seguridad::SiSeOfrece takes STARTTLS
// when the server offers it and goes plain otherwise (a local relay). No value that would add a
// mail header is taken: an address or subject holding CR or LF is refused.
//
// Each network call runs on a worker thread with its time-outs while the calling thread waits
// in a local event loop (the window repaints; the caller keeps it disabled meanwhile).
//
// Several recipients: the message goes to every one the server accepts (a refused one does not
// stop it); DestinatariosRechazados names each refused one with the server's reply. Attachments
// carry the type of their extension (application/pdf).
//
// Failures raise rt::RuntimeError with the numbers the senders judge: kErrSinConexion (host not
// found, refused, timed out), kErrFaltanDatos (no host or no sender), kErrAutenticacion (the
// login refused during the send); anything else its own description. A login refused by
// Conectar is its false result, a message the server refuses Enviar's.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace mail {

inline constexpr long kErrSinConexion = long(int32_t(0x80040213));
inline constexpr long kErrFaltanDatos = long(int32_t(0x8004020D));
inline constexpr long kErrAutenticacion = long(int32_t(0x80040211));
// A sender or subject holding a line break.
inline constexpr long kErrCabecera = long(int32_t(0x80040220));

enum class Seguridad { Requerida, SiSeOfrece };

class PyEmail {
 public:
  PyEmail();
  virtual ~PyEmail();
  PyEmail(const PyEmail&) = delete;
  PyEmail& operator=(const PyEmail&) = delete;

  // Set before Conectar.
  Seguridad seguridad = Seguridad::Requerida;
  int segundosConexion = 15;
  int segundosEnvio = 120;
  // The port of implicit TLS (SMTPS).
  int puertoTlsImplicito = 465;
  // Certificates (PEM) trusted beside the system's store; empty for the store alone.
  QString archivoCA;

  virtual bool Conectar(const QString& host, const QString& usuario, const QString& clave, int puerto);
  virtual bool Crear();
  virtual void setRemitente(const QString& direccion);
  virtual void setResponderA(const QString& direccion);
  // False for an empty address, one without "@" or one holding a line break.
  virtual bool AgregarDestinatario(const QString& direccion);
  virtual void setMotivo(const QString& asunto);
  virtual void setMensajeTexto(const QString& texto);
  virtual void setMensajeHTML(const QString& html);
  // False for a file that cannot be read.
  virtual bool Adjuntar(const QString& ruta);
  virtual bool Enviar();

  // The reason of the last failure (curl's text in our words); empty after a success.
  QString UltimoError() const;
  // The recipients the server refused in the last Enviar, each "address (reply)"; the message
  // went to the others (when none was accepted, Enviar is false).
  virtual QStringList DestinatariosRechazados() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// Whether a value would add a header line.
bool TieneSaltoDeLinea(const QString& valor);

}  // namespace mail
