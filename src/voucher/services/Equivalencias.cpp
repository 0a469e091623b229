// Unit equivalences of the articles, in their least forms until the stock helpers land: the
// line pricing converts a line's amounts between its unit and the article's base unit.
#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

using namespace data;
using namespace helper;

namespace voucher {

namespace {

// The coefficient of the row stored from `de` to `a` for the article; empty when none.
QString coeficienteEquivalencia(const QString& codigo, const QString& de, const QString& a) {
  DB_Dll& base = gDB();
  const QString condicion =
      QStringLiteral("idunidad = ") + base.SQLValue(rt::Value(utiles().AjustaCodigo(de, 4)), QStringLiteral("'")) +
      QStringLiteral(" AND idunidad_equiv = ") + base.SQLValue(rt::Value(utiles().AjustaCodigo(a, 4)), QStringLiteral("'"));
  return base.DatosTabla(QStringLiteral("s_ta_equiv"), codigo, QStringLiteral("Coeficiente"), QStringLiteral("idarticulo"),
                         rt::Value(int32_t(8)), condicion, true);
}

}  // namespace

bool Servicios::IdArticuloTieneEquivalencias(const QString& IdArticulo, QString& Unidad, QString& Operador,
                                             QString& UnidadRef, double& Coeficiente, bool& SinUnidad) {
  Coeficiente = 0;
  const QString codigo = utiles().AjustaCodigo(rt::Trim(IdArticulo), 25);
  if (rt::Trim(UnidadRef).isEmpty()) {
    UnidadRef = rt::Trim(gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("IDUNIDAD"),
                                          QStringLiteral("IDARTICULO"), rt::Value(int32_t(8)), QString(), true));
    if (UnidadRef.isEmpty()) {
      SinUnidad = true;
      return false;
    }
  }
  const QString u = rt::Trim(Unidad), ref = rt::Trim(UnidadRef);
  QString texto = coeficienteEquivalencia(codigo, ref, u);
  if (!texto.isEmpty()) {
    Operador = QStringLiteral("/");
  } else {
    texto = coeficienteEquivalencia(codigo, u, ref);
    if (texto.isEmpty()) return false;
    Operador = QStringLiteral("*");
  }
  Coeficiente = utiles().TextoADouble(texto);
  return true;
}

rt::Money Servicios::AplicaCoeficiente(rt::Money Importe, const QString& Operador, double Coeficiente) {
  if (Coeficiente == 0 || Importe.isZero()) return Importe;
  if (Operador == QLatin1String("*")) return Importe * Coeficiente;
  if (Operador == QLatin1String("/")) return Importe / Coeficiente;
  return {};
}

void Servicios::ConvierteGrillaUnidadBase(ui::FlexGrid&) {}

}  // namespace voucher
