// What the voucher form offers its totals and payment window.
#include "voucher/FrmMvVentas.h"

#include "common/LineRecord.h"
#include "voucher/EstadoVentas.h"

#include <QAction>
#include <QToolBar>

namespace voucher {

// Least form until the card surcharge line lands: the voucher receives no line.
void FrmMvVentas::AgregoRegargo(rt::Money) {}

void FrmMvVentas::PresionaBotonImp(int boton) {
  if (QAction* a = Boton(TbarImp, boton)) a->setChecked(true);
}

void FrmMvVentas::EliminaRecargo() {
  namespace oc = common::ColOtroConcepto;
  ui::FlexGrid& g = MSFlexGrid3;
  if (g.Cols() <= oc::Importe) return;
  for (int r = 0; r < g.Rows(); ++r) {
    g.setRow(r);
    if (g.TextMatrix(r, oc::Detalle).compare(QLatin1String("Recargo"), Qt::CaseInsensitive) != 0) continue;
    for (int c : {oc::Detalle, oc::Importe, oc::ImporteSIva}) g.setTextMatrix(r, c, QString());
  }
}

bool FrmMvVentas::ModoAutomatico() const { return estadoVentas().ModoAutomatico; }

bool FrmMvVentas::DebitosProveedoresAuto() const { return estadoVentas().NDAutoEnCurso; }

}  // namespace voucher
