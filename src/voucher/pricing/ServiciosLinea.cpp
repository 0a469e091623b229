// Pricing neighbours of the article code and quantity rules: least forms until the forced-price
// rules land, and the stock motive of a line.
#include "voucher/pricing/Precios.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {

void Precios::AnalizaPrecioForzado(QString& Mensaje) { Mensaje.clear(); }

void Precios::AsignaCodigoMotivoLinea(const QString& Cantidad, double Limite) {
  const double cantidad = rt::Val(Cantidad);
  if (cantidad <= 0) return;
  const QString clave = data::gDB().Cfg(QStringLiteral("PideClave_StockNeg")).trimmed();
  if (clave.isEmpty() || clave.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0) return;
  if (cantidad > Limite) form.MSFlexGrid2.setTextMatrix(form.MSFlexGrid2.Row(), common::ColArticulo::CodError, QStringLiteral("00"));
}

}  // namespace voucher
