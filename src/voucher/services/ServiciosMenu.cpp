// Least forms of the menu bar's commands whose subsystems have not landed.
#include "voucher/services/Servicios.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"

namespace voucher {

// The side commands of the menu are the header's handlers, one per item.
void Servicios::ComandoMenu(const QString& Item) { form.cabecera().ComandoLateral(Item); }
void Servicios::TBPedidos_ButtonClick(const QString&) {}
void Servicios::MnuInsertarBorrador_Click() {}
void Servicios::MnuQR_Click() {}
bool Servicios::FrmUnegocio(const QString&, bool, QString&) { return false; }


}  // namespace voucher
