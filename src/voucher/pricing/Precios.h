#pragma once
// Line pricing and line totals: article, task and other-concept lines priced, forced prices and
// discounts held to their caps, legal exemptions, the detail grids totalled.

#include "voucher/Subsistema.h"

#include <QString>

#include <cstdint>

namespace voucher {

class Precios : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- Least forms until the line totals land (pricing/TotalesMinimos.cpp): nothing is
  // re-totalled yet ----
  // Every article line recomputed (re-priced first with Recalcula) and the voucher totalled.
  virtual void TotalizarDetalleArticulos(bool Recalcula, int16_t ClasePrecio, const QString& ListaPrecio);
  virtual void TotalizarDetalleTareas();
  virtual void TotalizarDetalleOtrosConceptos(const QString& CondIvaEmpresa, const QString& CondIvaCliente);
};

}  // namespace voucher
