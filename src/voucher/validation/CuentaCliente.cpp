// The account box's rule in its least form, until the account rule of the validation lands: the
// account found in the form's account table fills the header; an unknown one blanks the
// customer block (not while the whole voucher is validated again). The field is accepted.
#include "voucher/validation/Validacion.h"

#include "lookup/ExisteCliPro.h"
#include "platform/db/Recordset.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QLineEdit>

namespace voucher {

void Validacion::ValidaCuentaMinima(ContextoValidacion& c) {
  const QString tabla = estado.TablaCuentas.trimmed().isEmpty() ? QStringLiteral("VT_Clientes") : estado.TablaCuentas;
  QString codigo = c.Valor;
  if (!codigo.isEmpty() && lookup::ExisteCliPro(tabla, codigo, c.LrcsTemp, true, 0)) {
    c.Texto.setText(codigo.trimmed());
    form.cabecera().AsignaDatosclienteTXT(c.LrcsTemp);
    return;
  }
  if (!estado.mRevalidando) form.cabecera().Blanquea_Encabezado();
}

}  // namespace voucher
