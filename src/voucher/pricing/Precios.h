#pragma once
// Line pricing and line totals: article, task and other-concept lines priced, forced prices and
// discounts held to their caps, legal exemptions, the detail grids totalled.

#include "voucher/Subsistema.h"

namespace voucher {

class Precios : public Subsistema {
 public:
  using Subsistema::Subsistema;
};

}  // namespace voucher
