// Services of the header that the field validation and the header text-box rules call, in
// their least forms until the header's own routines land.
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {


void Cabecera::ValidacionesFactura(QString& Mensaje, const QString&, const QString&, const QString&, db::Recordset&, bool) {
  Mensaje.clear();
}

}  // namespace voucher
