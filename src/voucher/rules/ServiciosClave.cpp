// The header's number boxes enabled together.
#include "voucher/rules/Reglas.h"

#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {

void Reglas::NumerosEnabled(bool Habilitado) {
  for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
    if (QLineEdit* c = form.CampoCabecera(QLatin1String(campo))) c->setEnabled(Habilitado);
}

}  // namespace voucher
