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
  return stock::AplicaCoeficiente(Importe, Operador, Coeficiente);
}

void Servicios::ConvierteGrillaUnidadBase(ui::FlexGrid& Grilla) { stock::ConvierteGrillaUnidadBase(Grilla); }

}  // namespace voucher
