// The totals fields walked from the keyboard: the focus stays on a refused value, the fixed
// jumps of PercepIb and TOTAL, the taxed net worked back from a typed total, the captions
// highlighted with the focus, and the recomputation from the subtotals of a manual total.
#include "PagosFixture.h"

#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace payments::test {
namespace campos_test {
namespace {

using rt::Money;

class CamposTest : public PagosTest {
 protected:
  // A loaded window of a 100 net voucher, on screen and active, on its totals tab.
  FrmMvVentasTotales& abre(bool compras = false, bool manual = false) {
    FrmMvVentasTotales& v = nueva();
    v.pEsProveedores = compras;
    v.pTotalManual = manual;
    v.pNoHabilitarMediosDePago = true;
    v.pParcial = M("100");
    v.pNetoGravado = M("100");
    v.pRepuestosSinIVA = M("100");
    v.pImporteIVA = M("21");
    v.MSFlexGrid2();
    v.show();
    v.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&v));
    return v;
  }
  QLineEdit* caja(const char* campo) { return ventana->campo(QLatin1String(campo)); }
  void enfoca(const char* campo) {
    caja(campo)->setFocus();
    QApplication::processEvents();
  }
  static bool resaltado(const QLabel* l) {
    return l->font().bold() && l->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
  }
  QLabel* rotulo(int indice) { return ventana->lblTotales().as<QLabel>(indice); }
  QWidget* conFoco() {
    QApplication::processEvents();
    QApplication::processEvents();
    return QApplication::focusWidget();
  }
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(CamposTest, RefusedValueKeepsFocusAndHighlight) {
  FrmMvVentasTotales& v = abre(true);
  enfoca("PercepIVA");
  EXPECT_TRUE(resaltado(rotulo(5)));
  EXPECT_EQ(v.estado.IndiceCampoFoco, 7);
  caja("PercepIVA")->setText("abc");
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Down}) {
    dialogos.expectMsgBox().prompt("El Campo debe ser numerico");
    QTest::keyClick(caja("PercepIVA"), k);
    EXPECT_EQ(conFoco(), caja("PercepIVA")) << k;
    EXPECT_TRUE(resaltado(rotulo(5))) << k;
  }
  // an accepted value moves on in the tab order and the caption goes back to plain
  caja("PercepIVA")->setText("5");
  QTest::keyClick(caja("PercepIVA"), Qt::Key_Return);
  EXPECT_EQ(conFoco(), caja("PercepIb"));
  EXPECT_FALSE(rotulo(5)->font().bold());
  EXPECT_EQ(rotulo(5)->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(resaltado(rotulo(6)));
  // other keys neither check nor move
  caja("PercepIb")->setText("xyz");
  QTest::keyClick(caja("PercepIb"), Qt::Key_A);
  QTest::keyClick(caja("PercepIb"), Qt::Key_Left);
  EXPECT_EQ(conFoco(), caja("PercepIb"));
}

TEST_F(CamposTest, FixedJumpsOfPercepIbAndTotal) {
  struct Caso {
    bool compras;
    const char* desde;
    Qt::Key tecla;
    const char* hacia;  // a field, or "" for the accept button
  } casos[] = {
      {true, "PercepIb", Qt::Key_Up, "TOTAL"},      // unlocked: to the total, whatever the key
      {true, "PercepIb", Qt::Key_Return, "TOTAL"},
      {false, "PercepIb", Qt::Key_Return, "ITC"},   // locked: the next field
      {false, "PercepIb", Qt::Key_Up, "PercepIVA"},
      {false, "TOTAL", Qt::Key_Return, ""},
      {false, "TOTAL", Qt::Key_Up, ""},
      {true, "TOTAL", Qt::Key_Down, ""},
      {false, "ImpDescuento", Qt::Key_Down, "SubTOTAL"},
      {false, "NetoGravado", Qt::Key_Up, "SubTOTAL"},
  };
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = abre(c.compras);
    enfoca(c.desde);
    ASSERT_EQ(conFoco(), caja(c.desde)) << c.desde;
    QTest::keyClick(caja(c.desde), c.tecla);
    QWidget* esperado = *c.hacia ? caja(c.hacia) : static_cast<QWidget*>(v.CmdAceptar);
    EXPECT_EQ(conFoco(), esperado) << c.desde << " " << c.tecla << " purchase " << c.compras;
    ventana.reset();
  }
}

TEST_F(CamposTest, TaxedNetWorkedBackFromATypedTotal) {
  struct Caso {
    const char* total;
    const char* iva;
    const char* neto;  // NetoGravado after Enter
    bool bloqueado;
  } casos[] = {
      {"121", "21", "100,00", false},
      {"10", "21", "0,00", false},  // below the subtractions: never negative
      {"121", "21", "", true},      // a locked total leaves the net alone
  };
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = abre();
    const QString antes = campo("NetoGravado");
    caja("TOTAL")->setReadOnly(c.bloqueado);
    caja("ImporteIVA")->setText(c.iva);
    caja("TOTAL")->setText(c.total);
    enfoca("TOTAL");
    QTest::keyClick(caja("TOTAL"), Qt::Key_Return);
    EXPECT_EQ(campo("NetoGravado"), *c.neto ? QString::fromLatin1(c.neto) : antes) << c.total;
    ventana.reset();
  }
}

// A refused total is no total to work back from: the net keeps what it showed.
TEST_F(CamposTest, RefusedTotalKeepsTheTaxedNet) {
  for (const char* total : {"abc", "-5"}) {
    FrmMvVentasTotales& v = abre();
    caja("TOTAL")->setReadOnly(false);
    const QString antes = campo("NetoGravado");
    const Money miembro = v.pNetoGravado;
    caja("TOTAL")->setText(total);
    enfoca("TOTAL");
    dialogos.expectMsgBox().style(ui::vbCritical);
    QTest::keyClick(caja("TOTAL"), Qt::Key_Return);
    EXPECT_EQ(campo("NetoGravado"), antes) << total;
    EXPECT_EQ(v.pNetoGravado, miembro) << total;
    EXPECT_EQ(conFoco(), caja("TOTAL")) << total;
    ventana.reset();
  }
}

TEST_F(CamposTest, NetsTakenOnlyOnThePurchaseSide) {
  for (bool compras : {false, true}) {
    FrmMvVentasTotales& v = abre(compras);
    const Money antes = v.pNetoGravado;
    caja("NetoGravado")->setText("250");
    v.Resalta(10, true);
    EXPECT_EQ(v.pNetoGravado, compras ? M("250") : antes) << compras;
    caja("NetoNoGravado")->setText("40");
    v.Resalta(11, false);
    EXPECT_EQ(v.pNetoNoGravado, compras ? M("40") : Money()) << compras;
    if (compras) EXPECT_EQ(v.estado.NetoNoGravadoOrig, M("40"));
    ventana.reset();
  }
}

TEST_F(CamposTest, CaptionsFollowTheFocus) {
  FrmMvVentasTotales& v = abre();
  // field index, caption array and index
  struct Caso {
    int campo;
    const char* arreglo;
    int indice;
  } casos[] = {{0, "lblTotales", 0}, {4, "lblTotales", 3}, {8, "lblTotales", 6}, {13, "lblTotales", 1},
               {28, "lblTotales", 21}, {36, "lblTotales", 2}, {30, "lblSolapa", 1}, {34, "lblSolapa", 2}};
  for (const Caso& c : casos) {
    QLabel* l = ui::WidgetRegistry::of(&v).array(QLatin1String(c.arreglo)).as<QLabel>(c.indice);
    ASSERT_NE(l, nullptr) << c.campo;
    v.Resalta(c.campo, true);
    EXPECT_TRUE(resaltado(l)) << c.campo;
    v.Resalta(c.campo, false);
    EXPECT_FALSE(l->font().bold()) << c.campo;
  }
  // nothing while accepting, nor out of range
  v.estado.Aceptando = true;
  v.Resalta(0, true);
  EXPECT_FALSE(rotulo(0)->font().bold());
  v.estado.Aceptando = false;
  v.Resalta(37, true);
  // the last field focused is remembered when a button takes the focus
  enfoca("ImporteIVA");
  v.CmdAceptar->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(v.estado.IndiceCampoFoco, 4);
  EXPECT_FALSE(rotulo(3)->font().bold());
  EXPECT_EQ(caja("ImporteIVA")->palette().color(QPalette::Base), QColor(Qt::white));
  enfoca("TOTAL");
  enfoca("ITC");
  EXPECT_EQ(caja("TOTAL")->palette().color(QPalette::Base), QColor(255, 255, 192));
}

TEST_F(CamposTest, ManualTotalRecomputesFromTheSubtotals) {
  FrmMvVentasTotales& v = abre(false, true);
  // the activation focuses SubArticulos, which already unlocks the total
  EXPECT_FALSE(caja("TOTAL")->isReadOnly());
  // as the subtotals' own checks take them on the purchase side
  v.pServiciosSinIVA = M("50");
  v.pOtrosSinIVA = M("25");
  caja("SubServicios")->setText("50");
  caja("SubArticulos")->setText("100");
  caja("SubOtrosConceptos")->setText("25");
  enfoca("ITC");  // leaving SubArticulos recomputes too
  enfoca("SubArticulos");
  EXPECT_EQ(v.pParcial, M("175"));
  EXPECT_EQ(v.estado.ParcialOrig, M("175"));
  EXPECT_EQ(v.estado.ServiciosSinIVAOrig, M("50"));
  EXPECT_EQ(v.pNetoGravado, M("175"));
  EXPECT_EQ(M2(campo("NetoGravado")), M("175"));
  EXPECT_EQ(M2(campo("Parcial")), M("175"));
  // and the total is worked back from from then on
  enfoca("TOTAL");
  caja("TOTAL")->setText("242");
  QTest::keyClick(caja("TOTAL"), Qt::Key_Return);
  EXPECT_EQ(M2(campo("NetoGravado")), M("242") - v.importeCampo("ImporteIVA"));
  ventana.reset();

  // without a manual total the subtotal row only highlights
  FrmMvVentasTotales& w = abre();
  EXPECT_TRUE(caja("TOTAL")->isReadOnly()) << "on opening";
  caja("SubArticulos")->setText("300");
  enfoca("SubArticulos");
  EXPECT_TRUE(caja("TOTAL")->isReadOnly());
  EXPECT_EQ(w.pParcial, M("100"));
}

}  // namespace
}  // namespace campos_test
}  // namespace payments::test
