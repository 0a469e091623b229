#include "platform/report/Datos.h"

#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/report/Formulas.h"
#include "platform/report/Layout.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

namespace report {

int Datos::indice(const QString& columna) const { return columnas.indexOf(columna.trimmed().toLower()); }

QString Datos::texto(int fila, int columna) const {
  if (fila < 0 || fila >= filas.size() || columna < 0) return QString();
  const rt::Value& v = filas[fila][columna];
  return v.isNull() || v.isEmpty() ? QString() : rt::toText(v);
}

bool cumple(const SoloSi& c, const Datos& d, int fila) {
  if (c.vacio()) return true;
  const QString v = d.texto(fila, d.indice(c.columna));
  if (c.valores.isEmpty()) return !v.isEmpty();
  return c.valores.contains(v.trimmed().toLower()) != c.distinto;
}

namespace {

// A condition on the rows' table, or on a table joined to it by its shared key columns: on one
// of those columns it is the same condition on the rows' own; on another, the rows that have a
// matching row there.
QString termino(const Layout& layout, const QString& tabla, const Condicion& c) {
  const QString principal = identificador(tabla);
  auto igual = [&](const QString& columna) {
    const QString campo = c.texto ? QStringLiteral("RTRIM(") + columna + QLatin1Char(')') : columna;
    if (c.otros.isEmpty()) return campo + QStringLiteral(" = ") + c.literal;
    return campo + QStringLiteral(" IN (") + (QStringList{c.literal} + c.otros).join(QStringLiteral(", ")) + QLatin1Char(')');
  };
  if (c.tabla.compare(tabla, Qt::CaseInsensitive) == 0) return igual(principal + QLatin1Char('.') + identificador(c.campo));
  const auto u = layout.uniones.constFind(c.tabla.toLower());
  if (u == layout.uniones.constEnd())
    throw rt::RuntimeError(5, QStringLiteral("El reporte %1 lee la tabla %2; la selección nombra {%3.%4}")
                                  .arg(layout.archivo, tabla, c.tabla, c.campo),
                           QStringLiteral("report"));
  if (u->contains(c.campo, Qt::CaseInsensitive)) return igual(principal + QLatin1Char('.') + identificador(c.campo));
  const QString otra = identificador(c.tabla);
  QStringList en;
  for (const QString& k : *u)
    en << QStringLiteral("RTRIM(%1.%3) = RTRIM(%2.%3)").arg(otra, principal, identificador(k));
  en << igual(otra + QLatin1Char('.') + identificador(c.campo));
  return QStringLiteral("EXISTS (SELECT 1 FROM ") + otra + QStringLiteral(" WHERE ") + en.join(QStringLiteral(" AND ")) +
         QLatin1Char(')');
}

}  // namespace

QString consultaDatos(const Layout& layout, const QString& seleccion, const QStringList& orden) {
  const Seleccion s = leeSeleccion(seleccion);
  QString tabla = layout.tabla;
  if (tabla.isEmpty() && !s.condiciones.isEmpty()) tabla = s.condiciones.first().tabla;
  if (tabla.isEmpty())
    throw rt::RuntimeError(5, QStringLiteral("El reporte %1 no indica de qué tabla lee sus filas").arg(layout.archivo),
                           QStringLiteral("report"));
  const QString principal = identificador(tabla);
  QStringList terminos;
  for (const Condicion& c : s.condiciones) terminos << termino(layout, tabla, c);
  QString sql = QStringLiteral("SELECT * FROM ") + principal;
  if (!terminos.isEmpty()) sql += QStringLiteral(" WHERE ") + terminos.join(QStringLiteral(" AND "));
  const QString por = leeOrden(orden);
  if (!por.isEmpty()) sql += QStringLiteral(" ORDER BY ") + por;
  return sql;
}

namespace {

Datos lee(db::Connection& conexion, const QString& sql) {
  db::Recordset rs;
  rs.Open(sql, &conexion);
  Datos d;
  for (int i = 0; i < rs.fieldCount(); ++i) d.columnas << rs.Fields(i).Name().toLower();
  for (; !rs.EOF(); rs.MoveNext()) {
    QVector<rt::Value> f;
    f.reserve(d.columnas.size());
    for (int i = 0; i < d.columnas.size(); ++i) f << rs.value(i);
    d.filas << std::move(f);
  }
  rs.Close();
  return d;
}

}  // namespace

Datos leeDatos(db::Connection& conexion, const Layout& layout, const QString& seleccion, const QStringList& orden) {
  // A layout of fixed texts reads no rows.
  if (layout.tabla.isEmpty() && leeSeleccion(seleccion).condiciones.isEmpty()) return Datos{};
  return lee(conexion, consultaDatos(layout, seleccion, orden));
}

QHash<QString, Datos> leeEnlazados(db::Connection& conexion, const Layout& layout, const Datos& principal) {
  QHash<QString, Datos> r;
  for (const Banda& b : layout.bandas) {
    if (b.tabla.isEmpty() || r.contains(b.tabla.toLower())) continue;
    QStringList terminos;
    for (const QString& c : b.enlace) {
      const int i = principal.indice(c);
      if (i < 0)
        throw rt::RuntimeError(5, QStringLiteral("El reporte %1 enlaza %2 por la columna \"%3\", que sus datos no tienen")
                                      .arg(layout.archivo, b.tabla, c),
                               QStringLiteral("report"));
      terminos << QStringLiteral("RTRIM(LTRIM(") + identificador(c) + QStringLiteral(")) = ") +
                      db::textLiteral(principal.texto(0, i).trimmed());
    }
    r.insert(b.tabla.toLower(), lee(conexion, QStringLiteral("SELECT * FROM ") + identificador(b.tabla) + QStringLiteral(" WHERE ") +
                                                  terminos.join(QStringLiteral(" AND "))));
  }
  return r;
}

}  // namespace report
