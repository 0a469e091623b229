#pragma once
// What the tax authority answered for a stored voucher, read back from its result row
// (V_MV_CPTE_ELECTRONICOS): the CAE, its due date and the authority's observations, for the
// screens that show a stored voucher.

#include <QString>

namespace einvoice {

struct AutorizacionGuardada {
  QString cae;
  QString vtoCae;         // "YYYYMMDD" as the authority gave it
  QString observaciones;  // "code: text; code: text", whole
};

// The row of the voucher `tc` (compared trimmed, without regard to case) and `idComprobante`
// (point of sale, number and letter); empty when it has none or it cannot be read.
AutorizacionGuardada LeeAutorizacionGuardada(const QString& tc, const QString& idComprobante);

// "CAE 76000000000001, vence el 12/04/2024. Observaciones de la AFIP: 10217: ...": empty without a CAE.
QString TextoAutorizacionGuardada(const AutorizacionGuardada& a);

}  // namespace einvoice
