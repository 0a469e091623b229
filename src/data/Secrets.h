#pragma once
// Credentials kept in the settings tables (the passwords of other servers: point-of-sale and
// central server) are stored encrypted with AES-256-GCM under an installation key that never
// enters the database: 32 random bytes in a file of the program folder readable by its owner
// only (0600), created on first use. The settings API encrypts on write and decrypts on read
// for the keys named here, so callers handle the plain value only in memory. Neither the value
// nor the key is ever shown or logged; failures say what failed, never with what.

#include <QByteArray>
#include <QString>

namespace data {

namespace secretos {

// Settings keys holding credentials, compared trimmed and without regard to case:
// "TPV_PASSWORD", "grpass", "grpass1", and any key registered later.
bool EsClaveSecreta(const QString& clave);
void RegistraClaveSecreta(const QString& clave);

// The installation key file: "ventas.key" in the program folder.
QString ArchivoClaveInstalacion();

// "ENC1:" + base64(nonce | ciphertext | tag). The setting's key (trimmed, upper case) is bound
// as associated data, so a stored value copied under another key does not decrypt.
// Raises rt::RuntimeError when the installation key cannot be read or created.
QString Cifra(const QString& clave, const QString& valor);
// The plain value. A value without the prefix (stored before encryption was introduced)
// comes back as it is. A wrong installation key or an altered text raises rt::RuntimeError.
QString Descifra(const QString& clave, const QString& guardado);
bool EstaCifrado(const QString& guardado);

// A secret of its own for one purpose (the supervisors' manual authorisation codes): 32 random
// bytes in the file `nombre` of the program folder, beside the installation key, readable by its
// owner only (0600) and created on first use. Read each time, never kept. Raises
// rt::RuntimeError when it cannot be read or created.
QByteArray SecretoInstalacion(const QString& nombre);

// Forgets the key read into memory (tests that replace the key file).
void OlvidaClaveEnMemoria();

}  // namespace secretos

}  // namespace data
