// The menu's shortcuts after a save, typed as the operator does (the modifier key pressed first,
// then the letter): they open their command at once, whatever the type just saved and wherever
// the form left the focus, also inside the open list "CPTE".
#include "voucher/DemoFormFixture.h"

#include "cash/frmCierreZVentas.h"
#include "platform/ui/FrmInputContrasenia.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace demoatajostrasgrabar_test {
namespace {

// A credit note to C0001 with one line of 1001, saved and refunded in cash.
void grabaNotaDeCredito(vouchertest::VentasDemo& v) {
  v.notaDeCredito();
  ASSERT_EQ(v.dialogs.remaining(), 0);
  v.caja("Fecha").setText(QStringLiteral("02/04/2024"));
  v.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(v.f.validacion().CampoValida(v.caja("CUENTA")));
  ASSERT_TRUE(vouchertest::entraEnGrilla(v.f, 1, common::ColArticulo::IdArticulo, QStringLiteral("1001")));
  const int antes = v.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NC'"));
  v.graba(true);
  ASSERT_EQ(v.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NC'")), antes + 1);
  ASSERT_EQ(v.dialogs.remaining(), 0);
}

}  // namespace

// After a saved credit note the focus is in "CPTE" and the type stays "NC" with its password not
// yet given: the Ctrl pressed before the Z is no key of the list, so no password is asked and the
// Z closing opens; so it does from the list opened over the form.
TEST(AtajosTrasGrabar, CtrlZAbreElCierreZTrasUnaNotaDeCreditoGrabada) {
  for (const bool listaAbierta : {false, true}) {
    SCOPED_TRACE(listaAbierta ? "con la lista CPTE abierta" : "en CPTE");
    vouchertest::VentasDemo v;
    ASSERT_TRUE(v.cargado);
    ASSERT_TRUE(vouchertest::muestraActivo(v.f));
    for (int vez = 0; vez < 3; ++vez) {
      SCOPED_TRACE(vez + 1);
      grabaNotaDeCredito(v);
      if (testing::Test::HasFatalFailure()) return;
    }
    // Where a save leaves the operator (the scripted totals window gives the window back to no one).
    ASSERT_TRUE(vouchertest::muestraActivo(v.f));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          v.f.CmbTC->setFocus();
          return v.f.CmbTC->hasFocus();
        },
        5000));
    ASSERT_EQ(v.f.tipos().FNTC().trimmed(), QStringLiteral("NC"));
    QWidget* donde = v.f.CmbTC;
    if (listaAbierta) {
      v.f.CmbTC->showPopup();
      ASSERT_TRUE(QTest::qWaitFor([&] { return v.f.CmbTC->view()->isVisible() && v.f.CmbTC->view()->hasFocus(); }, 5000));
      donde = v.f.CmbTC->view();
    }
    bool abierto = false;
    v.dialogs.expectModal().form(QStringLiteral("frmCierreZVentas")).title(QStringLiteral("CIERRE Z")).answer([&](QDialog&) {
      abierto = true;
      return 0;
    });
    QTest::keyClick(donde, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return abierto; }, 5000));
    EXPECT_EQ(v.dialogs.remaining(), 0);
    EXPECT_FALSE(v.f.CmbTC->view()->isVisible());
  }
}
}  // namespace demoatajostrasgrabar_test
