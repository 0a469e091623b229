// Pending voucher loading, electronic-voucher numbering and stock, in the least form the
// start-up's second half needs until their subsystems land: the loaded voucher's header boxes,
// the order's stock.
#include "voucher/services/Servicios.h"

#include "platform/db/FieldText.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

using namespace data;
using namespace helper;

namespace voucher {

// ---- Least forms of the services of other subsystems ----


}  // namespace voucher
