#pragma once
// Voucher entry rules and the provincial rate query: the whole-voucher checks before a save and
// the per-field rules (prices, discounts, classes, lots) that the field validation calls.

#include "voucher/Subsistema.h"

namespace voucher {

class Reglas : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // The whole-voucher validation of a save: true when the voucher may be saved (it shows its own
  // messages, sets mPedidoConPendientes, clears mValidandoComprobante at its end). Least form
  // until the whole-voucher checks land: no check, valid.
  virtual bool DatosValidos();
};

}  // namespace voucher
