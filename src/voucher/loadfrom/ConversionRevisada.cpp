/*
 * Compares each line of a stored voucher, once converted, with the article's own price, and
 * composes the refusal for the first line that is too far off. The text returned is also the
 * verdict: empty lets the conversion go ahead. Both prices are brought to local currency before
 * they are compared, and the distance is a ratio taken in whichever direction is larger. The rate
 * thus serves twice, to convert the price and to set the limit.
 */
#include "voucher/loadfrom/ConversionRevisada.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Monedas.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"

#include <algorithm>

namespace voucher {

namespace {

// Below this rate a price off by the rate may be a price that changed.
constexpr double kCotizacionMinima = 10;

QString importe(double v) { return common::FmtMoneda(rt::CStr(rt::Value(rt::Money::fromDouble(v))), 2, true); }

// A code without a description still gives a readable name, for example "moneda 2".
QString nombreMoneda(const QString& codigo) {
  const QString n = data::gDB()
                        .DatosTabla(QStringLiteral("TA_MONEDAS"), codigo.trimmed(), QStringLiteral("Descripcion"), QStringLiteral("Codigo"))
                        .trimmed();
  return n.isEmpty() ? QStringLiteral("moneda ") + codigo.trimmed() : n;
}

}  // namespace

QString PrecioQueNoSeConvierte(const QString& tc, const QString& idComprobante, const QString& moneda, rt::Money cotizacion,
                               const QString& fecha) {
  const double tasa = cotizacion.toDouble();
  // Half the rate is the limit further down: at a rate of 5, a price that had merely risen 2.5
  // times would be refused. Such rates return before the database is touched.
  if (tasa < kCotizacionMinima) return {};
  db::Recordset rs;
  data::DB_Dll& base = data::gDB();
  // The inner join leaves out lines whose article is not in V_MA_ARTICULOS, so they are not
  // checked. Ordering by ID makes the line named in the message the first one of the voucher.
  QString sql = QStringLiteral("SELECT l.IdArticulo, l.Descripcion, l.Importe, l.Importe_S_IVA, a.PRECIO1, a.Moneda "
                                     "FROM V_MV_CPTEINSUMOS l with(nolock) INNER JOIN V_MA_ARTICULOS a with(nolock) "
                                     "ON a.IDARTICULO = l.IdArticulo WHERE l.TC = ") +
                          db::textLiteral(tc.trimmed()) + QStringLiteral(" AND l.IDCOMPROBANTE = ") + db::textLiteral(idComprobante.trimmed()) +
                          QStringLiteral(" ORDER BY l.ID");
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  QString mensaje;
  for (; mensaje.isEmpty() && !rs.EOF(); rs.MoveNext()) {
    const double sinIva = rt::toDouble(rs.value(QStringLiteral("Importe_S_IVA")));
    // The price without VAT is preferred; Importe serves when that one is zero or negative.
    const double precio = sinIva > 0 ? sinIva : rt::toDouble(rs.value(QStringLiteral("Importe")));
    double propio = rt::toDouble(rs.value(QStringLiteral("PRECIO1")));
    QString monedaArticulo = db::fieldText(rs, "Moneda").trimmed(), dia = fecha;
    // A currency code of 1, or one that does not read as a number, leaves PRECIO1 as it is. Others
    // are converted at their own rate for fecha, not at the voucher's cotizacion.
    if (rt::Val(monedaArticulo) > 1) propio *= lookup::ObtieneCotizacion(monedaArticulo, dia).toDouble();
    const double convertido = precio * tasa;
    // Without two positive prices there is nothing to compare, and the divisions below would have
    // a zero divisor.
    if (!(precio > 0) || !(propio > 0)) continue;
    // At a rate of 1000 and an own price of 48000, a line at 50 converts to 50000, a ratio of
    // 1.04, and passes. A line already holding 50000 converts to 50000000, a ratio of about 1042;
    // doubled, it exceeds 1000 and is refused.
    const double desvio = std::max(convertido / propio, propio / convertido);
    // Off by half the rate or more: a currency mix-up, not a price that moved.
    if (desvio * 2 < tasa) continue;
    // The values go in through a single arg call, so a percent sign in a description is not taken
    // for a placeholder. The key "000100001234A" is shown as 0001-00001234A.
    mensaje = QStringLiteral("El artículo %1 (%2) del comprobante %3 %4 tiene el precio %5 en %6, que convertido a la cotización %7 "
                             "daría %8 por unidad, cuando su precio es %9 en pesos: el precio del comprobante no está en su moneda. "
                             "No se carga; corrija el comprobante de origen.")
                  .arg(db::fieldText(rs, "IdArticulo").trimmed(), db::fieldText(rs, "Descripcion").trimmed(), tc.trimmed(),
                       idComprobante.left(4) + QLatin1Char('-') + idComprobante.mid(4, 8) + idComprobante.mid(12), importe(precio),
                       nombreMoneda(moneda), importe(tasa), importe(convertido), importe(propio));
  }
  base.CierraRecordset(rs);
  return mensaje;
}

}  // namespace voucher
