// The packages and kilos pop-up: for an article whose packaging unit differs from the line's
// unit, a small frame over the quantity cell asks for the packages and the quantity. Accepting
// its two values into the line is the pop-up's own handlers' work.
#include "voucher/FrmMvVentas.h"

#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;

void FrmMvVentas::construyeBultos() {
  // Over the article grid, in the same container, so that the grid's coordinates place it.
  PctBLKG->setParent(VistaMSFlexGrid2->parentWidget());
  PctBLKG->setFrameShape(QFrame::Box);
  PctBLKG->setAutoFillBackground(true);
  auto* rejilla = new QGridLayout(PctBLKG);
  rejilla->setContentsMargins(4, 4, 4, 4);
  LBLEQ1 = new QLabel(QStringLiteral("BULTOS"), PctBLKG);
  LBLEQ1->setObjectName(QStringLiteral("LBLEQ1"));
  LBLEQ2 = new QLabel(QStringLiteral("KILOS"), PctBLKG);
  LBLEQ2->setObjectName(QStringLiteral("LBLEQ2"));
  rejilla->addWidget(LBLEQ1, 0, 0);
  rejilla->addWidget(LBLEQ2, 0, 1);
  for (int i = 0; i < 2; ++i) {
    auto* caja = new QLineEdit(PctBLKG);
    caja->setObjectName(QStringLiteral("txtBlKG_%1").arg(i));
    rejilla->addWidget(caja, 1, i);
    txtBlKG[static_cast<size_t>(i)] = caja;
  }
  PctBLKG->adjustSize();
  PctBLKG->hide();
}

void FrmMvVentas::PideBLKG() {
  ui::FlexGrid& g = MSFlexGrid2;
  common::StepRunner paso(QStringLiteral("PideBLKG"));
  paso.ejecuta([&] {
    if (estado.AceptandoBultos || estado.mRevalidando || estado.FacturaNPPreparada) return;
    QString empaque, unidad;
    paso([&] { empaque = g.TextMatrix(g.Row(), col::UMCB4).trimmed(); });
    if (empaque.isEmpty()) return;  // the article has no packaging unit
    paso([&] { unidad = g.TextMatrix(g.Row(), col::UD).trimmed(); });
    if (unidad.compare(empaque, Qt::CaseInsensitive) == 0) return;  // already counted in it
    paso([&] {
      LBLEQ1->setText(empaque);
      LBLEQ2->setText(unidad);
    });
    paso([&] {
      txtBlKG[0]->setText(g.TextMatrix(g.Row(), col::CANT_BL).trimmed());
      txtBlKG[1]->setText(g.TextMatrix(g.Row(), col::Cant).trimmed());
    });
    paso([&] {
      ui::FlexGridView& v = *VistaMSFlexGrid2;
      PctBLKG->show();
      PctBLKG->raise();
      ui::Move(PctBLKG, v.Left() + v.CellLeft() - 40, v.Top() + v.CellTop() - 40);
    });
    paso([&] { txtBlKG[0]->setFocus(Qt::OtherFocusReason); });
  });
}

}  // namespace voucher
