#pragma once
// The pending application's section of the voucher form's state: the public members an opening
// form (or the "AUTOCptes" start-up) sets before it asks for automatic invoicing. What a
// consolidated load leaves for the save lives in the controls (lblTC, the applied-voucher rows of
// MSFlexGrid3) and in the grids' and header's own sections (DetalleBloqueado, MonedaCpte, ...).

#include <QString>

namespace voucher {

struct EstadoPendientes {
  // The period of the work orders invoiced automatically ("DD/MM/YYYY" texts) and the fixed text
  // that replaces their comments as the line's description.
  QString OtFhIDesde, OtFhIHasta;
  QString ConceptoFijo;
};

}  // namespace voucher
