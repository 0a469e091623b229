#pragma once
// Public header of voucher/grids: reaches its own private header and voucher's root.
#include "Interno.h"
#include "voucher/Formulario.h"
