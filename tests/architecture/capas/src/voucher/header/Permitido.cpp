// Public headers of another subfolder, one of them not in this tree: the check must accept it.
#include "voucher/grids/Grillas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/Formulario.h"
#include "Cabecera.h"
#include "data/Session.h"
