// The end of a load: the form given back, bulk insertion locked for fixed lines, the voucher
// totalled silently. The two firms' order-splitting rules are not part of this program: with
// their settings on, a load ends as any other.
#include "voucher/loadfrom/CargaPendientes.h"

#include "accounting/ast.h"
#include "common/Formato.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGridView.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

namespace voucher {

void CargaPendientes::CierraCarga(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  paso([&] { HabilitaGrabar(true); });
  paso([&] {
    const bool pedidoFijo = c.TipoPendiente.trimmed().compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0 &&
                            estado.FacturaNPPreparada;
    if (!pedidoFijo && !estado.DetalleBloqueado) return;
    for (QAction* a : {form.MnuImportar, form.MnuInsertar, form.MnuInsertarBorrador, form.Mnu_LeerBalanza, form.MnuUltimosPrecios})
      if (a) a->setEnabled(false);
  });
  paso([&] {
    const QString condicion = form.TextoCaja("CONDICIONIVA").trimmed();
    bool manual = false;
    form.Totales().Totalizar(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, condicion,
                             accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condicion),
                             form.ChkServiciosExentos->isChecked(), form.ChkInsumosExentos->isChecked(),
                             form.ChkOtrosExentos->isChecked(), false, QStringLiteral("NOENVIADO"), QString(), true,
                             form.TextoCaja("RETIBR_IDRetencion"), form.TextoCaja("RETIVA_IDRetencion"), &manual, QString(),
                             QString(), false);
  });
  paso([&] { form.LblTotal->setText(common::FmtMoneda(form.Totales().mTotal, 2, true, 0)); });
  // The form was locked while it loaded and the focus fell to the type list, where the next key
  // would change the voucher's type: the operator goes on in the loaded lines.
  paso([&] {
    if (form.SSTab1->currentIndex() == 1 && form.VistaMSFlexGrid2->isVisible() && form.VistaMSFlexGrid2->isEnabled())
      form.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace voucher
