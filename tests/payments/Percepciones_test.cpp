// The perceptions of the totals window: recomputed from the taxed net after a discount (sales
// side), and the gross-income one entered per province in its dialog (purchase side).
#include "PagosFixture.h"

#include "data/Session.h"
#include "payments/FrmCargaPercepciones.h"
#include "support/ScriptedDialogs.h"
#include "totals/TotalesEntorno.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

namespace payments::test {
namespace percepciones_test {
namespace {

using rt::Money;

// The rate and the minimum go into the statement unquoted, so they must be SQL numbers with a
// point ("2.5"). The code is quoted and keeps its leading blanks. The closing line feed lets
// several rows be joined into one script.
QString percepcion(const char* id, const char* tasa, const char* minimo) {
  return QStringLiteral("INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible) VALUES "
                        "('%1', 'P', %2, %3)\n")
      .arg(QLatin1String(id), QLatin1String(tasa), QLatin1String(minimo));
}

class PercepcionesTest : public PagosTest {
 protected:
  // Four perceptions: 3 % from 500, 2.5 % with no minimum, 3 % from 1000, and a zero rate. Codes
  // are stored padded to four characters, while the cases below hand over "1" or "2", so the
  // lookup has to match the padded form.
  PercepcionesTest()
      : PagosTest(percepcion("   1", "3", "500") + percepcion("   2", "2.5", "0") + percepcion("   3", "3", "1000") +
                  percepcion("   4", "0", "0") +
                  "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   1', 'BUENOS AIRES')\n"
                  "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   2', 'CORDOBA')\n") {}
  // The customer's rate lives in state reached through data::estado, not in the fixture, so it is
  // emptied here before another test reads it.
  ~PercepcionesTest() override { data::estado<totals::EstadoTotales>().AlicuotaIIBB.clear(); }
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(PercepcionesTest, RecomputedFromTheTaxedNet) {
  // The minimum is a threshold, not a deduction: 1000 at 3 % with minimum 500 gives 30, not 15,
  // and a net equal to the minimum gives 0. A customer rate replaces the table's rate for gross
  // income only. Rounding differs: 1000,33 at 2.5 % is 25,00825 and becomes 25,01, while 1000,01
  // at 3 % stays 30,0003.
  struct Caso {
    const char* que;
    const char* descuento;
    bool forzar, compras;
    const char *idIva, *idIb, *previaIva, *previaIb, *cliente, *neto;
    const char *iva, *ib;  // after; "=" unchanged
  } casos[] = {
      {"no discount, not forced", "0", false, false, "1", "2", "5", "5", "", "1000", "=", "="},
      {"purchase side", "10", true, true, "1", "2", "5", "5", "", "1000", "=", "="},
      {"both handed over as 0", "10", true, false, "1", "2", "0", "0", "", "1000", "=", "="},
      {"rate 3, minimum 500", "10", false, false, "1", "2", "5", "5", "", "1000", "30", "25"},
      {"a forced recalculation needs no discount", "0", true, false, "1", "", "5", "5", "", "1000", "30", "="},
      {"minimum 1000 equals the net", "10", false, false, "3", "3", "5", "5", "", "1000", "0", "0"},
      {"net equal to the minimum", "10", false, false, "1", "", "5", "5", "", "500", "0", "="},
      {"absent code", "10", false, false, "9", "9", "5", "5", "", "1000", "0", "0"},
      {"rate 0", "10", false, false, "4", "4", "5", "5", "", "1000", "0", "0"},
      {"customer rate, gross income only", "10", false, false, "2", "2", "5", "5", "4", "1000", "25", "40"},
      {"customer rate with a comma", "10", false, false, "", "2", "5", "5", "1,5", "1000", "=", "15"},
      {"customer rate keeps the table's minimum", "10", false, false, "", "3", "5", "5", "4", "1000", "=", "0"},
      {"gross income to the configured decimals", "10", false, false, "", "2", "0", "5", "", "1000,33", "=", "25,01"},
      {"VAT keeps four decimals", "10", false, false, "1", "", "5", "0", "", "1000,01", "30,0003", "="},
  };
  for (const Caso& c : casos) {
    // Assigned on every pass, the empty text included, so that the rate of one case does not reach
    // the next. Empty means that the table's rate applies.
    data::estado<totals::EstadoTotales>().AlicuotaIIBB = QLatin1String(c.cliente);
    FrmMvVentasTotales& v = nueva();
    v.pEsProveedores = c.compras;
    v.MSFlexGrid2();
    v.setTextoCampo("PorcentDescuento", c.descuento);
    // The other parts of the total are set to zero, which leaves net plus the two perceptions as
    // the whole expected sum.
    for (const char* f : {"NetoNoGravado", "ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpIVA3", "ImpuestoInt", "ITC"})
      v.setTextoCampo(QLatin1String(f), "0");
    v.setTextoCampo("NetoGravado", c.neto);
    v.setTextoCampo("PercepIVA", c.previaIva);
    v.setTextoCampo("PercepIb", c.previaIb);
    // A marker: the recomputed totals here are all 500 or more, so a 1 still in the field proves
    // that the total was not touched.
    v.setTextoCampo("TOTAL", "1");
    v.pIdPercepIVA = c.idIva;
    v.pIdPercepIB = c.idIb;
    // The previous amounts go into the members as well as the fields, because the checks below
    // want both to change, or to stay, together.
    v.pPercepcionIVA = M2(c.previaIva);
    v.pPercepcionIBrutos = M2(c.previaIb);
    v.RecalculaPercepcion(c.forzar);
    // Wrapped in QLatin1String to compare the characters; two bare const char* would compare
    // addresses.
    const Money iva = QLatin1String(c.iva) == QLatin1String("=") ? M2(c.previaIva) : M2(c.iva);
    const Money ib = QLatin1String(c.ib) == QLatin1String("=") ? M2(c.previaIb) : M2(c.ib);
    EXPECT_EQ(v.pPercepcionIVA, iva) << c.que;
    EXPECT_EQ(v.pPercepcionIBrutos, ib) << c.que;
    EXPECT_EQ(M2(campo("PercepIVA")), iva) << c.que;
    EXPECT_EQ(M2(campo("PercepIb")), ib) << c.que;
    // the first three leave at once; otherwise the total follows
    const bool vuelve = &c - casos < 3;
    // The early exits are recognised by position, so the first three rows must stay first, and `c`
    // must stay a reference into the array for the subtraction to work. The fourth row gives 1000
    // + 30 + 25 = 1055.
    const Money total = vuelve ? M("1") : M2(c.neto) + iva + ib;
    // The field is rounded but pTotal is not: in the last case pTotal is 1030,0103 and the field
    // shows 1030,01.
    EXPECT_EQ(M2(campo("TOTAL")), total.rounded(2)) << c.que << ": shown with the configured decimals";
    if (!vuelve) EXPECT_EQ(v.pTotal, total) << c.que;
  }
}

class ProvinciasTest : public PercepcionesTest {
 protected:
  // The dialog is one shared instance, so its list can still hold items from an earlier test and
  // is emptied here. The base constructor has already inserted the provinces by the time the combo
  // is filled.
  ProvinciasTest() : d(FrmCargaPercepciones::instancia()) {
    d.LlenarComboProvincias();
    d.LstPercepciones->clear();
  }
  // Adds `importe` for the province of combo entry `entrada` (-1: none).
  void agrega(int entrada, const char* importe) {
    d.CmbProvincias->setCurrentIndex(entrada);
    d.txtImporte->setText(importe);
    d.imgAgregar_Click();
  }
  FrmMvVentasTotales& compras() {
    FrmMvVentasTotales& v = nueva();
    v.pEsProveedores = true;
    v.MSFlexGrid2();
    return v;
  }
  FrmCargaPercepciones& d;
};

TEST_F(ProvinciasTest, ItemsAddedReplacedAndSummed) {
  // An ASSERT, because the steps below pick entries 0 and 1. It also shows that filling the combo
  // again does not append to the entries already there.
  ASSERT_EQ(d.CmbProvincias->count(), 2);
  // The entry carries the province code behind 200 blanks; that code is what the first column of
  // the list shows after adding.
  EXPECT_EQ(d.CmbProvincias->itemText(0).trimmed(), QString("BUENOS AIRES") + QString(200, ' ') + "1");
  EXPECT_EQ(d.CmbProvincias->currentIndex(), -1);
  agrega(0, "10");
  agrega(1, "1,5");
  agrega(0, "-2.5");  // the same province again: replaced, negative taken
  ASSERT_EQ(d.LstPercepciones->topLevelItemCount(), 2);
  EXPECT_EQ(d.LstPercepciones->topLevelItem(0)->text(0), "1");
  EXPECT_EQ(d.LstPercepciones->topLevelItem(0)->text(1), "BUENOS AIRES");
  EXPECT_EQ(d.LstPercepciones->topLevelItem(0)->text(2), "-2.5");
  EXPECT_EQ(d.LstPercepciones->topLevelItem(1)->text(2), "1,5") << "kept as typed";
  EXPECT_EQ(d.CmbProvincias->currentIndex(), -1);
  EXPECT_TRUE(d.txtImporte->text().isEmpty());

  // The amount is valid here, so the missing province alone causes the refusal. Expectations are
  // queued before the call that opens the box.
  dialogos.expectMsgBox()
      .prompt("Debe seleccionar una provincia, verifiquelo y vuelva a intentarlo!!!")
      .style(ui::vbCritical)
      .title("Aviso al operador!!!");
  agrega(-1, "5");
  // Once for "abc" and once for "0": text that is no number and a zero both count as no amount.
  dialogos.expectMsgBox().prompt("Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!").times(2);
  agrega(1, "abc");
  agrega(1, "0");
  EXPECT_EQ(d.txtImporte->text(), "0") << "a refusal keeps what was typed";
  EXPECT_EQ(d.LstPercepciones->topLevelItemCount(), 2);

  // Aceptar in the window: -2.5 + 1 into PercepIb, validated into the member
  FrmMvVentasTotales& v = compras();
  // The lambda runs while the modal dialog is open, inside the click below, so it has to be
  // registered first. F2 in the dialog accepts it.
  dialogos.expectModal().form("FrmCargaPercepciones").drive([](QDialog& f) {
    QTest::keyClick(&f, Qt::Key_F2);
  });
  v.CmdCargaPercepciones_Click();
  EXPECT_TRUE(d.pAcepto);
  // The item kept as "1,5" counts as 1 in the sum: -2.5 + 1 = -1.5, where 1.5 would have given -1.
  EXPECT_EQ(d.pTotalPercepciones, M("-1.5"));
  EXPECT_EQ(M2(campo("PercepIb")), M("-1.5"));
  EXPECT_EQ(v.pPercepcionIBrutos, M("-1.5"));
}

TEST_F(ProvinciasTest, CancelKeepsTheFieldAndReopeningShowsTheItems) {
  FrmMvVentasTotales& v = compras();
  v.setTextoCampo("PercepIb", "7");
  dialogos.expectModal().form("FrmCargaPercepciones").drive([this](QDialog&) {
    // The item is added before cancelling, so the field's 7 shows that nothing is copied back, and
    // the second half finds the item again.
    agrega(0, "12");
    d.CmdCancelar_Click();
  });
  v.CmdCargaPercepciones_Click();
  EXPECT_FALSE(d.pAcepto);
  EXPECT_EQ(campo("PercepIb"), "7");

  // another voucher: the items are still there
  FrmMvVentasTotales& w = compras();
  // The list belongs to the shared dialog and not to the voucher window, so cancelling leaves the
  // 12 in it and the next window that accepts takes it over.
  dialogos.expectModal().form("FrmCargaPercepciones").drive([this](QDialog&) {
    EXPECT_EQ(d.LstPercepciones->topLevelItemCount(), 1);
    d.CmdAceptar_Click();
  });
  w.CmdCargaPercepciones_Click();
  EXPECT_EQ(w.pPercepcionIBrutos, M("12"));
}

TEST_F(ProvinciasTest, EmptyListAcceptedWritesZero) {
  FrmMvVentasTotales& v = compras();
  // Field and member both start at 7, so a zero in each proves that accepting an empty list
  // overwrites them instead of skipping the copy.
  v.setTextoCampo("PercepIb", "7");
  v.pPercepcionIBrutos = M("7");
  dialogos.expectModal().form("FrmCargaPercepciones").drive([this](QDialog&) { d.CmdAceptar_Click(); });
  v.CmdCargaPercepciones_Click();
  EXPECT_EQ(M2(campo("PercepIb")), Money());
  EXPECT_EQ(v.pPercepcionIBrutos, Money());
}

TEST_F(ProvinciasTest, KeysAndRemoval) {
  d.show();
  d.activateWindow();
  // Keyboard focus exists only in an active window; without this wait the focusWidget() checks
  // below could fail for reasons unrelated to the dialog.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.CmbProvincias->setFocus();
  d.CmbProvincias->setCurrentIndex(1);
  QTest::keyClick(d.CmbProvincias, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), d.txtImporte);
  d.txtImporte->setText("3");
  // Enter in the amount adds the item and returns to the combo, ready for the next province.
  QTest::keyClick(d.txtImporte, Qt::Key_Return);
  EXPECT_EQ(d.LstPercepciones->topLevelItemCount(), 1);
  EXPECT_EQ(QApplication::focusWidget(), d.CmbProvincias);
  // Escape does not cancel
  QTest::keyClick(d.CmbProvincias, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());

  // Selection and current item are separate in a QTreeWidget, so both are cleared to leave no row
  // chosen.
  d.LstPercepciones->clearSelection();
  d.LstPercepciones->setCurrentItem(nullptr);
  dialogos.expectMsgBox().prompt("Debe seleccionar un item para poder eliminarlo").title("Aviso al Operador!!!");
  d.imgEliminar_Click();
  d.LstPercepciones->setCurrentItem(d.LstPercepciones->topLevelItem(0));
  // The question is asked again for each attempt, so each needs its own expectation. "No" must
  // keep the row that the following "Yes" removes.
  dialogos.expectMsgBox().prompt("Realmente desea eliminar el item seleccionado?").style(ui::vbYesNo | ui::vbQuestion).answer(ui::vbNo);
  d.imgEliminar_Click();
  EXPECT_EQ(d.LstPercepciones->topLevelItemCount(), 1);
  dialogos.expectMsgBox().prompt("Realmente desea eliminar el item seleccionado?").answer(ui::vbYes);
  d.imgEliminar_Click();
  EXPECT_EQ(d.LstPercepciones->topLevelItemCount(), 0);
  d.CmdCancelar_Click();
  EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace percepciones_test
}  // namespace payments::test
