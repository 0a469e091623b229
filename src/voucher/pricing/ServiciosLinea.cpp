// Pricing neighbours of the article code and quantity rules.
#include "voucher/pricing/Precios.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {


}  // namespace voucher
