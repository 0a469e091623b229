// The article grid's column widths kept per operator in the settings table, and the caps of the
// three detail grids (the rules in AnchoColumnas.cpp).
#include "voucher/reset/Reinicio.h"

#include "data/Session.h"
#include "data/Settings.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/AnchoColumnas.h"

using namespace data;

namespace voucher {

namespace {

QString claveOperador() { return ClaveAnchoColumnas(Session::current().UsuarioLogeado.trimmed().toUpper()); }

}  // namespace

void Reinicio::GrabaAnchoColumnas() {
  try {
    GrabaCfg(claveOperador(), rt::Value(QString()), TextoAnchoColumnas(form.MSFlexGrid2), false, QStringLiteral("DATOS"),
             true, false);
  } catch (const rt::RuntimeError&) {
    // not saved: the widths of the next start are the layout's
  }
}

void Reinicio::LeeAnchoColumnas() {
  QString aux;
  Cfg(claveOperador(), aux);
  if (!RestauraAnchoColumnas(form.MSFlexGrid2, aux)) return;
  if (!estado.ModificaArtLuegoDeCargado || estado.EsModoTrabajoTPV) {
    form.MSFlexGrid2.setGridColor(0xFFFFFF);
    form.MSFlexGrid2.setGridColorFixed(0xFFFFFF);
  }
  TopaAnchoTareas(form.MSFlexGrid1);
  TopaAnchoOtrosConceptos(form.MSFlexGrid3);
}

void Reinicio::mnuGrabarAnchocol_Click() {
  GrabaAnchoColumnas();
  ui::MsgBox(QStringLiteral("configuracion grabada"));
}

}  // namespace voucher
