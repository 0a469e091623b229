#pragma once
// A throw-away certification authority for the web-service tests and the demo: it signs the
// simulator's server certificate (for 127.0.0.1) and an issuer's certificate whose subject
// carries the issuer's CUIT, as the tax authority's certificates do. P-256 keys, valid for a
// day before and after now. Nothing of it outlives the files it writes.

#include <QString>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace testsupport::wssim {

struct ParDeArchivos {
  QString certificado;  // PEM
  QString clave;        // PEM, unencrypted
};

class Autoridad {
 public:
  explicit Autoridad(const QString& nombre = QStringLiteral("Autoridad de prueba"));
  ~Autoridad();
  Autoridad(const Autoridad&) = delete;
  Autoridad& operator=(const Autoridad&) = delete;

  // The authority's own certificate.
  void escribeCertificado(const QString& ruta) const;
  // A certificate for a TLS server on 127.0.0.1 (certificate file holds the chain).
  ParDeArchivos emiteServidor(const QString& carpeta, const QString& nombre) const;
  // A signing certificate for the issuer with that CUIT (digits).
  ParDeArchivos emiteEmisor(const QString& carpeta, const QString& nombre, const QString& cuit) const;

  X509* certificado() const { return cert_; }

 private:
  ParDeArchivos emite(const QString& carpeta, const QString& nombre, const QString& cn, const QString& serie,
                      bool servidor) const;

  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
};

}  // namespace testsupport::wssim
