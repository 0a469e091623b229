#pragma once
// Operator passwords as salted one-way hashes: PBKDF2-HMAC-SHA256 over the password's UTF-8
// bytes with 16 random bytes of salt. The stored text names the scheme and the iteration count,
// so the count can be raised later without invalidating stored rows:
//
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>"
//
// A check compares the derived bytes in constant time and exactly (letter case counts). An empty
// entry never passes, whatever is stored, and a stored value that is not such a hash (empty,
// Null, a password kept in another form) never admits anybody: that operator's password has to
// be set again (`ventas --set-password`).

#include <QString>

namespace data {

namespace claves {

// The count new hashes get.
inline constexpr int kIteraciones = 600000;
// Counts a stored hash may name; outside them the hash is refused (a tiny count would be a weak
// hash, a huge one a way to stall the login).
inline constexpr int kIteracionesMinimas = 1000;
inline constexpr int kIteracionesMaximas = 10000000;

// The stored form of `clave`. Raises rt::RuntimeError for an empty password or when the
// random salt cannot be drawn.
QString HashClave(const QString& clave, int iteraciones = kIteraciones);

// Whether `clave` is the password `guardado` was made from. Never raises.
bool VerificaClave(const QString& clave, const QString& guardado);

// Whether the text has the form of a stored hash (scheme, a count in range, salt and hash).
bool EsHashClave(const QString& guardado);

// Both texts equal, byte for byte, in a time that does not depend on where they differ.
bool IgualesTiempoConstante(const QString& a, const QString& b);

// The authorisation key of cancellations and credit notes ("TPV_ClaveCancelar", a shared
// setting): typed keys are compared trimmed and without regard to case, so the stored hash is
// of the trimmed, upper-cased text. Raises as HashClave does.
QString HashClaveCancelar(const QString& clave, int iteraciones = kIteraciones);
// Whether the typed `entrada` is the key `guardado` holds: a hash made by HashClaveCancelar,
// or, as the family's other programs keep it, the key itself (then compared trimmed, without
// regard to case, in constant time). An empty entry or an empty stored value never passes.
bool VerificaClaveCancelar(const QString& entrada, const QString& guardado);

// Overwrites a text's characters before it is dropped (a password once it has been checked).
void BorraTexto(QString& texto);

}  // namespace claves

}  // namespace data
