// Entry rules of the task lines: the line filled from the task row.
#include "voucher/rules/Reglas.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {

namespace {


bool tareaExenta(db::Recordset& rs) {
  if (rs.State() == 0 || rs.EOF() || !rs.hasField(QStringLiteral("Exento"))) return false;
  const rt::Value& v = rs.value(QStringLiteral("Exento"));
  if (v.isNull()) return false;
  try {
    return rt::CBool(v);
  } catch (const rt::RuntimeError&) {
    return false;
  }
}

}  // namespace

void Reglas::DatosTarea(db::Recordset& LrcsTemp) {
  namespace ct = common::ColTarea;
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid1;
  const int r = g.Row();
  const rt::Money valor = ValorHoraT(LrcsTemp);
  g.setTextMatrix(r, ct::Descripcion, db::fieldText(LrcsTemp, "Descripcion", db::Blanks::Kept, db::Absent::Empty).trimmed());
  g.setTextMatrix(r, ct::Importe, common::FmtMoneda(valor, -1, false, 0));
  g.setTextMatrix(r, ct::AuxCuentaContable, db::fieldText(LrcsTemp, "CuentaContable", db::Blanks::Kept, db::Absent::Empty));
  g.setTextMatrix(r, ct::ImporteSinIVA, rt::CStr(rt::Value(valor)));
  g.setTextMatrix(r, ct::AuxEsExento, tareaExenta(LrcsTemp) ? QStringLiteral("1") : QStringLiteral("0"));
  g.setTextMatrix(r, ct::AuxTasaIVA, rt::CStr(rt::Value(u.TextoADouble(db::fieldText(LrcsTemp, "TasaIVA", db::Blanks::Kept, db::Absent::Empty)))));
  if (g.TextMatrix(r, ct::AuxObservAdic).trimmed().isEmpty())
    g.setTextMatrix(r, ct::AuxObservAdic, db::fieldText(LrcsTemp, "descripcionadicional", db::Blanks::Kept, db::Absent::Empty));
}

}  // namespace voucher
