// What the voucher form offers its totals and payment window.
#include "voucher/FrmMvVentas.h"

#include "common/LineRecord.h"
#include "voucher/EstadoVentas.h"

#include <QAction>
#include <QToolBar>

namespace voucher {

void FrmMvVentas::PresionaBotonImp(int boton) {
  if (QAction* a = Boton(TbarImp, boton)) a->setChecked(true);
}

bool FrmMvVentas::ModoAutomatico() const { return estadoVentas().ModoAutomatico; }

bool FrmMvVentas::DebitosProveedoresAuto() const { return estadoVentas().NDAutoEnCurso; }

}  // namespace voucher
