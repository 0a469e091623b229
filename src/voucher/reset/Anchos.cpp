// The article grid's column widths kept per operator in the settings table, and the caps of the
// three detail grids (the rules in AnchoColumnas.cpp).
#include "voucher/reset/Reinicio.h"

#include "data/Session.h"
#include "data/Settings.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/FrmMsgBox.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"
#include "voucher/reset/AnchoColumnas.h"

#include <QEvent>
#include <QResizeEvent>

using namespace data;

namespace voucher {

namespace {

QString claveOperador() { return ClaveAnchoColumnas(Session::current().UsuarioLogeado.trimmed().toUpper()); }

// Tells the form when the article grid's view gets its width. The store learns the width after
// the filter has seen the event, so it is given it here first.
class MedidaGrillaArticulos : public QObject {
 public:
  MedidaGrillaArticulos(FrmMvVentas& f, QObject* padre) : QObject(padre), f_(f) {
    setObjectName(QStringLiteral("MedidaGrillaArticulos"));
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Resize) {
      const int ancho = static_cast<QResizeEvent*>(evento)->size().width();
      if (ancho > 0 && (f_.estado.AnchosArticuloPorTopar || !f_.estado.AnchosArticuloPedidos.empty())) {
        f_.MSFlexGrid2.setWidth(rt::pixelsToTwips(ancho));
        f_.estado.AnchosArticuloPorTopar = true;
        f_.reinicio().TopaAnchosPendientes();
      }
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  FrmMvVentas& f_;
};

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
  // Not measured yet (the window is not shown): no cap applies now, so the stored widths are
  // capped when the grid gets its width, and no stored width hides the other columns.
  estado.AnchosArticuloPorTopar = false;
  estado.AnchosArticuloPedidos.clear();
  if (form.VistaMSFlexGrid2) {
    for (int c = 0; c < form.MSFlexGrid2.Cols(); ++c) estado.AnchosArticuloPedidos.push_back(form.MSFlexGrid2.ColWidth(c));
    estado.AnchosArticuloPorTopar = form.MSFlexGrid2.Width() <= 0;
    if (!form.VistaMSFlexGrid2->findChild<QObject*>(QStringLiteral("MedidaGrillaArticulos"), Qt::FindDirectChildrenOnly))
      form.VistaMSFlexGrid2->installEventFilter(new MedidaGrillaArticulos(form, form.VistaMSFlexGrid2));
  }
  if (!estado.ModificaArtLuegoDeCargado || estado.EsModoTrabajoTPV) {
    form.MSFlexGrid2.setGridColor(0xFFFFFF);
    form.MSFlexGrid2.setGridColorFixed(0xFFFFFF);
  }
  TopaAnchoTareas(form.MSFlexGrid1);
  TopaAnchoOtrosConceptos(form.MSFlexGrid3);
}

void Reinicio::TopaAnchosPendientes() {
  if (!estado.AnchosArticuloPorTopar || form.MSFlexGrid2.Width() <= 0) return;
  estado.AnchosArticuloPorTopar = false;
  // From what was asked, not from what an earlier, narrower measure left.
  ui::FlexGrid& g = form.MSFlexGrid2;
  const std::vector<int>& pedidos = estado.AnchosArticuloPedidos;
  if (static_cast<int>(pedidos.size()) == g.Cols())
    for (int c = 0; c < g.Cols(); ++c)
      if (g.ColWidth(c) > 0 && pedidos[c] > 0) g.setColWidth(c, pedidos[c]);
  TopaAnchoArticulos(g);
}

void Reinicio::mnuGrabarAnchocol_Click() {
  GrabaAnchoColumnas();
  // A note that closes by itself: the operator need not answer it.
  ui::MuestraMensajeTemporalIcono(QStringLiteral("configuracion grabada"), 0, QStringLiteral("ATENCION"), 2);
}

}  // namespace voucher
