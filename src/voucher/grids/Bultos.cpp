// The packages and kilos pop-up: for an article whose packaging unit differs from the line's
// unit, a small frame over the quantity cell asks for the packages and the quantity. Accepting
// its two values into the line is the pop-up's own handlers' work.
#include "voucher/grids/Grillas.h"

#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;

void Grillas::PideBLKG() {
  ui::FlexGrid& g = form.MSFlexGrid2;
  common::StepRunner paso(QStringLiteral("PideBLKG"));
  paso.ejecuta([&] {
    if (estado.AceptandoBultos || estado.mRevalidando || estado.FacturaNPPreparada) return;
    QString empaque, unidad;
    paso([&] { empaque = g.TextMatrix(g.Row(), col::UMCB4).trimmed(); });
    if (empaque.isEmpty()) return;  // the article has no packaging unit
    paso([&] { unidad = g.TextMatrix(g.Row(), col::UD).trimmed(); });
    if (unidad.compare(empaque, Qt::CaseInsensitive) == 0) return;  // already counted in it
    paso([&] {
      form.LBLEQ1->setText(empaque);
      form.LBLEQ2->setText(unidad);
    });
    paso([&] {
      form.txtBlKG[0]->setText(g.TextMatrix(g.Row(), col::CANT_BL).trimmed());
      form.txtBlKG[1]->setText(g.TextMatrix(g.Row(), col::Cant).trimmed());
    });
    paso([&] {
      // 40 twips above and left of the cell, in the grid holder's coordinates, mapped to the
      // pop-up's own parent (the window), so no holder clips it.
      ui::FlexGridView& v = *form.VistaMSFlexGrid2;
      const QPoint enMarco(rt::twipsToPixels(v.Left() + v.CellLeft() - 40), rt::twipsToPixels(v.Top() + v.CellTop() - 40));
      QWidget* padre = form.PctBLKG->parentWidget();
      form.PctBLKG->move(padre && v.parentWidget() ? v.parentWidget()->mapTo(padre, enMarco) : enMarco);
      form.PctBLKG->show();
      form.PctBLKG->raise();
    });
    paso([&] { form.txtBlKG[0]->setFocus(Qt::OtherFocusReason); });
  });
}

}  // namespace voucher
