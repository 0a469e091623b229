#include "voucher/validation/CuentaCliente.h"

#include "lookup/ExisteCliPro.h"
#include "platform/db/Recordset.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"

#include <QLineEdit>

namespace voucher {

bool ValidaCuentaCliente(FrmMvVentas& form, QLineEdit& Control) {
  FormState& estado = form.estado;
  const QString tabla = estado.TablaCuentas.trimmed().isEmpty() ? QStringLiteral("VT_Clientes") : estado.TablaCuentas;
  QString codigo = Control.text();
  db::Recordset rs;
  if (!codigo.trimmed().isEmpty() && lookup::ExisteCliPro(tabla, codigo, rs, true, 0)) {
    Control.setText(codigo.trimmed());
    form.cabecera().AsignaDatosclienteTXT(rs);
    return true;
  }
  if (!estado.mRevalidando) form.cabecera().Blanquea_Encabezado();
  estado.mErrorValidacion = true;
  return false;
}

}  // namespace voucher
