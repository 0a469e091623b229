// Miscellaneous lookups of work orders: the latest status of a task or an order.
#include "voucher/pending/ABM_Varios.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/StepProtocol.h"

#include <exception>

namespace voucher {

QString ObtieneEstadoTareaOT(const QString& tc, const QString& idcomprobante, const QString& idtarea, int secuencia) {
  data::DB_Dll& base = data::gDB();
  const QString desde = QStringLiteral("select idestado as estado from v_mv_status (nolock) where tc = ") +
                        db::textLiteral(tc) + QStringLiteral(" and idcomprobante = ") + db::textLiteral(idcomprobante);
  const QString tarea = QStringLiteral(" and idtarea = ") + db::textLiteral(idtarea);
  const QString consultas[] = {
      desde + tarea + QStringLiteral(" and secuencia = ") + db::numberLiteral(secuencia) +
          QStringLiteral(" ORDER BY NROMOV DESC"),
      desde + tarea + QStringLiteral("  ORDER BY NROMOV DESC"),
      desde + QStringLiteral("  ORDER BY NROMOV DESC"),
  };
  for (const QString& sql : consultas) {
    db::Recordset rs;
    bool hallado = false;
    QString estado;
    rt::pasaPorAlto<std::exception>([&] {
      QString s = sql;
      base.AbrirRecordset(s, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      if (rs.State() != 0 && !rs.EOF()) {
        hallado = true;
        estado = db::fieldText(rs, "Estado");
      }
    });
    rt::pasaPorAlto<std::exception>([&] { base.CierraRecordset(rs); });
    if (hallado) return estado;
  }
  return QString();
}

}  // namespace voucher
