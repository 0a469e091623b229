// app: voucher's root and a subfolder's public header.
#include "voucher/Formulario.h"
#include "voucher/grids/Grillas.h"
