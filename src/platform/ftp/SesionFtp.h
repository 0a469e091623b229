#pragma once
// The FTP operations the document server's client needs, over libcurl: a session with its login
// (passive or active, binary or ASCII), the current remote folder kept on our side (CWD checked
// on the server), MKD, RMD, RNFR/RNTO, DELE, SIZE, the listing (MLSD, LIST when the server lacks
// it) into entries, and transfers that move a file in blocks, reporting after each one.
//
// TLS: Seguridad::Requerida is explicit FTPS (AUTH TLS) for the login and the data, the peer and
// its host name verified; Seguridad::Plano is plain FTP, for a host the installation marks so.
//
// Each call runs on a worker thread with time-outs while the calling thread waits in a local
// event loop; progress is handed to the calling thread, queued, in order, before the call ends.
//
// Failures return false (or -1/-2, nothing) and keep the error: 12007 the name was not
// resolved, 12029 no connection, 12002 time-out, 12003 the server refused (its last reply kept
// in UltimaRespuesta), 12157 the secure channel failed (the server named, what to check), with
// our text in Spanish.
//
// What a server sends is bounded: every call by segundosOperacion, a listing by kMaximoListado
// bytes, a download by the size the caller expects, a reply line by kMaximoLinea characters;
// past a bound the call fails with its own text. A name a listing gives is the server's: only
// EsNombreDeArchivo names may become a local file.

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace ftp {

inline constexpr long kErrNombre = 12007;
inline constexpr long kErrSinConexion = 12029;
inline constexpr long kErrTiempo = 12002;
inline constexpr long kErrRespuesta = 12003;
inline constexpr long kErrSeguridad = 12157;  // the TLS channel: a certificate refused, no TLS offered
inline constexpr long kErrSinArchivos = 18;  // a search that found nothing

inline constexpr qint64 kMaximoListado = 8 * 1024 * 1024;
inline constexpr int kMaximoLinea = 1024;

enum class Seguridad { Requerida, Plano };

struct Entrada {
  QString nombre;
  qint64 tamano = 0;
  QDateTime creacion, acceso, escritura;  // UTC
  bool carpeta = false;
};

// Whether a name from a server is a plain file name that stays inside any local folder it is
// joined to: not empty, no "/" or "\\", no ":" (a drive or a stream), not "." or "..", no
// control character, no blank or point at its end, and no device name (CON, NUL, COM1...).
bool EsNombreDeArchivo(const QString& nombre);

// The entries of a listing's text (MLSD facts or LIST lines) matching the pattern.
QList<Entrada> LeeListado(const QByteArray& texto, bool mlsd, const QString& filtro);

class SesionFtp {
 public:
  SesionFtp();
  ~SesionFtp();
  SesionFtp(const SesionFtp&) = delete;
  SesionFtp& operator=(const SesionFtp&) = delete;

  Seguridad seguridad = Seguridad::Requerida;
  QString archivoCA;         // certificates (PEM) trusted beside the system's store
  bool pasivo = true;
  bool binario = true;
  int segundosConexion = 15;
  int segundosOperacion = 60;
  int tamanoBloque = 255;

  // Connects and logs in (the root as current folder). False keeps the error.
  bool Conecta(const QString& servidor, const QString& usuario, const QString& clave, int puerto);
  void Desconecta();
  bool Conectada() const;

  QString CarpetaActual() const;  // absolute, "/" at the root
  bool CambiaCarpeta(const QString& carpeta);
  bool CreaCarpeta(const QString& carpeta);
  bool BorraCarpeta(const QString& carpeta);
  bool BorraArchivo(const QString& archivo);
  bool Renombra(const QString& existente, const QString& nuevo);
  // The size of a remote file; -1 when it does not exist (no error kept), -2 on another failure.
  qint64 Tamano(const QString& archivo);
  // The entries of the current folder matching the pattern ("*.*" or "*" for all).
  std::optional<QList<Entrada>> Lista(const QString& filtro);

  using Progreso = std::function<void(qint64 hechos)>;
  bool Sube(QIODevice& origen, qint64 tamano, const QString& remoto, const Progreso& progreso);
  // `maximo`: the bytes the caller expects (its SIZE); more fails the download. -1: no bound
  // but the time.
  bool Baja(const QString& remoto, QIODevice& destino, const Progreso& progreso, qint64 maximo = -1);

  long UltimoError() const;
  QString UltimoTexto() const;
  QString UltimaRespuesta() const;

  // A remote name made absolute against the current folder.
  QString Absoluta(const QString& ruta) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace ftp
