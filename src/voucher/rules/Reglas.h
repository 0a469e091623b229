#pragma once
// Voucher entry rules and the provincial rate query: the whole-voucher checks before a save and
// the per-field rules (prices, discounts, classes, lots) that the field validation calls.

#include "voucher/Subsistema.h"

namespace voucher {

class Reglas : public Subsistema {
 public:
  using Subsistema::Subsistema;
};

}  // namespace voucher
