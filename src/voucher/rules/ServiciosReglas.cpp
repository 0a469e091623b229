// Entry rules the field validation calls whose own issue has not landed, in their least forms.
#include "voucher/rules/Reglas.h"

#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {

// Least form until the seller's discount caps land: the caps stay as the settings set them.
void Reglas::validaDescVendedor(db::Recordset&) {}

void Reglas::BlanqueaAP() {
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"})
    if (QLineEdit* c = form.CampoCabecera(QLatin1String(campo))) c->clear();
}

}  // namespace voucher
