#pragma once
// Aids of the fiscal print: amounts as the controller takes them, the paper-out prompt and the
// cancel of the open document.

#include <QString>

#include <cstdint>

namespace fiscal {

// The number as fixed-width text: integer part zero-filled on the left to `Enteros` (an integer
// part wider than that raises an overflow, 6), ".", decimal part zero-filled on the right to `Decimales`
// (or cut, never rounded). A text with "," and no "." goes through ClsUtiles::ConvierteImporte
// first; with both, the comma is carried like a digit.
// `Numero` is left trimmed (and so converted).
QString NormalizaImporteFiscal(QString& Numero, int16_t& Enteros, int16_t& Decimales);
// While HASAR1 reports paper out, "FALTA PAPEL EN IMPRESORA FISCAL" (OK, Cancel); OK asks the
// state again, Cancel cancels the document. True when paper was out and is back.
bool ControlaPapelFiscal(bool& SinPapel);
// Abandons the document open on HASAR1; never raises.
void CancelaCpteFiscal();

}  // namespace fiscal
