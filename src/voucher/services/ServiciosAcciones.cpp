// The action bar's services of other subsystems, in their least form.
#include "voucher/services/Servicios.h"

#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"

#include <QDialog>

namespace voucher {

void Servicios::importar() {}  // the bulk insertion lands with its subsystem

void Servicios::MuestraUtilidadesFiscal() {
  QDialog PRNFiscal(&form);
  PRNFiscal.setObjectName(QStringLiteral("PRNFiscal"));
  PRNFiscal.setWindowTitle(QStringLiteral("Utilidades para Controlador Fiscal"));
  ui::dialogs().showModal(PRNFiscal);
}

}  // namespace voucher
