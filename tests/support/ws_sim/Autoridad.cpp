#include "support/ws_sim/Autoridad.h"

#include <QDir>
#include <QFile>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace testsupport::wssim {

namespace {

std::atomic<long> serie{1000};

void extension(X509* cert, X509* emisor, int nid, const char* valor) {
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, emisor, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, valor);
  if (!ext) throw std::runtime_error("Autoridad: extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

void nombre(X509_NAME* n, const char* campo, const QString& valor) {
  const QByteArray v = valor.toUtf8();
  X509_NAME_add_entry_by_txt(n, campo, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(v.constData()), -1, -1,
                             0);
}

void escribe(const QString& ruta, BIO* bio) {
  char* data = nullptr;
  const long len = BIO_get_mem_data(bio, &data);
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data, len) != len)
    throw std::runtime_error("Autoridad: no se pudo escribir " + ruta.toStdString());
}

void escribeCert(const QString& ruta, std::initializer_list<X509*> certs) {
  BIO* bio = BIO_new(BIO_s_mem());
  for (X509* c : certs) PEM_write_bio_X509(bio, c);
  escribe(ruta, bio);
  BIO_free(bio);
}

X509* nuevo(EVP_PKEY* key) {
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serie++);
  X509_gmtime_adj(X509_getm_notBefore(cert), -24 * 3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_version(cert, 2);
  X509_set_pubkey(cert, key);
  return cert;
}

}  // namespace

Autoridad::Autoridad(const QString& n) {
  key_ = EVP_EC_gen("P-256");
  cert_ = nuevo(key_);
  X509_NAME* sujeto = X509_get_subject_name(cert_);
  nombre(sujeto, "O", QStringLiteral("Pruebas"));
  nombre(sujeto, "CN", n);
  X509_set_issuer_name(cert_, sujeto);
  extension(cert_, cert_, NID_basic_constraints, "critical,CA:TRUE");
  extension(cert_, cert_, NID_key_usage, "critical,keyCertSign,cRLSign");
  extension(cert_, cert_, NID_subject_key_identifier, "hash");
  if (!key_ || X509_sign(cert_, key_, EVP_sha256()) <= 0) throw std::runtime_error("Autoridad: no key");
}

Autoridad::~Autoridad() {
  X509_free(cert_);
  EVP_PKEY_free(key_);
}

void Autoridad::escribeCertificado(const QString& ruta) const { escribeCert(ruta, {cert_}); }

ParDeArchivos Autoridad::emite(const QString& carpeta, const QString& n, const QString& cn, const QString& numero,
                               bool servidor) const {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = nuevo(key);
  X509_NAME* sujeto = X509_get_subject_name(cert);
  nombre(sujeto, "CN", cn);
  if (!numero.isEmpty()) nombre(sujeto, "serialNumber", numero);
  X509_set_issuer_name(cert, X509_get_subject_name(cert_));
  extension(cert, cert_, NID_basic_constraints, "critical,CA:FALSE");
  extension(cert, cert_, NID_authority_key_identifier, "keyid");
  if (servidor) {
    extension(cert, cert_, NID_subject_alt_name, "IP:127.0.0.1");
    extension(cert, cert_, NID_ext_key_usage, "serverAuth");
  } else {
    extension(cert, cert_, NID_key_usage, "critical,digitalSignature,nonRepudiation");
  }
  X509_sign(cert, key_, EVP_sha256());
  ParDeArchivos p{QDir(carpeta).filePath(n + QStringLiteral(".crt")), QDir(carpeta).filePath(n + QStringLiteral(".key"))};
  if (servidor) escribeCert(p.certificado, {cert, cert_});
  else escribeCert(p.certificado, {cert});
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  escribe(p.clave, bio);
  BIO_free(bio);
  X509_free(cert);
  EVP_PKEY_free(key);
  return p;
}

ParDeArchivos Autoridad::emiteServidor(const QString& carpeta, const QString& n) const {
  return emite(carpeta, n, QStringLiteral("127.0.0.1"), QString(), true);
}

ParDeArchivos Autoridad::emiteEmisor(const QString& carpeta, const QString& n, const QString& cuit) const {
  return emite(carpeta, n, QStringLiteral("prueba"), QStringLiteral("CUIT ") + cuit, false);
}

}  // namespace testsupport::wssim
