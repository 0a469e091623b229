// The form's side controls: the code-search picks, the side panels, the price-list view, the
// commission and balance buttons.
#include "voucher/header/CabeceraFixture.h"
#include "voucher/header/LateralesFakes.h"
#include "voucher/FormFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/grids/Grillas.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace auxiliares_test {
namespace {

using namespace lateralestest;

// One code to pick, whatever is searched.
class FuenteFija : public ui::FuenteBusquedaCodigo {
 public:
  // Whatever table a pop-up is set to, this source accepts it, so the name given in elige picks no
  // data.
  bool puedeBuscar(const QString&) const override { return true; }
  std::vector<Fila> busca(const QString&, const QString&, const QString&) override {
    // The code has two blanks on each side while the tests expect a bare 7 in the box or editor,
    // so they also fail if the blanks get through.
    return {{QStringLiteral("  7  "), QStringLiteral("Siete")}};
  }
};

// Records the editors' keys instead of handling them: the base handlers are not called, so a
// picked code goes no further than the editor. The text in brackets is read as the key arrives, so
// "[7]" proves that the code was written before the Enter was passed on.
class GrillasLateral : public voucher::Grillas {
 public:
  GrillasLateral(FrmMvVentas& f, QStringList& r) : Grillas(f), r_(r) {}
  void txtEdit_KeyDown(int& KeyCode, int Shift) override {
    r_ << QStringLiteral("txtEdit_KeyDown %1 %2 [%3]").arg(KeyCode).arg(Shift).arg(form.TxtEdit->text());
  }
  void TxtEdit2_KeyDown(int& KeyCode, int Shift) override {
    r_ << QStringLiteral("TxtEdit2_KeyDown %1 %2 [%3]").arg(KeyCode).arg(Shift).arg(form.txtEdit2->text());
  }

 private:
  QStringList& r_;
};

// Installs the fakes on the form, all of them given the one list r, so that r holds what they
// record in the order it happened. A test that prepares the form first clears r before the step it
// measures.
struct Auxiliares : cabeceratest::Cabecera {
  Auxiliares() {
    servicios = &form.instala<ServiciosLaterales>(r);
    laterales = &form.instala<LateralesVentanas>(r);
    form.instala<PendientesLaterales>(r);
    form.instala<CabeceraLateral>(r);
    form.instala<GrillasLateral>(r);
    for (ui::CodeSearchPopup* c : {form.BusquedaCodigo1, form.BusquedaCodigo2}) c->setFuente(&fuente);
  }
  // The operator picks the one row of the pop-up with Enter.
  void elige(ui::CodeSearchPopup& caja) {
    // The order matters: Busqueda fills the rows that setFilaActual needs, and the focus is set
    // before the key is sent because focusWidget() names the child inside the pop-up that takes
    // it.
    caja.setTabla(QStringLiteral("V_MA_PRECIOS"));
    caja.setBuscar(QString());
    caja.Busqueda();
    caja.show();
    caja.setFocus();
    caja.setFilaActual(0);
    QTest::keyClick(caja.focusWidget(), Qt::Key_Return);
  }
  FuenteFija fuente;
  QStringList r;
  ServiciosLaterales* servicios = nullptr;
  LateralesVentanas* laterales = nullptr;
};

TEST(BusquedaDeCodigos, ElCodigoDeLaCabeceraVaALaUltimaCajaConFoco) {
  Auxiliares t;
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  const int lista = t.form.IndiceCampo(QStringLiteral("IDLISTA"));
  // The field is a 16-bit integer, hence the cast from the int that IndiceCampo gives.
  t.form.estado.mIndiceCampo = static_cast<int16_t>(lista);
  t.form.estado.mCampoActivo = &t.caja("CUENTA");  // the pick follows the header box, not the active field
  t.elige(*t.form.BusquedaCodigo1);
  EXPECT_EQ(t.texto("IDLISTA"), QStringLiteral("7"));
  EXPECT_EQ(t.texto("CUENTA"), QString());
  // One entry and no more: the box gets a single Enter (13) with no Shift, under its own index.
  // IDLISTA is box 21, so the line reads "TXTFIELDS_KeyDown 21 13 0".
  EXPECT_EQ(t.r, QStringList{QStringLiteral("TXTFIELDS_KeyDown %1 13 0").arg(lista)});
  EXPECT_FALSE(t.form.BusquedaCodigo1->isVisible());
}

// The grid pick follows the tab: tasks and articles take it in their editor, others drop it.
TEST(BusquedaDeCodigos, ElCodigoDeLaGrillaSigueLaSolapa) {
  const struct {
    int tab;
    QStringList esperado;
  } casos[] = {{0, {QStringLiteral("txtEdit_KeyDown 13 0 [7]")}},
               {1, {QStringLiteral("TxtEdit2_KeyDown 13 0 [7]")}},
               {2, {}},
               {3, {}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tab);
    // Each case gets a new form, so a code left in an editor by one tab can't show up in the next.
    Auxiliares t;
    ASSERT_TRUE(vouchertest::muestraActivo(t.form));
    t.form.SSTab1->setCurrentIndex(c.tab);
    // Drops whatever showing the form and changing the tab recorded, so that the comparison sees
    // the pick alone.
    t.r.clear();
    t.elige(*t.form.BusquedaCodigo2);
    EXPECT_EQ(t.r, c.esperado);
    EXPECT_FALSE(t.form.BusquedaCodigo2->isVisible());
    // The two texts joined are empty only if both editors are.
    if (c.tab >= 2) EXPECT_EQ(t.form.txtEdit2->text() + t.form.TxtEdit->text(), QString());
  }
}

TEST(BusquedaDeCodigos, PerderElFocoOcultaSinEscribir) {
  Auxiliares t;
  for (int i : {1, 2}) {
    ui::CodeSearchPopup* caja = i == 1 ? t.form.BusquedaCodigo1 : t.form.BusquedaCodigo2;
    // A widget is visible only when its parents are. Without this the pop-up would never have been
    // visible and the check below would pass whatever the handler did.
    t.form.show();
    caja->show();
    t.form.cabecera().BusquedaCodigo_LostFocus(i);
    EXPECT_FALSE(caja->isVisible());
  }
  // Neither index may lead to a key handler: hiding is not picking.
  EXPECT_TRUE(t.r.isEmpty());
}

// The side controls' handlers, recorded as they run: a click reaching one twice shows here.
class CabeceraPaneles : public CabeceraLateral {
 public:
  // The base gets the same list, so its entries and these stay in one sequence.
  CabeceraPaneles(FrmMvVentas& f, QStringList& r) : CabeceraLateral(f, r), r_(r) {}
  void BusquedaCodigo_LostFocus(int Indice) override {
    // Recorded before the base runs, so the entry comes ahead of anything the base adds.
    r_ << QStringLiteral("BusquedaCodigo_LostFocus %1").arg(Indice);
    CabeceraLateral::BusquedaCodigo_LostFocus(Indice);
  }
  void ChkCodigoBarra_Click() override {
    r_ << QStringLiteral("ChkCodigoBarra_Click");
    CabeceraLateral::ChkCodigoBarra_Click();
  }
  void CmdCerrarAux_Click() override {
    r_ << QStringLiteral("CmdCerrarAux_Click");
    CabeceraLateral::CmdCerrarAux_Click();
  }

 private:
  QStringList& r_;
};

// The base constructor runs first, so these recording handlers are installed after
// CabeceraLateral, which Auxiliares put in.
struct Paneles : Auxiliares {
  Paneles() { form.instala<CabeceraPaneles>(r); }
  // Gives false for a null or hidden widget instead of clicking it, so callers assert the result.
  // A widget 200 pixels wide and 20 high is clicked at (8, 10), one only 10 wide at x = 5, which
  // keeps the point inside it.
  bool clic(QWidget* w) {
    if (!w || !w->isVisible()) return false;
    // Near the left edge: a check box answers on its box and caption, not on all its width.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(qMin(8, w->width() / 2), w->height() / 2));
    return true;
  }
};

// The operator clicks another box while a pop-up lists codes: it goes away, the box it served
// keeps what was typed and no pick is confirmed.
TEST(BusquedaDeCodigos, ClicFueraOcultaElDesplegableSinEscribir) {
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    Paneles t;
    ASSERT_TRUE(vouchertest::muestraActivo(t.form));
    // On this tab the second pop-up serves txtEdit2, the editor whose text is checked at the end.
    t.form.SSTab1->setCurrentIndex(1);
    t.form.estado.mIndiceCampo = static_cast<int16_t>(t.form.IndiceCampo(QStringLiteral("IDLISTA")));
    // Different texts in the two places, so that a code written to the wrong one shows.
    t.caja("IDLISTA").setText(QStringLiteral("ab"));
    t.form.txtEdit2->setText(QStringLiteral("cd"));
    ui::CodeSearchPopup& caja = i == 1 ? *t.form.BusquedaCodigo1 : *t.form.BusquedaCodigo2;
    caja.setTabla(QStringLiteral("V_MA_PRECIOS"));
    caja.setBuscar(QString());
    caja.Busqueda();
    caja.show();
    caja.setFocus();
    // Focus arrives through window events. Clicking before the pop-up really has it would cause no
    // loss of focus and the handler would not run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return caja.focusWidget() && caja.focusWidget()->hasFocus(); }, 5000));
    t.r.clear();
    QLineEdit& otra = t.caja("Nombre");
    ASSERT_TRUE(t.clic(&otra));
    EXPECT_TRUE(QTest::qWaitFor([&] { return otra.hasFocus(); }, 5000));
    EXPECT_FALSE(caja.isVisible());
    // Exactly one entry: the loss of focus is handled once, and a confirmed pick would have added
    // a KeyDown line.
    EXPECT_EQ(t.r, QStringList{QStringLiteral("BusquedaCodigo_LostFocus %1").arg(i)});
    EXPECT_EQ(t.texto("IDLISTA"), QStringLiteral("ab"));
    EXPECT_EQ(t.form.txtEdit2->text(), QStringLiteral("cd"));
    EXPECT_EQ(otra.text(), QString());
  }
}

// "Cod.Barra" shows and hides the quick-entry bar, its close button hides it and keeps the tick;
// each click reaches its handler once.
TEST(PanelesLaterales, CodigoDeBarrasYSuBotonDeCierre) {
  Paneles t;
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.form.SSTab1->setCurrentIndex(1);
  // A known start for the steps. Clearing r afterwards drops anything this change recorded.
  t.form.ChkCodigoBarra->setChecked(false);
  t.r.clear();
  // The steps run on one form, each from the state the last one left. After the close button the
  // box is still ticked with the bar hidden, so the third click only unticks it, and it takes a
  // fourth to bring the bar back.
  const struct {
    const char* clic;
    bool tildado, barra;
  } pasos[] = {{"ChkCodigoBarra", true, true},
               {"CmdCerrarAux", true, false},
               {"ChkCodigoBarra", false, false},
               {"ChkCodigoBarra", true, true}};
  QStringList esperado;
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.clic);
    // The two controls are of different classes, so one is cast to QWidget* to give the
    // conditional a common type.
    QWidget* w = QLatin1String(p.clic) == QLatin1String("CmdCerrarAux") ? static_cast<QWidget*>(t.form.CmdCerrarAux)
                                                                          : t.form.ChkCodigoBarra;
    ASSERT_TRUE(t.clic(w));
    // The expected list grows with the steps and is compared whole, so a handler run twice fails
    // at the step where it happens.
    esperado << QLatin1String(p.clic) + QStringLiteral("_Click");
    EXPECT_EQ(t.r, esperado);
    EXPECT_EQ(t.form.ChkCodigoBarra->isChecked(), p.tildado);
    EXPECT_EQ(t.form.FrmCB->isVisible(), p.barra);
  }
}

TEST(PanelesLaterales, MarcaMuestraYOcultaSuBarra) {
  Paneles t;
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.form.SSTab1->setCurrentIndex(1);
  t.form.ChkMarca->setChecked(false);
  // Starting unticked, each click flips the box; the loop value is the state expected after it,
  // for the tick and for the bar alike.
  for (bool tildado : {true, false, true}) {
    ASSERT_TRUE(t.clic(t.form.ChkMarca));
    EXPECT_EQ(t.form.ChkMarca->isChecked(), tildado);
    EXPECT_EQ(t.form.FrmMarca->isVisible(), tildado);
  }
}

TEST(PanelesLaterales, InformacionDeReposicionSeAbreEnSuLugarYSeCierra) {
  Auxiliares t;
  t.form.show();
  EXPECT_EQ(t.form.cmdAbrirInfoRep->toolTip(), QStringLiteral("Información de Reposición"));
  t.form.cmdAbrirInfoRep->show();
  t.form.cmdAbrirInfoRep->click();
  // isHidden() reads the widget's own flag, while isVisible() also needs its parents shown.
  EXPECT_TRUE(t.form.cmdAbrirInfoRep->isHidden());
  EXPECT_TRUE(t.form.frmInfoRep->isVisible());
  // The place is given in twips. At 15 twips to the pixel it is x 46, y 80, 572 wide and 107 high.
  EXPECT_EQ(t.form.frmInfoRep->geometry(),
            QRect(rt::twipsToPixels(690), rt::twipsToPixels(1200), rt::twipsToPixels(8580), rt::twipsToPixels(1605)));
  t.form.cmdCerrarInfo->click();
  EXPECT_TRUE(t.form.frmInfoRep->isHidden());
  EXPECT_FALSE(t.form.cmdAbrirInfoRep->isHidden());
}

// "Info": the form and the article window side by side over the maximised place, and back.
TEST(PanelesLaterales, InfoPoneLaVentanaDelArticuloAlLado) {
  Auxiliares t;
  t.form.show();
  t.form.chkDatosImg->show();
  const QRect pantalla = t.form.screen()->availableGeometry();
  QWidget& datos = *t.form.laterales().frmDatosImagen();
  // Read before the click, because the form's expected width is worked out from it. With a
  // 1280-pixel screen, a 400-pixel window and a gap of 1, the form gets 879, or its minimum width
  // if that is larger.
  const int ancho = datos.width();
  t.form.chkDatosImg->click();
  const int veinte = rt::twipsToPixels(20);
  EXPECT_TRUE(datos.isVisible());
  // The width asked for, unless the window's layout needs more than the test screen leaves.
  const int ancho_form = qMax(pantalla.width() - (ancho + veinte), t.form.minimumWidth());
  EXPECT_EQ(t.form.geometry(), QRect(pantalla.left(), pantalla.top(), ancho_form, pantalla.height()));
  // Left plus width is the first pixel past the form; QRect::right() would be one less.
  EXPECT_EQ(datos.pos().x(), t.form.geometry().left() + t.form.geometry().width() + veinte);
  EXPECT_EQ(datos.height(), pantalla.height());
  const QRect colocada = t.form.geometry();

  t.form.chkDatosImg->click();
  EXPECT_FALSE(datos.isVisible());
  // The second click only hides the article window: the form keeps the size and place the first
  // click gave it and is not maximised.
  EXPECT_FALSE(t.form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(t.form.geometry(), colocada);
}

TEST(ListaDePrecios, MuestraLosArticulosDeLaListaDeVenta) {
  Auxiliares t;
  EXPECT_EQ(t.form.CmdLista->text(), QStringLiteral(".."));
  EXPECT_EQ(t.form.CmdLista->toolTip(), QStringLiteral("Ver un detalle de los Articulos de la Lista Seleccionada"));
  t.ejecuta(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, Nombre, TipoLista) VALUES ('   1', 'Mostrador', 'V')"));
  // A list of type C, there to show that its name is not used: the title for "2" ends blank,
  // though the query is still opened with "   2".
  t.ejecuta(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, Nombre, TipoLista) VALUES ('   2', 'Compras', 'C')"));
  const QString sql = QStringLiteral(
      "SELECT IDARTICULO, DESCRIPCIONARTICULO, CUENTAPROVEEDOR, COSTO, PRECIO1, PRECIO2, PRECIO3, PRECIO4, PRECIO5 FROM "
      "VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = '%1' AND TIPOLISTA = 'V'");
  // The code is trimmed and brought to four characters: a number goes to the right ("   1"), other
  // text to the left. "O'" is padded first and its quote doubled after, which gives "O''  " with
  // both blanks kept. A blank box opens nothing.
  const struct {
    const char* caja;
    QStringList esperado;
  } casos[] = {
      {" 1 ", {QStringLiteral("MuestraConsulta Lista de Precios Mostrador|") + sql.arg(QStringLiteral("   1")) + QStringLiteral("|cnn")}},
      {"2", {QStringLiteral("MuestraConsulta Lista de Precios |") + sql.arg(QStringLiteral("   2")) + QStringLiteral("|cnn")}},
      {"O'", {QStringLiteral("MuestraConsulta Lista de Precios |") + sql.arg(QStringLiteral("O''  ")) + QStringLiteral("|cnn")}},
      {"  ", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caja);
    t.r.clear();
    t.caja("IDLISTA").setText(QLatin1String(c.caja));
    t.form.CmdLista->click();
    // Compared as std::string so that a failure prints the SQL as readable text.
    EXPECT_EQ(t.r.join(QLatin1Char('\n')).toStdString(), c.esperado.join(QLatin1Char('\n')).toStdString());
  }
}

TEST(BotonesLaterales, SaldoYComisionAbrenLoSuyo) {
  Auxiliares t;
  t.caja("CUENTA").setText(QStringLiteral("000123"));
  t.form.CmdSaldo->click();
  t.form.cmdRecalComision->click();
  // The account keeps its leading zeros. The outer parentheses stop the macro from taking the
  // comma in the braces as one between its arguments.
  EXPECT_EQ(t.r, (QStringList{QStringLiteral("FrmDetalleSaldoAnterior pCuenta=[000123]"), QStringLiteral("RecalculaComision")}));
}

}  // namespace
}  // namespace auxiliares_test
