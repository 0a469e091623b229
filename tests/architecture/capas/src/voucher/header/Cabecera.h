#pragma once
// Public header of voucher/header.
#include "voucher/Formulario.h"
