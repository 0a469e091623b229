#include "data/Secrets.h"

#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace secretos {

namespace {

constexpr int kLargoClave = 32;
constexpr int kLargoNonce = 12;
constexpr int kLargoTag = 16;
const QLatin1String kPrefijo("ENC1:");

QString normaliza(const QString& clave) { return clave.trimmed().toUpper(); }

QSet<QString>& clavesSecretas() {
  static QSet<QString> s{QStringLiteral("TPV_PASSWORD"), QStringLiteral("GRPASS"), QStringLiteral("GRPASS1")};
  return s;
}

[[noreturn]] void falla(const QString& que) {
  throw rt::RuntimeError(rt::kErrInvalidProcedureCall, que, QStringLiteral("Secretos"));
}

struct ClaveEnMemoria {
  QString archivo;
  QByteArray bytes;
};

ClaveEnMemoria& enMemoria() {
  static ClaveEnMemoria c;
  return c;
}

void borra(QByteArray& b) {
  if (!b.isEmpty()) OPENSSL_cleanse(b.data(), static_cast<size_t>(b.size()));
  b.clear();
}

// Reads the key file, creating it (exclusively, 0600) when it does not exist yet.
QByteArray leeOCreaClave(const QString& archivo) {
  const QByteArray ruta = QFile::encodeName(archivo);
  int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    QByteArray nueva(kLargoClave, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nueva.data()), kLargoClave) != 1)
      falla(QStringLiteral("No se pudo generar la clave de instalación"));
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    const int w = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (w >= 0) {
      const bool ok = ::write(w, nueva.constData(), kLargoClave) == kLargoClave && ::fsync(w) == 0;
      ::close(w);
      if (!ok) {
        ::unlink(ruta.constData());
        falla(QStringLiteral("No se pudo grabar la clave de instalación"));
      }
      return nueva;
    }
    borra(nueva);
    if (errno != EEXIST) falla(QStringLiteral("No se pudo crear la clave de instalación"));
    fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);  // another process created it first
  }
  if (fd < 0) falla(QStringLiteral("No se pudo leer la clave de instalación"));
  struct stat st {};
  if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);  // keep it private
  QByteArray bytes(kLargoClave + 1, '\0');
  const ssize_t n = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
  ::close(fd);
  if (n != kLargoClave) {
    borra(bytes);
    falla(QStringLiteral("La clave de instalación no es válida"));
  }
  bytes.truncate(kLargoClave);
  return bytes;
}

const QByteArray& claveInstalacion() {
  ClaveEnMemoria& c = enMemoria();
  const QString archivo = ArchivoClaveInstalacion();
  // The key in memory is the one on disk: a program folder made again (a new one under the same
  // path) gets its own key file, not values sealed with a key it does not hold.
  if (c.archivo != archivo || c.bytes.size() != kLargoClave || !QFileInfo::exists(archivo)) {
    borra(c.bytes);
    c.bytes = leeOCreaClave(archivo);
    c.archivo = archivo;
  }
  return c.bytes;
}

struct LiberaCtx {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, LiberaCtx>;

}  // namespace

bool EsClaveSecreta(const QString& clave) { return clavesSecretas().contains(normaliza(clave)); }

void RegistraClaveSecreta(const QString& clave) {
  if (!normaliza(clave).isEmpty()) clavesSecretas().insert(normaliza(clave));
}

QByteArray SecretoInstalacion(const QString& nombre) {
  return leeOCreaClave(QDir(rt::programFolder()).filePath(nombre));
}

QString ArchivoClaveInstalacion() { return QDir(rt::programFolder()).filePath(QStringLiteral("ventas.key")); }

bool EstaCifrado(const QString& guardado) { return guardado.startsWith(kPrefijo); }

QString Cifra(const QString& clave, const QString& valor) {
  const QByteArray& k = claveInstalacion();
  const QByteArray aad = normaliza(clave).toUtf8();
  QByteArray plano = valor.toUtf8();
  QByteArray salida(kLargoNonce + plano.size() + kLargoTag, '\0');
  auto* out = reinterpret_cast<unsigned char*>(salida.data());
  if (RAND_bytes(out, kLargoNonce) != 1) falla(QStringLiteral("No se pudo cifrar el valor"));
  Ctx ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kLargoNonce, nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(k.constData()),
                               out) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(aad.constData()),
                              static_cast<int>(aad.size())) == 1;
  if (ok && !plano.isEmpty())
    ok = EVP_EncryptUpdate(ctx.get(), out + kLargoNonce, &n, reinterpret_cast<const unsigned char*>(plano.constData()),
                           static_cast<int>(plano.size())) == 1;
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), out + kLargoNonce + plano.size(), &n) == 1 &&
       EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kLargoTag, out + kLargoNonce + plano.size()) == 1;
  borra(plano);
  if (!ok) falla(QStringLiteral("No se pudo cifrar el valor"));
  return kPrefijo + QString::fromLatin1(salida.toBase64());
}

QString Descifra(const QString& clave, const QString& guardado) {
  if (!EstaCifrado(guardado)) return guardado;
  const QByteArray datos = QByteArray::fromBase64(guardado.mid(kPrefijo.size()).trimmed().toLatin1());
  if (datos.size() < kLargoNonce + kLargoTag)
    falla(QStringLiteral("El valor cifrado de la configuración está dañado"));
  const QByteArray& k = claveInstalacion();
  const QByteArray aad = normaliza(clave).toUtf8();
  const auto* in = reinterpret_cast<const unsigned char*>(datos.constData());
  const int largo = static_cast<int>(datos.size()) - kLargoNonce - kLargoTag;
  QByteArray plano(largo, '\0');
  QByteArray tag = datos.right(kLargoTag);
  Ctx ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kLargoNonce, nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(k.constData()),
                               in) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(aad.constData()),
                              static_cast<int>(aad.size())) == 1;
  if (ok && largo > 0)
    ok = EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plano.data()), &n, in + kLargoNonce, largo) == 1;
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kLargoTag, tag.data()) == 1 &&
       EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plano.data()) + largo, &n) == 1;
  if (!ok) {
    borra(plano);
    falla(QStringLiteral("No se pudo descifrar un valor de la configuración: la clave de instalación no "
                         "corresponde o el valor fue alterado"));
  }
  const QString resultado = QString::fromUtf8(plano);
  borra(plano);
  return resultado;
}

void OlvidaClaveEnMemoria() {
  ClaveEnMemoria& c = enMemoria();
  borra(c.bytes);
  c.archivo.clear();
}

}  // namespace secretos

}  // namespace data
