#pragma once
// Voucher entry rules and the provincial rate query: the whole-voucher checks before a save and
// the per-field rules (prices, discounts, classes, lots) that the field validation calls.

#include "voucher/Subsistema.h"

namespace ui {
class FlexGrid;
}

namespace voucher {

class Reglas : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- The limit of three VAT rates (AlicuotasIva.cpp) ----
  // At most three distinct VAT rates on the article lines of `Grilla`.
  virtual bool ValidaCantidadAlicuotas(ui::FlexGrid& Grilla);
  // The whole-voucher check's step: a fourth rate is refused with its message and
  // mErrorValidacion set; false then, and the save stops.
  bool VerificaAlicuotasCpte();
};

}  // namespace voucher
