// Form_Resize: the layout worked out in twips (DisposicionConsulta) applied to the controls,
// converted at the logical DPI. Every control is set on its own; a size that came out negative
// (a window made very small or minimised) leaves that control as it was.
#include "articles/DisposicionConsulta.h"
#include "articles/FrmConsArticulos.h"

#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace articles {

QHash<QString, QWidget*> FrmConsArticulos::controlesDisposicion() const {
  return {{QStringLiteral("SSTab1"), SSTab1},
          {QStringLiteral("TreeView1"), TreeView1},
          {QStringLiteral("TreeView2"), TreeView2},
          {QStringLiteral("FrmFiltros"), FrmFiltros},
          {QStringLiteral("SSTab2"), SSTab2},
          {QStringLiteral("ListView1"), ListView1},
          {QStringLiteral("MSFlexGrid2"), VistaMSFlexGrid2},
          {QStringLiteral("txtFields9"), txtFields[9]},
          {QStringLiteral("frmImgCatalogo"), frmImgCatalogo},
          {QStringLiteral("PctImagenCat"), PctImagenCat},
          {QStringLiteral("cmdCatAgregar"), cmdCatAgregar},
          {QStringLiteral("cmdCatQuitar"), cmdCatQuitar},
          {QStringLiteral("txtCatcantidad"), txtCatcantidad},
          {QStringLiteral("cmdCatAdd"), cmdCatAdd},
          {QStringLiteral("LblSimilares"), LblSimilares},
          {QStringLiteral("MSFlexGrid1"), VistaMSFlexGrid1},
          {QStringLiteral("FrmDetalle"), FrmDetalle},
          {QStringLiteral("PctImagen"), PctImagen},
          {QStringLiteral("TxtNotas"), TxtNotas},
          {QStringLiteral("MSFlexGrid3"), VistaMSFlexGrid3},
          {QStringLiteral("CmdFichaStock"), CmdFichaStock},
          {QStringLiteral("CmdMaestroart"), CmdMaestroart},
          {QStringLiteral("CmdCancelar"), CmdCancelar},
          {QStringLiteral("CmdExpExcel"), CmdExpExcel},
          {QStringLiteral("CmdConsultar"), CmdConsultar},
          {QStringLiteral("CmdAceptaCierra"), CmdAceptaCierra},
          {QStringLiteral("cmdDescargar"), cmdDescargar},
          {QStringLiteral("cmdAsignarImagenes"), cmdAsignarImagenes},
          {QStringLiteral("chkImagenes"), chkImagenes},
          {QStringLiteral("FrmBuscar"), FrmBuscar},
          {QStringLiteral("FrmBC"), FrmBC}};
}

void FrmConsArticulos::Form_Resize() {
  if (isMinimized()) return;
  const QHash<QString, QWidget*> controles = controlesDisposicion();
  Disposicion actual;
  for (auto it = controles.constBegin(); it != controles.constEnd(); ++it) {
    const QWidget* w = it.value();
    RectTwips r{double(ui::Left(w)), double(ui::Top(w)), double(ui::Width(w)), double(ui::Height(w)), !w->isHidden()};
    actual.insert(it.key(), r);
  }
  const QSize tam = rt::pixelsToTwips(size());
  const Disposicion d = CalculaDisposicion(actual, tam.width(), tam.height(), TieneSimilares, chkImagenes->isChecked());
  if (TieneSimilares) rt::pasaPorAlto<rt::TodaFalla>([&] { InicializaGridSimilares(); });
  for (auto it = controles.constBegin(); it != controles.constEnd(); ++it) {
    QWidget* w = it.value();
    const RectTwips& r = d.value(it.key());
    rt::pasaPorAlto<rt::TodaFalla>([&] {
      if (r.width < 0 || r.height < 0) return;
      ui::Move(w, int(std::lround(r.left)), int(std::lround(r.top)), int(std::lround(r.width)), int(std::lround(r.height)));
    });
    const bool conmuta = it.key() == QLatin1String("LblSimilares") || it.key() == QLatin1String("MSFlexGrid1") ||
                         it.key() == QLatin1String("frmImgCatalogo");
    if (conmuta) w->setVisible(r.visible);
  }
  // The descriptions of list, class and condition take the room up to the barcode frame.
  for (QLabel* l : {lblLista, lblClase, lblCondicion})
    l->resize(std::max(40, FrmBC->x() - 6 - l->x()), l->height());
  ajustaAPaginas();
  rt::pasaPorAlto<rt::TodaFalla>([&] { AjustaColumnasLista(); });
}

void FrmConsArticulos::ajustaAPaginas() {
  constexpr int kMargen = 4;
  for (QWidget* w : {static_cast<QWidget*>(ListView1), static_cast<QWidget*>(VistaMSFlexGrid2), static_cast<QWidget*>(frmImgCatalogo)}) {
    const QWidget* pagina = w ? w->parentWidget() : nullptr;
    if (!pagina || !pagina->isVisible() || pagina->height() <= 0) continue;  // a page not laid out yet
    const int alto = std::min(w->height(), pagina->height() - w->y() - kMargen);
    const int ancho = std::min(w->width(), pagina->width() - w->x());
    if (alto > 0 && ancho > 0 && (alto != w->height() || ancho != w->width())) w->resize(ancho, alto);
  }
}

}  // namespace articles
