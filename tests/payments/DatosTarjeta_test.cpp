// The card data dialog: the swiped-card read, the typed number, the confirmation on missing
// data and what PideDatosTarjetaCredito hands back after each way out.
#include "payments/FrmDatosTarjeta.h"
#include "payments/PagosFixture.h"
#include "platform/ui/KeyCodes.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>

namespace payments::test {
namespace datostarjeta_test {
namespace {

// The read needs a "%B" mark in either case, with spaces allowed before it, and "&" after the
// number and after the name. In a sixteen-digit number the first six and last four digits stay
// readable, so 4509123456781234 gives 450912XXXXXX1234, while a short one such as 12345 comes back
// whole. An empty number or a single digit is refused.
TEST(LeeTarjetaDeslizada, SplitsNumberAndNameAndMasksTheNumber) {
  struct Caso { const char* texto; bool leida; const char* numero; const char* titular; };
  const Caso casos[] = {
      {"%B4509123456781234&PEREZ/JUAN&2512101", true, "450912XXXXXX1234", "PEREZ/JUAN"},
      {"  %b4509123456781234&GOMEZ&x", true, "450912XXXXXX1234", "GOMEZ"},
      {"%B12345&ANA", true, "12345", "ANA"},
      {"%B4509123456781234", false, "", ""},
      {"%B&NOMBRE&", false, "", ""},
      {"%B4&NOMBRE&", false, "", ""},
      {"4509123456781234", false, "", ""},
  };
  for (const Caso& c : casos) {
    // New strings for each row, so a refused read can be held to leave both empty.
    QString numero, titular;
    EXPECT_EQ(LeeTarjetaDeslizada(QLatin1String(c.texto), numero, titular), c.leida) << c.texto;
    EXPECT_EQ(numero, QLatin1String(c.numero)) << c.texto;
    EXPECT_EQ(titular, QLatin1String(c.titular)) << c.texto;
  }
}

class DatosTarjetaTest : public PagosTest {
 protected:
  // Each call builds a new dialog and destroys the one before, so a reference from an earlier call
  // must not be used again. The public members are filled before Form_Load because that is what
  // carries them into the boxes.
  FrmDatosTarjeta& dialogo() {
    d = std::make_unique<FrmDatosTarjeta>();
    d->SocioNro = " 4509 ";
    d->CuponNro = "12";
    d->Cuotas = "3";
    d->Autorizacion = "A1";
    d->Form_Load();
    return *d;
  }
  QString f(const char* df) { return d->campo(QLatin1String(df))->text(); }
  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<FrmDatosTarjeta> d;
};

// A typed number is cut to ten characters, so 4509123456781234 becomes 4509123456. Text that
// starts like a swipe but cannot be read is not cut, although it is 18 characters long.
TEST_F(DatosTarjetaTest, SocioEnterReadsASwipeOrCutsATypedNumber) {
  struct Caso { const char* texto; const char* socio; const char* observaciones; };
  const Caso casos[] = {
      {"%B4509123456781234&PEREZ/JUAN&2512", "450912XXXXXX1234", "PEREZ/JUAN"},
      {"%B4509123456781234", "%B4509123456781234", ""},  // no "&": left as it is
      {"4509123456781234", "4509123456", ""},
      {"1234567890", "1234567890", ""},
  };
  for (const Caso& c : casos) {
    FrmDatosTarjeta& t = dialogo();
    t.campo("SOCIO")->setText(QLatin1String(c.texto));
    t.SocioEnter(ui::vbKeyReturn);
    EXPECT_EQ(f("SOCIO"), QLatin1String(c.socio)) << c.texto;
    EXPECT_EQ(f("OBSERVACIONES"), QLatin1String(c.observaciones)) << c.texto;
  }
}

// Text edited in a box reaches the public member only through accept, which trims it too: " B2 "
// arrives as "B2".
TEST_F(DatosTarjetaTest, LoadTrimsAndAcceptTakesTheFields) {
  FrmDatosTarjeta& t = dialogo();
  EXPECT_EQ(f("SOCIO"), "4509");
  t.campo("AUTORIZACION")->setText(" B2 ");
  t.CmdAceptar_Click();
  EXPECT_EQ(t.Autorizacion, "B2");
  EXPECT_EQ(t.result(), QDialog::Accepted);
}

TEST_F(DatosTarjetaTest, MissingCouponAsksAndYesKeepsTheDialogOpen) {
  FrmDatosTarjeta& t = dialogo();
  // Neither Accepted (1) nor Rejected (0), so finding -1 afterwards proves that the click did not
  // finish the dialog.
  t.setResult(-1);
  t.campo("CUPONNRO")->clear();
  dialogos.expectMsgBox().promptContains("¿Desea completarlos ahora?").style(ui::vbQuestion | ui::vbYesNo)
      .title("Confirmación").answer(ui::vbYes);
  t.CmdAceptar_Click();
  EXPECT_EQ(t.result(), -1) << "still open";
  // The coupon is still blank, so the second click asks again; No accepts and hands the blank on.
  dialogos.expectMsgBox().title("Confirmación").answer(ui::vbNo);
  t.CmdAceptar_Click();
  EXPECT_EQ(t.result(), QDialog::Accepted);
  EXPECT_TRUE(t.CuponNro.isEmpty());
}

// Cancelling empties the card data but leaves the account code and name. Closing the window leaves
// the caller's values as they were, so socio stays 4509 although the box held 999. Accepting
// brings back the 999.
TEST_F(DatosTarjetaTest, PideDatosTarjetaCreditoAfterEachWayOut) {
  FrmMvVentasTotales& v = nueva();
  struct Caso { const char* salida; const char* socio; const char* cuenta; };
  for (const Caso& c : {Caso{"cancelar", "", "04"}, Caso{"cierre", "4509", "04"}, Caso{"aceptar", "999", "04"}}) {
    const QString salida = QLatin1String(c.salida);
    // The script must be queued before the call below, since the dialog is driven while that call
    // is still running.
    dialogos.expectModal().form("FrmDatosTarjeta").drive([&](QDialog& dlg) {
      auto& t = static_cast<FrmDatosTarjeta&>(dlg);
      EXPECT_EQ(t.lblTarjeta->text(), "04 - Visa");
      t.campo("SOCIO")->setText("999");
      if (salida == "cancelar") t.CmdCancelar_Click();
      else if (salida == "cierre") t.close();
      else t.CmdAceptar_Click();
    });
    QString codigo = "04", nombre = "Visa", socio = "4509", cupon = "1", cuotas = "3", autorizacion = "A",
            observaciones = "obs";
    v.PideDatosTarjetaCredito(codigo, nombre, socio, cupon, cuotas, autorizacion, observaciones);
    EXPECT_EQ(socio, QLatin1String(c.socio)) << c.salida;
    EXPECT_EQ(codigo, QLatin1String(c.cuenta)) << c.salida;
    EXPECT_EQ(nombre, "Visa");
    if (salida == "cancelar") EXPECT_TRUE(cupon.isEmpty() && cuotas.isEmpty() && observaciones.isEmpty());
    else EXPECT_EQ(cupon, "1");
  }
}

}  // namespace
}  // namespace datostarjeta_test
}  // namespace payments::test
