// The task lines of a stored voucher into the task grid, one row per stored line, each cell a
// step of its own: an Ignore leaves that cell as it was and the row goes on.
#include "voucher/loading/CargaComprobante.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"

namespace voucher {

namespace {

namespace colT = common::ColTarea;

QString texto(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty);
}

// The leading number of a text, 0 when there is none (as Val reads it).
QString valorNumerico(const QString& t) { return rt::CStr(rt::Value(rt::Val(t))); }

}  // namespace

void CargaComprobante::cargaTareas(rt::StepRunner& paso) {
  ui::FlexGrid& g = *a_.MSFlexGrid1;
  if (rsTareas_.State() == 0 || rsTareas_.EOF()) return;
  bool primera = true;
  for (; !rsTareas_.EOF(); rsTareas_.MoveNext()) {
    if (primera)
      primera = false;
    else
      g.setRows(g.Rows() + 1);
    filaTarea(paso, g.Rows() - 1);
  }
  g.setRows(g.Rows() + 1);
}

void CargaComprobante::filaTarea(rt::StepRunner& paso, int fila) {
  ui::FlexGrid& g = *a_.MSFlexGrid1;
  const auto celda = [&](int columna, auto&& valor) { paso([&] { g.setTextMatrix(fila, columna, valor()); }); };
  const auto recortado = [&](const char* nombre) { return [this, nombre] { return texto(rsTareas_, nombre).trimmed(); }; };
  celda(colT::Codigo, recortado("IDTAREA"));
  celda(colT::CodigoOriginal, recortado("IDTAREA"));
  celda(colT::Descripcion, recortado("Descripcion"));
  celda(colT::Cantidad, [&] {
    long horas = 0, minutos = 0;
    return common::FormateaHora(rt::CDbl(rt::Value(texto(rsTareas_, "Horas").trimmed())), horas, minutos, false);
  });
  celda(colT::Importe, [&] { return importe(rsTareas_.value(QStringLiteral("ValorHora"))); });
  celda(colT::ImporteSinIVA, [&] { return importe(rsTareas_.value(QStringLiteral("ValorHora_s_iva"))); });
  celda(colT::Total, [&] { return importe(rsTareas_.value(QStringLiteral("Total"))); });
  if (a_.Compras) return;
  celda(colT::AuxObservAdic, recortado("descripcionadicional"));
  celda(colT::AuxFechaInicio, recortado("FechaEstInicio"));
  celda(colT::AuxFechaFin, recortado("FechaEstFin"));
  celda(colT::AuxIdTecnico, recortado("IdTecnico"));
  celda(colT::AuxFechaREALInicio, recortado("FechaREALInicio"));
  celda(colT::AuxFechaREALFin, recortado("FechaREALFin"));
  celda(colT::Prioridad, [&] { return valorNumerico(texto(rsTareas_, "Prioridad")); });
  celda(colT::Usuario, [&] { return valorNumerico(texto(rsTareas_, "Usuario")); });
  const auto leido = [&](const char* nombre) { return [this, nombre] { return texto(rsTareas_, nombre); }; };
  celda(colT::AuxFhPresentacion, leido("FHPRESENTACION"));
  celda(colT::AuxFhEmision, leido("FhEmision"));
  celda(colT::AuxNroExp, leido("NroExp"));
  celda(colT::AuxFhEntrega, leido("FhEntrega"));
}

}  // namespace voucher
