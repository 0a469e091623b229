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

void Servicios::AsignaDatosEncabezadoCpte(db::Recordset& LrcsCpte) {
  // The header boxes the stored row has a column for, trimmed, and the origin's type beside the
  // applied-voucher boxes. The new voucher keeps its own number and date; the rules of each
  // field come with the pending voucher application.
  if (LrcsCpte.State() == 0 || LrcsCpte.EOF()) return;
  static const char* const kPropios[] = {"SUCURSAL", "NUMERO", "LETRA", "Fecha", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"};
  const ui::ControlArray txt = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  for (int i : txt.indexes()) {
    auto* caja = txt.as<QLineEdit>(i);
    const QString campo = ui::DataField(caja);
    if (!caja || campo.isEmpty() || !LrcsCpte.hasField(campo)) continue;
    bool propio = false;
    for (const char* p : kPropios) propio = propio || campo.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    if (propio) continue;
    const rt::Value v = LrcsCpte.value(campo);
    if (!v.isNull() && !v.isEmpty()) caja->setText(rt::toText(v).trimmed());
  }
  form.lblTC->setText(db::fieldText(LrcsCpte, "TC").trimmed());
}

void Servicios::CargarNCBonos() {}
void Servicios::CargarRepartoArticulos() {}  // least form: no line re-priced from the run

}  // namespace voucher
