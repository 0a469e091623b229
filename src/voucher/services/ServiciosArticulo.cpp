// The stock services the article and quantity rules call: the dispatch of an incoming lot.
#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/FrmDespacho.h"
#include "stock/SeriesLotes.h"
#include "stock/Stock.h"
#include "voucher/FrmMvVentas.h"

using namespace data;

namespace voucher {

void Servicios::FrmDespacho(QString& Despacho, QString& Origen, QString& Aduana) {
  stock::FrmDespacho dialogo(&form);
  dialogo.Despacho = Despacho;
  dialogo.Origen = Origen;
  dialogo.Aduana = Aduana;
  ui::dialogs().showModal(dialogo);
  Despacho = dialogo.Despacho;
  Origen = dialogo.Origen;
  Aduana = dialogo.Aduana;
}

}  // namespace voucher
