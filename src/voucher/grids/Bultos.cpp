// The packages and kilos pop-up: for an article whose packaging unit differs from the line's
// unit, a small frame over the quantity cell asks for the packages and the quantity; its boxes
// confirm them into the line (campovalida3). Only the quantity is validated: no conversion is
// made between the two numbers.
#include "voucher/grids/Grillas.h"

#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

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
      QPoint donde = padre && v.parentWidget() ? v.parentWidget()->mapTo(padre, enMarco) : enMarco;
      // Kept inside the window when the cell is near its right edge.
      if (padre) donde.setX(std::max(0, std::min(donde.x(), padre->width() - form.PctBLKG->width())));
      form.PctBLKG->move(donde);
      form.PctBLKG->show();
      form.PctBLKG->raise();
    });
    paso([&] { form.txtBlKG[0]->setFocus(Qt::OtherFocusReason); });
  });
}

void Grillas::campovalida3(int16_t Index) {
  if (estado.mRevalidando || !form.PctBLKG->isVisible() || estado.ConfirmandoBultos) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  estado.ConfirmandoBultos = true;
  // Every step goes on when one fails (a box that cannot take the focus).
  rt::StepRunner paso(QStringLiteral("campovalida3"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  paso.ejecuta([&] {
    if (Index == 0) {
      paso([&] { estado.AceptandoBultos = false; });
      paso([&] { g.setTextMatrix(g.Row(), col::CANT_BL, form.txtBlKG[0]->text()); });
      paso([&] { form.txtBlKG[1]->setFocus(Qt::OtherFocusReason); });
      return;
    }
    QString unidad;
    paso([&] {
      estado.AceptandoBultos = true;
      unidad = g.TextMatrix(g.Row(), col::UD);
    });
    paso([&] { form.txtEdit2->show(); });
    paso([&] {
      g.setTextMatrix(g.Row(), col::Cant, form.txtBlKG[1]->text());
      g.setTextMatrix(g.Row(), col::CantEquiv, form.txtBlKG[1]->text());
    });
    paso([&] {
      TextPropiedades(*form.txtEdit2, col::Cant);
      form.txtEdit2->setText(form.txtBlKG[1]->text());
      form.validacion().CampoValida(*form.txtEdit2);
    });
    // The quantity's check works the packages out of the unit equivalences again, which an
    // article counted in its own packages may not have: the packages typed here stand.
    paso([&] { g.setTextMatrix(g.Row(), col::CANT_BL, form.txtBlKG[0]->text()); });
    paso([&] {
      form.PctBLKG->hide();
      estado.AceptandoBultos = false;
    });
    paso([&] {
      if (g.TextMatrix(g.Row(), col::UD).trimmed().isEmpty()) g.setTextMatrix(g.Row(), col::UD, unidad);
    });
    paso([&] { form.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason); });
    paso([&] { EditKeyCode(*form.VistaMSFlexGrid2, *form.txtEdit2, ui::vbKeyReturn, 0); });
    paso([&] { estado.AceptandoBultos = false; });
  });
  estado.ConfirmandoBultos = false;
}

void Grillas::txtBlKG_GotFocus(int Index) {
  QLineEdit* caja = form.txtBlKG[static_cast<size_t>(Index)];
  QLineEdit* otra = form.txtBlKG[static_cast<size_t>(1 - Index)];
  pintaFoco(*caja);
  caja->setSelection(0, caja->text().trimmed().size());
  QPalette p = otra->palette();
  p.setColor(QPalette::Base, Qt::white);
  otra->setPalette(p);
}

void Grillas::txtBlKG_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii != ui::vbKeyReturn) return;
  KeyAscii = 0;
  campovalida3(static_cast<int16_t>(Index));
}

void Grillas::txtBlKG_LostFocus(int Index) {
  if (estado.ConfirmandoBultos) return;  // the confirmation itself moved the focus
  // The pop-up is one entry over its cell: a move to its other box, or to the cell's editor
  // (the grid's own handling of the cell), is no leave.
  const QWidget* ahora = QApplication::focusWidget();
  if (ahora && (ahora == form.txtBlKG[0] || ahora == form.txtBlKG[1] || ahora == form.txtEdit2)) return;
  campovalida3(static_cast<int16_t>(Index));
  if (Index != 0) form.PctBLKG->hide();
}

void Grillas::CMDOK_Click() {
  campovalida3(1);
  form.PctBLKG->hide();
}

}  // namespace voucher
