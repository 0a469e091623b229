#include "einvoice/ItemsFactura.h"

#include "platform/runtime/Conversions.h"

#include <QStringList>

namespace einvoice {

namespace {
constexpr QChar kCampo = QLatin1Char('|');
constexpr QChar kFin = QLatin1Char('@');

QString texto(rt::Money m) { return rt::CStr(rt::Value(m)); }
}  // namespace

void AgregaItemFactura(QString& items, const QString& codigo, const QString& descripcion, rt::Money cantidad,
                       rt::Money precioUnitario, const QString& unidad, rt::Money importe, rt::Money bonificacion) {
  QString d = descripcion;
  d.remove(kFin).remove(kCampo);
  const QStringList campos{codigo.trimmed(), d, texto(cantidad), texto(precioUnitario), unidad, texto(importe),
                           bonificacion.isZero() ? QStringLiteral("0") : texto(bonificacion)};
  items += campos.join(kCampo);
  items += kFin;
}

QList<ItemFactura> LeeItemsFactura(const QString& items) {
  QList<ItemFactura> r;
  const QStringList partes = items.split(kFin);
  // The text after the last "@" is not an item (empty for a well-formed list).
  for (qsizetype i = 0; i + 1 < partes.size(); ++i) {
    const QStringList c = partes.at(i).split(kCampo);
    const auto campo = [&](int n) { return n < c.size() ? c.at(n) : QString(); };
    r.append({campo(0), campo(1), campo(2), campo(3), campo(4), campo(5), campo(6), int(c.size())});
  }
  return r;
}

}  // namespace einvoice
