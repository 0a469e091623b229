// The detail area's layout in twips for a window size.
#include "voucher/reset/DisposicionVentana.h"

#include <gtest/gtest.h>

namespace disposicionventana_test {
using namespace voucher;

namespace {

// With these measures the header's 2000 and a further 2000 twips are taken from the window's
// height, so a window 10000 high leaves 6000 for the detail.
MedidasVentana medidas(int ancho, int alto) {
  MedidasVentana m;
  m.Ancho = ancho;
  m.Alto = alto;
  m.AltoStatB = 300;
  m.AltoSbStatusBar = 250;
  m.AltoFrmEnc = 2000;
  m.AltoFrmMarca = 450;
  m.AnchoBarra = 1200;
  m.AltoFrmDetalle = 4000;
  m.AltoLBLDetalle = 240;
  m.TopSSTab1 = 100;
  m.TopMSFlexGrid2 = 360;
  m.AltoChkMarca = 200;
  m.LeftChkMarca = 120;
  m.AnchoChkMarca = 800;
  m.AnchoLblTotal = 1500;
  m.AnchoLabel2 = 600;
  return m;
}

TEST(Disposicion, VentanaChicaVuelveAlMinimo) {
  // Both sizes are under the minimum and are raised one by one: 9000 to 9450 and 7000 to 8055.
  const DisposicionVentana d = CalculaDisposicion(medidas(9000, 7000));
  EXPECT_EQ(d.Ancho, 9450);
  EXPECT_EQ(d.Alto, 8055);
  // Reserved 4000: 4055 remain, more than 3345.
  EXPECT_EQ(d.AltoFrmDetalle, 4055);
  const DisposicionVentana grande = CalculaDisposicion(medidas(15000, 10000));
  EXPECT_EQ(grande.Ancho, 15000);
  EXPECT_EQ(grande.Alto, 10000);
}

// The new height is used when it is strictly greater than 3345; otherwise the frame keeps its
// present 4000. A header of 2710 leaves 8055 - 4710 = 3345 and changes nothing, while 2709 leaves
// 3346, which is taken.
TEST(Disposicion, PocoLugarConservaElAltoDelDetalle) {
  MedidasVentana m = medidas(12000, 8055);
  m.AltoFrmEnc = 3710;  // reserved 5710: 2345 would remain
  EXPECT_EQ(CalculaDisposicion(m).AltoFrmDetalle, 4000);
  m.AltoFrmEnc = 3710 - 1000;  // exactly 3345: still kept
  EXPECT_EQ(CalculaDisposicion(m).AltoFrmDetalle, 4000);
  m.AltoFrmEnc = 3710 - 1001;  // 3346
  EXPECT_EQ(CalculaDisposicion(m).AltoFrmDetalle, 3346);
  // The widths still follow the window.
  EXPECT_EQ(CalculaDisposicion(m).AnchoFrmDetalle, 12000 - 1200 - 300);
}

TEST(Disposicion, PestanasGrillasYEtiquetas) {
  const DisposicionVentana d = CalculaDisposicion(medidas(15000, 10000));
  EXPECT_EQ(d.AltoFrmDetalle, 6000);  // 10000 - 4000
  EXPECT_EQ(d.AnchoFrmDetalle, 13500);
  // 20 twips wider than the frame. The labels on the right are placed from this width, not from
  // the frame's.
  EXPECT_EQ(d.AnchoSSTab1, 13520);
  EXPECT_EQ(d.AltoSSTab1, 6000 - 240 - 60);
  EXPECT_EQ(d.AltoGrilla1, 5700 - 400);
  EXPECT_EQ(d.AnchoGrilla1, 13500);
  EXPECT_EQ(d.AltoGrilla2, 5700 - 600);
  EXPECT_EQ(d.AnchoGrilla2, 13500);
  EXPECT_EQ(d.AltoGrilla3, 5700 - 300);
  EXPECT_EQ(d.AnchoGrilla3, 13500);
  EXPECT_EQ(d.TopStockInfo, 360 + 5100 - 20);
  EXPECT_EQ(d.TopChkMarca, 100 + 5700 - 250);
  EXPECT_EQ(d.LeftLblMsj, 120 + 800 + 50);
  EXPECT_EQ(d.TopLBLDetalle, 100 + 5700 + 80);
  // The label's 1500 plus 40 back from the right edge: 11980. Label2 then ends where this one
  // begins, at 11380 with its width of 600.
  EXPECT_EQ(d.LeftLblTotal, 13520 - 1540);
  EXPECT_EQ(d.LeftLabel2, 13520 - 1540 - 600);
  EXPECT_EQ(d.AnchoLBLDetalle, 13520 - 600 - 1500 + 40);
}

}  // namespace
}  // namespace disposicionventana_test
