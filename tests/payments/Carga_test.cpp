// The totals window's load: when it runs, the default rates, the picture buttons, the exchange
// rate on the payments tab and the keys of the tabs.
#include "PagosFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace payments::test {
namespace carga_test {
namespace {

using rt::Money;

class CargaTest : public PagosTest {
 protected:
  explicit CargaTest(const QString& filas = QString()) : PagosTest(filas) {}
  QString etiqueta(const char* arreglo, int i) {
    return ui::Text(ui::WidgetRegistry::of(ventana.get()).control(QLatin1String(arreglo), i));
  }
};

TEST_F(CargaTest, LoadsOnTheFirstTouchOfAControlOnly) {
  FrmMvVentasTotales& v = nueva();
  v.pAlicIVA = QStringLiteral("0");
  v.YaPaso = true;
  v.pTotal = M("5");
  EXPECT_FALSE(v.Cargado());
  EXPECT_EQ(v.SSTab1, nullptr);
  v.texto(totals::CajaTotales::TxtTot_Cobrado);
  EXPECT_TRUE(v.Cargado());
  // what the load writes overrides what was set before it
  EXPECT_FALSE(v.YaPaso);
  EXPECT_EQ(v.pAlicIVA, "21");
  // members set after the load keep their values: it does not run again
  v.YaPaso = true;
  v.setTextoCampo("PorcentDescuento", "7");
  v.MSFlexGrid2();
  EXPECT_TRUE(v.YaPaso);
  EXPECT_EQ(campo("PorcentDescuento"), "7");
}

TEST_F(CargaTest, DefaultRates) {
  struct Caso {
    const char* alicuota;
    int condicionEmpresa;
    const char* condicionCliente;
    const char* iva, *recargo;
  } casos[] = {
      {"0", 1, "1", "21", "0"},       // a customer of condition 1 bears no surcharge
      {"", 1, "2", "21", "10.5"},     // 2 and 6 keep "PIVARec"
      {"10.5", 1, " 6 ", "10.5", "10.5"},
      {"21", 5, "2", "0", "0"},       // companies whose vouchers carry no VAT
      {"21", 7, "2", "0", "0"},
  };
  for (const Caso& c : casos) {
    data::Session::current().CondIvaEmpresa = c.condicionEmpresa;
    FrmMvVentasTotales& v = nueva();
    v.pAlicIVA = c.alicuota;
    v.setPCondicionIVA(c.condicionCliente);
    v.MSFlexGrid2();
    EXPECT_EQ(v.pAlicIVA, c.iva) << c.alicuota << " " << c.condicionEmpresa;
    EXPECT_EQ(v.pAlicIVARec, c.recargo) << c.alicuota << " " << c.condicionEmpresa;
  }
}

TEST_F(CargaTest, OnlyTheSetPictureButtonGetsACode) {
  db.execute(cuenta("1130100001", "04", "Tarjetas", "TJ") + cuenta("1110100001", "01", "Caja", "EF"));
  setCfg("MpMasUtilizados3", " 04 ");
  FrmMvVentasTotales& v = nueva();
  v.MSFlexGrid2();
  EXPECT_EQ(etiqueta("LblCod", 3), "04  ");
  EXPECT_EQ(etiqueta("LblMPDesc", 3), " Tarjetas");
  EXPECT_EQ(ui::Tag(ui::WidgetRegistry::of(&v).control("ImgMP", 3)), "04");
  for (int i : {0, 1, 2, 4, 9}) {
    EXPECT_EQ(etiqueta("LblCod", i), "") << i;
    EXPECT_EQ(etiqueta("LblMPDesc", i), "...") << i;  // the account list was not read
  }
}

TEST_F(CargaTest, WithoutSettingsTheFirstTenAccountsFillTheButtons) {
  QString filas;
  for (int i = 1; i <= 12; ++i)
    filas += cuenta(QStringLiteral("C%1").arg(i), QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Cuenta %1").arg(QChar('A' + i - 1)), "EF");
  filas += cuenta("SINCOD", "", "Cuenta 0", "EF");  // no optional code: skipped
  filas += cuenta("NOPAGO", "99", "Cuenta 00", "");  // no means of payment: not listed
  db.execute(filas);
  FrmMvVentasTotales& v = nueva();
  v.MSFlexGrid2();
  EXPECT_EQ(etiqueta("LblCod", 0), "01  ");
  EXPECT_EQ(etiqueta("LblMPDesc", 0), "  Cuenta A");
  EXPECT_EQ(etiqueta("LblCod", 9), "10  ");
  EXPECT_EQ(etiqueta("LblMPDesc", 9), "  Cuenta J");
}

TEST_F(CargaTest, ExchangeRateOnThePaymentsTab) {
  struct Caso {
    const char* cotizacion;
    const char* rotulo;
    QColor fondo;
    const char* aCobrar;
  } casos[] = {
      {"1", "Medios de Pago", Qt::cyan, "0"},
      {"1.5", "Medios de Pago - Cotizacion Moneda: 1,5", Qt::red, "181.5"},
  };
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = nueva();
    v.pNetoGravado = M("100");
    v.pNetoGravado1 = M("100");
    v.pAlicIVA = "21";
    v.pImporteIVA = M("21");
    v.pCotizacion = M(c.cotizacion);
    v.MSFlexGrid2();
    EXPECT_EQ(v.SSTab1->currentIndex(), 1);
    EXPECT_EQ(v.Label2->text(), c.rotulo);
    EXPECT_EQ(v.Label2->palette().color(QPalette::Window), c.fondo);
    EXPECT_EQ(v.pTotalCobrarComanda, M(c.aCobrar)) << c.cotizacion;
    if (M(c.cotizacion) > Money::fromUnits(1)) {
      // the load ends showing the voucher's total; a tab change converts the amount to
      // collect, and the balance it shows recomputes the payment totals, which show the
      // voucher's total again
      v.SSTab1->setCurrentIndex(0);
      v.SSTab1->setCurrentIndex(1);
      EXPECT_EQ(v.pTotalCobrarComanda, M("181.5"));
      EXPECT_EQ(v.LBLTOTAL->text(), "Total :   121,00");
    }
    EXPECT_EQ(v.windowTitle(), "Totales - Carga de Medios de Pago");
  }
}

// A voucher in another currency whose payments tab asked for pesos: a discount typed afterwards
// asks for the discounted total at the rate, not for that total in the voucher's currency.
TEST_F(CargaTest, ADiscountAfterThePaymentsTabAsksForPesos) {
  FrmMvVentasTotales& v = nueva();
  v.pNetoGravado = M("100");
  v.pNetoGravado1 = M("100");
  v.pAlicIVA = "21";
  v.pImporteIVA = M("21");
  v.pParcial = M("100");
  v.pCotizacion = M("1.5");
  v.MSFlexGrid2();
  ASSERT_EQ(v.pTotalCobrarComanda, M("181.5"));
  v.SSTab1->setCurrentIndex(0);
  v.setTextoCampo("PorcentDescuento", "10");
  v.pDescuento = 10;
  v.CalcularTotales(true, true);
  EXPECT_EQ(M2(campo("TOTAL")), M("108.9"));
  EXPECT_EQ(v.pTotalCobrarComanda, M("163.35"));
  EXPECT_EQ(M2(v.TxtTot_Debitos->text()), M("163.35"));
  v.SSTab1->setCurrentIndex(1);
  EXPECT_EQ(M2(v.TxtTot_Debitos->text()), M("163.35"));
}

TEST_F(CargaTest, HiddenPaymentsTabOpensOnTheTotals) {
  FrmMvVentasTotales& v = nueva();
  v.pNoHabilitarMediosDePago = true;
  v.MSFlexGrid2();
  EXPECT_FALSE(v.SSTab1->isTabVisible(1));
  EXPECT_EQ(v.SSTab1->currentIndex(), 0);
  EXPECT_EQ(v.windowTitle(), "Totales");
}

TEST_F(CargaTest, ShiftEnterGoesToTheNextTabAndWraps) {
  FrmMvVentasTotales& v = nueva();
  v.MSFlexGrid2();
  ASSERT_EQ(v.SSTab1->currentIndex(), 1);
  QTest::keyClick(v.TxtAux1, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(v.SSTab1->currentIndex(), 0);
  EXPECT_EQ(v.windowTitle(), "Totales");
  QTest::keyClick(v.campo("PorcentDescuento"), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(v.SSTab1->currentIndex(), 1);
  // a plain Enter stays with the control
  int enter = 13;
  EXPECT_FALSE(v.Form_KeyDown(enter, 0));
  EXPECT_EQ(enter, 13);
}

TEST_F(CargaTest, UnattendedModesAcceptOnTheirOwn) {
  // the supplier-debit batch accepts whenever the window is activated
  comprobante.debitosProveedores = true;
  FrmMvVentasTotales& v = nueva();
  v.pNoHabilitarMediosDePago = true;
  v.MSFlexGrid2();
  v.Form_Activate();
  EXPECT_TRUE(v.pAcepto);
  // automatic vouchers get an F2 queued by the load
  comprobante.debitosProveedores = false;
  comprobante.automatico = true;
  FrmMvVentasTotales& w = nueva();
  w.pNoHabilitarMediosDePago = true;
  w.MSFlexGrid2();
  EXPECT_FALSE(w.pAcepto);
  QTRY_VERIFY_WITH_TIMEOUT(w.pAcepto, 5000);
}

TEST_F(CargaTest, UnloadDropsThePaymentsAndTheNextTouchLoadsAgain) {
  FrmMvVentasTotales& v = nueva();
  v.MSFlexGrid2().setTextMatrix(1, 0, "01");
  v.Unload();
  EXPECT_FALSE(v.Cargado());
  EXPECT_EQ(v.SSTab1, nullptr);
  // The layout went with its destructor: the window holds none until the next load.
  EXPECT_EQ(v.layout(), nullptr);
  EXPECT_EQ(v.MSFlexGrid2().TextMatrix(1, 0), "");
  EXPECT_TRUE(v.Cargado());
  EXPECT_EQ(campo("TOTAL"), "0,00");
}

TEST_F(CargaTest, FieldsByKindOfVoucher) {
  struct Caso {
    bool proveedores;
    const char* iva2;
  } casos[] = {{false, "0"}, {false, "5"}, {true, "0"}};
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = nueva();
    v.pEsProveedores = c.proveedores;
    v.pImporteIVA2 = M(c.iva2);
    v.MSFlexGrid2();
    EXPECT_EQ(v.campo("NetoGravado")->isReadOnly(), !c.proveedores);
    EXPECT_EQ(v.campo("Parcial")->isEnabled(), c.proveedores);
    EXPECT_EQ(!v.CmdCargaPercepciones->isHidden(), c.proveedores);
    if (!c.proveedores) {
      EXPECT_EQ(!v.campo("AlicIVA2")->isHidden(), M(c.iva2) > Money()) << c.iva2;
    }
  }
}

}  // namespace
}  // namespace carga_test
}  // namespace payments::test
