// The checks field validation asks of source documents: the delivery run typed in the header,
// an article of a delivery note being invoiced, and the statement that finds today's unprepared
// orders holding an article. None traps its failures: they reach the validation's own trap.
#include "voucher/pending/AplicacionPendientes.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FormState.h"

namespace voucher {

bool AplicacionPendientes::ValidaReparto(const QString& Valor, QString& Mensaje, bool& Invalido, int16_t& IdReparto) {
  Invalido = false;
  const QString reparto = Valor.trimmed();
  if (reparto.isEmpty()) return true;
  const bool existe = data::gDB().ExisteEnTabla(
      QStringLiteral("MV_VIAJES"), QString(), QString(), nullptr, rt::Value(int32_t(8)),
      QStringLiteral("IDCOMPROBANTE = ") + db::textLiteral(reparto) + QStringLiteral(" AND (ANULADO IS NULL OR ANULADO = 0) AND TC = 'VJ'"));
  if (!existe) {
    Invalido = true;
    Mensaje = QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!");
    return false;
  }
  // A trip's own 13-character key names no run number; anything else is the number, which must fit.
  IdReparto = Valor.size() == 13 ? int16_t(0) : rt::CInt(rt::Value(reparto));
  return true;
}

bool AplicacionPendientes::ValidaArticulosRemito(const QString& IdArticulo, const QString& AP_SucNroLetra, QString& Mensaje) {
  data::DB_Dll& base = data::gDB();
  estado.mErrorValidacion = false;
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ") +
                db::textLiteral(helper::utiles().AjustaCodigo(IdArticulo.trimmed(), 25)) +
                QStringLiteral(" AND TC = 'RM' AND IDCOMPROBANTE = ") + db::textLiteral(AP_SucNroLetra);
  if (base.HayFila(sql, data::DB_Dll::SiNoAbre::Levanta, nullptr, db::adOpenForwardOnly, db::adLockReadOnly)) return true;
  estado.mErrorValidacion = true;
  Mensaje = QStringLiteral("En la facturación de Remitos no puede incluir artículos que no se hayan informado en el Remito original");
  return false;
}

QString AplicacionPendientes::SentenciaSQL1(const QString& IdArticulo) {
  // Today by the server's calendar day: the time of day of FECHA does not count.
  const helper::ClsUtiles& u = helper::utiles();
  return QStringLiteral(
             "SELECT V_MV_CPTEINSUMOS.id, V_MV_CPTE.IDCOMPROBANTE, V_MV_CPTEINSUMOS.Cantidad FROM V_MV_CPTE with(nolock) "
             "INNER JOIN V_MV_CPTEINSUMOS with(nolock) ON V_MV_CPTE.TC = V_MV_CPTEINSUMOS.TC AND V_MV_CPTE.IDCOMPROBANTE = "
             "V_MV_CPTEINSUMOS.IDCOMPROBANTE WHERE V_MV_CPTE.TC = 'NP' AND V_MV_CPTE.FECHAPREPARACION IS NULL AND "
             "CONVERT(varchar(10), V_MV_CPTE.FECHA, 103) = CONVERT(varchar(10), getDate(), 103) AND V_MV_CPTE.ANULADA = 0 AND "
             "V_MV_CPTE.FINALIZADA = 0 AND V_MV_CPTE.UNEGOCIO = ") +
         db::textLiteral(u.AjustaCodigo(data::Session::current().UnegocioSesion, 4)) +
         QStringLiteral(" AND V_MV_CPTEINSUMOS.IDARTICULO = ") + db::textLiteral(u.AjustaCodigo(IdArticulo, 25));
}

}  // namespace voucher
