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

QString consultaDatos(const Layout& layout, const QString& seleccion, const QStringList& orden) {
  const Seleccion s = leeSeleccion(seleccion);
  QString tabla = layout.tabla;
  if (tabla.isEmpty() && !s.condiciones.isEmpty()) tabla = s.condiciones.first().tabla;
  if (tabla.isEmpty())
    throw rt::RuntimeError(5, QStringLiteral("El reporte %1 no indica de qué tabla lee sus filas").arg(layout.archivo),
                           QStringLiteral("report"));
  for (const Condicion& c : s.condiciones)
    if (c.tabla.compare(tabla, Qt::CaseInsensitive) != 0)
      throw rt::RuntimeError(5, QStringLiteral("El reporte %1 lee la tabla %2; la selección nombra {%3.%4}")
                                    .arg(layout.archivo, tabla, c.tabla, c.campo),
                             QStringLiteral("report"));
  QString sql = QStringLiteral("SELECT * FROM ") + identificador(tabla);
  const QString where = s.where();
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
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
