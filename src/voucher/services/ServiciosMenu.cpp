// Least forms of the menu bar's commands whose subsystems have not landed.
#include "voucher/services/Servicios.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/side/FrmUnegocio.h"
#include "platform/ui/DialogService.h"

namespace voucher {

// The side commands of the menu are the header's handlers, one per item.
void Servicios::ComandoMenu(const QString& Item) { form.cabecera().ComandoLateral(Item); }
bool Servicios::FrmUnegocio(const QString& TCpte, bool eFAC, QString& CboPDV) {
  voucher::FrmUnegocio dialogo(&form);
  dialogo.TCpte = TCpte;
  dialogo.eFAC = eFAC;
  dialogo.Form_Load();
  const int i = dialogo.CboPDV->findText(CboPDV.trimmed());
  if (i >= 0) dialogo.CboPDV->setCurrentIndex(i);
  if (ui::dialogs().showModal(dialogo) != QDialog::Accepted) return false;
  // No point of sale offered: the header keeps its own.
  if (dialogo.CboPDV->count() > 0) CboPDV = dialogo.CboPDV->currentText();
  return true;
}


}  // namespace voucher
