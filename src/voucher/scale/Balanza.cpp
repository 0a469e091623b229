#include "voucher/scale/Balanza.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/scale/FrmPesaje.h"
#include "voucher/scale/frmProps.h"

#include "platform/ui/DialogService.h"

namespace voucher {

void Balanza::FrmPesaje() {
  voucher::FrmPesaje ventana(form);
  if (!ventana.Form_Load()) return;
  ui::dialogs().showModal(ventana);
  ventana.Form_Unload();
}

void Balanza::frmProps() {
  voucher::frmProps ventana(&form);
  ventana.Form_Load();
  ui::dialogs().showModal(ventana);
  ventana.Form_Unload();
}

}  // namespace voucher
