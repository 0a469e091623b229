// A subfolder with no row in the public-header table.
#include "voucher/Formulario.h"
