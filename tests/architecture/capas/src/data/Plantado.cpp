// A lower folder reaching up: the layering check must refuse this file.
#include "voucher/Formulario.h"
#include "platform/runtime/Money.h"
// Up into a voucher subfolder, even to a public header.
#include "voucher/grids/Grillas.h"
