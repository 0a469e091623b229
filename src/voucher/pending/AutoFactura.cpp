// Automatic invoicing: the customer's tasks waiting to be invoiced and the period's pending work
// orders added as other-concept lines, each keyed in column 5 so that a second call adds nothing
// again and the save can mark what was invoiced. Nothing is trapped here.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/FilaOrigen.h"

#include <QDate>
#include <QTabWidget>

namespace voucher {

namespace {

namespace colO = common::ColOtroConcepto;

// A period bound as the opening form sets it ("DD/MM/YYYY"), written by the date-literal function.
QString fechaPeriodo(const QString& texto) {
  // Blanks around the text are allowed, but an empty or unreadable bound raises error 13 instead
  // of widening the period.
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"), QStringLiteral("OtFhIDesde"));
  return db::dateLiteral(d);
}

// Opens a forward-only, read-only cursor, enough for loops that pass over the rows once.
void abre(db::Recordset& rs, QString sql) {
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

}  // namespace

// Looks through the whole grid from row 0, ignoring case and outer blanks. A blank key would match
// a row whose key cell is blank, so callers need to pass one with content.
bool AplicacionPendientes::IdBonoCargado(const QString& Clave) {
  const ui::FlexGrid& g = form.MSFlexGrid3;
  for (int r = 0; r < g.Rows(); ++r)
    if (g.TextMatrix(r, colO::IdBono).trimmed().compare(Clave.trimmed(), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Two independent passes, each under its own flag in estado: first the tasks, then the work
// orders. Both write to the same grid and test the same key column, so each also sees the lines
// added by the other.
void AplicacionPendientes::VerAutoFacturaAdicionales() {
  using namespace origen;
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid3;
  // Adds its own row at the end and leaves the existing ones alone, blank ones included: with 3
  // rows the grid grows to 4 and the line goes to row 3. The key is written with the line, which
  // is what later calls of IdBonoCargado find.
  const auto agregaLinea = [&](const QString& detalle, const QString& importe, const QString& clave) {
    g.setRows(g.Rows() + 1);
    const int n = g.Rows() - 1;
    g.setTextMatrix(n, colO::Detalle, detalle);
    g.setTextMatrix(n, colO::ImporteSIva, importe);
    g.setTextMatrix(n, colO::IdBono, clave);
  };
  const QString cuenta = form.TextoCaja("CUENTA");
  if (estado.AutoFacturaAdicionales) {
    db::Recordset rs;
    abre(rs, QStringLiteral("SELECT * FROM VT_TAREASAFACTURAR WHERE CUENTA=") + db::textLiteral(cuenta));
    if (!rs.EOF()) {
      for (; !rs.EOF(); rs.MoveNext()) {
        // The key is two fields joined, the first fitted to 4 characters and the second to 13. The
        // work orders below use the same widths.
        const QString clave = u.RellenaDerecha(texto(rs, "IDTAREA"), 4) + u.RellenaDerecha(texto(rs, "IdComprobante"), 13);
        // Skips tasks left by an earlier call and also a key repeated within this same result, as
        // the grid is searched again for each record.
        if (IdBonoCargado(clave)) continue;
        const double horas = rt::CDbl(valor(rs, "Horas"));
        const double valorHora = rt::CDbl(valor(rs, "ValorHora_s_iva"));
        // Horas is divided by 60 before it meets the hourly rate, so it counts minutes: 90 at a
        // rate of 1000 gives 1500. With zero or less the rate itself is the amount, here 1000.
        agregaLinea(texto(rs, "Descripcion"), textoNumero(horas <= 0 ? valorHora : horas / 60 * valorHora), clave);
      }
      // The tab is shown when the query returned rows, even if all of them were already loaded.
      if (form.SSTab1) form.SSTab1->setCurrentIndex(2);
    }
    data::gDB().CierraRecordset(rs);
  }
  if (!estado.AutoFacturaAgregaOT) return;
  const QString sucursal = form.TextoCaja("SucursalCuenta").trimmed();
  // The branch is a number and the period dates: a text that is neither is refused here.
  QString sql = QStringLiteral("SELECT * FROM V_OT_Pendientes WHERE CUENTA=") + db::textLiteral(cuenta);
  // With no branch on the form the condition is left out, and the orders of every branch of the
  // account are read.
  if (!sucursal.isEmpty()) sql += QStringLiteral(" and SucursalCuenta = ") + db::numberLiteral(int(rt::CLng(rt::Value(sucursal))));
  sql += QStringLiteral("  and (fechaestinicio >= ") + fechaPeriodo(estado.OtFhIDesde) + QStringLiteral(" and FechaEstInicio <= ") +
         fechaPeriodo(estado.OtFhIHasta) + QStringLiteral(")");
  db::Recordset rs;
  abre(rs, sql);
  // Leaves before the tab change at the end, so a period with no orders does not move the user.
  if (rs.EOF()) {
    data::gDB().CierraRecordset(rs);
    return;
  }
  for (; !rs.EOF(); rs.MoveNext()) {
    const QString clave = u.RellenaDerecha(texto(rs, "TC"), 4) + u.RellenaDerecha(texto(rs, "IdComprobante"), 13);
    if (IdBonoCargado(clave)) continue;
    // An order without amount gets no line and therefore no key in the grid.
    if (rt::CDbl(valor(rs, "Importe_S_IVA")) == 0) continue;
    QString detalle;
    // The fixed concept wins over the order's own texts. After it come comentarios, then
    // Observaciones, each chosen when it is not null, and last a text made from the order's
    // number.
    if (!estado.ConceptoFijo.trimmed().isEmpty())
      detalle = estado.ConceptoFijo.trimmed();
    else if (!esNulo(rs, "comentarios"))
      detalle = recortado(rs, "comentarios");
    else if (!esNulo(rs, "Observaciones"))
      detalle = recortado(rs, "Observaciones");
    else
      detalle = QStringLiteral(" OT ") + texto(rs, "IdComprobante");
    agregaLinea(detalle, textoNumero(rt::CDbl(valor(rs, "Importe_S_IVA"))), clave);
  }
  data::gDB().CierraRecordset(rs);
  if (form.SSTab1) form.SSTab1->setCurrentIndex(2);
}

}  // namespace voucher
