// The payments tab: the default cash line and the change line, the balance in lblVuelto, the
// quick entry by code, amount and picture button, emptying a line, the retention sums.
#include "PagosFixture.h"

#include "common/LineRecord.h"
#include "data/FormSetup.h"
#include "support/Pixeles.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QTest>

namespace payments::test {
namespace pagos_test {
namespace {

using rt::Money;
namespace CM = common::ColMedioPago;

// Code 01 is both an account and the configured cash code, which is what lets the window propose
// it and use it for the change. The tests take 04 as the other means of payment.
QString cuentas() {
  return cfg("MedioDePagoContado", "01") + cuenta("1110100001", "01", "Caja", "EF") +
         cuenta("1130100001", "04", "Tarjeta", "TJ") + cuenta("1140100001", "05", "Retenciones", "RB");
}

class EntradaTest : public PagosTest {
 protected:
  EntradaTest() : PagosTest(cuentas()) {}
  // A voucher of `total` without VAT, loaded with its payments tab.
  FrmMvVentasTotales& de(const char* total) {
    FrmMvVentasTotales& v = nueva();
    v.pParcial = M(total);
    v.pNetoNoGravado = M(total);
    v.pAlicIVA = "0";
    // The total has to be set before the grid is first asked for, since this call loads the tab
    // and its proposal from it.
    v.MSFlexGrid2();
    return v;
  }
  // Fills the line without going through the entry boxes, so no balance is recomputed until the
  // test asks for it. The class goes straight into the auxiliary column that Tot_Retenciones adds
  // up by.
  void linea(FrmMvVentasTotales& v, int fila, const char* codigo, const char* importe, const char* clase = "") {
    ui::FlexGrid& g = v.MSFlexGrid2();
    if (g.Rows() <= fila) g.setRows(fila + 1);
    g.setTextMatrix(fila, CM::Cpte, codigo);
    g.setTextMatrix(fila, CM::Importe, importe);
    g.setTextMatrix(fila, CM::AuxMedioDePago, clase);
  }
  // Reads the palette and not what is drawn, so it cannot tell whether a style sheet covers the
  // colour; the skin test looks at pixels for that.
  static QColor fondo(const QLabel* l) { return l->palette().color(QPalette::Window); }
  testsupport::ScriptedDialogs dialogos;
};

// Loading leaves the cash code and the whole balance in the two boxes, so the operator only
// confirms. The first Enter writes the code and its description into the line, the second the
// amount, and a blank line follows. With nothing left to pay both boxes end up empty, and the
// label turns from black to red.
TEST_F(EntradaTest, TwoEntersPayTheProposedCash) {
  FrmMvVentasTotales& v = de("100");
  EXPECT_EQ(v.TxtAux1->text(), "01");
  EXPECT_EQ(v.LblDescAux->text(), "Caja");
  EXPECT_EQ(v.TxtAux2->text(), "100");
  EXPECT_EQ(v.lblVuelto->text(), "Faltante: 100,00");
  EXPECT_EQ(fondo(v.lblVuelto), QColor(Qt::black));

  QTest::keyClick(v.TxtAux1, Qt::Key_Return);
  QTest::keyClick(v.TxtAux2, Qt::Key_Return);
  const ui::FlexGrid& g = v.MSFlexGrid2();
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(1, CM::Cpte), "  01");
  EXPECT_EQ(g.TextMatrix(1, CM::Descripcion), "Caja");
  EXPECT_EQ(M2(g.TextMatrix(1, CM::Importe)), M("100"));
  EXPECT_EQ(g.TextMatrix(1, CM::AuxMedioDePago), "EF");
  EXPECT_TRUE(g.TextMatrix(2, CM::Cpte).isEmpty());
  EXPECT_EQ(v.lblVuelto->text(), "Su vuelto: 0,00");
  EXPECT_EQ(fondo(v.lblVuelto), QColor(Qt::red));
  EXPECT_TRUE(v.TxtAux1->text().isEmpty());
  EXPECT_TRUE(v.TxtAux2->text().isEmpty());
}

// The figures the customer reads, under the program's skin, whose sheet gives every widget its
// grey letters: the total white on dark blue, the balance white on black and the change white on red.
TEST_F(EntradaTest, LosImportesSeLeenBajoElSkin) {
  FrmMvVentasTotales& v = nueva();
  // The skin goes on before the figures are loaded, so the colours the window sets later have to
  // hold against the sheet.
  data::AplicaSkin(v);
  ASSERT_FALSE(v.styleSheet().isEmpty());
  v.pParcial = M("100");
  v.pNetoNoGravado = M("100");
  v.pAlicIVA = "0";
  v.MSFlexGrid2();
  // The label is drawn into an image and examined. The pixel at 1, 1 lies by the corner, away from
  // the letters, and gives the background; at least one white pixel elsewhere shows that the text
  // can be seen. The minimum size leaves room for both.
  const auto mira = [](QLabel& l, const QColor& fondo) {
    SCOPED_TRACE(l.text().toStdString());
    l.resize(l.sizeHint().expandedTo(QSize(300, 40)));
    EXPECT_EQ(l.grab().toImage().pixelColor(1, 1), fondo);
    EXPECT_GT(testsupport::pixeles(l, Qt::white), 0);
  };
  mira(*v.LBLTOTAL, QColor(0, 0, 128));
  EXPECT_EQ(v.lblVuelto->text(), "Faltante: 100,00");
  mira(*v.lblVuelto, Qt::black);
  QTest::keyClick(v.TxtAux1, Qt::Key_Return);
  QTest::keyClick(v.TxtAux2, Qt::Key_Return);
  EXPECT_EQ(v.lblVuelto->text(), "Su vuelto: 0,00");
  mira(*v.lblVuelto, Qt::red);
}

// The code box comes up holding the proposed cash code, selected when the focus enters it: what
// the operator types replaces it (the box's length limit, set on entry, kept the selection).
TEST_F(EntradaTest, TypingOverTheProposedCodeReplacesIt) {
  FrmMvVentasTotales& v = de("100");
  ASSERT_EQ(v.TxtAux1->text(), "01");
  v.show();
  v.activateWindow();
  // Focus only reaches a box in an active window, so without this wait the selection made on entry
  // could not be tested.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  // Focus is first sent to the other box, so that the next call is a real entry into the code box.
  v.TxtAux2->setFocus();
  v.TxtAux1->setFocus();
  ASSERT_TRUE(v.TxtAux1->hasFocus());
  EXPECT_EQ(v.TxtAux1->selectedText(), "01");
  QTest::keyClicks(v.TxtAux1, "04");
  EXPECT_EQ(v.TxtAux1->text(), "04");
  QTest::keyClick(v.TxtAux1, Qt::Key_Return);
  EXPECT_EQ(v.MSFlexGrid2().TextMatrix(1, CM::Cpte), "  04");
  v.hide();
}

// Paying 100 for a total of 80 adds a line of -20 on the cash account, whatever means was used to
// pay, so the lines still add up to 80. The change code is stored as "01", without the two leading
// spaces a typed code gets.
TEST_F(EntradaTest, PayingMoreAppendsTheChangeLine) {
  FrmMvVentasTotales& v = de("80");
  v.TxtAux1->setText("04");
  QTest::keyClick(v.TxtAux1, Qt::Key_Return);
  v.TxtAux2->setText("100");
  QTest::keyClick(v.TxtAux2, Qt::Key_Return);
  const ui::FlexGrid& g = v.MSFlexGrid2();
  // Heading, card payment, change and the blank line for the next entry.
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(1, CM::Cpte), "  04");
  EXPECT_EQ(g.TextMatrix(2, CM::Cpte), "01");
  EXPECT_EQ(g.TextMatrix(2, CM::Descripcion), "Caja");
  EXPECT_EQ(M2(g.TextMatrix(2, CM::Importe)), M("-20"));
  EXPECT_TRUE(g.TextMatrix(3, CM::Cpte).isEmpty());
  EXPECT_EQ(v.lblVuelto->text(), "Su vuelto: 20,00");
  EXPECT_EQ(fondo(v.lblVuelto), QColor(Qt::red));
}

// A line paid after the change was given changes that change line: one change, the one shown;
// a payment taken back gives the change back first.
TEST_F(EntradaTest, ALaterLineChangesTheChangeLine) {
  FrmMvVentasTotales& v = de("80");
  const ui::FlexGrid& g = v.MSFlexGrid2();
  // Enters one payment the way an operator does, code and then amount, so each call runs the whole
  // recomputation of the change.
  const auto paga = [&](const char* codigo, const char* monto) {
    v.TxtAux1->setText(codigo);
    QTest::keyClick(v.TxtAux1, Qt::Key_Return);
    v.TxtAux2->setText(monto);
    QTest::keyClick(v.TxtAux2, Qt::Key_Return);
  };
  paga("01", "100");
  // Now 110 are paid for 80, so the change line already on row 2 goes from -20 to -30 and the card
  // takes row 3; no second change line appears.
  paga("04", "10");
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(M2(g.TextMatrix(2, CM::Importe)), M("-30"));
  EXPECT_EQ(g.TextMatrix(3, CM::Cpte), "  04");
  EXPECT_TRUE(g.TextMatrix(4, CM::Cpte).isEmpty());
  EXPECT_EQ(v.lblVuelto->text(), "Su vuelto: 30,00");
  // Recomputing with the change line already in the grid must not count it as a payment: 100 - 30
  // + 10 would make 80 and show no change at all.
  v.MuestraVuelto();
  EXPECT_EQ(v.lblVuelto->text(), "Su vuelto: 30,00");
  EXPECT_EQ(fondo(v.lblVuelto), QColor(Qt::red));
  // The cash taken down to 60: the change goes, 10 are missing.
  v.MSFlexGrid2().setTextMatrix(1, CM::Importe, "60");
  v.MSFlexGrid2().setRow(3);
  // What is left is 60 in cash and 10 by card against 80, so 10 are missing and the old change no
  // longer applies.
  v.MediosPagoDefault();
  EXPECT_EQ(v.lblVuelto->text(), "Faltante: 10,00");
  // The change is the only negative amount here, so finding none proves that it was taken back.
  for (int r = 1; r < g.Rows(); ++r) EXPECT_FALSE(M2(g.TextMatrix(r, CM::Importe)) < rt::Money()) << r;
}

// Two routes write the same label but differ when the balance is exactly zero: MediosPagoDefault
// shows "0,00" on red, MuestraVuelto a plain "0" on black. A typed discount of 10 lowers the
// missing amount from 100 to 90 on both routes.
TEST_F(EntradaTest, BalanceShown) {
  struct Caso {
    const char* total;
    const char* pagado;
    const char* descuento;
    bool porDefecto;  // MediosPagoDefault, else MuestraVuelto
    const char* texto;
    QColor color;
  } casos[] = {
      {"80", "50", "", true, "Faltante: 30,00", Qt::black},
      {"100", "100", "", true, "Su vuelto: 0,00", Qt::red},
      {"100", "100", "", false, "Su vuelto: 0", Qt::black},
      {"100", "120", "", false, "Su vuelto: 20,00", Qt::red},
      // a typed discount counts once
      {"100", "", "10", false, "Faltante: 90,00", Qt::black},
      {"100", "", "10", true, "Faltante: 90,00", Qt::black},
  };
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = de(c.total);
    // An empty amount means that no line is written, which leaves only the discount to lower the
    // balance.
    if (*c.pagado) linea(v, 1, "  01", c.pagado);
    v.MSFlexGrid2().setRow(1);
    v.TxtTot_Descuentos->setText(c.descuento);
    if (c.porDefecto) v.MediosPagoDefault();
    else v.MuestraVuelto();
    EXPECT_EQ(v.lblVuelto->text(), c.texto) << c.total << " " << c.pagado << " " << c.descuento;
    EXPECT_EQ(fondo(v.lblVuelto), c.color) << c.texto;
    EXPECT_EQ(v.MSFlexGrid2().Rows(), 2) << "no line was added: " << c.texto;
  }
}

// Either condition alone turns the proposal off, and with it the automatic change line: 100 paid
// for 80 adds no row. The label still shows the 20 of change.
TEST_F(EntradaTest, NoDefaultLineOnThePurchaseSideOrWithoutACashCode) {
  for (bool compras : {true, false}) {
    // The purchase side runs first, with the cash code still configured, so that pass tests the
    // side alone. The setting is emptied only for the second one, before its window is built.
    if (!compras) setCfg("MedioDePagoContado", "");
    FrmMvVentasTotales& v = nueva();
    v.pEsProveedores = compras;
    v.pParcial = M("80");
    v.pNetoNoGravado = M("80");
    v.pAlicIVA = "0";
    v.MSFlexGrid2();
    EXPECT_TRUE(v.TxtAux1->text().isEmpty()) << compras;
    linea(v, 1, "  04", "100");
    v.MSFlexGrid2().setRow(1);
    v.MediosPagoDefault();
    EXPECT_EQ(v.MSFlexGrid2().Rows(), 2) << compras;
    EXPECT_EQ(v.lblVuelto->text(), "Su vuelto: 20,00") << compras;
  }
}

// While YaPaso is false, the 250 replace the voucher's own 100 in the debit total, in the proposed
// amount and in the balance.
TEST_F(EntradaTest, AmountToCollectStandsForTheBalanceUntilShown) {
  FrmMvVentasTotales& v = de("100");
  v.pTotalCobrarComanda = M("250");
  v.YaPaso = false;
  v.TxtAux1->clear();
  v.MediosPagoDefault();
  EXPECT_EQ(v.TxtTot_Debitos->text(), "250");
  EXPECT_EQ(v.TxtAux2->text(), "250");
  EXPECT_EQ(v.lblVuelto->text(), "Faltante: 250,00");
}

TEST_F(EntradaTest, NothingProposedDuringTheAcceptance) {
  FrmMvVentasTotales& v = de("100");
  // Loading had already proposed 01, so the box is emptied first; otherwise an old proposal could
  // not be told from a new one.
  v.TxtAux1->clear();
  v.estado.Aceptando = true;
  v.MediosPagoDefault();
  EXPECT_TRUE(v.TxtAux1->text().isEmpty());
}

TEST_F(EntradaTest, CodeBoxEdgeCases) {
  FrmMvVentasTotales& v = de("100");
  // too long to be a code: Enter does nothing, and any key hides it
  v.TxtAux1->setText("12345678901");
  QTest::keyClick(v.TxtAux1, Qt::Key_Return);
  EXPECT_TRUE(v.MSFlexGrid2().TextMatrix(1, CM::Cpte).isEmpty());
  // Shift types nothing, so the text keeps its eleven characters; white letters on a white base
  // are what hides it.
  QTest::keyClick(v.TxtAux1, Qt::Key_Shift);
  EXPECT_EQ(v.TxtAux1->palette().color(QPalette::Text), QColor(Qt::white));
  EXPECT_EQ(v.TxtAux1->palette().color(QPalette::Base), QColor(Qt::white));
  // an unknown code is refused and leaves the line empty
  v.TxtAux1->setText("99");
  dialogos.expectMsgBox().promptContains("Tipo de Movimiento Incorrecto!!!").style(ui::vbCritical).title("Aviso al operador!!");
  // The refused code stays in the box for the operator to correct, and only the error flag records
  // the failure; the grid is not touched.
  QTest::keyClick(v.TxtAux1, Qt::Key_Return);
  EXPECT_TRUE(v.estado.ErrorValidacion);
  EXPECT_TRUE(v.MSFlexGrid2().TextMatrix(1, CM::Cpte).isEmpty());
  EXPECT_EQ(v.TxtAux1->text(), "99");
  // an empty amount is refused, nothing written and no line appended
  v.TxtAux1->setText("01");
  // Code 01 is valid and is accepted on the same line, so the refusal that follows concerns the
  // amount alone.
  QTest::keyClick(v.TxtAux1, Qt::Key_Return);
  v.TxtAux2->clear();
  dialogos.expectMsgBox().prompt("Debe informar el Importe");
  QTest::keyClick(v.TxtAux2, Qt::Key_Return);
  EXPECT_EQ(M2(v.MSFlexGrid2().TextMatrix(1, CM::Importe)), Money());
  EXPECT_EQ(v.MSFlexGrid2().Rows(), 2);
}

// Button 0 takes its code from the setting ending in 0 and enters it as if typed in the code box,
// description included.
TEST_F(EntradaTest, PictureButtonsEnterTheirCode) {
  setCfg("MpMasUtilizados0", "04");
  FrmMvVentasTotales& v = de("100");
  v.ImgMP_Click(0);
  EXPECT_EQ(v.MSFlexGrid2().TextMatrix(1, CM::Cpte), "  04");
  EXPECT_EQ(v.LblDescAux->text(), "Tarjeta");
  // a button without a code does nothing
  v.TxtAux2->setText("30");
  QTest::keyClick(v.TxtAux2, Qt::Key_Return);
  // Counted after the 30 were entered, so the comparison covers only what the second button does.
  const int filas = v.MSFlexGrid2().Rows();
  v.ImgMP_Click(1);
  EXPECT_EQ(v.MSFlexGrid2().Rows(), filas);
  EXPECT_TRUE(v.TxtAux1->text().isEmpty());
}

// Loading left 01 and 100 in the entry boxes without a line in the grid. F2, key code 113, has to
// turn them into a line before accepting, or the voucher would be accepted without its payment.
TEST_F(EntradaTest, F2WithAPendingCodeAndAmountMakesTheLineFirst) {
  FrmMvVentasTotales& v = de("100");
  int f2 = 113;
  v.Form_KeyDown(f2, 0);
  EXPECT_TRUE(v.pAcepto);
  EXPECT_TRUE(v.pCargoMediosDePago);
  const ui::FlexGrid& g = v.MSFlexGrid2();
  EXPECT_EQ(g.TextMatrix(1, CM::Cpte), "  01");
  EXPECT_EQ(M2(g.TextMatrix(1, CM::Importe)), M("100"));
}

TEST_F(EntradaTest, EmptyingALine) {
  FrmMvVentasTotales& v = de("100");
  linea(v, 1, "  01", "100");
  // The only line is blanked and kept, so the grid still has the heading and one row.
  v.PagoCpteMPVaciaLinea(1);
  EXPECT_EQ(v.MSFlexGrid2().Rows(), 2);
  // the payment totals write every amount back, an empty one as zero
  for (int c = 0; c < CM::kColumnas; ++c) {
    if (c != CM::Importe) {
      EXPECT_TRUE(v.MSFlexGrid2().TextMatrix(1, c).isEmpty()) << c;
    }
  }
  EXPECT_EQ(M2(v.MSFlexGrid2().TextMatrix(1, CM::Importe)), Money());
  EXPECT_EQ(M2(v.TxtTot_Cobrado->text()), Money());
  linea(v, 1, "  01", "60");
  linea(v, 2, "  04", "40");
  // With another line below, the row is removed instead: the card moves up to row 1 and the
  // collected total falls from 100 to 40.
  v.PagoCpteMPVaciaLinea(1);
  ASSERT_EQ(v.MSFlexGrid2().Rows(), 2);
  EXPECT_EQ(v.MSFlexGrid2().TextMatrix(1, CM::Cpte), "  04");
  EXPECT_EQ(M2(v.TxtTot_Cobrado->text()), M("40"));
}

// Classes are matched without regard to case or outer spaces: "ri" and "RI" give 1 + 16 = 17. The
// amounts are powers of two, so a line added to the wrong sum shows in the result. The 8 of class
// RO enters none of the three sums.
TEST_F(EntradaTest, RetentionsSummedByClass) {
  FrmMvVentasTotales& v = de("100");
  linea(v, 1, "  05", "1", "ri");
  linea(v, 2, "  05", "2", " RB ");
  linea(v, 3, "  05", "4", "Rg");
  linea(v, 4, "  05", "8", "RO");
  linea(v, 5, "  05", "16", "RI");
  v.Tot_Retenciones();
  EXPECT_EQ(v.mTotalRetIVA, M("17"));
  EXPECT_EQ(v.mTotalRetIB, M("2"));
  EXPECT_EQ(v.mTotalRetGan, M("4"));
}

TEST_F(EntradaTest, GridLaidOutForThePaymentLine) {
  FrmMvVentasTotales& v = de("100");
  const ui::FlexGrid& g = v.MSFlexGrid2();
  EXPECT_EQ(g.Cols(), 18);
  EXPECT_EQ(g.TextMatrix(0, CM::Cpte), "Cpte");
  EXPECT_EQ(g.TextMatrix(0, CM::Descripcion), QString::fromUtf8("Descripción"));
  EXPECT_EQ(g.TextMatrix(0, CM::Autorizacion), "Autorizacion/Bco.Destino");
  // Width zero hides these columns while their cells still hold data, such as the class that the
  // retention sums read.
  for (int c : {CM::SocioNro, CM::CuponNro, CM::Cuotas, CM::Observaciones, CM::AuxCuentaOrigen, CM::AuxMedioDePago,
                CM::Moneda, CM::Cotizacion})
    EXPECT_EQ(g.ColWidth(c), 0) << c;
  // 7095 twips: the narrow samples, 23 X wider than 6
  EXPECT_GT(g.ColWidth(CM::Descripcion), g.ColWidth(CM::Cpte) * 3);
  EXPECT_EQ(g.ColWidth(CM::Serie), g.ColWidth(CM::Banco));
}

}  // namespace
}  // namespace pagos_test
}  // namespace payments::test
