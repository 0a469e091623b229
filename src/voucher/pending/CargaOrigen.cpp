// One source voucher appended to the voucher form's three grids (AsignarDatosPresupuesto): the
// frame of the load, its four queries, the choice of what the work mode loads, the article loop
// and the other-concept lines. Every step runs under the data layer's error dialog: 4 repeats it,
// 5 goes on with the next, anything else leaves with the rows written so far.
#include "voucher/pending/AplicacionPendientes.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGrid.h"
#include "stock/Stock.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

namespace voucher {

namespace {

namespace colA = common::ColArticulo;
namespace colO = common::ColOtroConcepto;

using common::sinBlancos::es;

// The blanks that fieldText is told to keep are trimmed here, so cells receive the text without
// outer spaces.
QString recortado(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty).trimmed();
}

void abre(db::Recordset& rs, QString sql) {
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

// The state is tested first because a recordset whose opening was passed over in the error dialog
// may be closed, and its EOF is then not asked for.
bool vacio(const db::Recordset& rs) { return rs.State() == 0 || rs.EOF(); }

}  // namespace

// Gathers the load's settings, grids and cursors in one OrigenCarga and passes it by reference to
// the methods that fill the rows. Rows are added to what the grids already hold, so several source
// vouchers can be loaded by successive calls.
void AplicacionPendientes::AsignarDatosPresupuesto(const QString& TC, const QString& SucNroLetra,
                                                   const QString& IdComplemento, ui::FlexGrid& MSFlexGrid1,
                                                   ui::FlexGrid& MSFlexGrid2, ui::FlexGrid& MSFlexGrid3,
                                                   int16_t IdRepartoRM) {
  const QString rutina = QStringLiteral("AsignarDatosPresupuesto");
  // The dialog's answer is returned to the runner, which decides from it whether to repeat, go on
  // or leave.
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  OrigenCarga o;
  o.TC = TC;
  o.SucNroLetra = SucNroLetra.trimmed();
  o.IdComplemento = IdComplemento;
  o.MSFlexGrid1 = &MSFlexGrid1;
  o.MSFlexGrid2 = &MSFlexGrid2;
  o.MSFlexGrid3 = &MSFlexGrid3;
  o.IdRepartoRM = IdRepartoRM;
  // Maintenance wins when both flags are set, in the same order as the branch further down; the
  // two must stay in agreement.
  o.SoloRepuestos = !estado.EnvioMantenimiento && estado.EnvioRepuesto;
  // Points to a local of this method, so o and its runner must not be used once the call has
  // ended.
  o.paso = &paso;
  paso.ejecuta([&] {
    paso([&] {
      // The target type is set in the same step that uses it for the return test. A source RM
      // counts as a return when the form's type is NC or NCFP, and an IdRepartoRM of -98 makes it
      // one for any pair of types.
      o.TipoDestino = form.tipos().FNTC();
      o.EsDevolucion = IdRepartoRM == -98 || (es(TC, "RM") && (es(o.TipoDestino, "NC") || es(o.TipoDestino, "NCFP")));
    });
    paso([&] { o.EntregaParcial = common::TextoABooleano(data::Cfg(QStringLiteral("EntregaParcialRemito")), true); });
    paso([&] {
      o.EsSistemaCompras = es(data::gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), TC.trimmed(), QStringLiteral("SISTEMA"),
                                                        QStringLiteral("Codigo")),
                                 "COMPRAS");
    });
    // The four queries are one step, so a repeat opens all of them again. It has to come before
    // the letter, which reads the tax condition from LrcsOrigen.
    paso([&] { abreOrigen(o); });
    paso([&] {
      o.LetraOrigen = accounting::ObtieneLetraComprobante(data::Cfg(QStringLiteral("CONDIVA")),
                                                          db::fieldText(o.LrcsOrigen, "CondicionIva", db::Blanks::Kept,
                                                                        db::Absent::Empty));
    });
    // Maintenance loads only its summary and the spare-parts mode only the articles. Otherwise
    // tasks, articles and other concepts are loaded, each as its own step, so one that fails can
    // be passed over without losing the rest.
    if (estado.EnvioMantenimiento) {
      paso([&] { ResumenMantenimiento(o); });
    } else if (estado.EnvioRepuesto) {
      paso([&] { CargaArticulosOrigen(o); });
    } else {
      paso([&] { CargaTareasOrigen(o); });
      paso([&] { CargaArticulosOrigen(o); });
      paso([&] { CargaOtrosConceptosOrigen(o); });
    }
  });
  data::DB_Dll& base = data::gDB();
  // Placed after ejecuta so that the cursors are closed also when the user chose to leave halfway.
  for (db::Recordset* rs : {&o.LrcsTareas, &o.LrcsInsumos, &o.LrcsObserv, &o.LrcsOrigen}) base.CierraRecordset(*rs);
}

// The four views are read with one shared selection of type, number and complement, so all the
// cursors belong to the same voucher.
void AplicacionPendientes::abreOrigen(OrigenCarga& o) {
  // The complement is a number: written as one, whatever text the caller hands.
  const QString seleccion = QStringLiteral(" WHERE TC = ") +
                            db::textLiteral(helper::utiles().AjustaCodigo(o.TC.trimmed(), 4)) +
                            QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(o.SucNroLetra) +
                            QStringLiteral(" AND IdComplemento = ") +
                            db::numberLiteral(int64_t(rt::toLong(rt::Value(o.IdComplemento.trimmed()))));
  const QString orden = QStringLiteral(" ORDER BY ID ");
  const QString desde = QStringLiteral("SELECT * FROM V_");
  abre(o.LrcsOrigen, desde + QStringLiteral("MV_CPTE ") + seleccion + orden);
  abre(o.LrcsTareas, desde + QStringLiteral("MV_CPTETAREAS ") + seleccion + orden);
  // Articles of a source NP come in the order of PALLETS; for other types they follow ID like the
  // rest.
  abre(o.LrcsInsumos, desde + QStringLiteral("MV_CPTEINSUMOS ") + seleccion +
                          (es(o.TC, "NP") ? QStringLiteral(" ORDER BY PALLETS ") : orden));
  // Only observations of type OC become other-concept lines, so the filter is added to the shared
  // selection for this query alone.
  abre(o.LrcsObserv, desde + QStringLiteral("MV_CPTE_Observ ") + seleccion + QStringLiteral(" AND TIPO_OBS ='OC' ") + orden);
}

// Runs as one step of the caller but wraps the heading's cells in steps of their own. An error in
// one of them is then answered for that cell, without starting the method again over rows already
// written.
void AplicacionPendientes::CargaArticulosOrigen(OrigenCarga& o) {
  db::Recordset& rs = o.LrcsInsumos;
  if (vacio(rs)) return;
  ui::FlexGrid& g = *o.MSFlexGrid2;
  rt::StepRunner& paso = *o.paso;
  if (o.SoloRepuestos) {
    // The work order's heading over its spare parts.
    const int fila = g.Rows() - 1;
    paso([&] { g.setTextMatrix(fila, colA::IdArticulo, QStringLiteral("*")); });
    paso([&] { g.setTextMatrix(fila, colA::Descripcion, QStringLiteral("OT ") + recortado(rs, "IdComprobante")); });
    paso([&] { g.setTextMatrix(fila, colA::UD, QStringLiteral("1")); });
    // The heading has used the free last row, so the first article needs another.
    g.setRows(g.Rows() + 1);
  }
  // The grid's last row is taken to be free. The first article uses it and only the later ones add
  // a row, so no gap is left between loads.
  bool primera = true;
  for (; !rs.EOF(); rs.MoveNext()) {
    if (primera)
      primera = false;
    else
      g.setRows(g.Rows() + 1);
    FilaArticuloOrigen(o);
  }
  // Leaves a free row at the end, which the next source voucher or the user fills.
  g.setRows(g.Rows() + 1);
}

void AplicacionPendientes::CargaOtrosConceptosOrigen(OrigenCarga& o) {
  db::Recordset& rs = o.LrcsObserv;
  // With no lines to load the grid is not touched, so an empty source does not add a blank row.
  if (vacio(rs)) return;
  ui::FlexGrid& g = *o.MSFlexGrid3;
  rt::StepRunner& paso = *o.paso;
  // Same row rule as the articles. With 2 rows and 3 records, rows 1, 2 and 3 are written and the
  // final addition leaves 5 rows, the last one free.
  bool primera = true;
  for (; !rs.EOF(); rs.MoveNext()) {
    if (primera)
      primera = false;
    else
      g.setRows(g.Rows() + 1);
    const int fila = g.Rows() - 1;
    // Each cell is its own step: if one amount cannot be formatted and the user goes on, the other
    // cells of the line are still written.
    paso([&] { g.setTextMatrix(fila, colO::Detalle, recortado(rs, "Observacion")); });
    paso([&] { g.setTextMatrix(fila, colO::Importe, common::FmtMoneda(recortado(rs, "Importe"), -1, false, 0)); });
    paso([&] { g.setTextMatrix(fila, colO::ImporteSIva, common::FmtMoneda(recortado(rs, "Importe_S_IVA"), -1, false, 0)); });
  }
  g.setRows(g.Rows() + 1);
}

}  // namespace voucher
