#pragma once
// The voucher key's rules' section of the voucher form's state (FormState): the point of sale,
// number and letter rules, the stored-voucher check, the fiscal destination and the delivery run.

#include <QString>

#include <cstdint>

namespace voucher {

struct EstadoClave {
  // The voucher goes to the fiscal controller: set or cleared by the destination check only.
  bool mDestinoFiscal = false;
  // The typed order number belongs to a stored order that the letter rule opened.
  bool mPedidoExistente = false;
  // The voucher's delivery run, saved with its lines (0 for a 13-character trip key).
  int16_t mIdReparto = 0;
  // The letter as it stood when the letter rule last finished; empty until then.
  QString mLetraAnterior;
  // The workstation works with electronic invoicing (setting "USAFCELECTRONICA").
  bool mUsaFacturaElectronica = false;
};

}  // namespace voucher
