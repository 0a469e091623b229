// The copies of an order per group of article categories and business units: each settings row
// "NPS_IMPRESION_<any>" names a group (ValorAux "categories|units", comma-separated lists, either
// may be empty) and its printer (Valor "name|complement"); the order's lines of the group's
// articles print once more on that printer after each ordinary copy, with the copy's label.
#include "printing/ImprimirComprobante.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"

namespace printing {

namespace {

// " (columna='a' or columna='b') ", or empty when the list names no code.
QString condicionCodigos(const QString& lista, const char* columna) {
  QStringList terminos;
  for (const QString& c : lista.split(QLatin1Char(','))) {
    if (c.trimmed().isEmpty()) continue;
    terminos << QLatin1Char(' ') + QLatin1String(columna) + QLatin1Char('=') +
                    db::textLiteral(helper::utiles().AjustaCodigo(c.trimmed(), 4));
  }
  const QString r = terminos.join(QStringLiteral(" or "));
  return r.trimmed().isEmpty() ? QString() : QStringLiteral(" (") + r + QStringLiteral(") ");
}

}  // namespace

void ImpresionComprobante::ImprimePorRubro(int posicion, const QString& etiqueta) {
  db::Recordset rs;
  // "_" is a wildcard of LIKE: escaped, so that only keys that begin with the prefix itself count.
  QString sql = QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE CLAVE LIKE 'NPS!_IMPRESION!_%' ESCAPE '!'");
  data::gDB().AbrirRecordset(sql, rs);
  QList<QPair<QString, QString>> grupos;
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
    grupos << qMakePair(db::fieldText(rs, QStringLiteral("ValorAux")), db::fieldText(rs, QStringLiteral("Valor")));
  data::gDB().CierraRecordset(rs);
  for (const auto& [grupo, impresora] : grupos) ImprimeGrupoRubro(posicion, etiqueta, grupo, impresora);
}

void ImpresionComprobante::ImprimeGrupoRubro(int posicion, const QString& etiqueta, const QString& valorAux,
                                             const QString& impresora) {
  const QString grupo = valorAux.trimmed();
  const int barra = grupo.indexOf(QLatin1Char('|'));
  if (grupo.isEmpty() || barra < 0) return;
  const QString rubros = condicionCodigos(grupo.left(barra), "idrubro");
  const QString unidades = condicionCodigos(grupo.mid(barra + 1), "unegocio");
  QString condicion = rubros;
  if (!unidades.trimmed().isEmpty())
    condicion = rubros.trimmed().isEmpty() ? QStringLiteral(" (") + unidades + QStringLiteral(") ")
                                           : rubros + QStringLiteral(" and (") + unidades + QStringLiteral(") ");
  if (condicion.trimmed().isEmpty()) return;

  QString sql = QStringLiteral("SELECT a.TC,a.IDCOMPROBANTE,a.unegocio,b.IDARTICULO,b.descripcion, c.idrubro "
                               " from V_MV_Cpte a LEFT JOIN V_MV_CpteInsumos b on a.TC=b.TC and a.IDCOMPROBANTE = b.IDCOMPROBANTE "
                               "and a.IDCOMPLEMENTO = b.IDCOMPLEMENTO "
                               " LEFT JOIN V_MA_ARTICULOS c ON b.IDARTICULO=c.IDARTICULO WHERE a.TC=") +
                db::textLiteral(TC) + QStringLiteral(" and a.IDCOMPROBANTE=") + db::textLiteral(IdComprobante) +
                QStringLiteral("  and ") + condicion;
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs);
  QStringList terminos;
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
    terminos << QStringLiteral(" {AUX_MV_CPTE.IDARTICULO}='") +
                    helper::ValorFormula(db::fieldText(rs, QStringLiteral("IdArticulo")).trimmed()) + QStringLiteral("' ");
  data::gDB().CierraRecordset(rs);
  if (terminos.isEmpty()) return;

  EligeImpresora(impresora);
  // The group's lines: the copy's selection and one of the articles found.
  QString seleccion = FormulaSeleccion;
  if (!seleccion.trimmed().isEmpty()) seleccion += QStringLiteral(" AND ");
  seleccion += QStringLiteral("(") + terminos.join(QStringLiteral(" OR ")) + QStringLiteral(")");
  helper::reportes().Imprime(Archivos[posicion - 1], OrdenReporte, seleccion, &data::gDB().gCnn(), QString(), QString(),
                             QString(), helper::FormulaNombrada(QStringLiteral("Encabezado"), etiqueta, QLatin1String(" = ")));
}

}  // namespace printing
