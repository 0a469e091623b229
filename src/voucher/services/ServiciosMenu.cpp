// Least forms of the menu bar's commands whose subsystems have not landed.
#include "voucher/services/Servicios.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "platform/ui/DialogService.h"

namespace voucher {

// The side commands of the menu are the header's handlers, one per item.
void Servicios::ComandoMenu(const QString& Item) { form.cabecera().ComandoLateral(Item); }


}  // namespace voucher
