// The lookup command (F5 and "F5 C&onsulta"): the lookup that fits the box or cell the operator
// is in, by its tag, or the article query while a filter box holds text; and the stock card and
// article master started for the article shown.
#include "articles/FrmConsArticulos.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace articles {

namespace {

using common::es;

}  // namespace

// Works from its arguments alone and touches no widget; CmdConsultar_Click carries out the action
// it returns. A blank tag gives back the action untouched, and a tag with no branch of its own
// ends in the last else.
AccionConsulta DecideConsulta(const QString& Tag, bool FiltrosTipeados, bool EsVentas, bool EsCompras) {
  const QString tag = Tag.trimmed();
  AccionConsulta a;
  if (tag.isEmpty()) return a;
  // Fills the parts common to every lookup by search; branches needing listaGuardada or
  // descripcionFamilia set them after the call.
  const auto busca = [&](const QString& sql, const char* campo, bool arbol = false) {
    a.tipo = AccionConsulta::Buscar;
    a.sql = sql;
    a.campo = QLatin1String(campo);
    a.arbol = arbol;
  };
  const bool filtra = es(tag, "V_MA_ARTICULOS2") || es(tag, "V_MA_ARTICULOS") || es(tag, "V_TA_FAMILIAS") ||
                      es(tag, "VT_PROVEEDORES") || es(tag, "V_TA_RUBROS") || es(tag, "V_ta_tipoarticulo");
  // Has to come before the chain below, where these same six tags have lookups of their own: with
  // filter text present the article query runs instead.
  if (filtra && FiltrosTipeados) {
    a.tipo = AccionConsulta::Consultar;
    return a;
  }
  if (es(tag, "V_CPTES_MODELO_CAB")) {
    busca(QStringLiteral("select nombre,detalle from v_cptes_modelo_cab order by nombre"), "nombre");
    a.listaGuardada = true;
  } else if (es(tag, "V_MA_ARTICULOS2")) {
    // Same source as the next branch, but the box gets the description back rather than the
    // article code.
    busca(QStringLiteral("V_MA_ARTICULOS"), "Descripcion");
  } else if (es(tag, "V_MA_ARTICULOS")) {
    busca(QStringLiteral("V_MA_ARTICULOS"), "IDARTICULO");
  } else if (es(tag, "V_TA_FAMILIAS")) {
    busca(QStringLiteral("SELECT IDFAMILIA,DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA"), "IdFAmilia", true);
    // The lookup returns the family's code; this flag makes the caller exchange it for the
    // description before it fills the box.
    a.descripcionFamilia = true;
  } else if (es(tag, "VT_PROVEEDORES")) {
    busca(QStringLiteral("vt_proveedores"), "Razon_Social");
  } else if (es(tag, "V_TA_RUBROS") || es(tag, "V_ta_tipoarticulo")) {
    busca(tag, "DESCRIPCION");
  } else if (es(tag, "V_TA_Cpra_Vta")) {
    a.tipo = AccionConsulta::Definir;
    a.sql = QStringLiteral("V_TA_Cpra_Vta");
    a.where = QStringLiteral(" WHERE (HABILITADOPARA = 'V' OR HABILITADOPARA IS NULL)");
  } else if (es(tag, "V_MA_PRECIOSCAB")) {
    // Sales wins if both flags are set, and with neither the lists of both kinds are offered. Each
    // filter ends in a blank so that the ORDER BY joined after it stays apart: for sales, "...
    // V_MA_PRECIOSCAB WHERE (TIPOLISTA = 'V') ORDER BY NOMBRE".
    const QString filtro = EsVentas    ? QStringLiteral("WHERE (TIPOLISTA = 'V') ")
                           : EsCompras ? QStringLiteral("WHERE (TIPOLISTA = 'C') ")
                                       : QString();
    busca(QStringLiteral("SELECT NOMBRE,IDLISTA FROM V_MA_PRECIOSCAB ") + filtro + QStringLiteral("ORDER BY NOMBRE"), "IDLISTA");
  } else {
    a.tipo = AccionConsulta::Definir;
    a.sql = tag;
  }
  return a;
}

// Joins the seven filter texts and tests the result once, so one filled box is enough. Nothing is
// trimmed here.
bool FrmConsArticulos::FiltrosTipeados() const {
  QString todos;
  for (const char* c : {"DescripcionArticulo", "Codigo", "DescripcionRubro", "DescripcionTipo", "DescripcionFamilia",
                        "NombreProveedor", "CodigoArtProveedor"})
    todos += campo(QLatin1String(c));
  return !todos.isEmpty();
}

void FrmConsArticulos::CmdConsultar_Click() {
  // Kept in a local so that the value goes back to the box the lookup started from, even if
  // TxtActivo changes while the lookup is open.
  QLineEdit* caja = TxtActivo;
  if (!caja) return;
  const AccionConsulta a = DecideConsulta(ui::Tag(caja), FiltrosTipeados(), EsVentas, EsCompras);
  if (a.tipo == AccionConsulta::Ninguna) return;
  if (a.tipo == AccionConsulta::Consultar) {
    CmdBuscar_Click();
    return;
  }
  QString valor;
  if (a.tipo == AccionConsulta::Buscar) {
    lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
    // The lookup object is shared: the field to return is set before each search, and
    // ValorDevuelto is read right after it.
    consulta.CampoDevuelto = a.campo;
    QString campoBusqueda, where;
    consulta.ConsultaSearch(a.sql, nullptr, QString(), campoBusqueda, where, QString(), a.arbol, QString());
    valor = rt::CStr(consulta.ValorDevuelto);
    if (a.descripcionFamilia)
      valor = data::gDB().DatosTabla(QStringLiteral("v_ta_familias"), valor, QStringLiteral("Descripcion"),
                                     QStringLiteral("idfamilia"));
  } else {
    QString tabla = a.sql, descripcion, clave, adicional, where = a.where;
    // The chosen value comes back through valor; tabla and where are local copies because the
    // decision is const.
    lookup::DefineQConsulta(tabla, descripcion, valor, adicional, true, where);
    Q_UNUSED(clave);
  }
  // The selection is set aside before the Return below, whose handling may load the saved list.
  if (a.listaGuardada) ObtieneArt(true);
  // Cleared just before the Return is handled, so that finding it true afterwards means this very
  // lookup loaded a list.
  mListaCargada = false;
  caja->setText(valor);
  if (caja == txtEdit2) {
    txtEdit2->show();
    txtEdit2->setFocus();
    int enter = ui::vbKeyReturn;
    txtEdit2_KeyDown(enter, 0);
  } else {
    // Handing the box a Return makes the looked-up value follow the same path as one typed and
    // confirmed by the operator.
    txtFields_KeyDown(*caja, ui::vbKeyReturn, 0);
  }
  if (a.listaGuardada) {
    // Only a list that was loaded gets the earlier selection back after its lines.
    if (mListaCargada) ObtieneArt(false);
    // Emptied whether or not the list was loaded, so that nothing held for this lookup reaches the
    // next one.
    ArtRetenidos.clear();
    CantRetenidas.clear();
  }
}

// The code in TxtOculto comes first; the list's current row is used only when that is blank, and
// the warning appears only if the list is empty too.
void FrmConsArticulos::AbreProgramaArticulo(bool FichaStock) {
  QString codigo = TxtOculto->text().trimmed();
  if (codigo.isEmpty()) {
    if (ListView1->topLevelItemCount() == 0) {
      ui::MsgBox(QStringLiteral("Cargue los articulos para continuar"), ui::vbCritical, QStringLiteral("Aviso al Operador"));
      return;
    }
    // Column 0 of the result list holds the article's code.
    if (QTreeWidgetItem* i = ListView1->currentItem()) codigo = i->text(0).trimmed();
  }
  const QString programa = QStringLiteral("SHELL:") +
                           data::Cfg(FichaStock ? QStringLiteral("ProgramaFichaStock") : QStringLiteral("ProgramaMaestroArticulos"))
                               .trimmed();
  // The parameter's name goes with the program chosen: for the stock card, article 123 travels as
  // "@IDARTICULO=" with "123".
  const data::ParametroArmado p{{FichaStock ? QStringLiteral("@IDARTICULO=") : QStringLiteral("@IdArticulo="), codigo}};
  // When set, LanzaPrograma takes the place of MenuExes and gets the same program and parameters.
  if (LanzaPrograma) {
    LanzaPrograma(programa, p);
  } else {
    int64_t tarea = 0;
    data::MenuExes(programa, p, tarea);
  }
}

}  // namespace articles
