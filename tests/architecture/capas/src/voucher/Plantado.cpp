// The window reaching a subfolder's private header, by its full path and relative to it.
#include "voucher/grids/Interno.h"
#include "grids/Interno.h"
