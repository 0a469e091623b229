/*
 * Turns the search's filters and tree codes into SQL text, without running any of it.
 * CondicionFiltros makes a condition from the filter boxes; ArmaConsulta can take such a condition
 * as its starting Where, adds the tree codes and the suspension rule to it, and picks the view to
 * read. Terms are joined by one helper, which puts AND between them only when something is already
 * there. The price class functions name a column, and the stock statements take a list of article
 * codes. No state is kept between calls.
 */
#include "articles/ConsultaArticulos.h"

#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <cmath>

namespace articles {

namespace {

// term after " AND " unless the condition is still blank.
void agrega(QString& condicion, const QString& termino) {
  if (!condicion.trimmed().isEmpty()) condicion += QStringLiteral(" AND ");
  condicion += termino;
}

// `columna` brings its own operator and spacing, and the literal follows it directly: the box "AB"
// with the prefix "%" gives like '%AB%'. A blank box adds no term, so it does not shut out rows
// whose column is NULL.
void agregaLike(QString& condicion, const char* columna, const QString& caja, const QString& prefijo) {
  const QString t = caja.trimmed();
  if (t.isEmpty()) return;
  agrega(condicion, QLatin1String(columna) + db::textLiteral(prefijo + t + QLatin1Char('%')));
}

bool esNull(const QString& codigo) { return codigo.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0; }

}  // namespace

QString CondicionFiltros(const FiltrosBusqueda& f, bool contiene, bool listasCompras) {
  const QString prefijo = contiene ? QStringLiteral("%") : QString();
  QString c;
  // The code is qualified with its view because the join with V_MA_Precios brings in a second
  // IdArticulo, which would make the bare name ambiguous.
  agregaLike(c, " VT_RubroTipoArtDesc.IdArticulo like ", f.Codigo, prefijo);
  agregaLike(c, " Descripcion like ", f.DescripcionArticulo, prefijo);
  agregaLike(c, " DescrRubros like ", f.DescripcionRubro, prefijo);
  agregaLike(c, " DescrTipo like ", f.DescripcionTipo, prefijo);
  agregaLike(c, " DescrFamilia like ", f.DescripcionFamilia, prefijo);
  agregaLike(c, " CodigoArtProveedor like ", f.CodigoArtProveedor, prefijo);
  agregaLike(c, listasCompras ? " Razon_Social like " : " NombreProveedor like ", f.NombreProveedor, prefijo);
  return c;
}

QString NormalizaClase(const QString& clase) { return rt::Str(rt::Val(clase)).trimmed(); }

QString ColumnaPrecioConsulta(const QString& clase) {
  const double v = rt::Val(clase.trimmed());
  // Blank text reads as 0 and gives "Costo", as do 9 and 2.5; "3" gives "Precio3". The floor test
  // has to come before the cast, which would turn 2.5 into 2.
  if (v <= 0 || v >= 9 || v != std::floor(v)) return QStringLiteral("Costo");
  return QStringLiteral("Precio") + QString::number(static_cast<int>(v));
}

rt::Money AplicaRecargo(rt::Money precio, double porcentaje) {
  // Skips the multiplication and its rounding. Otherwise 200 at 10 percent gives 220, and a
  // negative percentage lowers the price.
  if (porcentaje == 0) return precio;
  return precio * (1 + porcentaje / 100);
}

ConsultaArmada ArmaConsulta(const PedidoConsulta& p) {
  const helper::ClsUtiles& u = helper::utiles();
  ConsultaArmada r;
  // w is the result's own Where, so each term added below also reaches the caller.
  QString& w = r.Where;
  w = p.Busqueda ? p.Where : QString();
  // The last filter present sets the level: category 5, brand 3, family 4, supplier 2. The order
  // of the blocks below is therefore part of the rule.
  int nivel = 5;
  if (!p.Rubro.trimmed().isEmpty()) {
    agrega(w, esNull(p.Rubro) ? QStringLiteral(" IdRubro IS NULL")
                              : QStringLiteral("IdRubro = ") + db::textLiteral(u.AjustaCodigo(p.Rubro, 4)));
    nivel = 5;
  }
  if (!p.Tipo.trimmed().isEmpty()) {
    agrega(w, esNull(p.Tipo) ? QStringLiteral(" IdTipo IS NULL")
                             : QStringLiteral("IdTipo = ") + db::textLiteral(u.AjustaCodigo(p.Tipo, 4)));
    nivel = 3;
  }
  if (!p.Familia.trimmed().isEmpty()) {
    // The family is matched as a prefix, so "01" also takes in "0102" beneath it. Its code is not
    // fitted to a width as category and brand are.
    agrega(w, esNull(p.Familia) ? QStringLiteral(" IdFamilia IS NULL")
                                : QStringLiteral("IdFamilia LIKE ") + db::textLiteral(p.Familia + QLatin1Char('%')));
    nivel = 4;
  }
  if (!p.Proveedor.trimmed().isEmpty()) {
    agrega(w, QStringLiteral("Proveedor = ") + db::textLiteral(p.Proveedor));
    nivel = 2;
  }
  // A search, or a family on its own, goes back to 5. The family's 4 stands only beside a category
  // or brand and with no supplier.
  if (p.Busqueda || (p.Tipo.trimmed().isEmpty() && p.Rubro.trimmed().isEmpty() && p.Proveedor.trimmed().isEmpty()))
    nivel = 5;
  r.Nivel = nivel;
  if (!w.trimmed().isEmpty()) w = QStringLiteral(" WHERE ") + w;
  // If w held a condition it starts with WHERE by now, and the suspension rule joins with "and";
  // an empty w gets its "where" here. Either way a complete clause comes out.
  w += w.trimmed().isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ");
  if (p.Modo.EsCompras)
    w += QStringLiteral(" suspendidoc = 0 and suspendido = 0 ");
  else if (p.Modo.EsVentas)
    w += QStringLiteral(" suspendidov = 0 and suspendido = 0 ");
  else
    w += QStringLiteral(" suspendido = 0 ");

  const QString top = QStringLiteral("SELECT TOP ") + p.Limite;
  if (p.Modo.pListasCompras) {
    r.Sentencia = top + QStringLiteral(" * FROM V_ConsDeRubroTipoProvArt ") + w;
  } else if (p.Lista.trimmed().isEmpty()) {
    r.Sentencia = top + QStringLiteral(" * FROM VT_RubroTipoArtDesc ") + w;
  } else {
    // The inner join leaves out articles without a row in the chosen list. The list condition can
    // begin with AND because w already holds a WHERE by this point.
    r.Sentencia = top +
                  QStringLiteral(" *, V_MA_Precios.IdLista AS IDLISTA, V_MA_Precios.ConIVA AS ConIVA, "
                                 "V_MA_Precios.Precio1 AS Precio1, V_MA_Precios.Precio2 AS Precio2, "
                                 "V_MA_Precios.Precio3 AS Precio3, V_MA_Precios.Precio4 AS Precio4, "
                                 "V_MA_Precios.Precio5 AS Precio5, V_MA_Precios.PRECIO6 AS Precio6, "
                                 "V_MA_Precios.PRECIO7 AS Precio7, V_MA_Precios.PRECIO8 AS Precio8 "
                                 "FROM VT_RubroTipoArtDesc INNER JOIN V_MA_Precios ON "
                                 "VT_RubroTipoArtDesc.IdArticulo = V_MA_Precios.IdArticulo ") +
                  w + QStringLiteral(" AND (V_MA_Precios.IdLista = N") +
                  db::textLiteral(u.AjustaCodigo(p.Lista.trimmed(), 4)) + QStringLiteral(")");
  }
  return r;
}

namespace {

// Needs at least one code: an empty list would leave IN () in the statement, which is not valid
// SQL. Duplicates change nothing inside IN.
QString listaCodigos(const QStringList& idArticulos) {
  QStringList literales;
  literales.reserve(idArticulos.size());
  for (const QString& id : idArticulos) literales << db::textLiteral(helper::utiles().AjustaCodigo(id, 25));
  return literales.join(QStringLiteral(", "));
}

}  // namespace

// An article with balances in two units gives two rows, and one without balances gives none, so a
// requested code can be missing from the result.
QString SentenciaStockPorUnidad(const QStringList& idArticulos) {
  return QStringLiteral(
             "SELECT IDARTICULO, EQUIVALENCIA, SUM(STOCK) AS stock FROM STK_SALDOS_UNIDADES WHERE IDARTICULO IN (") +
         listaCodigos(idArticulos) + QStringLiteral(") GROUP BY IDARTICULO, EQUIVALENCIA");
}

// An article whose balances are all in other units drops out at the join and returns no row, not a
// zero.
QString SentenciaStock(const QStringList& idArticulos) {
  // The balances in the article's own unit, all warehouses together: a balance kept in another
  // unit (a case of ten) is not a count of the article's units.
  return QStringLiteral(
             "SELECT s.IDARTICULO AS IDARTICULO, SUM(s.STOCK) AS stock FROM STK_SALDOS_UNIDADES s "
             "INNER JOIN V_MA_ARTICULOS a ON a.IDARTICULO = s.IDARTICULO AND a.IDUNIDAD = s.EQUIVALENCIA "
             "WHERE s.IDARTICULO IN (") +
         listaCodigos(idArticulos) + QStringLiteral(") GROUP BY s.IDARTICULO");
}

}  // namespace articles
