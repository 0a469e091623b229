// The material and labour amounts of a saved quotation's article lines, refreshed from the
// articles' current prices (espesor from precio8, ancho from precio7) in one batch, outside any
// transaction: a failing statement leaves the ones before it applied and its error is shown.
#include "voucher/actions/Acciones.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

using namespace data;

namespace voucher {

void Acciones::ActualizaMaterialesManoObra(const QString& TC, const QString& IdComprobante, bool) {
  DB_Dll& base = gDB();
  const QString comilla = QStringLiteral("'");
  QString sql = QStringLiteral("SELECT a.id,a.tc,a.idcomprobante,b.precio7,b.precio8 FROM V_MV_CPTEINSUMOS a LEFT JOIN "
                               "V_MA_ARTICULOS b ON a.idarticulo=b.idarticulo WHERE a.TC=") +
                base.SQLValue(rt::Value(TC), comilla) + QStringLiteral(" AND a.IDCOMPROBANTE=") +
                base.SQLValue(rt::Value(IdComprobante), comilla);
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  QString script;
  const helper::ClsUtiles& u = helper::utiles();
  const auto importe = [&](const char* columna) {
    // A missing article or a Null price reads as empty text, which is 0.
    const rt::Money m = u.TextoACurrency(rt::toText(u.ValorCampo(rs.value(QLatin1String(columna)))));
    return base.SQLValue(rt::Value(m), QStringLiteral("@"));
  };
  if (rs.State() != 0) {
    for (; !rs.EOF(); rs.MoveNext())
      script += QStringLiteral("\r\nUPDATE V_MV_CPTEINSUMOS SET espesor=") + importe("precio8") + QStringLiteral(", ancho=") +
                importe("precio7") + QStringLiteral(" WHERE ID=") +
                base.SQLValue(rs.value(QStringLiteral("id")), QStringLiteral("@"));
  }
  base.CierraRecordset(rs);
  if (script.trimmed().isEmpty()) return;
  long filas = 0;
  base.gCnn().errors().Clear();
  base.EjecutaConsultaSQL(script, filas);
  const db::Errors& errores = base.gCnn().errors();
  if (!errores.isEmpty()) ui::MsgBox(errores.first().description, ui::vbCritical, QStringLiteral("Aviso"));
}

}  // namespace voucher
