// The detail tabs, the status bar's item count and the print and message toggles kept per
// workstation and base voucher type.
#include "voucher/header/CabeceraFixture.h"
#include "voucher/header/LateralesFakes.h"
#include "voucher/FormFixture.h"

#include "data/Session.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/StatusPanels.h"
#include "voucher/reset/ConfigCpte.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace solapas_test {
namespace {

using namespace lateralestest;
namespace col = common::ColArticulo;

// Fills a form with known lines so that the counts can be worked out by hand: two tasks and three
// coded articles make 5 items. Both fakes write to the one list r, and the pointers are set in the
// constructor body, once r exists.
struct Solapas : cabeceratest::Cabecera {
  Solapas() {
    servicios = &form.instala<ServiciosLaterales>(r);
    laterales = &form.instala<LateralesVentanas>(r);
    vouchertest::disponeGrillas(form, 4);
    // Two tasks, three articles (one row without a code), no other concepts.
    form.MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral("T1"));
    form.MSFlexGrid1.setTextMatrix(2, 0, QStringLiteral("T2"));
    // Row 3 has a quantity but no code, so it's left out of both counts: the units are 2 + 4 + 3 =
    // 9, not 16.
    const struct {
      int fila;
      const char* codigo;
      const char* cantidad;
    } articulos[] = {{1, "1001", "2"}, {2, "1002", "4"}, {3, "", "7"}, {4, "1003", "3"}};
    for (const auto& a : articulos) {
      form.MSFlexGrid2.setTextMatrix(a.fila, col::IdArticulo, QLatin1String(a.codigo));
      form.MSFlexGrid2.setTextMatrix(a.fila, col::Cant, QLatin1String(a.cantidad));
    }
  }
  QStringList r;
  ServiciosLaterales* servicios = nullptr;
  LateralesVentanas* laterales = nullptr;
};

TEST(Solapas, ElegirUnaSolapaCuentaLasLineas) {
  for (int tab : {0, 1, 2, 3}) {
    SCOPED_TRACE(tab);
    Solapas t;
    ASSERT_TRUE(vouchertest::muestraActivo(t.form));
    // QTabWidget signals only a real change of index, so the test first moves to a different tab;
    // choosing the current one would run nothing.
    t.form.SSTab1->setCurrentIndex(tab == 0 ? 1 : 0);
    t.form.LBLDetalle->setText(QStringLiteral("algo"));
    t.form.SSTab1->setCurrentIndex(tab);
    EXPECT_EQ(t.form.StatB.Text(2), QStringLiteral("Items:  5"));
    EXPECT_EQ(t.form.StatB.Text(3), QStringLiteral("Uds: 9"));
    EXPECT_DOUBLE_EQ(t.form.estado.TotUnidades, 9);
    // The fourth tab has no entry in the array of grids below, so only the status bar is checked
    // for it.
    if (tab < 3) {
      EXPECT_EQ(t.form.LBLDetalle->text(), QString());
      const QWidget* vistas[] = {t.form.VistaMSFlexGrid1, t.form.VistaMSFlexGrid2, t.form.VistaMSFlexGrid3};
      EXPECT_TRUE(vistas[tab]->hasFocus());
    }
    // The panel joins the code and the description with " - "; the fixture fills in no
    // description, so nothing follows the dash.
    if (tab == 1) EXPECT_EQ(t.form.StatB.Text(4), QStringLiteral("1001 - "));
  }
}

// While every field is re-validated the focus moves and the status bar stays as it was.
TEST(Solapas, RevalidandoSoloMueveElFoco) {
  Solapas t;
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.form.SSTab1->setCurrentIndex(0);
  // The markers go in after the first tab change, which would otherwise overwrite them, and the
  // flag is set just before the change under test.
  t.form.StatB.SetText(2, QStringLiteral("antes"));
  t.form.StatB.SetText(4, QStringLiteral("antes"));
  t.form.estado.mRevalidando = true;
  t.form.SSTab1->setCurrentIndex(1);
  EXPECT_TRUE(t.form.VistaMSFlexGrid2->hasFocus());
  EXPECT_EQ(t.form.StatB.Text(2), QStringLiteral("antes"));
  EXPECT_EQ(t.form.StatB.Text(4), QStringLiteral("antes"));
}

TEST(Solapas, LaSolapaConFocoPasaEnterALaGrillaDeArticulos) {
  Solapas t;
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.form.estado.ModificaArtLuegoDeCargado = true;
  t.form.SSTab1->setCurrentIndex(1);
  t.form.MSFlexGrid2.setRow(2);
  t.form.MSFlexGrid2.setCol(8);
  // Emptied so that the text checked below can only come from the focus handler. That handler
  // writes one space after "Items:", where a tab change writes two.
  t.form.StatB.SetText(2, QString());
  t.form.cabecera().SSTab1_GotFocus();
  EXPECT_EQ(t.form.MSFlexGrid2.Row(), 2);
  EXPECT_EQ(t.form.estado.mCampoActivo, t.form.txtEdit2);
  EXPECT_EQ(t.form.StatB.Text(2), QStringLiteral("Items: 5"));
}

TEST(BarraDeEstado, DobleClicEnLosItemsDetallaCadaSolapa) {
  Solapas t;
  t.form.show();
  QLabel* items = t.form.StatB.Etiqueta(2);
  ASSERT_NE(items, nullptr);
  // Each tab's line in the message ends with fifty blanks, which the expected prompt has to match
  // exactly.
  const QString blancos(50, QLatin1Char(' '));
  t.dialogs.expectMsgBox()
      .title(QStringLiteral("Cantidad de Item's"))
      .style(ui::vbQuestion)
      .prompt(QStringLiteral("Detalle de la Cantidad de Item's según Sección\r\n\r\n") + t.form.SSTab1->tabText(0) +
              QStringLiteral(": 2") + blancos + QStringLiteral("\r\n") + t.form.SSTab1->tabText(1) + QStringLiteral(": 3") +
              blancos + QStringLiteral("\r\n") + t.form.SSTab1->tabText(2) + QStringLiteral(": 0") + blancos +
              QStringLiteral("\r\n"));
  QTest::mouseDClick(items, Qt::LeftButton);
  EXPECT_EQ(t.dialogs.asked().size(), 1u);
  // The other panels must not open a box, so the count of dialogs stays at 1.
  for (int panel : {1, 3, 4}) QTest::mouseDClick(t.form.StatB.Etiqueta(panel), Qt::LeftButton);
  EXPECT_EQ(t.dialogs.asked().size(), 1u);
}

// The two stored toggles in the program folder's INI file, under a workstation key of their own.
struct Botones : Solapas {
  // The parameter hides the member of the same name, hence this->. The key is set before any test
  // presses a button, as it forms part of the INI section name.
  explicit Botones(const char* estacion) : estacion(QLatin1String(estacion)) {
    data::Session::current().ClaveEstacion = this->estacion;
  }
  // The section is the workstation key followed directly by the name, as in
  // "PC51-juanImpresionVentas". The "<nada>" default tells an entry that was never written from a
  // stored "0".
  QString ini(const char* seccion, const char* clave) {
    return helper::archivoIni().LeeIni(QLatin1String(voucher::kIniVentas), estacion + QLatin1String(seccion),
                                       QLatin1String(clave), QStringLiteral("<nada>"));
  }
  void pulsa(int boton) { form.Boton(form.TbarImp, boton)->trigger(); }
  bool pulsado(int boton) { return form.Boton(form.TbarImp, boton)->isChecked(); }
  QString estacion;
};

TEST(BotonesDeImpresion, CadaTipoGuardaLosSuyos) {
  {
    Botones t("PC51-juan");
    t.tipo("FC");
    // Changing the type alone isn't enough here: this handler is what loads the buttons from the
    // entries of the type now selected.
    t.form.cabecera().CmbTC_Click();
    EXPECT_FALSE(t.pulsado(1));
    t.pulsa(1);
    EXPECT_EQ(t.ini("ImpresionVentas", "FC"), QStringLiteral("1"));
    // Button 1 writes only the print entry; the message entry belongs to button 5.
    EXPECT_EQ(t.ini("MensajeVentas", "FC"), QStringLiteral("<nada>"));
    t.tipo("NC");
    t.form.cabecera().CmbTC_Click();
    EXPECT_FALSE(t.pulsado(1));  // the credit note's own state
    t.pulsa(5);
    EXPECT_EQ(t.ini("MensajeVentas", "NC"), QStringLiteral("1"));
    t.tipo("FC");
    t.form.cabecera().CmbTC_Click();
    EXPECT_TRUE(t.pulsado(1));
    EXPECT_FALSE(t.pulsado(5));
    t.tipo("EFC");  // a variant keeps the base type's entry
    t.form.cabecera().CmbTC_Click();
    EXPECT_TRUE(t.pulsado(1));
    t.pulsa(1);
    // Switching off stores "0" and keeps the entry.
    EXPECT_EQ(t.ini("ImpresionVentas", "FC"), QStringLiteral("0"));
    // Leaves "1" stored for FC, which the second block expects to find.
    t.pulsa(1);
  }
  {
    // The next program run on the same workstation.
    Botones t("PC51-juan");
    t.tipo("FC");
    t.form.cabecera().CmbTC_Click();
    EXPECT_TRUE(t.pulsado(1));
  }
}

TEST(BotonesDeImpresion, LosDemasBotonesNoSeGuardan) {
  // A workstation key of its own keeps the FC entry stored by the previous test from being found
  // here.
  Botones t("PC51-ana");
  t.tipo("FC");
  t.pulsa(2);
  t.pulsa(3);
  EXPECT_EQ(t.ini("ImpresionVentas", "FC"), QStringLiteral("<nada>"));
  // A separate list from the fixture's r, so it holds only what the fake installed next records.
  QStringList r;
  t.form.instala<TiposLateral>(r);
  t.pulsa(4);
  EXPECT_EQ(r, QStringList{QStringLiteral("CambiaUsuario")});
}

}  // namespace
}  // namespace solapas_test
