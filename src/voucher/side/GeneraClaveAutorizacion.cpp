// The manual authorisation code: HMAC-SHA256 of "<n1>-<n2>" under a secret of the installation
// kept outside the database, so that neither the program nor its data tell anyone the code of a
// PIN. The digest's first two 32-bit words (big-endian), each modulo 10000, are the two groups.

#include "data/Secrets.h"
#include "voucher/side/frmClaveAutorizacion.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdint>

namespace voucher {

QString GeneraClaveAutorizacion(const QString& n1, const QString& n2, const QByteArray& secreto) {
  const QByteArray mensaje = (n1.trimmed() + QLatin1Char('-') + n2.trimmed()).toLatin1();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int largo = 0;
  if (!HMAC(EVP_sha256(), secreto.constData(), static_cast<int>(secreto.size()),
            reinterpret_cast<const unsigned char*>(mensaje.constData()), static_cast<size_t>(mensaje.size()), digest,
            &largo) ||
      largo < 8)
    return QString();
  const auto palabra = [&](int i) {
    return (uint32_t(digest[i]) << 24) | (uint32_t(digest[i + 1]) << 16) | (uint32_t(digest[i + 2]) << 8) |
           uint32_t(digest[i + 3]);
  };
  const QString clave = QStringLiteral("%1-%2")
                            .arg(palabra(0) % 10000, 4, 10, QLatin1Char('0'))
                            .arg(palabra(4) % 10000, 4, 10, QLatin1Char('0'));
  OPENSSL_cleanse(digest, sizeof digest);
  return clave;
}

QString GeneraClaveAutorizacion(const QString& n1, const QString& n2) {
  QByteArray secreto = data::secretos::SecretoInstalacion(ArchivoSecretoAutorizacion());
  const QString clave = GeneraClaveAutorizacion(n1, n2, secreto);
  OPENSSL_cleanse(secreto.data(), static_cast<size_t>(secreto.size()));
  return clave;
}

}  // namespace voucher
