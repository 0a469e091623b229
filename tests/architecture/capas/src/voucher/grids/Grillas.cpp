// A subfolder's own private header by its full path, another subfolder's public header, the root.
#include "voucher/grids/Interno.h"
#include "voucher/header/Cabecera.h"
#include "voucher/Formulario.h"
