// Another subfolder's private headers, present and absent: the check must refuse both.
#include "voucher/grids/Interno.h"
#include "voucher/grids/Ausente.h"
