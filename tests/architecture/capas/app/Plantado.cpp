// app reaching a subfolder's private header, and a voucher path that is no root header.
#include "voucher/grids/Interno.h"
#include "voucher/ausente/Algo.h"
