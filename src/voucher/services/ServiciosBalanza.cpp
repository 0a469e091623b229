// The weighing scale's two dialogs as the voucher form opens them. Until the scale lands they
// are empty modal stand-ins, so that the form's road to them runs as it will.
#include "voucher/services/Servicios.h"

#include "platform/ui/DialogService.h"

#include <QDialog>

namespace voucher {

namespace {

void standIn(const char* nombre, const QString& titulo) {
  QDialog dialogo;
  dialogo.setObjectName(QLatin1String(nombre));
  dialogo.setWindowTitle(titulo);
  ui::dialogs().showModal(dialogo);
}

}  // namespace

void Servicios::FrmPesaje() { standIn("FrmPesaje", QStringLiteral("Pesaje")); }

void Servicios::frmProps() { standIn("frmProps", QStringLiteral("Propiedades de CommPort")); }

}  // namespace voucher
