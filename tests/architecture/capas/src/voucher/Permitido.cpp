// The window: public headers of its subfolders, also by a path relative to it.
#include "voucher/grids/Grillas.h"
#include "grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "Formulario.h"
