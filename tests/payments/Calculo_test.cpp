// The totals computation of the window: discounts, advance, card surcharge, the kept total,
// multiple discounts and the colouring of negative payment amounts.
#include "PagosFixture.h"

#include "common/Formato.h"
#include "common/LineRecord.h"

#include <QLabel>

namespace payments::test {
namespace calculo_test {
namespace {

using rt::Money;

class CalculoTest : public PagosTest {};

// A sale at 21 % with a taxed net of `neto` in rate 1 and its VAT as handed over.
void venta(FrmMvVentasTotales& v, const char* parcial, const char* neto, const char* noGravado = "0") {
  v.pParcial = M(parcial);
  v.pNetoGravado = M(neto);
  v.pNetoGravado1 = M(neto);
  v.pNetoNoGravado = M(noGravado);
  v.pAlicIVA = QStringLiteral("21");
  v.pImporteIVA = Money::fromDouble(M(neto).toDouble() * 0.21);
}

TEST_F(CalculoTest, GlobalDiscountAndAdvance) {
  struct Caso {
    const char* que;
    const char* parcial;
    const char* neto;
    const char* noGravado;
    double descuento;
    const char* anticipo;
    bool recalculaNeto;
    const char* impDescuento, *subtotal, *netoGravado, *netoNoGravado, *iva;
  };
  const Caso casos[] = {
      {"discount 10 on 1000", "1000", "1000", "0", 10, "0", true, "100,00", "900,00", "900,00", "0,00", "189,00"},
      // without the net recomputed the VAT is still recomputed, from the unchanged net
      {"discount, net as handed over", "1000", "1000", "0", 10, "0", false, "100,00", "900,00", "1000,00", "0,00",
       "210,00"},
      // the advance leaves the rate nets alone, so rate 1 keeps its VAT
      {"advance 300", "1200", "1000", "200", 0, "300", true, "0,00", "900,00", "700,00", "200,00", "210,00"},
      {"advance 1100", "1200", "1000", "200", 0, "1100", true, "0,00", "100,00", "0,00", "100,00", "210,00"},
      {"advance 1500: 300 applied nowhere", "1200", "1000", "200", 0, "1500", true, "0,00", "-300,00", "0,00", "0,00",
       "210,00"},
      {"advance 300, net as handed over", "1200", "1000", "200", 0, "300", false, "0,00", "900,00", "1000,00", "0,00",
       "210,00"},
  };
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = nueva();
    venta(v, c.parcial, c.neto, c.noGravado);
    v.pDescuento = c.descuento;
    v.pImporteFCAnticipo = M(c.anticipo);
    v.CalcularTotales(true, c.recalculaNeto);
    EXPECT_EQ(campo("ImpDescuento"), c.impDescuento) << c.que;
    EXPECT_EQ(campo("SubTOTAL"), c.subtotal) << c.que;
    EXPECT_EQ(campo("NetoGravado"), c.netoGravado) << c.que;
    EXPECT_EQ(campo("NetoNoGravado"), c.netoNoGravado) << c.que;
    EXPECT_EQ(campo("ImporteIVA"), c.iva) << c.que;
    // the total is the sum of what the fields show
    const Money total = v.importeCampo("NetoGravado") + v.importeCampo("NetoNoGravado") + v.importeCampo("ImporteIVA");
    EXPECT_EQ(v.pTotal, total) << c.que;
    EXPECT_EQ(v.TxtTot_Debitos->text(), campo("TOTAL")) << c.que;
    if (M(c.anticipo) > Money()) {
      EXPECT_EQ(v.lblTotales().as<QLabel>(2)->text(),
                QStringLiteral("(Incluye Anticipo: %1)  SUBTOTAL: ").arg(QString::fromLatin1(c.anticipo) + ",00"))
          << c.que;
    }
  }
}

// The card surcharge stays out of the global discount: 1100 - 100, less 10 %, plus 100.
TEST_F(CalculoTest, TaxedSurchargeKeptOutOfTheDiscount) {
  namespace CO = common::ColOtroConcepto;
  comprobante.otros.setTextMatrix(1, CO::Detalle, "RECARGO");
  comprobante.otros.setTextMatrix(1, CO::ImporteSIva, "100");
  comprobante.otros.setTextMatrix(1, CO::Importe, "121");
  FrmMvVentasTotales& v = nueva();
  venta(v, "1100", "1100");
  v.pDescuento = 10;
  v.CalcularTotales(true, true);
  EXPECT_EQ(campo("NetoGravado"), "1000,00");
  EXPECT_EQ(v.pNetoGravado1CDto, M("1000"));
  EXPECT_EQ(v.estado.mRecargoTarjeta, M("121"));
  EXPECT_EQ(v.estado.mRecargoTarjetaNeto, M("100"));
}

// Two rates and a discount: the taxed net is the sum of the rates' bases each rounded once, and
// the total the sum of its parts. 8.750 at 27 % and 2.955 at 21 %, less 2,5 %: 8.531,25 and
// 2.881,125; the whole, discounted apart, would be 11.412,375 and show 11.412,38. Nets handed at
// four decimals (a B) without a discount: 8.750,005 and 2.955,005 show 8.750,00 and 2.955,00,
// their whole 11.705,01.
TEST_F(CalculoTest, TaxedNetOfSeveralRatesIsTheSumOfTheirBases) {
  const struct {
    double descuento;
    const char *neto1, *neto2, *netoGravado;
  } casos[] = {{2.5, "8750", "2955", "11412,37"}, {0, "8750,0050", "2955,0050", "11705,00"}};
  for (const auto& c : casos) {
    FrmMvVentasTotales& v = nueva();
    v.pNetoGravado1 = M2(QLatin1String(c.neto1));
    v.pNetoGravado2 = M2(QLatin1String(c.neto2));
    v.pNetoGravado = v.pNetoGravado1 + v.pNetoGravado2;
    v.pParcial = v.pNetoGravado;
    v.pAlicIVA = QStringLiteral("27");
    v.pAlicIVA2 = QStringLiteral("21");
    v.pTieneTasaIVADiferencial = true;
    v.pImporteIVA = M2(QStringLiteral("2362,50"));
    v.pImporteIVA2 = M2(QStringLiteral("620,55"));
    v.pImporteIvaInsumos = v.pImporteIVA + v.pImporteIVA2;
    v.pDescuento = c.descuento;
    v.CalcularTotales(true, true);
    EXPECT_EQ(campo("NetoGravado"), QLatin1String(c.netoGravado)) << c.descuento;
    const Money bases = common::RedondeaMoneda(v.pNetoGravado1CDto) + common::RedondeaMoneda(v.pNetoGravado2CDto);
    EXPECT_EQ(v.importeCampo("NetoGravado"), bases) << c.descuento;
    EXPECT_EQ(v.pTotal, bases + v.importeCampo("ImporteIVA") + v.importeCampo("ImpIVA2")) << c.descuento;
  }
}

// A run that works the VAT out again may move the total a run showed by two hundredths or less:
// the total stays and that VAT takes the difference back, so the total is still its parts. More
// than that, a change of the other amounts or of a discount, or a text the window did not write,
// gives the new sum.
TEST_F(CalculoTest, TotalShownKeptOnlyThroughTheVatARunMoved) {
  struct Caso {
    const char* que;
    const char* ivaLineas;  // the VAT handed over, next to the net's 210,00
    const char* mostrado;   // the total the window shows with it
    const char* total, *iva;
  } casos[] = {{"a cent", "210,01", "1210,01", "1210,01", "210,01"},
               {"two cents", "209,98", "1209,98", "1209,98", "209,98"},
               {"three cents: the new sum", "210,03", "1210,03", "1210,00", "210,00"}};
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = nueva();
    venta(v, "1000", "1000");
    v.CalcularTotales(true, true);
    ASSERT_EQ(campo("TOTAL"), "1210,00");
    // The lines' VAT shown, then worked out again from the net.
    v.pImporteIVA = M2(QLatin1String(c.ivaLineas));
    v.CalcularTotales(true, true);
    ASSERT_EQ(campo("TOTAL"), c.mostrado) << c.que;
    v.estado.mRecalcularIVA = true;
    v.CalcularTotales(true, true);
    EXPECT_EQ(campo("TOTAL"), c.total) << c.que;
    EXPECT_EQ(campo("ImporteIVA"), c.iva) << c.que;
    EXPECT_EQ(v.importeCampo("TOTAL"), v.importeCampo("NetoGravado") + v.importeCampo("ImporteIVA")) << c.que;
  }
  {
    // A total written into the box from outside is no total the window showed.
    FrmMvVentasTotales& v = nueva();
    venta(v, "1000", "1000");
    v.CalcularTotales(true, true);
    v.TxtTot_Debitos->setText(QStringLiteral("1210,02"));
    v.estado.mRecalcularIVA = true;
    v.CalcularTotales(true, true);
    EXPECT_EQ(campo("TOTAL"), "1210,00");
  }
  {
    // A discount on a small sale moves its total by a cent: the discounted total is due.
    FrmMvVentasTotales& v = nueva();
    venta(v, "1", "1");
    v.CalcularTotales(true, true);
    ASSERT_EQ(campo("TOTAL"), "1,21");
    v.pDescuento = 1;
    v.CalcularTotales(true, true);
    EXPECT_EQ(campo("NetoGravado"), "0,99");
    EXPECT_EQ(campo("TOTAL"), "1,20");
  }
}

TEST_F(CalculoTest, MultipleDiscountsCascadeOnPurchases) {
  setCfg("UsaMultiplesDescuentosCompras", "SI");
  FrmMvVentasTotales& v = nueva();
  venta(v, "1000", "1000");
  v.pEsProveedores = true;
  v.PorcMDescuento = {10, 5, 0, 0, 0};
  v.CalcularTotales(true, true);
  EXPECT_EQ(v.ImpMDescuento[0], M("100"));
  EXPECT_EQ(v.ImpMDescuento[1], M("45"));
  EXPECT_EQ(campo("ImpMDescuento1"), "900");
  EXPECT_EQ(campo("ImpMDescuento2"), "855");
  EXPECT_EQ(v.lblTotalDescontado->text(), "145");
  EXPECT_EQ(campo("Parcial"), "1000,00");
  // each run starts again from the handed-over net: 1000 less 10 % less 5 %
  EXPECT_EQ(v.pNetoGravado, M("855"));
}

TEST_F(CalculoTest, PercentageRoutinesLeaveZeroAlone) {
  EXPECT_EQ(FrmMvVentasTotales::ImportePorcentajeDto(M("1000"), 0), Money());
  EXPECT_EQ(FrmMvVentasTotales::ImportePorcentajeDto(Money(), 10), Money());
  EXPECT_EQ(FrmMvVentasTotales::ImporteMenosPorcDto(M("1000"), 0), M("1000"));
  EXPECT_EQ(FrmMvVentasTotales::ImporteMenosPorcDto(M("1000"), 12.5), M("875"));
}

TEST_F(CalculoTest, NegativePaymentAmountsPaintedRed) {
  namespace CM = common::ColMedioPago;
  FrmMvVentasTotales& v = nueva();
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRows(4);
  g.setTextMatrix(1, CM::Importe, "0");
  g.setTextMatrix(2, CM::Importe, "-5");
  g.setTextMatrix(3, CM::Importe, "7");
  v.PintarImportes();
  const ui::FlexGrid::OleColor blanco = 0xFFFFFF, rojo = 0x0000FF;
  EXPECT_EQ(g.cellBackColor(1, CM::Importe), blanco);
  EXPECT_EQ(g.cellBackColor(2, CM::Importe), rojo);
  EXPECT_EQ(g.cellForeColor(2, CM::Importe), blanco);
  EXPECT_EQ(g.cellBackColor(3, CM::Importe), blanco);
  EXPECT_EQ(g.Row(), 3);  // the last cell coloured stays current
}

}  // namespace
}  // namespace calculo_test
}  // namespace payments::test
