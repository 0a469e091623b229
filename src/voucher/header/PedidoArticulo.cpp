// Neighbours of the article code and quantity rules in the header: the article of an order being
// invoiced.
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {

bool Cabecera::ValidaArticuloEnPedido(const QString& IdArticulo, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra) {
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT TOP 1 ID FROM V_MV_CPTEINSUMOS with(nolock) WHERE TC = 'NP' AND IDCOMPROBANTE = ") +
                base.SQLValue(rt::Value(Sucursal.trimmed() + Numero.trimmed() + Letra.trimmed()), QStringLiteral("'")) +
                QStringLiteral(" AND IDARTICULO = ") +
                base.SQLValue(rt::Value(helper::utiles().AjustaCodigo(IdArticulo, 25)), QStringLiteral("'"));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  const bool hay = rs.State() != 0 && !rs.EOF();
  base.CierraRecordset(rs);
  if (hay) return true;
  return ui::MsgBox(QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?"),
                    ui::vbYesNo + ui::vbQuestion, QStringLiteral("Facturación de Notas de Pedido")) == ui::vbYes;
}

}  // namespace voucher
