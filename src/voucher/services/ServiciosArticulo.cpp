// The stock services the article and quantity rules call (forwards to the stock library, and
// least forms of those it has not brought yet), and the pending-application neighbours of those
// rules.
#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/FrmDespacho.h"
#include "stock/SeriesLotes.h"
#include "stock/Stock.h"
#include "voucher/FrmMvVentas.h"

using namespace data;

namespace voucher {

void Servicios::FrmDespacho(QString& Despacho, QString& Origen, QString& Aduana) {
  stock::FrmDespacho dialogo(&form);
  dialogo.Despacho = Despacho;
  dialogo.Origen = Origen;
  dialogo.Aduana = Aduana;
  ui::dialogs().showModal(dialogo);
  Despacho = dialogo.Despacho;
  Origen = dialogo.Origen;
  Aduana = dialogo.Aduana;
}

bool Servicios::ValidaArticulosRemito(const QString& IdArticulo, const QString& AP_SucNroLetra, QString& Mensaje) {
  DB_Dll& base = gDB();
  estado.mErrorValidacion = false;
  QString sql = QStringLiteral("SELECT TOP 1 ID FROM V_MV_CPTEINSUMOS with(nolock) WHERE TC = 'RM' AND IDCOMPROBANTE = ") +
                base.SQLValue(rt::Value(AP_SucNroLetra.trimmed()), QStringLiteral("'")) + QStringLiteral(" AND IDARTICULO = ") +
                base.SQLValue(rt::Value(helper::utiles().AjustaCodigo(IdArticulo, 25)), QStringLiteral("'"));
  if (base.HayFila(sql, DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly, db::adLockReadOnly)) return true;
  estado.mErrorValidacion = true;
  Mensaje = QStringLiteral(
      "En la facturación de Remitos no puede incluir artículos que no se hayan informado en el Remito original");
  return false;
}

QString Servicios::SentenciaSQL1(const QString& IdArticulo) {
  DB_Dll& base = gDB();
  const helper::ClsUtiles& u = helper::utiles();
  return QStringLiteral(
             "SELECT V_MV_CPTEINSUMOS.id, V_MV_CPTE.IDCOMPROBANTE, V_MV_CPTEINSUMOS.Cantidad FROM V_MV_CPTE with(nolock) "
             "INNER JOIN V_MV_CPTEINSUMOS with(nolock) ON V_MV_CPTE.TC = V_MV_CPTEINSUMOS.TC AND V_MV_CPTE.IDCOMPROBANTE = "
             "V_MV_CPTEINSUMOS.IDCOMPROBANTE WHERE V_MV_CPTE.TC = 'NP' AND V_MV_CPTE.FECHAPREPARACION IS NULL AND "
             "CONVERT(varchar(10), V_MV_CPTE.FECHA, 103) = CONVERT(varchar(10), getDate(), 103) AND V_MV_CPTE.ANULADA = 0 AND "
             "V_MV_CPTE.FINALIZADA = 0 AND V_MV_CPTE.UNEGOCIO = ") +
         base.SQLValue(rt::Value(u.AjustaCodigo(Session::current().UnegocioSesion, 4)), QStringLiteral("'")) +
         QStringLiteral(" AND V_MV_CPTEINSUMOS.IDARTICULO = ") +
         base.SQLValue(rt::Value(u.AjustaCodigo(IdArticulo, 25)), QStringLiteral("'"));
}

}  // namespace voucher
