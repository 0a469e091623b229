#include "data/PasswordHash.h"

#include "platform/runtime/RuntimeError.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace data {

namespace claves {

namespace {

const QLatin1String kEsquema("pbkdf2-sha256");
constexpr int kLargoSal = 16;
constexpr int kLargoHash = 32;

void borra(QByteArray& b) {
  if (!b.isEmpty()) OPENSSL_cleanse(b.data(), static_cast<size_t>(b.size()));
  b.clear();
}

bool deriva(const QString& clave, const QByteArray& sal, int iteraciones, QByteArray& salida) {
  QByteArray plano = clave.toUtf8();
  salida = QByteArray(kLargoHash, '\0');
  const int ok = PKCS5_PBKDF2_HMAC(plano.constData(), static_cast<int>(plano.size()),
                                   reinterpret_cast<const unsigned char*>(sal.constData()),
                                   static_cast<int>(sal.size()), iteraciones, EVP_sha256(), kLargoHash,
                                   reinterpret_cast<unsigned char*>(salida.data()));
  borra(plano);
  return ok == 1;
}

struct HashLeido {
  int iteraciones = 0;
  QByteArray sal;
  QByteArray hash;
};

bool lee(const QString& guardado, HashLeido& h) {
  const QStringList partes = guardado.trimmed().split(QLatin1Char('$'));
  if (partes.size() != 4 || partes[0] != kEsquema) return false;
  bool ok = false;
  h.iteraciones = partes[1].toInt(&ok);
  if (!ok || h.iteraciones < kIteracionesMinimas || h.iteraciones > kIteracionesMaximas) return false;
  const auto b64 = [](const QString& t, QByteArray& out) {
    auto r = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return false;
    out = *r;
    return true;
  };
  return b64(partes[2], h.sal) && b64(partes[3], h.hash) && h.sal.size() >= kLargoSal &&
         h.hash.size() == kLargoHash;
}

}  // namespace

QString HashClave(const QString& clave, int iteraciones) {
  if (clave.isEmpty())
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("La contraseña no puede quedar vacía"),
                           QStringLiteral("Claves"));
  if (iteraciones < kIteracionesMinimas || iteraciones > kIteracionesMaximas) rt::raiseInvalidProcedureCall(QStringLiteral("Claves"));
  QByteArray sal(kLargoSal, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kLargoSal) != 1)
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("No se pudo generar la sal de la contraseña"),
                           QStringLiteral("Claves"));
  QByteArray hash;
  if (!deriva(clave, sal, iteraciones, hash))
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("No se pudo calcular la contraseña"),
                           QStringLiteral("Claves"));
  const QString texto = kEsquema + QLatin1Char('$') + QString::number(iteraciones) + QLatin1Char('$') +
                        QString::fromLatin1(sal.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
  borra(hash);
  return texto;
}

bool VerificaClave(const QString& clave, const QString& guardado) {
  if (clave.isEmpty()) return false;
  HashLeido h;
  if (!lee(guardado, h)) return false;
  QByteArray calculado;
  if (!deriva(clave, h.sal, h.iteraciones, calculado)) return false;
  const bool iguales = CRYPTO_memcmp(calculado.constData(), h.hash.constData(), kLargoHash) == 0;
  borra(calculado);
  return iguales;
}

bool EsHashClave(const QString& guardado) {
  HashLeido h;
  return lee(guardado, h);
}

bool IgualesTiempoConstante(const QString& a, const QString& b) {
  QByteArray x = a.toUtf8();
  QByteArray y = b.toUtf8();
  const bool iguales = x.size() == y.size() && CRYPTO_memcmp(x.constData(), y.constData(), static_cast<size_t>(x.size())) == 0;
  borra(x);
  borra(y);
  return iguales;
}

void BorraTexto(QString& texto) {
  // A shared buffer belongs to another holder too: only one of our own is overwritten.
  if (!texto.isEmpty() && texto.isDetached()) {
    QChar* d = texto.data();
    std::fill(d, d + texto.size(), QChar(u'\0'));
  }
  texto.clear();
}

QString HashClaveCancelar(const QString& clave, int iteraciones) { return HashClave(clave.trimmed().toUpper(), iteraciones); }

bool VerificaClaveCancelar(const QString& entrada, const QString& guardado) {
  QString tecleada = entrada.trimmed().toUpper();
  const QString referencia = guardado.trimmed();
  bool valida = false;
  if (!tecleada.isEmpty() && !referencia.isEmpty()) {
    if (EsHashClave(referencia)) {
      valida = VerificaClave(tecleada, referencia);
    } else {
      QString plana = referencia.toUpper();
      valida = IgualesTiempoConstante(tecleada, plana);
      BorraTexto(plana);
    }
  }
  BorraTexto(tecleada);
  return valida;
}

}  // namespace claves

}  // namespace data
