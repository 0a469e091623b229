// Least forms of the menu bar's commands whose subsystems have not landed.
#include "voucher/services/Servicios.h"

#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"

#include <QLineEdit>

namespace voucher {

// The side commands of the menu are the header's handlers, one per item.
void Servicios::ComandoMenu(const QString& Item) { form.cabecera().ComandoLateral(Item); }
bool Servicios::FrmUnegocio(const QString&, bool, QString&) { return false; }

void Servicios::OcultaBusquedaCodigo() {
  ui::CodeSearchPopup* busqueda = form.BusquedaCodigo1;
  if (!busqueda || !busqueda->Visible()) return;
  const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  if (auto* caja = cajas.as<QLineEdit>(estado.mIndiceCampo)) caja->setText(busqueda->CodigoCargaPendiente().trimmed());
  busqueda->setVisible(false);
}

}  // namespace voucher
