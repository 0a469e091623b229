#include "stock/Stock.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"

#include <QString>

namespace stock {

namespace {

// The coefficient of the article's row stored from `de` to `a`; empty when none.
QString coeficiente(const QString& codigo, const QString& de, const QString& a) {
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  const QString condicion =
      QStringLiteral("idunidad = ") + base.SQLValue(rt::Value(u.AjustaCodigo(rt::Trim(de), 4)), QStringLiteral("'")) +
      QStringLiteral(" AND idunidad_equiv = ") +
      base.SQLValue(rt::Value(u.AjustaCodigo(rt::Trim(a), 4)), QStringLiteral("'"));
  return base.DatosTabla(QStringLiteral("s_ta_equiv"), codigo, QStringLiteral("Coeficiente"),
                         QStringLiteral("idarticulo"), rt::Value(int32_t(8)), condicion, true);
}

QString unidadDelArticulo(const QString& codigo) {
  return rt::Trim(data::gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("IDUNIDAD"),
                                         QStringLiteral("IDARTICULO"), rt::Value(int32_t(8)), QString(), true));
}

bool mismaUnidad(const QString& a, const QString& b) {
  return rt::Trim(a).compare(rt::Trim(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadEquivalente, QString& Operador,
                                  QString& IdUnidad, double& Coeficiente, bool& SinUnidad) {
  Coeficiente = 0;
  SinUnidad = false;
  bool hallada = false;
  const QString rutina = QStringLiteral("IdArticuloTieneEquivalencias");
  rt::StepRunner paso(rutina, [&rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  const QString codigo = helper::utiles().AjustaCodigo(rt::Trim(IdArticulo), 25);
  paso.ejecuta([&] {
    QString unidad = IdUnidad;
    paso([&] {
      unidad = rt::Trim(IdUnidad).isEmpty() ? unidadDelArticulo(codigo) : IdUnidad;
    });
    if (rt::Trim(unidad).isEmpty()) {
      SinUnidad = true;
      return;
    }
    IdUnidad = unidad;
    QString texto;
    paso([&] { texto = coeficiente(codigo, unidad, UnidadEquivalente); });
    if (!texto.isEmpty()) {
      Coeficiente = helper::utiles().TextoADouble(texto);
      Operador = QStringLiteral("/");
      hallada = true;
      return;
    }
    paso([&] { texto = coeficiente(codigo, UnidadEquivalente, unidad); });
    if (!texto.isEmpty()) {
      Coeficiente = helper::utiles().TextoADouble(texto);
      Operador = QStringLiteral("*");
      hallada = true;
      return;
    }
    const QString kg = data::Session::current().UnidadKG;
    if (rt::Trim(kg).isEmpty() || !mismaUnidad(UnidadEquivalente, kg)) return;
    // Kilograms reached through the article's base unit.
    paso([&] {
      const QString base = unidadDelArticulo(codigo);
      if (mismaUnidad(base, unidad)) return;
      const QString c1 = coeficiente(codigo, unidad, base);
      const QString c2 = coeficiente(codigo, UnidadEquivalente, base);
      if (c1.isEmpty() || c2.isEmpty()) return;
      Coeficiente = helper::utiles().TextoADouble(c1) * helper::utiles().TextoADouble(c2);
      Operador = QStringLiteral("/");
      hallada = true;
    });
  });
  return hallada;
}

double CantidadEnUnidadBase(const QString& IdArticulo, const QString& IdUnidad, double Cantidad,
                            const QString& UnidadEquivalente) {
  if (Cantidad == 0) return 0;
  if (mismaUnidad(UnidadEquivalente, IdUnidad)) return Cantidad;
  QString operador;
  QString unidad = IdUnidad;
  double k = 0;
  bool sinUnidad = false;
  if (!IdArticuloTieneEquivalencias(IdArticulo, UnidadEquivalente, operador, unidad, k, sinUnidad)) return 0;
  // A coefficient of 0 is a broken row: no conversion rather than a division by zero.
  if (k == 0) return 0;
  double r = 0;
  if (operador == QLatin1String("*")) {
    r = Cantidad / k;
  } else if (operador == QLatin1String("/")) {
    r = Cantidad * k;
  }
  return rt::Money::fromDouble(r).toDouble();
}

}  // namespace stock
