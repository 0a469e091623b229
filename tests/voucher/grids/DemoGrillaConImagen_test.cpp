// The demo's form filling the test's screen (1280 x 1024, and a laptop's 1366 x 768): an article
// whose picture shows keeps the article grid as tall as before, so its rows stay in sight.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "support/TextosQueCaben.h"
#include "voucher/grids/Grillas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace demogrillaconimagen_test {
namespace col = common::ColArticulo;

TEST(GrillaConImagen, LaGrillaConservaSusFilasMientrasSeVeLaImagen) {
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  d.f.estado.RutaImagenes = QStringLiteral(VENTAS_SOURCE_DIR "/db/demo/");
  ASSERT_TRUE(d.facturaEnLaGrilla("C0001"));
  d.f.resize(testsupport::pantallaDePrueba());
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.asienta();
  ui::FlexGridView& grilla = *d.f.VistaMSFlexGrid2;
  const int alto = grilla.height();
  const int filas = alto / grilla.rowHeightPixels();
  if (!qEnvironmentVariableIsEmpty("VENTAS_CAPTURAS")) d.f.grab().save(QStringLiteral("%1/GrillaConImagen.png").arg(qEnvironmentVariable("VENTAS_CAPTURAS")));
  // The caption row and three lines at least, on the shorter screen too.
  ASSERT_GE(filas, 4) << "alto de la grilla " << alto;

  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1001")));
  d.f.MSFlexGrid2.setRow(1);
  d.f.grillas().MuestraMarca();
  d.asienta();
  ASSERT_FALSE(d.f.PicLogo->isHidden());
  ASSERT_FALSE(d.f.PicLogo->pixmap().isNull());
  EXPECT_EQ(grilla.height(), alto);
  // The picture in sight, inside the window, and over none of the grid.
  const QRect imagen(d.f.PicLogo->mapTo(&d.f, QPoint(0, 0)), d.f.PicLogo->size());
  const QRect vista(grilla.mapTo(&d.f, QPoint(0, 0)), grilla.size());
  EXPECT_TRUE(d.f.rect().contains(imagen));
  EXPECT_FALSE(imagen.intersects(vista));
  EXPECT_TRUE(d.f.PicLogo->isVisible());
}
}  // namespace demogrillaconimagen_test
