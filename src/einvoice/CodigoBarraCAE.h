#pragma once
// The bar code of a voucher authorised with a CAE, as the tax authority's bar-code rules fix it:
// the issuer's CUIT, the voucher code (at least two digits, "00" outside the table), the point
// of sale (at least four digits), the CAE, its due date and a modulo-10 check digit, all digits.
// 40 digits for a well-formed voucher, 41 with a MiPyME code.

#include <QString>
#include <cstdint>

namespace einvoice {

// `unidad`: the business unit whose issuer asked for the CAE (CuitEmisorFE); `sucursal` is read
// as a number ("2" and "0002" write "0002"). A character of the CUIT that is not a digit (a
// letter left in the setting) raises a type mismatch from the check digit.
QString ArmaCodigoBarraCAE(const QString& unidad, const QString& tc, const QString& sucursal, const QString& letra,
                           const QString& cae, const QString& vtoCae, int16_t mipyme);

// The check digit of a text of digits: S1 the sum at odd positions (from 1, on the left), S2 at
// even ones, T = 3 S1 + S2; the digit that brings T to a multiple of 10. "" gives "0"; any
// other character raises a type mismatch (13).
QString DigitoVerificador(const QString& digitos);

}  // namespace einvoice
