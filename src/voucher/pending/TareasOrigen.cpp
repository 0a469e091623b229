// The task lines of a source voucher into the task grid, each cell a step (an Ignore leaves the
// cell as it was), and the two summary lines that replace every line in the maintenance-shipment
// mode.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/pending/ABM_Varios.h"

namespace voucher {

namespace {

namespace colT = common::ColTarea;
namespace colO = common::ColOtroConcepto;

QString recortado(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty).trimmed();
}

// The leading number of a text as a number's text, 0 when there is none.
QString valorNumerico(const QString& t) { return rt::CStr(rt::Value(rt::Val(t))).trimmed(); }

QString importe(const db::Recordset& rs, const char* nombre) {
  return common::FmtMoneda(recortado(rs, nombre), -1, false, 0);
}

}  // namespace

void AplicacionPendientes::CargaTareasOrigen(OrigenCarga& o) {
  db::Recordset& rs = o.LrcsTareas;
  if (rs.State() == 0 || rs.EOF()) return;
  ui::FlexGrid& g = *o.MSFlexGrid1;
  rt::StepRunner& paso = *o.paso;
  bool primera = true;
  for (; !rs.EOF(); rs.MoveNext()) {
    if (primera)
      primera = false;
    else
      g.setRows(g.Rows() + 1);
    const int fila = g.Rows() - 1;
    const auto celda = [&](int columna, auto&& valor) { paso([&] { g.setTextMatrix(fila, columna, valor()); }); };
    const auto campo = [&](const char* nombre) { return [&rs, nombre] { return recortado(rs, nombre); }; };
    celda(colT::Codigo, campo("IDTAREA"));
    celda(colT::CodigoOriginal, campo("IDTAREA"));
    celda(colT::Descripcion, campo("Descripcion"));
    celda(colT::Cantidad, [&] {
      long horas = 0, minutos = 0;
      return common::FormateaHora(rt::CDbl(rt::Value(recortado(rs, "Horas"))), horas, minutos, false);
    });
    celda(colT::Importe, [&] { return importe(rs, "ValorHora"); });
    celda(colT::ImporteSinIVA, [&] { return importe(rs, "ValorHora_s_iva"); });
    celda(colT::Total, [&] { return importe(rs, "Total"); });
    celda(colT::AuxObservAdic, campo("descripcionadicional"));
    celda(colT::AuxFechaInicio, campo("FechaEstInicio"));
    celda(colT::AuxFechaFin, campo("FechaEstFin"));
    celda(colT::AuxIdTecnico, campo("IdTecnico"));
    celda(colT::AuxFechaREALInicio, campo("FechaREALInicio"));
    celda(colT::AuxFechaREALFin, campo("FechaREALFin"));
    celda(colT::Prioridad, [&] { return valorNumerico(recortado(rs, "Prioridad")); });
    celda(colT::Usuario, [&] { return valorNumerico(recortado(rs, "Usuario")); });
  }
  g.setRows(g.Rows() + 1);
}

void AplicacionPendientes::ResumenMantenimiento(OrigenCarga& o) {
  // Reading the header of a source that does not exist is this mode's error.
  const db::Recordset& cab = o.LrcsOrigen;
  ui::FlexGrid& g = *o.MSFlexGrid3;
  data::DB_Dll& base = data::gDB();
  const QString id = rt::toText(cab.value(QStringLiteral("IdComprobante"))).trimmed();
  const QString codigo = ObtieneEstadoTareaOT(QStringLiteral("OT"), id, QString(), 0);
  const QString estadoOT = base.DatosTabla(QStringLiteral("v_ta_status"), codigo, QStringLiteral("descripcion"),
                                           QStringLiteral("codigoestado"));
  g.setRows(g.Rows() + 1);
  g.setTextMatrix(g.Rows() - 1, colO::Detalle,
                  QStringLiteral("OT: ") + id + QStringLiteral(" ") + db::fieldText(cab, "fecha") +
                      QStringLiteral(" Status:") + estadoOT);
  const QString plan = recortado(cab, "CodigoMant");
  g.setRows(g.Rows() + 1);
  g.setTextMatrix(g.Rows() - 1, colO::Detalle,
                  plan + QStringLiteral(" ") +
                      base.DatosTabla(QStringLiteral("v_ma_mantenimientos"), plan, QStringLiteral("Descripcion"),
                                      QStringLiteral("Codigo")));
}

}  // namespace voucher
