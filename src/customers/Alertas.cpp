#include "customers/Alertas.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DialogService.h"

namespace customers {

void MuestraAlertasCliente(const QString& Cuenta) {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM MV_ALERTA with(nolock) WHERE CUENTA = ") + db::textLiteral(Cuenta) +
                QStringLiteral(" AND ACTIVO = 1");
  base.AbrirRecordset(sql, rs);
  QString alertas;
  // Every alert adds its line break, so one alert with an empty message still shows the box.
  while (rs.State() != db::adStateClosed && !rs.EOF()) {
    alertas += QStringLiteral("\r\n") + db::fieldText(rs, "Mensaje");
    rs.MoveNext();
  }
  if (!alertas.isEmpty())
    ui::MsgBox(QStringLiteral("El cliente tiene alertas : ") + alertas, ui::vbInformation | ui::vbOKOnly,
               QStringLiteral("Aviso"));
  base.CierraRecordset(rs);
}

}  // namespace customers
