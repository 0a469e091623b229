// The perception-rate refresh in its least form, and the header's number boxes enabled together.
#include "voucher/rules/Reglas.h"

#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {

// Least form until the provincial rate query lands: the kept rate stays as it is.
void Reglas::VerificaAlicPerc() {}

void Reglas::NumerosEnabled(bool Habilitado) {
  for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
    if (QLineEdit* c = form.CampoCabecera(QLatin1String(campo))) c->setEnabled(Habilitado);
}

}  // namespace voucher
