// Unit equivalences of the articles: the line pricing converts a line's amounts between its unit
// and the article's base unit (the equivalences themselves are the stock module's).
#include "voucher/services/Servicios.h"

#include "stock/Stock.h"

namespace voucher {

bool Servicios::IdArticuloTieneEquivalencias(const QString& IdArticulo, QString& Unidad, QString& Operador,
                                             QString& UnidadRef, double& Coeficiente, bool& SinUnidad) {
  return stock::IdArticuloTieneEquivalencias(IdArticulo, Unidad, Operador, UnidadRef, Coeficiente, SinUnidad);
}

rt::Money Servicios::AplicaCoeficiente(rt::Money Importe, const QString& Operador, double Coeficiente) {
  if (Coeficiente == 0 || Importe.isZero()) return Importe;
  if (Operador == QLatin1String("*")) return Importe * Coeficiente;
  if (Operador == QLatin1String("/")) return Importe / Coeficiente;
  return {};
}

void Servicios::ConvierteGrillaUnidadBase(ui::FlexGrid&) {}

}  // namespace voucher
