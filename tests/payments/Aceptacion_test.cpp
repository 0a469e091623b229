// Acceptance and cancellation of the totals window: the VAT-rate guard, the payment totals
// with the duplicate check and the card surcharge, the final checks, the payments-tab rule and
// the print and e-mail buttons.
#include "PagosFixture.h"

#include "common/LineRecord.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace payments::test {
namespace aceptacion_test {
namespace {

using rt::Money;
namespace CM = common::ColMedioPago;

// A window whose field check refuses one field, and records every check.
class VentanaQueRechaza : public FrmMvVentasTotales {
 public:
  using FrmMvVentasTotales::FrmMvVentasTotales;
  void CampoValida(QLineEdit& c) override {
    vistos.push_back(ui::DataField(&c) + "=" + c.text());
    if (!rechaza.isEmpty() && ui::DataField(&c).compare(rechaza, Qt::CaseInsensitive) == 0)
      estado.ErrorValidacion = true;
  }
  QString rechaza;
  QStringList vistos;
};

class AceptacionTest : public PagosTest {
 protected:
  // The payment accounts the lines below name: the field checks look them up.
  AceptacionTest()
      : PagosTest(cuenta("1110100001", "01", "Caja", "EF") + cuenta("1130100001", "04", "Tarjeta", "TJ")) {}
  // A voucher of 121: net 100 at 21 %.
  FrmMvVentasTotales& de121(FrmMvVentasTotales& v) {
    v.pParcial = M("100");
    v.pNetoGravado = M("100");
    v.pNetoGravado1 = M("100");
    v.pAlicIVA = "21";
    v.pImporteIVA = M("21");
    v.MSFlexGrid2();
    return v;
  }
  void linea(FrmMvVentasTotales& v, int fila, const char* codigo, const char* importe, const char* obs = "") {
    ui::FlexGrid& g = v.MSFlexGrid2();
    if (g.Rows() <= fila) g.setRows(fila + 1);
    g.setTextMatrix(fila, CM::Cpte, codigo);
    g.setTextMatrix(fila, CM::Importe, importe);
    g.setTextMatrix(fila, CM::Observaciones, obs);
  }
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(AceptacionTest, TaxedNetWithoutRatesIsRefusedUnlessTheCompanyBearsNoVat) {
  for (int condicion : {1, 7}) {
    data::Session::current().CondIvaEmpresa = condicion;
    FrmMvVentasTotales& v = de121(nueva());
    v.pNoHabilitarMediosDePago = true;
    for (const char* c : {"AlicIva", "AlicIVARec", "AlicIVA2", "AlicIVA3"}) v.setTextoCampo(c, "0");
    // as the rate checks leave them, so that the discount's recomputation keeps them at 0
    v.pAlicIVA = v.pAlicIVARec = v.pAlicIVA2 = v.pAlicIVA3 = "0";
    if (condicion == 1)
      dialogos.expectMsgBox()
          .prompt("Datos no válidos, no puede haber neto gravado sin alícuotas de iva")
          .style(ui::vbInformation)
          .title("Aviso al Usuario");
    v.CmdAceptar_Click();
    EXPECT_EQ(v.pAcepto, condicion == 7) << condicion;
    // a stopped acceptance does not leave the window believing it still accepts
    EXPECT_FALSE(v.estado.Aceptando) << condicion;
  }
}

TEST_F(AceptacionTest, NegativeLineEqualToTheTotalIsADuplicate) {
  struct Caso {
    const char* importe;
    bool rechaza;
  } casos[] = {{"-121", true}, {"-50", false}};
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = de121(nueva());
    linea(v, 1, "01", "250");
    linea(v, 2, "01", c.importe);
    if (c.rechaza)
      dialogos.expectMsgBox().prompt("Medios de pago incorrectos, verifique duplicados.").style(ui::vbCritical).title("Aviso");
    bool lerror = false;
    v.ObtieneTotales(lerror);
    EXPECT_EQ(lerror, c.rechaza) << c.importe;
    v.estado.Aceptando = true;
    if (c.rechaza) {
      dialogos.expectMsgBox().prompt("Medios de pago incorrectos, verifique duplicados.");
      v.CmdAceptar_Click();
      EXPECT_FALSE(v.estado.Aceptando);
      EXPECT_FALSE(v.pAcepto);
    }
  }
}

TEST_F(AceptacionTest, PaymentTotalsAndTheCardSurchargeOfALine) {
  FrmMvVentasTotales& v = de121(nueva());
  linea(v, 1, "04", "100", "@12,5");
  linea(v, 2, "01", "40");
  v.TxtTot_Descuentos->setText("5");
  bool lerror = false;
  v.ObtieneTotales(lerror);
  EXPECT_FALSE(lerror);
  EXPECT_EQ(v.TxtTot_Cobrado->text(), "145,00");
  EXPECT_EQ(v.TxtImporteRecargo->text(), "12,50");
  EXPECT_EQ(v.TxtTot_Creditos->text(), "0,00");
  EXPECT_EQ(v.TxtAnticipo->text(), "11,50");  // 145 - (121 + 12,5)
  EXPECT_EQ(v.LBLTOTAL->text(), "Total :   133,50");
  EXPECT_EQ(v.MSFlexGrid2().TextMatrix(1, CM::Importe), "100,00");

  // accepted from the payments tab, the voucher receives the surcharge
  v.CmdAceptar_Click();
  EXPECT_TRUE(v.pAcepto);
  EXPECT_TRUE(v.pCargoMediosDePago);
  EXPECT_EQ(comprobante.recargos, (std::vector<Money>{M("12.5")}));
  // the discount's check recomputes the totals from the voucher, which now carries the
  // surcharge line (this fake voucher does not)
  EXPECT_EQ(v.TxtTot_Debitos->text(), v.textoCampo("TOTAL"));
  EXPECT_EQ(v.TxtImporteRecargo->text(), "");
  EXPECT_EQ(v.estado.TextoAnterior.value("PORCENTDESCUENTO"), "0");
}

TEST_F(AceptacionTest, RetentionLinesAndWhetherAnyLineExists) {
  FrmMvVentasTotales& v = nueva();
  EXPECT_FALSE(v.CargoMediosDePago());
  linea(v, 1, "   ", "5");
  EXPECT_FALSE(v.CargoMediosDePago());
  struct {
    const char* clase;
    const char* importe;
  } lineas[] = {{"RI", "10"}, {" ri ", "1"}, {"RB", "20"}, {"RG", "30"}, {"EF", "99"}};
  int fila = 2;
  for (const auto& l : lineas) {
    linea(v, fila, "05", l.importe);
    v.MSFlexGrid2().setTextMatrix(fila++, CM::AuxMedioDePago, l.clase);
  }
  EXPECT_TRUE(v.CargoMediosDePago());
  v.Tot_Retenciones();
  EXPECT_EQ(v.mTotalRetIVA, M("11"));
  EXPECT_EQ(v.mTotalRetIB, M("20"));
  EXPECT_EQ(v.mTotalRetGan, M("30"));
}

// The receipt choice is written before the final checks, which may still refuse.
TEST_F(AceptacionTest, RefusedFinalCheckKeepsTheWindowAndTheReceiptChoice) {
  VentanaQueRechaza v(comprobante);
  v.rechaza = "ImporteIVA";
  de121(v);
  v.ChkImprimeCobranza->setChecked(true);
  v.CmdAceptar_Click();
  EXPECT_FALSE(v.pAcepto);
  EXPECT_FALSE(v.estado.Aceptando);
  EXPECT_EQ(db.firstValue("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = 'IMPRIMERECIBO_V_MV_VENTAS'", "Valor"),
            rt::Value(QStringLiteral("1")));
  // the fields are checked in index order and the first refusal stops them
  EXPECT_EQ(v.vistos.last(), "ImporteIVA=21,00");
  // the discount again, then Parcial, PorcentDescuento, ImpDescuento, AlicIva, ImporteIVA
  EXPECT_EQ(v.vistos.size(), 6);
}

TEST_F(AceptacionTest, FinalCheckWalksThePaymentCellsThroughTheEditor) {
  VentanaQueRechaza v(comprobante);
  de121(v);
  linea(v, 1, "01", "100,50");
  v.MSFlexGrid2().setTextMatrix(1, CM::Numero, "123");
  v.vistos.clear();
  EXPECT_TRUE(v.DatosValidos());
  const QStringList editor = v.vistos.mid(v.vistos.size() - 4);
  EXPECT_EQ(editor, (QStringList{"MP_Cuenta=01", "MP_Comprobante=123", "MP_Importe=100,5", "MP_Vencimiento="}));
  v.rechaza = "MP_Comprobante";
  v.vistos.clear();
  EXPECT_FALSE(v.DatosValidos());
  EXPECT_EQ(v.vistos.last(), "MP_Comprobante=123");
}

TEST_F(AceptacionTest, EditorPropertiesByColumn) {
  FrmMvVentasTotales& v = nueva();
  v.MSFlexGrid2();
  struct Caso {
    long columna;
    const char* dataField, *tag;
    int largo;
  } casos[] = {{0, "MP_Cuenta", "", 4},       {1, "MP_Descripcion", "", 0}, {2, "MP_Banco", "V_TA_BANCOS", 4},
               {3, "", "", 0},                {4, "MP_Serie", "Serie", 8},   {5, "MP_Comprobante", "", 0},
               {6, "MP_Vencimiento", "FECHA", 10}, {7, "MP_Importe", "", 0},  {8, "MP_CLEARING", "", 0},
               {13, "", "", 0}};
  for (const Caso& c : casos) {
    for (QLineEdit* caja : {v.txtEdit2, v.TxtAux1}) {
      v.TextPropiedades(*caja, c.columna);
      EXPECT_EQ(ui::DataField(caja), c.dataField) << c.columna;
      EXPECT_EQ(ui::Tag(caja), c.tag) << c.columna;
      EXPECT_EQ(ui::MaxLength(*caja), c.largo) << c.columna;
    }
  }
  // any other box is left alone
  QLineEdit* otro = v.TxtTot_Debitos;
  v.TextPropiedades(*otro, 0);
  EXPECT_EQ(ui::MaxLength(*otro), 10);
}

TEST_F(AceptacionTest, CopiesTheShownTotalsIntoTheMembers) {
  FrmMvVentasTotales& v = de121(nueva());
  v.setTextoCampo("PorcentDescuento", "12,5");
  v.setTextoCampo("ImpDescuento", "3,25");
  v.setTextoCampo("AlicIVARec", "10,5");
  v.setTextoCampo("PercepIB", "7");
  v.setTextoCampo("TOTAL", "150,01");
  v.CargarValores();
  EXPECT_EQ(v.pDescuento, 12.5);
  EXPECT_EQ(v.pImporteDescuento, M("3.25"));
  EXPECT_EQ(v.pAlicIVARec, "10,5");
  EXPECT_EQ(v.pAlicIVA, "21,00");
  EXPECT_EQ(v.pPercepcionIBrutos, M("7"));
  EXPECT_EQ(v.pTotal, M("150.01"));
  EXPECT_EQ(v.pNetoGravado, M("100"));
}

TEST_F(AceptacionTest, CancelAndThePrintAndMailButtons) {
  FrmMvVentasTotales& v = de121(nueva());
  v.pNoHabilitarMediosDePago = true;
  v.pImprimirRecibo = true;
  v.estado.Aceptando = true;
  v.cmdCancelar_Click();
  EXPECT_FALSE(v.pAcepto);
  EXPECT_FALSE(v.pImprimirRecibo);
  EXPECT_FALSE(v.estado.Aceptando);
  v.Command2_Click();
  v.Command1_Click();
  EXPECT_EQ(comprobante.botones, (std::vector<int>{1, 5}));
}

// Offscreen, through the modal show: without payments the operator is sent to the payments tab
// twice and the third acceptance closes; Esc closes at once.
TEST_F(AceptacionTest, ModalWindowWithoutPayments) {
  FrmMvVentasTotales& v = de121(nueva());
  v.SSTab1->setCurrentIndex(0);
  std::vector<int> pestanias;
  std::vector<bool> visible;
  dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog& f) {
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(&f, Qt::Key_F2);
      pestanias.push_back(v.SSTab1->currentIndex());
      visible.push_back(f.isVisible());
    }
  });
  v.Show();
  EXPECT_EQ(pestanias, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(visible, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(v.pAcepto);
  EXPECT_FALSE(v.pCargoMediosDePago);
  EXPECT_EQ(v.estado.IntentosSinPago, 3);

  FrmMvVentasTotales& w = de121(nueva());
  dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog& f) {
    QTest::keyClick(w.TxtAux1, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  w.Show();
  EXPECT_FALSE(w.pAcepto);
}

}  // namespace
}  // namespace aceptacion_test
}  // namespace payments::test
