#pragma once
// The account box's rule in its least form, until the account rule of the validation lands: the
// account found in the form's account table fills the header; an unknown one blanks the
// customer block and is refused, so that the operator stays on the box.

class QLineEdit;

namespace voucher {

class FrmMvVentas;

bool ValidaCuentaCliente(FrmMvVentas& form, QLineEdit& Control);

}  // namespace voucher
