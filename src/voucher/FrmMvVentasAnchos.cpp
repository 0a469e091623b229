// The article grid's column widths kept per operator in the settings table, and the caps of the
// three detail grids (the rules in AnchoColumnas.cpp).
#include "voucher/FrmMvVentas.h"

#include "data/Session.h"
#include "data/Settings.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "voucher/AnchoColumnas.h"

using namespace data;

namespace voucher {

namespace {

QString claveOperador() { return ClaveAnchoColumnas(Session::current().UsuarioLogeado.trimmed().toUpper()); }

}  // namespace

void FrmMvVentas::GrabaAnchoColumnas() {
  try {
    GrabaCfg(claveOperador(), rt::Value(QString()), TextoAnchoColumnas(MSFlexGrid2), false, QStringLiteral("DATOS"),
             true, false);
  } catch (const rt::RuntimeError&) {
    // not saved: the widths of the next start are the layout's
  }
}

void FrmMvVentas::LeeAnchoColumnas() {
  QString aux;
  Cfg(claveOperador(), aux);
  if (!RestauraAnchoColumnas(MSFlexGrid2, aux)) return;
  if (!estado.ModificaArtLuegoDeCargado || estado.EsModoTrabajoTPV) {
    MSFlexGrid2.setGridColor(0xFFFFFF);
    MSFlexGrid2.setGridColorFixed(0xFFFFFF);
  }
  TopaAnchoTareas(MSFlexGrid1);
  TopaAnchoOtrosConceptos(MSFlexGrid3);
}

void FrmMvVentas::mnuGrabarAnchocol_Click() {
  GrabaAnchoColumnas();
  ui::MsgBox(QStringLiteral("configuracion grabada"));
}

}  // namespace voucher
