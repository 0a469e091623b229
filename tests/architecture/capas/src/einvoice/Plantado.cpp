// The electronic invoicing reaching up into the voucher form: the layering check must refuse it.
#include "voucher/Formulario.h"
#include "platform/runtime/Money.h"
