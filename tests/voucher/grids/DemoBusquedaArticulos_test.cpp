// The article search over the demo as the operator sees it maximised at 1280 x 1024 (the screen
// CTest gives this program), with the text fitting the program installs: the result list and
// the selection grid lie whole inside their tab pages, so a list wider than its room shows the
// scroll bar that reaches its last columns, and the selection tab cuts none of its captions.
#include "voucher/DemoFormFixture.h"

#include "articles/FrmConsArticulos.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FlexGridView.h"
#include "support/TestEnvironment.h"
#include "support/TextosQueCaben.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace demobusquedaarticulos_test {
namespace {

std::string lista(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

// What of the widget its holders (up to the window) cut away.
std::string cortadoPorSusHolders(const QWidget& w, const QWidget& ventana) {
  const QRect propio(w.mapTo(&ventana, QPoint(0, 0)), w.size());
  QRect visible = propio;
  for (const QWidget* p = w.parentWidget(); p && p != &ventana; p = p->parentWidget())
    visible &= QRect(p->mapTo(&ventana, QPoint(0, 0)), p->size());
  visible &= ventana.rect();
  if (visible == propio) return {};
  return QStringLiteral("%1: %2x%3 of %4x%5 seen")
      .arg(w.objectName())
      .arg(visible.width())
      .arg(visible.height())
      .arg(propio.width())
      .arg(propio.height())
      .toStdString();
}

}  // namespace

TEST(BusquedaArticulosDemo, LaListaYLaSeleccionSeVenEnterasYElBorradorNoCortaTextos) {
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  ui::InstalaAjusteTextos();
  d.dialogs.allowUnasked();
  articles::FrmConsArticulos busqueda;
  busqueda.DesdeForm = busqueda.EsVentas = true;
  busqueda.Validar();
  busqueda.resize(1280, 1024);
  busqueda.show();
  d.asienta();
  busqueda.TreeView1_NodeClick(articles::FrmConsArticulos::nodo(busqueda.TreeView1, QStringLiteral("D|12|")));
  d.asienta();
  ASSERT_GT(busqueda.ListView1->topLevelItemCount(), 0);
  const QString capturas = testsupport::freshFolder(QStringLiteral("capturas-busqueda"));
  busqueda.grab().save(QDir(capturas).filePath(QStringLiteral("Articulos.png")));

  // The columns past the room: the scroll bar shows, inside what the page lets be seen.
  QTreeWidget& l = *busqueda.ListView1;
  EXPECT_EQ(cortadoPorSusHolders(l, busqueda), "");
  if (l.header()->length() > l.viewport()->width()) {
    EXPECT_TRUE(l.horizontalScrollBar()->isVisible());
    EXPECT_EQ(cortadoPorSusHolders(*l.horizontalScrollBar(), busqueda), "");
  }

  busqueda.SSTab2->setCurrentIndex(1);
  d.asienta();
  busqueda.grab().save(QDir(capturas).filePath(QStringLiteral("Borrador.png")));
  EXPECT_EQ(cortadoPorSusHolders(*busqueda.VistaMSFlexGrid2, busqueda), "");
  EXPECT_EQ(lista(testsupport::textosCortados(busqueda)), "");
  EXPECT_EQ(lista(testsupport::superpuestos(busqueda)), "");
  busqueda.hide();
}
}  // namespace demobusquedaarticulos_test
