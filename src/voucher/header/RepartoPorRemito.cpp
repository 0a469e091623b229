// Whether the delivery note the voucher applies belongs to a delivery run. Least form until the
// voucher relations land: the stored delivery note's IdReparto, -1 or -2 meaning a run.
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {

bool Cabecera::RepartoPorRemito() {
  QString id;
  for (const char* campo : {"ap_sucursal", "ap_numero", "ap_letra"})
    if (QLineEdit* b = form.CampoCabecera(QLatin1String(campo))) id += b->text().trimmed();
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT IdReparto FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = ") +
                base.SQLValue(rt::Value(id), QStringLiteral("'")) + QStringLiteral(" AND IDCOMPLEMENTO = 0");
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, &base.gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  bool enReparto = false;
  if (!rs.EOF()) {
    const rt::Value v = rs.Fields(QStringLiteral("IdReparto")).Value();
    const long n = v.isNull() ? 0 : rt::toLong(v);
    enReparto = n == -1 || n == -2;
  }
  base.CierraRecordset(rs);
  return enReparto;
}

}  // namespace voucher
