/*
 * Obtains an access ticket from the login service and keeps it usable between runs. CreateTRA's
 * XML goes to SignTRA, whose base64 CMS goes to LoginCMS, which parses the answer and hands it to
 * AnalizarXml; Autenticar chains these steps, with Conectar setting the address before the send.
 * Failures travel through Excepcion and Traceback, which each step resets on entry, so a caller
 * has to look at them before starting the next step. The free functions store the ticket as a
 * plain file or as sealed text, and AnalizarXml reloads what they return. Expiry is judged on the
 * station's clock shifted by the offset learnt from the services.
 */
#include "platform/ws/WSAA.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace ws {

namespace {

// A function-local static is built on first use, so fijaReloj and the constructor may run during
// static initialisation of other units.
WSAA::Reloj& relojComun() {
  static WSAA::Reloj r;
  return r;
}

constexpr char kWsaaNs[] = "http://wsaa.view.sua.dvadac.desein.afip.gov";
// The request is dated this far back: the service refuses one generated in its future.
constexpr int kAtrasoSegundos = 10 * 60;

// ISO 8601 in local time with the offset written out ("-03:00"; "+00:00", never "Z").
QString iso(const QDateTime& t) {
  // Worked case: an offset of -10800 seconds gives 180 minutes, written as "-03:00". The sign
  // comes from the offset itself and the digits from its absolute value, so -12600 gives "-03:30"
  // and not a negative minute part.
  const QDateTime local = t.toLocalTime();
  const int offset = local.offsetFromUtc();
  const int minutos = std::abs(offset) / 60;
  return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
         QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// Takes the oldest entry of OpenSSL's error queue, usually the root cause, and drops the rest so
// they cannot surface in a later failure. Empty when nothing is queued, in which case falla
// repeats its main message as the traceback.
QString ultimoErrorSsl() {
  const unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (!e) return QString();
  char buf[256];
  ERR_error_string_n(e, buf, sizeof buf);
  return QString::fromLatin1(buf);
}

// These deleters let unique_ptr release the OpenSSL objects on every return path of SignTRA.
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct X509Free {
  void operator()(X509* x) const { X509_free(x); }
};
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CmsFree {
  void operator()(CMS_ContentInfo* c) const { CMS_ContentInfo_free(c); }
};
using Bio = std::unique_ptr<BIO, BioFree>;

// False means the file could not be opened. An empty file still gives true, and SignTRA then
// refuses it when the PEM parse finds nothing.
bool leeArchivo(const QString& ruta, QByteArray& out) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return false;
  out = f.readAll();
  return true;
}

// The BIO is a read-only view that copies nothing: `b` must outlive it and stay unmodified
// meanwhile.
Bio bioDe(const QByteArray& b) { return Bio(BIO_new_mem_buf(b.constData(), static_cast<int>(b.size()))); }

}  // namespace

void WSAA::fijaReloj(Reloj reloj) {
  // Copy first, move second: the other order would store a moved-from function here.
  relojComun() = reloj;
  fijaRelojEstacion(std::move(reloj));
}

// The shared clock is copied at construction, so a later fijaReloj does not reach existing
// objects. The test for an empty function matters because calling one throws.
WSAA::WSAA() : reloj_(relojComun() ? relojComun() : Reloj([] { return QDateTime::currentDateTime(); })) {}

QDateTime WSAA::ahora() const { return reloj_().addSecs(desfaseServicio().value_or(0)); }

// Resets the outcome of the previous call only. The loaded ticket, token and sign stay, so a
// failed LoginCMS leaves an earlier ticket in place.
void WSAA::limpia() {
  Excepcion.clear();
  Traceback.clear();
  YaAutenticado = false;
}

void WSAA::falla(const QString& excepcion, const QString& traceback) {
  Excepcion = excepcion;
  Traceback = traceback.isEmpty() ? excepcion : traceback;
}

QString WSAA::CreateTRA(const QString& service, long ttl) {
  limpia();
  // One reading of the clock serves the three values below, so they agree with each other. With
  // ttl 43200 at 12:00:00, the request is generated at 11:50:00 and expires at 00:00:00 the next
  // day.
  const QDateTime ahora = this->ahora();
  QString tra;
  QXmlStreamWriter w(&tra);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("loginTicketRequest"));
  w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  w.writeStartElement(QStringLiteral("header"));
  w.writeTextElement(QStringLiteral("uniqueId"), QString::number(static_cast<quint32>(ahora.toSecsSinceEpoch())));
  w.writeTextElement(QStringLiteral("generationTime"), iso(ahora.addSecs(-kAtrasoSegundos)));
  w.writeTextElement(QStringLiteral("expirationTime"), iso(ahora.addSecs(ttl)));
  w.writeEndElement();
  w.writeTextElement(QStringLiteral("service"), service);
  w.writeEndDocument();
  return tra;
}

QString WSAA::SignTRA(const QString& tra, const QString& crt, const QString& key) {
  limpia();
  // Errors left queued by other OpenSSL users on this thread would otherwise be reported as the
  // reason for a failure here.
  ERR_clear_error();
  QByteArray crtPem, keyPem;
  if (!leeArchivo(crt, crtPem)) {
    falla(QStringLiteral("No se pudo leer el certificado: ") + crt);
    return QString();
  }
  if (!leeArchivo(key, keyPem)) {
    falla(QStringLiteral("No se pudo leer la clave privada: ") + key);
    return QString();
  }
  // The temporary BIO lives until the end of the full expression, which is long enough for the
  // parse; the X509 does not refer to it afterwards.
  std::unique_ptr<X509, X509Free> cert(PEM_read_bio_X509(bioDe(crtPem).get(), nullptr, nullptr, nullptr));
  if (!cert) {
    falla(QStringLiteral("El certificado no es un certificado PEM válido: ") + crt, ultimoErrorSsl());
    return QString();
  }
  std::unique_ptr<EVP_PKEY, KeyFree> pkey(PEM_read_bio_PrivateKey(bioDe(keyPem).get(), nullptr, nullptr, nullptr));
  // Wiped before the check below, so the PEM text is overwritten whether or not it parsed.
  keyPem.fill('\0');
  if (!pkey) {
    falla(QStringLiteral("La clave privada no es una clave PEM válida: ") + key, ultimoErrorSsl());
    return QString();
  }
  // Compares the public halves, catching a certificate paired with another issuer's key before
  // anything is sent.
  if (X509_check_private_key(cert.get(), pkey.get()) != 1) {
    falla(QStringLiteral("La clave privada no corresponde al certificado"), ultimoErrorSsl());
    return QString();
  }
  const QByteArray contenido = tra.toUtf8();
  // Without CMS_DETACHED the request travels inside the signature, and CMS_BINARY keeps its bytes
  // from being rewritten with CRLF line ends. Since CMS_STREAM is not set either, the content is
  // read during this call and the temporary BIO may die right after it.
  std::unique_ptr<CMS_ContentInfo, CmsFree> cms(
      CMS_sign(cert.get(), pkey.get(), nullptr, bioDe(contenido).get(), CMS_BINARY));
  Bio der(BIO_new(BIO_s_mem()));
  if (!cms || i2d_CMS_bio(der.get(), cms.get()) != 1) {
    falla(QStringLiteral("No se pudo firmar el pedido de acceso"), ultimoErrorSsl());
    return QString();
  }
  char* datos = nullptr;
  // `datos` points into the BIO's own memory, so it is copied and encoded while `der` is still
  // alive.
  const long largo = BIO_get_mem_data(der.get(), &datos);
  return QString::fromLatin1(QByteArray(datos, static_cast<qsizetype>(largo)).toBase64());
}

void WSAA::Conectar(const QString& cache, const QString& wsdl, const QString& proxy, const QString& wrapper,
                    const QString& cacert) {
  // Nothing is sent here. A refused address is reported through Excepcion alone, which is why
  // Autenticar tests that after the call.
  limpia();
  url_ = direccionServicio(wsdl);
  caFile_ = cacert;
  const QString refusal = refusalOf(url_);
  if (!refusal.isEmpty()) falla(refusal);
}

QString WSAA::LoginCMS(const QString& cms) {
  limpia();
  Sobre s(QStringLiteral("loginCms"), QString::fromLatin1(kWsaaNs));
  s.valor(QStringLiteral("in0"), cms);
  const QByteArray sobre = s.termina();
  // The signed request is a credential for as long as it lives: it is not kept.
  XMLRequest.clear();
  SoapLlamada ll{url_, QStringLiteral("el servicio de autenticación de la AFIP (WSAA)"), "", sobre, caFile_, connectTimeoutMs,
                 transferTimeoutMs};
  const SoapRespuesta r = soapPost(ll);
  XMLResponse = QString::fromUtf8(r.xml);
  if (!r.ok) {
    // limpia has already set this to false, so it becomes true just for this fault. It lets a
    // caller tell "a ticket is still live" from a real failure.
    YaAutenticado = r.traceback.contains(QLatin1String("alreadyAuthenticated"), Qt::CaseInsensitive);
    falla(r.excepcion, r.traceback);
    return QString();
  }
  // The answer is XML carried as text inside the SOAP body, hence the second parse below.
  const QString respuesta = r.cuerpo.valor(QStringLiteral("loginCmsReturn"));
  XmlNodo t;
  QString error;
  // A well-formed document is not enough: the root must be the ticket response and hold a token.
  // If `error` stays empty, falla uses the message itself as the traceback.
  if (!leeXml(respuesta.toUtf8(), t, &error) || t.nombre != QLatin1String("loginTicketResponse") ||
      t.valor(QStringLiteral("token")).isEmpty()) {
    falla(QStringLiteral("El servicio de acceso respondió sin un ticket válido"), error);
    return QString();
  }
  // Written again from the parsed tree because LeeTicketAcceso reads back a single line; a ticket
  // spread over several would be cut at the first.
  const QString linea = QString::fromUtf8(escribeXml(t));
  AnalizarXml(linea, ahora());
  return linea;
}

QString WSAA::Autenticar(const QString& service, const QString& crt, const QString& key, const QString& wsdl,
                         const QString& proxy, const QString& wrapper, const QString& cacert, const QString& cache,
                         const QString&) {
  const QString tra = CreateTRA(service, 43200);
  const QString cms = SignTRA(tra, crt, key);
  // Has to return before Conectar, whose limpia would erase the reason SignTRA left.
  if (cms.isEmpty()) return QString();
  Conectar(cache, wsdl, proxy, wrapper, cacert);
  if (!Excepcion.isEmpty()) return QString();
  return LoginCMS(cms);
}

bool GrabaTicketAcceso(const QString& ruta, const QString& ticket) {
  const QByteArray camino = QFile::encodeName(ruta);
  const int fd = ::open(camino.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The mode given to open applies only when the file is created, so fchmod narrows an existing
  // file too, before the ticket is written to it.
  bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0;
  if (ok) {
    const QByteArray datos = ticket.toUtf8() + "\r\n";
    // A short write counts as a failure.
    ok = ::write(fd, datos.constData(), static_cast<size_t>(datos.size())) == datos.size();
  }
  // close stands first in the condition so that the descriptor is released even when an earlier
  // step failed.
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  return ok;
}

namespace {

// Sealed layout: nonce, ciphertext, tag. GCM keeps the text's length, so a 100-byte ticket becomes
// 128 bytes and then 172 base64 characters.
constexpr int kNonce = 12, kTag = 16;

// The sealing key: SHA-256 of a label and the key file's bytes.
bool claveSello(const QString& rutaClave, unsigned char clave[32]) {
  QFile f(rutaClave);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // The key depends on each byte of the file: a changed line end, or a changed label, makes
  // earlier sealed tickets impossible to open.
  const QByteArray datos = QByteArrayLiteral("ventas-ticket-acceso\n") + f.readAll();
  unsigned int n = 0;
  return !datos.isEmpty() && EVP_Digest(datos.constData(), static_cast<size_t>(datos.size()), clave, &n, EVP_sha256(),
                                        nullptr) == 1 && n == 32;
}

}  // namespace

QString SellaTicketAcceso(const QString& ticket, const QString& rutaClave) {
  unsigned char clave[32];
  if (!claveSello(rutaClave, clave)) return QString();
  const QByteArray claro = ticket.toUtf8();
  QByteArray salida(kNonce + claro.size() + kTag, '\0');
  auto* o = reinterpret_cast<unsigned char*>(salida.data());
  // A fresh nonce per call, since GCM breaks down if one repeats under the same key. It also means
  // that sealing the same ticket twice gives different texts.
  if (RAND_bytes(o, kNonce) != 1) return QString();
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int n = 0, fin = 0;
  // The tag exists only after the final step, so it is fetched last and placed behind the
  // ciphertext.
  const bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, clave, o) == 1 &&
                  EVP_EncryptUpdate(ctx, o + kNonce, &n, reinterpret_cast<const unsigned char*>(claro.constData()),
                                    static_cast<int>(claro.size())) == 1 &&
                  EVP_EncryptFinal_ex(ctx, o + kNonce + n, &fin) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTag, o + kNonce + claro.size()) == 1;
  EVP_CIPHER_CTX_free(ctx);
  OPENSSL_cleanse(clave, sizeof clave);
  return ok ? QString::fromLatin1(salida.toBase64()) : QString();
}

QString AbreTicketAcceso(const QString& sellado, const QString& rutaClave) {
  const QByteArray datos = QByteArray::fromBase64(sellado.trimmed().toLatin1());
  // 28 bytes or fewer leave no ciphertext between nonce and tag.
  if (datos.size() <= kNonce + kTag) return QString();
  unsigned char clave[32];
  if (!claveSello(rutaClave, clave)) return QString();
  const auto* d = reinterpret_cast<const unsigned char*>(datos.constData());
  const int largo = static_cast<int>(datos.size()) - kNonce - kTag;
  QByteArray claro(largo, '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int n = 0, fin = 0;
  // The tag must be set before the final step, which compares it. Until that succeeds the bytes in
  // `claro` are unverified, so they are returned only when `ok` holds; a wrong key or an altered
  // text ends here as an empty result.
  const bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, clave, d) == 1 &&
                  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(claro.data()), &n, d + kNonce, largo) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTag,
                                      const_cast<unsigned char*>(d + kNonce + largo)) == 1 &&
                  EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(claro.data()) + n, &fin) == 1;
  EVP_CIPHER_CTX_free(ctx);
  OPENSSL_cleanse(clave, sizeof clave);
  return ok ? QString::fromUtf8(claro) : QString();
}

QString LeeTicketAcceso(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  // Strips the CR LF that GrabaTicketAcceso appends, along with a bare LF.
  QByteArray linea = f.readLine();
  while (linea.endsWith('\n') || linea.endsWith('\r')) linea.chop(1);
  return QString::fromUtf8(linea);
}

QDateTime RecibidoTicketAcceso(const QString& ruta) {
  const QFileInfo f(ruta);
  // The file time comes from the station's clock, so it takes the same correction as ahora().
  // Anything that touches the file moves this moment.
  return f.isFile() ? f.lastModified().addSecs(desfaseServicio().value_or(0)) : QDateTime();
}

void WSAA::AnalizarXml(const QString& xml, const QDateTime& recibido) {
  limpia();
  recibido_ = recibido;
  // Must precede the ObtenerTagXml calls, which give empty texts when this is false. Unreadable
  // XML therefore empties token, sign and expirationTime without setting Excepcion; Expirado then
  // reports true.
  hayTicket_ = leeXml(xml.toUtf8(), ticket_);
  token = ObtenerTagXml(QStringLiteral("token"));
  sign = ObtenerTagXml(QStringLiteral("sign"));
  expirationTime = ObtenerTagXml(QStringLiteral("expirationTime"));
}

QString WSAA::ObtenerTagXml(const QString& tag) const {
  if (!hayTicket_) return QString();
  // The root is compared apart from the lookup below and gives its own text.
  if (ticket_.nombre.compare(tag, Qt::CaseInsensitive) == 0) return ticket_.texto;
  return ticket_.valor(tag).trimmed();
}

namespace {
// Accepts times with or without milliseconds, such as "10:00:00.123-03:00"; other text gives an
// invalid date.
QDateTime fechaIso(const QString& t) { return QDateTime::fromString(t, Qt::ISODateWithMs); }
}  // namespace

bool WSAA::VencimientoLegible() const { return fechaIso(ObtenerTagXml(QStringLiteral("expirationTime"))).isValid(); }

QDateTime WSAA::Vence() const {
  const QDateTime vence = fechaIso(ObtenerTagXml(QStringLiteral("expirationTime")));
  if (vence.isValid() || !hayTicket_) return vence;
  // An answer whose expiry cannot be read still carries a ticket the service takes.
  const QDateTime generado = fechaIso(ObtenerTagXml(QStringLiteral("generationTime")));
  // A ticket generated at 08:00 is taken to expire at 20:00.
  if (generado.isValid()) return generado.addSecs(kVidaTicket);
  return recibido_.isValid() ? recibido_.addSecs(kVidaTicket) : QDateTime();
}

bool WSAA::Expirado() const {
  const QDateTime vence = Vence();
  // An expiry equal to the present moment already counts as expired, and so does a ticket lacking
  // token or sign, whatever its date.
  return !vence.isValid() || token.isEmpty() || sign.isEmpty() || vence <= ahora();
}

}  // namespace ws
