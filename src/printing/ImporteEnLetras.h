#pragma once
// An amount in Spanish words, as vouchers and receipts print it: the integer part in words, the
// currency name and the cents as a fraction of one hundred ("mil doscientos treinta y cuatro
// Pesos con 56/100"). Pure text work: no table, no state, never fails.
//
// The amount text is written as the workstation writes a number (its decimal separator, no
// thousands separators, a leading "-"); blanks inside it are dropped. Cents are the first two
// decimals, cut, never rounded. The unit word for one is always "un" (veintiun, ciento un) and
// composed words carry no accents; "un millón" is the one accent written. The whole integer part
// is written, also from one million millions upward (billones, trillones); a thousand of any
// group reads "mil", never "un mil" ("dos millones mil").

#include <QString>
#include <cstdint>
#include <optional>

namespace printing {

// `Ancho` 0: no fitting, else the result left-justified in exactly that width. `NombreMoneda`
// absent writes one blank between the words and the cents; given, it is trimmed and written
// with one blank on each side. `NombreCentavos` is accepted and not written.
//
// Result forms: with a decimal separator and cents of 1 or more "W M con dd/100"; with cents 00
// "W M" (no cents phrase); without a decimal separator "W M con 00/100".
QString ImporteEnLetras(const QString& TextoImporte, int16_t Ancho = 0,
                        const std::optional<QString>& NombreMoneda = std::nullopt,
                        const std::optional<QString>& NombreCentavos = std::nullopt);

// The words of an integer given as text in the workstation's number format; below 1 (and a text
// that is not a number) "cero", without "menos".
QString NumeroEnLetras(const QString& Numero);

}  // namespace printing
