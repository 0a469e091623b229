#pragma once
// What a voucher's accounting entries tell the print: how an invoice ("FC") or an "FP" was paid
// (the entry lines of the receipt that settled it, "CBCT", or "CBFP" for an FP, summed by the
// payment class of their account: cash "EF", card "TJ", cheque "CH", any other), and the print
// of an accounting voucher's entries instead of a voucher report.

#include "platform/runtime/Money.h"

#include <QString>

namespace printing {

struct MediosDePago {
  rt::Money Efectivo, Tarjeta, Cheque, Otros;
  QString TextoEfectivo, TextoTarjeta, TextoCheque, TextoOtros;
};

// A class's text is its account's description while all its lines share one, else its word
// ("EFECTIVO", "TARJETA", "CHEQUE", "OTROS"); debits add, credits subtract. No receipt applied,
// or none of its lines classed: empty texts and zero totals. Several receipts: the first
// application row. Errors are raised to the caller (the print's error path).
void ObtieneMediosDePago(const QString& TC, const QString& IdComprobante, rt::Money& Efectivo, rt::Money& Tarjeta,
                         QString& TextoEfectivo, QString& TextoTarjeta, QString& TextoOtros, rt::Money& Otros,
                         QString& TextoCheque, rt::Money& Cheque);
MediosDePago ObtieneMediosDePago(const QString& TC, const QString& IdComprobante);

// Each entry the voucher produced on `FechaAsiento` printed on the screen through
// accounting::ImprimeAsiento (with cost centres when asked). No entry: nothing printed.
void ImprimeAsientosComprobante(const QString& TC, const QString& IdComprobante, const QString& FechaAsiento,
                                bool CentroCosto);

}  // namespace printing
