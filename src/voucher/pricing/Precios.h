#pragma once
// Line pricing and line totals: article, task and other-concept lines priced, forced prices and
// discounts held to their caps, legal exemptions, the detail grids totalled.

#include "voucher/Subsistema.h"

#include <QString>

namespace voucher {

class Precios : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // Every article line and the voucher's totals again; with Recalcula each line's price first
  // taken again from the list and class in the voucher's currency. Least form until the line
  // pricing lands: the lines stay as they are.
  virtual void TotalizarDetalleArticulos(bool Recalcula, int Clase, const QString& Lista) {
    (void)Recalcula;
    (void)Clase;
    (void)Lista;
  }
};

}  // namespace voucher
