// An amount in a currency turned into the local currency by a quotation.
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"

namespace totals {

using rt::Money;

rt::Money clsTotales::ImporteMoneda(rt::Money Importe, bool& lHayError, const QString& Moneda,
                                    rt::Money* Cotizacion, int32_t* IdCotizacion, QString* fecha) {
  const Money menosUno = Money::fromUnits(-1);
  Money cotizacionLocal = menosUno;
  int32_t idLocal = 0;
  QString fechaLocal;
  Money& cotizacion = Cotizacion ? *Cotizacion : cotizacionLocal;
  int32_t& id = IdCotizacion ? *IdCotizacion : idLocal;
  QString& dia = fecha ? *fecha : fechaLocal;

  if (rt::Trim(dia).isEmpty()) dia = rt::toText(rt::Value(entorno_.FechaServidor()));
  const QString moneda = rt::Trim(Moneda);
  if (moneda == QLatin1String("1")) cotizacion = Money::fromUnits(1);
  if (cotizacion != menosUno || moneda == QLatin1String("1")) return Importe * cotizacion;

  // The quotation in force at that moment: loads happen at any hour, and a voucher dated
  // between two loads takes the earlier one.
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  LeeFilaCotizacion(rt::CDate(rt::Value(dia)), rs);
  if (rs.EOF()) {
    db.CierraRecordset(rs);
    id = 0;
    QString nombre;
    QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS with(nolock)");
    db.AbrirRecordset(sql, rs);
    for (; !rs.EOF(); rs.MoveNext()) {
      if (rt::Trim(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("CODIGO"))))) == moneda) {
        nombre = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("DESCRIPCION"))));
        break;
      }
    }
    db.CierraRecordset(rs);
    ui::dialogs().msgBox(QStringLiteral("No se ha informado la cotización de ") + nombre + QStringLiteral(", para el dia ") +
                             dia + QStringLiteral(" por favor carguelo y vuelvalo a intentar!!!"),
                         ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al operador!!!"));
    lHayError = true;
    return {};
  }
  // A null quotation, or a currency without a column, is the caller's to handle.
  Money c = rt::CCur(rs.value(QStringLiteral("MONEDA") + moneda));
  if (c.isZero()) c = Money::fromUnits(1);
  const int32_t fila = helper::utiles().TextoALong(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("ID")))));
  db.CierraRecordset(rs);
  cotizacion = c;
  id = fila;
  return Importe * c;
}

}  // namespace totals
