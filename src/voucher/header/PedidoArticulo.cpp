// The quick-entry boxes made ready for a new entry (the article of an order being invoiced is
// in header/Aplicados.cpp).
#include "voucher/header/Cabecera.h"

#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

namespace voucher {

void Cabecera::TxtAux1_GotFocus() {
  if (form.TxtAux1) form.TxtAux1->selectAll();
}

void Cabecera::TxtAux2_GotFocus() {
  if (form.TxtAux2) form.TxtAux2->selectAll();
}

void Cabecera::TxtAux3_GotFocus() {
  if (!form.TxtAux3) return;
  form.TxtAux3->selectAll();
  if (form.TxtAux1 && form.TxtAux1->text().isEmpty()) form.TxtAux1->setFocus(Qt::OtherFocusReason);
}

}  // namespace voucher
