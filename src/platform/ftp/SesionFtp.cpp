/*
 * Runs FTP operations over one libcurl handle kept in Impl, whose live connection carries the
 * login from one call to the next. An operation calls prepara to reset the options, then url, then
 * sets what is particular to it; ejecuta performs the transfer on another thread and turns a
 * failure into error, texto and respuesta. The callbacks for listings, uploads and downloads run
 * inside that transfer and leave their outcome in a struct on the operation's stack, read once
 * ejecuta is back. Conecta has to succeed first: the other remote operations refuse while
 * conectada is false.
 */
#include "platform/ftp/SesionFtp.h"

#include "platform/runtime/Aparte.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimeZone>

#include <curl/curl.h>


namespace ftp {

namespace {

// libcurl's default writer prints to stdout, so prepara installs this one; returning the full
// count tells libcurl that the data was taken.
size_t descarta(char*, size_t t, size_t n, void*) { return t * n; }

// The transfer off the calling thread; the caller's queued events (the progress) go on.
CURLcode corre(CURL* c) {
  // A libcurl handle can't serve two threads at once: code run by the caller's events during this
  // wait must not start another operation on the same session.
  return rt::correAparte([c] { return curl_easy_perform(c); });
}

// "/a/b": each part escaped for a URL path.
QByteArray rutaUrl(const QString& ruta) {
  // "/a b//c" gives "/a%20b/c", the empty part dropped, and a path with no parts gives "/".
  // Escaping keeps "#", "?" or "%" in a name from being read as URL syntax.
  QByteArray r;
  for (const QString& p : ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) r += '/' + p.toUtf8().toPercentEncoding();
  return r.isEmpty() ? QByteArray("/") : r;
}

}  // namespace

struct SesionFtp::Impl {
  CURL* c = nullptr;
  QByteArray base;  // ftp://host:port
  QString servidor;  // as the operator configured it, for the messages
  QByteArray usuario, clave, ca;
  // Records that a login succeeded, not that the socket is still open: when the server has dropped
  // an idle connection, libcurl connects and logs in again with usuario and clave.
  bool conectada = false;
  QString cwd = QStringLiteral("/");
  long error = 0;
  QString texto;
  QString respuesta;
  // libcurl keeps a pointer to this buffer, so it must stay at the same address while the handle
  // is in use; Impl lives on the heap and doesn't move.
  char errbuf[CURL_ERROR_SIZE] = {};
  QString ultimaLinea;
  // ejecuta returns only a bool; Tamano needs the code itself to tell a missing file from other
  // failures.
  CURLcode codigo = CURLE_OK;

  ~Impl() {
    if (c) curl_easy_cleanup(c);
  }

  // Runs on the transfer's thread and keeps the last non-empty line the server sent. ejecuta reads
  // it only after the transfer ends, so no lock is needed. The data has no terminating zero, hence
  // the explicit length, cut to kMaximoLinea bytes.
  static int depura(CURL*, curl_infotype tipo, char* datos, size_t n, void* yo) {
    if (tipo == CURLINFO_HEADER_IN) {
      const QString l = QString::fromUtf8(datos, qsizetype(qMin<size_t>(n, kMaximoLinea))).trimmed();
      if (!l.isEmpty()) static_cast<Impl*>(yo)->ultimaLinea = l;
    }
    return 0;
  }

  // Has to come first in each operation, since the reset wipes whatever was set before it. The
  // session's public fields are read here, so a change to seguridad, pasivo or a time-out takes
  // effect from the next operation.
  void prepara(const SesionFtp& s) {
    if (!c) c = curl_easy_init();
    // The reset clears options but keeps live connections, which is how the login survives between
    // calls.
    curl_easy_reset(c);
    // Without this libcurl may use signals for time-outs in name resolution, which doesn't suit a
    // transfer on a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, descarta);
    // CURLUSESSL_ALL makes the call fail when the server refuses TLS, where CURLUSESSL_TRY would
    // go on in clear text.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(s.seguridad == Seguridad::Requerida ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    // Held in a member because the error texts of ejecuta name the file. With an empty path CAINFO
    // is not set and libcurl's default certificates apply.
    ca = s.archivoCA.toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(s.segundosConexion));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(s.segundosOperacion));
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    // Setting FTPPORT switches to active mode; "-" lets libcurl use the local address of the
    // control connection.
    if (!s.pasivo) curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, s.binario ? 0L : 1L);
    // Paths go to the server whole, without CWD commands; CambiaCarpeta overrides this because
    // there the CWD is the point.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, depura);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    // libcurl calls depura only when verbose is on, so without this line ultimaLinea would stay
    // empty and the server's replies would be lost.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  }

  // The final slash decides what libcurl does: "/a/" is a folder to list, "/a" a file to fetch.
  // libcurl copies the string, so the local array may go.
  void url(const QString& ruta, bool carpeta) {
    QByteArray u = base + rutaUrl(ruta);
    if (carpeta && !u.endsWith('/')) u += '/';
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
  }

  // `que` is a Spanish phrase that completes "rechazó ...", such as "crear la carpeta". On success
  // error, texto and respuesta keep the values of an earlier failure, so they mean something only
  // after a call has failed.
  bool ejecuta(const SesionFtp&, const char* que) {
    // Both are emptied so that a failure that sets neither can't be explained with text from the
    // previous call.
    errbuf[0] = 0;
    ultimaLinea.clear();
    const CURLcode r = corre(c);
    codigo = r;
    if (r == CURLE_OK) return true;
    respuesta = ultimaLinea;
    const QString detalle = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(r));
    // The server said yes to AUTH TLS and the call failed before its certificate was judged: the
    // reply names nothing that failed.
    if (respuesta.startsWith(QLatin1String("234")) && r != CURLE_PEER_FAILED_VERIFICATION && r != CURLE_SSL_CACERT_BADFILE &&
        r != CURLE_OPERATION_TIMEDOUT) {
      // A CURLE_SSL_CONNECT_ERROR right after a "234" reply ends here and not in the switch. A
      // refused certificate, an unreadable certificate file and a time-out are left to the switch,
      // where each has its own advice.
      error = kErrSeguridad;
      texto = QStringLiteral("El servidor FTP %1 aceptó la conexión segura (\"%2\") y cerró la conexión antes de terminar la "
                             "negociación TLS (%3). Verifique que el servidor tenga TLS bien configurado (su certificado y "
                             "su clave) y admita TLS 1.2 o posterior, y que ningún cortafuegos o antivirus corte la conexión "
                             "entre este equipo y el servidor.")
                  .arg(servidor, respuesta, detalle);
      return false;
    }
    switch (r) {
      case CURLE_COULDNT_RESOLVE_HOST:
        error = kErrNombre;
        texto = QStringLiteral("No se encontró el servidor FTP %1 (%2). Verifique el nombre del servidor en la configuración y la "
                               "conexión a Internet de este equipo.")
                    .arg(servidor, detalle);
        break;
      case CURLE_COULDNT_CONNECT:
        error = kErrSinConexion;
        texto = QStringLiteral("No se pudo conectar con el servidor FTP %1 (%2). Verifique que el servidor esté en marcha, el "
                               "puerto configurado y que ningún cortafuegos bloquee la conexión.")
                    .arg(servidor, detalle);
        break;
      case CURLE_OPERATION_TIMEDOUT:
        error = kErrTiempo;
        texto = QStringLiteral("El servidor FTP %1 no respondió a tiempo (%2). Verifique la conexión a Internet de este equipo y "
                               "que el servidor esté en marcha.")
                    .arg(servidor, detalle);
        break;
      // The TLS handshake fails after the server's "234" to AUTH TLS: that reply names nothing.
      case CURLE_PEER_FAILED_VERIFICATION:
      // With "234" handled above, this code gets here when the last reply was another one, for
      // example when the handshake of a data connection fails.
      case CURLE_SSL_CONNECT_ERROR:
        error = kErrSeguridad;
        texto = QStringLiteral("No se pudo establecer la conexión segura con el servidor FTP %1: su certificado no es de "
                               "confianza o la negociación TLS falló (%2). Verifique que el certificado del servidor "
                               "lo firme una autoridad del archivo de certificados configurado (FtpCertificadosCA%3), "
                               "que el nombre del servidor coincida con el del certificado, que no esté vencido y la "
                               "fecha y hora del equipo.")
                    .arg(servidor, detalle,
                         ca.isEmpty() ? QStringLiteral(", vacío: los del sistema") : QStringLiteral(": ") + QString::fromLocal8Bit(ca));
        break;
      // The path is read from ca, the bytes given to libcurl, so the text names the file that was
      // tried.
      case CURLE_SSL_CACERT_BADFILE:
        error = kErrSeguridad;
        texto = QStringLiteral("No se pudo leer el archivo de certificados configurado para el servidor FTP %1 "
                               "(FtpCertificadosCA: %2). Verifique que el archivo exista y sea un certificado PEM.")
                    .arg(servidor, QString::fromLocal8Bit(ca));
        break;
      // Comes from CURLUSESSL_ALL when the server turns down AUTH TLS. Its own reply says more
      // than libcurl's text, which is used only if no reply arrived.
      case CURLE_USE_SSL_FAILED:
        error = kErrSeguridad;
        texto = QStringLiteral("El servidor FTP %1 no ofrece una conexión segura (TLS) (%2). Verifique que el servidor "
                               "tenga TLS habilitado; un servidor de la red local sin TLS debe figurar en "
                               "FtpServidoresSinTls de la configuración de la instalación.")
                    .arg(servidor, respuesta.isEmpty() ? detalle : respuesta);
        break;
      // Takes each code without a case above, among them refused commands, missing files and
      // transfers stopped by a callback. Operations with a callback then replace this text when
      // their own flag shows a local cause or a passed bound.
      default:
        error = kErrRespuesta;
        texto = QStringLiteral("El servidor FTP %1 rechazó %2: %3")
                    .arg(servidor, QLatin1String(que), respuesta.isEmpty() ? detalle : respuesta);
        break;
    }
    return false;
  }
};

SesionFtp::SesionFtp() : d_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
SesionFtp::~SesionFtp() = default;

long SesionFtp::UltimoError() const { return d_->error; }
QString SesionFtp::UltimoTexto() const { return d_->texto; }
QString SesionFtp::UltimaRespuesta() const { return d_->respuesta; }
bool SesionFtp::Conectada() const { return d_->conectada; }
QString SesionFtp::CarpetaActual() const { return d_->cwd; }

// With "/a/b" as cwd, "../c" becomes "/a/c" and "" gives "/a/b"; "/x/./y/" becomes "/x/y". A ".."
// at the root is dropped, so the result can't climb above "/". The work is done on text alone,
// without asking the server.
QString SesionFtp::Absoluta(const QString& ruta) const {
  const QString base = ruta.startsWith(QLatin1Char('/')) ? ruta : d_->cwd + QLatin1Char('/') + ruta;
  QStringList partes;
  for (const QString& p : base.split(QLatin1Char('/'))) {
    if (p.isEmpty() || p == QLatin1String(".")) continue;
    if (p == QLatin1String("..")) {
      if (!partes.isEmpty()) partes.removeLast();
      continue;
    }
    partes << p;
  }
  return QLatin1Char('/') + partes.join(QLatin1Char('/'));
}

bool SesionFtp::Conecta(const QString& servidor, const QString& usuario, const QString& clave, int puerto) {
  // Drops the old handle with its connection, so the new login can't run over the previous one.
  Desconecta();
  const QString h = servidor.trimmed();
  // The name is placed in a URL, where "/" or "@" would shift what counts as the host.
  if (h.isEmpty() || h.contains(QRegularExpression(QStringLiteral("[\\s/@]")))) {
    d_->error = kErrNombre;
    d_->texto = QStringLiteral("Falta el servidor FTP o no es válido");
    return false;
  }
  d_->base = "ftp://" + (h.contains(QLatin1Char(':')) ? "[" + h.toUtf8() + "]" : h.toUtf8()) + ":" +
             QByteArray::number(puerto > 0 ? puerto : 21);
  d_->servidor = h;
  d_->usuario = usuario.toUtf8();
  d_->clave = clave.toUtf8();
  d_->prepara(*this);
  d_->url(QStringLiteral("/"), true);
  // Without a body there is no listing: the call connects, logs in and stops.
  curl_easy_setopt(d_->c, CURLOPT_NOBODY, 1L);
  // On failure conectada stays false from Desconecta, so later operations refuse without reaching
  // the network.
  if (!d_->ejecuta(*this, "el ingreso")) return false;
  d_->conectada = true;
  d_->cwd = QStringLiteral("/");
  return true;
}

void SesionFtp::Desconecta() {
  if (d_->c) {
    curl_easy_cleanup(d_->c);
    d_->c = nullptr;
  }
  d_->conectada = false;
  d_->cwd = QStringLiteral("/");
}

bool SesionFtp::CambiaCarpeta(const QString& carpeta) {
  if (!d_->conectada) {
    d_->error = kErrSinConexion;
    d_->texto = QStringLiteral("No hay conexión FTP");
    return false;
  }
  const QString destino = Absoluta(carpeta);
  d_->prepara(*this);
  d_->url(destino, true);
  curl_easy_setopt(d_->c, CURLOPT_NOBODY, 1L);
  // Must follow prepara, which chose NOCWD. Now the server receives a CWD with the path and the
  // call fails if it rejects the folder.
  curl_easy_setopt(d_->c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
  if (!d_->ejecuta(*this, "la carpeta")) return false;
  // Set only after the server agreed, so a failed change leaves the previous folder in use.
  d_->cwd = destino;
  return true;
}

namespace {

// Sends raw commands as libcurl's QUOTE list, in order and before any transfer; NOBODY on "/"
// means that nothing is transferred afterwards. A refused command ends the call, so when RNFR
// fails RNTO is not sent.
bool comandos(SesionFtp& s, SesionFtp::Impl& d, const QList<QByteArray>& lista, const char* que) {
  if (!d.conectada) {
    d.error = kErrSinConexion;
    d.texto = QStringLiteral("No hay conexión FTP");
    return false;
  }
  d.prepara(s);
  d.url(QStringLiteral("/"), true);
  curl_easy_setopt(d.c, CURLOPT_NOBODY, 1L);
  curl_slist* q = nullptr;
  for (const QByteArray& l : lista) q = curl_slist_append(q, l.constData());
  curl_easy_setopt(d.c, CURLOPT_QUOTE, q);
  const bool ok = d.ejecuta(s, que);
  // libcurl keeps the pointer to the list without copying it: the list has to outlive ejecuta, and
  // the option is cleared before the list is freed so that the handle holds no dangling pointer.
  curl_easy_setopt(d.c, CURLOPT_QUOTE, nullptr);
  curl_slist_free_all(q);
  return ok;
}

// FTP commands end at a line break, so a name containing one would be cut there and its remainder
// sent as a further command. The callers check this before building any command.
bool sinSaltos(const QString& t) { return !t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')); }

}  // namespace

bool SesionFtp::CreaCarpeta(const QString& carpeta) {
  if (!sinSaltos(carpeta)) return false;
  return comandos(*this, *d_, {"MKD " + Absoluta(carpeta).toUtf8()}, "crear la carpeta");
}

bool SesionFtp::BorraCarpeta(const QString& carpeta) {
  if (!sinSaltos(carpeta)) return false;
  return comandos(*this, *d_, {"RMD " + Absoluta(carpeta).toUtf8()}, "borrar la carpeta");
}

bool SesionFtp::BorraArchivo(const QString& archivo) {
  if (!sinSaltos(archivo)) return false;
  return comandos(*this, *d_, {"DELE " + Absoluta(archivo).toUtf8()}, "borrar el archivo");
}

bool SesionFtp::Renombra(const QString& existente, const QString& nuevo) {
  if (!sinSaltos(existente) || !sinSaltos(nuevo)) return false;
  return comandos(*this, *d_, {"RNFR " + Absoluta(existente).toUtf8(), "RNTO " + Absoluta(nuevo).toUtf8()}, "renombrar");
}

// Without a body libcurl asks for the file's size and downloads nothing. -1 also covers a server
// that answers without giving a size; -2 means that the question itself failed.
qint64 SesionFtp::Tamano(const QString& archivo) {
  if (!d_->conectada) {
    d_->error = kErrSinConexion;
    d_->texto = QStringLiteral("No hay conexión FTP");
    return -2;
  }
  d_->prepara(*this);
  d_->url(Absoluta(archivo), false);
  curl_easy_setopt(d_->c, CURLOPT_NOBODY, 1L);
  if (!d_->ejecuta(*this, "el tamaño")) return d_->codigo == CURLE_REMOTE_FILE_NOT_FOUND ? -1 : -2;
  curl_off_t n = -1;
  curl_easy_getinfo(d_->c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &n);
  return n < 0 ? -1 : qint64(n);
}

namespace {

bool coincide(const QString& nombre, const QString& filtro) {
  const QString f = filtro.trimmed();
  // "*.*" has to be caught here: as a wildcard it would require a point and leave out names such
  // as "LEEME".
  if (f.isEmpty() || f == QLatin1String("*") || f == QLatin1String("*.*")) return true;
  // The expression is anchored at both ends: "*.xml" accepts "FAC1.XML" but not "fac1.xml.bak".
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(f),
                              QRegularExpression::CaseInsensitiveOption);
  return re.match(nombre).hasMatch();
}

QDateTime fechaMlsd(const QString& t) {
  // Only the first 14 digits are read, so the fraction in "20240102030405.123" is dropped. Text
  // that doesn't fit gives an invalid date.
  QDateTime d = QDateTime::fromString(t.left(14), QStringLiteral("yyyyMMddHHmmss"));
  // Relabels the parsed clock time as UTC without shifting it: 03:04:05 stays 03:04:05.
  d.setTimeZone(QTimeZone::utc());
  return d;
}

// "type=file;size=12;modify=20240102030405; a b.txt" splits at the first blank, so the name "a
// b.txt" keeps its own. Entries for the folder itself (cdir) and its parent (pdir) give nothing.
std::optional<Entrada> lineaMlsd(const QString& l) {
  const int blanco = l.indexOf(QLatin1Char(' '));
  if (blanco < 0) return std::nullopt;
  Entrada e;
  e.nombre = l.mid(blanco + 1);
  for (const QString& hecho : l.left(blanco).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString k = hecho.section(QLatin1Char('='), 0, 0).toLower();
    const QString v = hecho.section(QLatin1Char('='), 1);
    if (k == QLatin1String("type")) {
      if (v == QLatin1String("cdir") || v == QLatin1String("pdir")) return std::nullopt;
      e.carpeta = v.compare(QLatin1String("dir"), Qt::CaseInsensitive) == 0;
    } else if (k == QLatin1String("size")) {
      e.tamano = v.toLongLong();
    } else if (k == QLatin1String("modify")) {
      e.escritura = fechaMlsd(v);
    } else if (k == QLatin1String("create")) {
      e.creacion = fechaMlsd(v);
    }
  }
  // Done after the loop because facts may come in any order. With no "create" fact the
  // modification date stands in, and with no "modify" either both stay invalid.
  if (!e.creacion.isValid()) e.creacion = e.escritura;
  e.acceso = e.escritura;
  return e;
}

// "drwxr-xr-x 1 u g 4096 Jan 01 12:00 name": the folder mark, the size and the name.
std::optional<Entrada> lineaList(const QString& l) {
  const QStringList p = l.simplified().split(QLatin1Char(' '));
  // Leaves out lines such as "total 12", which are not entries.
  if (p.size() < 9) return std::nullopt;
  Entrada e;
  e.carpeta = l.startsWith(QLatin1Char('d'));
  e.tamano = p[4].toLongLong();
  // Taken from the raw line, since simplified() would have turned a name like "a  b.txt" into "a
  // b.txt". The dates stay invalid for LIST entries.
  e.nombre = l.section(QRegularExpression(QStringLiteral("\\s+")), 8);
  return e;
}

// The listing as it arrives, up to its bound: past it the transfer stops.
struct Listado {
  QByteArray texto;
  bool excedido = false;
};

size_t acumula(char* datos, size_t t, size_t n, void* destino) {
  auto* l = static_cast<Listado*>(destino);
  // Tested before appending, so the text never passes the bound; a listing of exactly
  // kMaximoListado bytes is accepted. Returning 0 for data that did arrive makes libcurl end the
  // transfer with a write error, and excedido tells Lista why.
  if (l->texto.size() + qint64(t * n) > kMaximoListado) {
    l->excedido = true;
    return 0;
  }
  l->texto.append(datos, qsizetype(t * n));
  return t * n;
}

}  // namespace

bool EsNombreDeArchivo(const QString& nombre) {
  if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
  for (const QChar c : nombre)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 || c.unicode() == 0x7f)
      return false;
  // Windows drops blanks and points at the end of a name, so "a.txt." would open "a.txt".
  if (nombre.endsWith(QLatin1Char(' ')) || nombre.endsWith(QLatin1Char('.'))) return false;
  // The devices answer to their name with any extension ("nul.txt").
  static const QRegularExpression dispositivo(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                              QRegularExpression::CaseInsensitiveOption);
  // "com1.txt" is refused, while "COM10" and "console.txt" pass.
  return !dispositivo.match(nombre.trimmed()).hasMatch();
}

// Keeps the server's order and any duplicates. Lines that can't be read as entries are skipped
// without failing the listing.
QList<Entrada> LeeListado(const QByteArray& texto, bool mlsd, const QString& filtro) {
  QList<Entrada> r;
  for (const QByteArray& l : texto.split('\n')) {
    const QString linea = QString::fromUtf8(l.endsWith('\r') ? l.chopped(1) : l);
    if (linea.isEmpty()) continue;
    const auto e = mlsd ? lineaMlsd(linea) : lineaList(linea);
    if (e && coincide(e->nombre, filtro)) r << *e;
  }
  return r;
}

// An empty folder gives an empty list; nullopt is kept for failures.
std::optional<QList<Entrada>> SesionFtp::Lista(const QString& filtro) {
  if (!d_->conectada) {
    d_->error = kErrSinConexion;
    d_->texto = QStringLiteral("No hay conexión FTP");
    return std::nullopt;
  }
  // Tries MLSD, then LIST. Each round has its own Listado and a new prepara, so neither partial
  // text nor the custom request carries over.
  for (const bool mlsd : {true, false}) {
    Listado listado;
    d_->prepara(*this);
    d_->url(d_->cwd, true);
    curl_easy_setopt(d_->c, CURLOPT_WRITEFUNCTION, acumula);
    curl_easy_setopt(d_->c, CURLOPT_WRITEDATA, &listado);
    if (mlsd) curl_easy_setopt(d_->c, CURLOPT_CUSTOMREQUEST, "MLSD");
    if (!d_->ejecuta(*this, "el listado")) {
      if (listado.excedido) {
        d_->error = kErrRespuesta;
        d_->respuesta.clear();
        d_->texto = QStringLiteral("El listado del servidor FTP %1 supera los %2 MB; se interrumpió. Verifique con quien administra "
                                   "el servidor la carpeta %3: tiene más entradas de las que se pueden leer o el servidor la "
                                   "envía sin fin.")
                        .arg(d_->servidor)
                        .arg(kMaximoListado / (1024 * 1024))
                        .arg(d_->cwd);
        return std::nullopt;
      }
      // Only replies such as "500" or "502", an unknown or unsupported command, lead to LIST; a
      // "550" for the folder fails at once.
      if (mlsd && d_->respuesta.startsWith(QLatin1String("50"))) continue;  // no MLSD: LIST
      return std::nullopt;
    }
    return LeeListado(listado.texto, mlsd, filtro);
  }
  return QList<Entrada>();
}

namespace {

// The reading side of an upload: at most one block per call, its progress queued to the caller.
struct Lectura {
  QIODevice* origen;
  int bloque;
  qint64 hechos = 0;
  QObject* receptor;
  const SesionFtp::Progreso* progreso;
  bool falla = false;
};

size_t lee(char* destino, size_t t, size_t n, void* dato) {
  auto* l = static_cast<Lectura*>(dato);
  // libcurl may offer a buffer far larger than bloque; asking for one block gives a progress
  // report per block.
  const qint64 pedir = qMin<qint64>(qint64(t * n), l->bloque);
  const qint64 leidos = l->origen->read(destino, pedir);
  // A negative read must not be returned as a size. Zero is different: libcurl takes it as the end
  // of the file.
  if (leidos < 0) {
    l->falla = true;
    return CURL_READFUNC_ABORT;
  }
  if (leidos > 0) {
    l->hechos += leidos;
    if (*l->progreso) {
      const qint64 h = l->hechos;
      const SesionFtp::Progreso p = *l->progreso;
      // The report runs later on the thread of receptor, the one that called Sube; it therefore
      // carries copies of the function and of the count, which this thread goes on changing.
      QMetaObject::invokeMethod(l->receptor, [p, h] { p(h); }, Qt::QueuedConnection);
    }
  }
  return size_t(leidos);
}

// The writing side of a download: what arrives is written block by block, each block reported.
struct Escritura {
  QIODevice* destino;
  int bloque;
  qint64 hechos = 0;
  QObject* receptor;
  const SesionFtp::Progreso* progreso;
  qint64 maximo = -1;
  bool falla = false;
  bool excedido = false;
};

size_t escribe(char* datos, size_t t, size_t n, void* dato) {
  auto* e = static_cast<Escritura*>(dato);
  const qint64 total = qint64(t * n);
  // With maximo 1000 and 900 bytes written, a piece of 200 is refused whole; the 900 are already
  // in destino. With maximo 0 the first byte stops the download.
  if (e->maximo >= 0 && e->hechos + total > e->maximo) {
    e->excedido = true;
    return 0;
  }
  // 600 bytes with a block of 255 are written as 255, 255 and 90, reported as 255, 510 and 600.
  for (qint64 i = 0; i < total; i += e->bloque) {
    const qint64 parte = qMin<qint64>(e->bloque, total - i);
    if (e->destino->write(datos + i, parte) != parte) {
      e->falla = true;
      return 0;
    }
    e->hechos += parte;
    if (*e->progreso) {
      const qint64 h = e->hechos;
      const SesionFtp::Progreso p = *e->progreso;
      QMetaObject::invokeMethod(e->receptor, [p, h] { p(h); }, Qt::QueuedConnection);
    }
  }
  return size_t(total);
}

}  // namespace

bool SesionFtp::Sube(QIODevice& origen, qint64 tamano, const QString& remoto, const Progreso& progreso) {
  if (!d_->conectada) {
    d_->error = kErrSinConexion;
    d_->texto = QStringLiteral("No hay conexión FTP");
    return false;
  }
  QObject receptor;
  // A block of at least 1 matters: a request for 0 bytes would look like the end of the file.
  // origen is read on the transfer's thread, so the caller must leave it alone until Sube returns.
  Lectura l{&origen, qMax(1, tamanoBloque), 0, &receptor, &progreso};
  d_->prepara(*this);
  d_->url(Absoluta(remoto), false);
  curl_easy_setopt(d_->c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(d_->c, CURLOPT_READFUNCTION, lee);
  curl_easy_setopt(d_->c, CURLOPT_READDATA, &l);
  curl_easy_setopt(d_->c, CURLOPT_INFILESIZE_LARGE, curl_off_t(tamano));
  const bool ok = d_->ejecuta(*this, "la subida");
  // Delivers the reports still queued. Destroying receptor would discard them, and the caller
  // would miss the last progress.
  QCoreApplication::sendPostedEvents(&receptor);
  // Comes after ejecuta, whose text would blame the server for a transfer that the local read
  // stopped.
  if (l.falla) {
    d_->error = kErrRespuesta;
    d_->texto = QStringLiteral("No se pudo leer el archivo local");
  }
  return ok && !l.falla;
}

bool SesionFtp::Baja(const QString& remoto, QIODevice& destino, const Progreso& progreso, qint64 maximo) {
  if (!d_->conectada) {
    d_->error = kErrSinConexion;
    d_->texto = QStringLiteral("No hay conexión FTP");
    return false;
  }
  QObject receptor;
  // The block must be at least 1, or the loop in escribe would never advance.
  Escritura e{&destino, qMax(1, tamanoBloque), 0, &receptor, &progreso, maximo};
  d_->prepara(*this);
  d_->url(Absoluta(remoto), false);
  curl_easy_setopt(d_->c, CURLOPT_WRITEFUNCTION, escribe);
  curl_easy_setopt(d_->c, CURLOPT_WRITEDATA, &e);
  const bool ok = d_->ejecuta(*this, "la bajada");
  QCoreApplication::sendPostedEvents(&receptor);
  if (e.falla) {
    d_->error = kErrRespuesta;
    d_->texto = QStringLiteral("No se pudo escribir el archivo local");
  } else if (e.excedido) {
    d_->error = kErrRespuesta;
    // The last reply doesn't explain this stop, which was decided on our side.
    d_->respuesta.clear();
    d_->texto = QStringLiteral("El servidor FTP %1 envió más de los %2 bytes que dijo que tiene %3; se interrumpió y no se "
                               "guardó nada. Verifique el archivo en el servidor.")
                    .arg(d_->servidor)
                    .arg(maximo)
                    .arg(remoto);
  }
  return ok && !e.falla && !e.excedido;
}

}  // namespace ftp
