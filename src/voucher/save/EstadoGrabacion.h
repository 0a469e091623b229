#pragma once
// The save's section of the voucher form's state (FormState): the outcomes of the save
// transaction that its callers read.

#include <QString>

namespace voucher {

struct EstadoGrabacion {
  bool mRenumerar = false;  // a duplicate number met, the operator accepted a new one
  QString mIdCpteGrabado;   // the IDCOMPROBANTE the voucher was stored under
};

}  // namespace voucher
