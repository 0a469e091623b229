#include "voucher/header/FuenteBusquedaVentas.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

using namespace data;
using namespace helper;

namespace voucher {

namespace {

constexpr FuenteBusquedaVentas::Tabla kTablas[] = {
    {"V_MA_ARTICULOS", "V_MA_ARTICULOS", "IDARTICULO", "DESCRIPCION"},
    {"V_TA_DEPOSITO", "V_TA_DEPOSITO", "IDDEPOSITO", "DESCRIPCION"},
    {"IMPUTACION", "MA_CUENTAS", "CODIGO", "NOMBRE"},
    {"MA_CUENTAS", "MA_CUENTAS", "CODIGO", "NOMBRE"},
    {"V_TA_CPTE", "V_TA_CPTE", "CODIGO", "DESCRIPCION"},
    {"V_TA_CAJAS", "V_TA_CAJAS", "IdCajas", "DESCRIPCION"},
    {"TA_MONEDAS", "TA_MONEDAS", "CODIGO", "Descripcion"},
};

QString texto(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

}  // namespace

const FuenteBusquedaVentas::Tabla* FuenteBusquedaVentas::busca(const QString& etiqueta) {
  for (const Tabla& t : kTablas)
    if (etiqueta.trimmed().compare(QLatin1String(t.etiqueta), Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

bool FuenteBusquedaVentas::puedeBuscar(const QString& tabla) const { return busca(tabla) != nullptr; }

std::vector<ui::FuenteBusquedaCodigo::Fila> FuenteBusquedaVentas::busca(const QString& tabla, const QString& texto_,
                                                                        const QString&) {
  std::vector<Fila> filas;
  const Tabla* t = busca(tabla);
  if (!t) return filas;
  DB_Dll& base = gDB();
  const QString codigo = QLatin1String(t->codigo);
  const QString descripcion = QLatin1String(t->descripcion);
  QString sql = QStringLiteral("SELECT TOP 50 ") + codigo + QStringLiteral(", ") + descripcion + QStringLiteral(" FROM ") +
                QLatin1String(t->tabla) + QStringLiteral(" with(nolock)");
  if (!texto_.isEmpty()) {
    const QString patron = base.SQLValue(rt::Value(texto_ + QLatin1Char('%')), QStringLiteral("'"));
    sql += QStringLiteral(" WHERE LTRIM(") + codigo + QStringLiteral(") LIKE ") + patron + QStringLiteral(" OR ") + descripcion +
           QStringLiteral(" LIKE ") + patron;
  }
  sql += QStringLiteral(" ORDER BY ") + codigo;
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  while (rs.State() != 0 && !rs.EOF()) {
    filas.push_back({texto(rs.value(0)).trimmed(), texto(rs.value(1)).trimmed()});
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
  return filas;
}

}  // namespace voucher
