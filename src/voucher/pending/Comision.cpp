// The consignment commission lines: the net sold shown in rows 2 and 3 and the negative
// commission in row 4, worked out again from the voucher's current lines on every run (the
// commission already in row 4 is taken out of its own base). Nothing is trapped here.
#include "voucher/pending/AplicacionPendientes.h"

#include "accounting/ast.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridView.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/pending/FilaOrigen.h"

#include <QCheckBox>
#include <QPushButton>

namespace voucher {

namespace {

namespace colO = common::ColOtroConcepto;

// A check box the form does not have counts as not ticked.
bool marcado(const QCheckBox* c) { return c && c->isChecked(); }

}  // namespace

// Totals the voucher twice: first to get the base, then again once the commission is in the grid,
// so that the form's totals include it.
void AplicacionPendientes::RecalculaComision() {
  using namespace origen;
  helper::ClsUtiles& u = helper::utiles();
  // The rate is a percentage kept per account in CONSIGNACION; the division by 100 comes later,
  // when it is applied.
  const rt::Money tasa = u.TextoACurrency(data::gDB().DatosTabla(QStringLiteral("MA_CUENTASADIC"), form.TextoCaja("CUENTA"),
                                                                 QStringLiteral("CONSIGNACION"), QStringLiteral("CODIGO")));
  ui::FlexGrid& g = form.MSFlexGrid3;
  // Row 4 is addressed by its index, which needs at least 5 rows.
  if (g.Rows() < 5) g.setRows(5);
  if (form.cmdRecalComision && form.VistaMSFlexGrid3) {
    // Beside row 4, in twips as the grid's control measures them.
    const ui::FlexGridView& v = *form.VistaMSFlexGrid3;
    // The two column widths give the right edge of the amount; the button is drawn back by twice
    // its own width and then moved 150 twips to the right.
    const int izquierda = v.Left() + g.ColWidth(colO::Detalle) + g.ColWidth(colO::ImporteSIva) -
                          2 * rt::pixelsToTwips(double(form.cmdRecalComision->width())) + 150;
    const int arriba = v.Top() + 4 * v.CellHeight() + 30;
    form.cmdRecalComision->move(rt::twipsToPixels(double(izquierda)), rt::twipsToPixels(double(arriba)));
    form.cmdRecalComision->setVisible(true);
  }
  // Reads the tax condition, the check boxes and the retentions from the form each time it is
  // called, so the second run uses their current values as well as the new line.
  const auto totaliza = [&] {
    const QString condicion = form.TextoCaja("CONDICIONIVA").trimmed();
    form.Totales().Totalizar(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, condicion,
                             accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condicion),
                             marcado(form.ChkServiciosExentos), marcado(form.ChkInsumosExentos), marcado(form.ChkOtrosExentos), false,
                             QStringLiteral("NOENVIADO"), QString(), true, form.TextoCaja("RETIBR_IDRetencion"),
                             form.TextoCaja("RETIVA_IDRetencion"), nullptr, QString(), QString(), false);
  };
  totaliza();
  const QString cuarta = g.TextMatrix(4, colO::Detalle);
  // Row 4 must be empty or already hold the commission, in any letter case. With another concept
  // there, the user is told and no line is written, though the totals have already been worked
  // out.
  if (!cuarta.isEmpty() && cuarta.compare(QLatin1String("Comision"), Qt::CaseInsensitive) != 0) {
    ui::MsgBox(QStringLiteral("La cuarta fila debe ser la de comisión.\r\nPor favor ubíquela correctamente y vuelva a recalcular"),
               ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    return;
  }
  const totals::clsTotales& t = form.Totales();
  // The commission in row 4 is negative, so subtracting it adds it back. With sales of 1000 and
  // -100 in row 4 the totals give 900, and 900 - (-100) is 1000 again. Without this the base would
  // shrink on each run.
  const rt::Money neto =
      t.mServiciosSinIVA + t.mRepuestosSinIVA + t.mOtrosSinIVA - u.TextoACurrency(g.TextMatrix(4, colO::ImporteSIva));
  // Rows 2 and 3 are informative: the net is part of their text and their amount is 0, so they do
  // not change the totals. Whatever they held is replaced.
  g.setTextMatrix(2, colO::IdBono, QStringLiteral("0"));
  g.setTextMatrix(2, colO::Detalle, QStringLiteral("Neto Gravado:") + QString(19, QLatin1Char(' ')) + textoMoneda(neto));
  g.setTextMatrix(2, colO::ImporteSIva, QStringLiteral("0"));
  g.setTextMatrix(3, colO::IdBono, QStringLiteral("0"));
  g.setTextMatrix(3, colO::Detalle, QStringLiteral("Ventas Realizadas:") + QString(12, QLatin1Char(' ')) + textoMoneda(neto));
  g.setTextMatrix(3, colO::ImporteSIva, QStringLiteral("0"));
  g.setTextMatrix(4, colO::IdBono, QString());
  g.setTextMatrix(4, colO::Detalle, QStringLiteral("Comision"));
  // A net of 1000 at a rate of 10 gives 100. The amount is formatted first and then read back and
  // negated, so the grid holds the rounded figure that the format shows.
  const QString comision = common::FmtMoneda(textoNumero((neto * tasa).toDouble() / 100), -1, false, 0);
  g.setTextMatrix(4, colO::ImporteSIva, textoMoneda(-moneda(comision)));
  g.setTextMatrix(4, colO::SinIva, form.Totales().mAlicIVA);
  // Entered as typed: the editor opened over the amount, Enter.
  g.setRow(4);
  // The editing handlers work on the current cell, so row and column are set before the double
  // click.
  g.setCol(colO::ImporteSIva);
  form.grillas().MSFlexGrid3_DblClick();
  int tecla = 13;
  form.grillas().txtEdit3_KeyDown(tecla, 0);
  // Cleared again after the handlers have run, so the commission line ends without a key whatever
  // they wrote there.
  g.setTextMatrix(4, colO::IdBono, QString());
  // Needed because the first totals were taken before the new commission was written.
  totaliza();
}

}  // namespace voucher
