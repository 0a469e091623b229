// The occasional-customer dialog offscreen: its opening, the field checks, the settings' rule for
// regular customers, the occasional account, the registry's answer and its failure.
#include "customers/FrmCliEventual.h"

#include "customers/CustomersFixture.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/KeyCodes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace frmclieventual_test {
using namespace customerstest;

namespace {

// The registry answers what the test gives it, or fails with its text.
class Guionado : public customers::FrmCliEventual {
 public:
  // Copied out only while error is empty; a test that sets error gets a failed lookup whatever
  // this holds.
  customers::Contribuyente respuesta;
  QString error;
  QStringList pedidos;

 protected:
  // The number is recorded before the outcome is chosen, so failed lookups are counted too. Error
  // is written on both roads, which leaves it empty on success, and Datos is not touched on
  // failure.
  bool ConsultaPadron(const QString& Cuit, customers::Contribuyente& Datos, QString& Error) override {
    pedidos << Cuit;
    Error = error;
    if (!error.isEmpty()) return false;
    Datos = respuesta;
    return true;
  }
};

QString texto(const customers::FrmCliEventual& f, const char* c) { return f.Campo(QLatin1String(c))->text(); }

}  // namespace

// A new dialog proposes VAT condition 1 and document type 1, with the condition's description
// already looked up. The tables hold codes padded to four characters ('   1'), yet a bare 1 must
// find them.
TEST(FrmCliEventual, AlAbrirYAlRevisarLosCodigos) {
  Sesion s;
  Guionado f;
  EXPECT_EQ(texto(f, "IVA"), QStringLiteral("1"));
  EXPECT_EQ(f.lblDetalle(3)->text(), QStringLiteral("RESPONSABLE INSCRIPTO"));
  EXPECT_EQ(texto(f, "DOCUMENTOTIPO"), QStringLiteral("1"));  // the CUIT type
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Cliente | Cliente Eventual"));
  // The cases run in order on one form, and what they leave behind is checked after the loop:
  // PROVINCIA stays at 2 and DOCUMENTOTIPO at 77.
  struct Caso {
    const char* campo;
    const char* valor;
    bool valido;
    const char* mensaje;
  } casos[] = {
      {"IVA", "3", true, nullptr},
      {"IVA", "9", false, "La condicion de Iva ingresada no existe"},
      {"PROVINCIA", "7", false, "La Provincia ingresada no existe"},
      {"PROVINCIA", "2", true, nullptr},
      {"DOCUMENTOTIPO", "77", false, "El tipo de documento ingresado no existe"},
      {"CPOSTAL", "9999", true, nullptr},  // unknown postal codes pass in silence
  };
  for (const Caso& c : casos) {
    // Without this, the message of a rejected case would still stand when a valid one expects an
    // empty label.
    f.LblProceso->clear();
    QLineEdit* caja = f.Campo(QLatin1String(c.campo));
    caja->setText(QLatin1String(c.valor));
    EXPECT_EQ(f.CampoValida(*caja), c.valido) << c.campo << "=" << c.valor;
    EXPECT_EQ(f.LblProceso->text(), c.mensaje ? QString::fromUtf8(c.mensaje) : QString()) << c.campo;
  }
  // A rejected code stays in its box as typed. Checking VAT condition 3 afterwards replaces it
  // with document type 3, so the VAT check also writes another field.
  EXPECT_EQ(texto(f, "DOCUMENTOTIPO"), QStringLiteral("77"));
  f.Campo(QStringLiteral("IVA"))->setText(QStringLiteral("3"));
  f.CampoValida(*f.Campo(QStringLiteral("IVA")));
  EXPECT_EQ(texto(f, "DOCUMENTOTIPO"), QStringLiteral("3"));
  // Left by the loop's valid province case: 2 was found as the stored '   2'.
  EXPECT_EQ(f.lblDetalle(1)->text(), QStringLiteral("Entre Ríos"));
  // An empty condition puts the label back to its dots instead of keeping the last description.
  f.Campo(QStringLiteral("IVA"))->clear();
  f.CampoValida(*f.Campo(QStringLiteral("IVA")));
  EXPECT_EQ(f.lblDetalle(3)->text(), QStringLiteral("..."));
}

// The first check fills both empty fields from the row of 3100, the province with its stored
// padding. The second repeats the same code over other values and must leave them alone, so what
// the user typed wins over the table.
TEST(FrmCliEventual, ElCodigoPostalLlenaSoloLoVacio) {
  Sesion s;
  Guionado f;
  f.Campo(QStringLiteral("CPOSTAL"))->setText(QStringLiteral("3100"));
  f.CampoValida(*f.Campo(QStringLiteral("CPOSTAL")));
  EXPECT_EQ(texto(f, "LOCALIDAD"), QStringLiteral("Parana"));
  EXPECT_EQ(texto(f, "PROVINCIA"), QStringLiteral("   2"));
  f.Campo(QStringLiteral("LOCALIDAD"))->setText(QStringLiteral("Otra"));
  f.Campo(QStringLiteral("PROVINCIA"))->setText(QStringLiteral("1"));
  f.CampoValida(*f.Campo(QStringLiteral("CPOSTAL")));
  EXPECT_EQ(texto(f, "LOCALIDAD"), QStringLiteral("Otra"));
  EXPECT_EQ(texto(f, "PROVINCIA"), QStringLiteral("1"));
}

// With this setting at si the dialog opens with its accept button off and the reason already
// shown.
TEST(FrmCliEventual, SoloEventualesSegunLaConfiguracion) {
  Sesion s(cfg(QStringLiteral("AltaClientesSoloEventuales"), QStringLiteral("si")));
  Guionado f;
  EXPECT_FALSE(f.CmdAceptar->isEnabled());
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("segun configuracion NO PERMITIDO ALTA DE CLIENTE HABITUAL"));
  f.Form_KeyDown(ui::vbKeyF1 + 1);  // F2 does nothing
  EXPECT_FALSE(f.Aceptar);
  f.LblProceso->clear();
  // Activating the window must write the notice again. The label was cleared just before so that
  // the text from the opening cannot satisfy the check, and sendEvent delivers at once, with no
  // event loop running.
  QEvent activa(QEvent::WindowActivate);
  QApplication::sendEvent(&f, &activa);
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("segun configuracion NO PERMITIDO ALTA DE CLIENTE HABITUAL"));
}

// With the account named in the settings, F3 accepts the dialog without creating any account.
// gCodigo stays empty on acceptance here and in the button's case below.
TEST(FrmCliEventual, ClienteEventualUnaSolaCuenta) {
  {
    Sesion s(cfg(QStringLiteral("CuentaConsunmidorFinal"), QStringLiteral("C9999")));
    Guionado f;
    f.Form_KeyDown(ui::vbKeyF1 + 2);
    EXPECT_TRUE(f.Aceptar);
    EXPECT_TRUE(f.gCodigo.isEmpty());
    EXPECT_EQ(s.filas(QStringLiteral("MA_CUENTAS")), 0);
  }
  // With no account configured, the first dialog creates Consumidor Final and the second has to
  // find it again: two acceptances, one row. The chart here has three one-digit levels, and the
  // account's code is the three characters 001.
  Sesion s;
  for (int vez = 0; vez < 2; ++vez) {
    Guionado f;
    f.CmdEventual->click();
    EXPECT_TRUE(f.Aceptar);
    EXPECT_TRUE(f.gCodigo.isEmpty());
  }
  EXPECT_EQ(s.filas(QStringLiteral("MA_CUENTAS WHERE DESCRIPCION = 'Consumidor Final'")), 1);
  EXPECT_EQ(customers::CuentaConsumidorFinal(), QStringLiteral("001"));
}

TEST(FrmCliEventual, ElPadronLlenaLosCamposYSuFallaNoLlenaNada) {
  Sesion s(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('96', 'DNI')\n"));
  Guionado f;
  // Two answers are left empty on purpose, among them the locality, so that 3100 has something to
  // complete.
  f.respuesta = {QStringLiteral("LOPEZ CARLOS"), QStringLiteral("MITRE 10"), QString(), QString(), QStringLiteral("4"),
                 QStringLiteral("Entre Rios"), QStringLiteral("3100")};
  f.Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(QStringLiteral("20-44444444-5"));
  // The name typed here is not lost: the registry's name takes CONTACTO and Carlitos is expected
  // in FANTASIA.
  f.Campo(QStringLiteral("CONTACTO"))->setText(QStringLiteral("Carlitos"));
  // F7 starts the lookup. The dashes are removed before the registry is asked, and the bare number
  // is also what the field shows afterwards.
  f.Form_KeyDown(ui::vbKeyF1 + 6);
  EXPECT_EQ(f.pedidos, QStringList{"20444444445"});
  // The province expected is a bare 2, not the padded '   2' that the postal code check writes
  // into an empty field.
  const QStringList campos = {texto(f, "CONTACTO"), texto(f, "FANTASIA"), texto(f, "CALLE"), texto(f, "LOCALIDAD"),
                              texto(f, "NUMERO_DOCUMENTO"), texto(f, "IVA"), texto(f, "DOCUMENTOTIPO"), texto(f, "PROVINCIA"),
                              texto(f, "CPOSTAL")};
  // The empty locality is filled from the postal code's table.
  EXPECT_EQ(campos, (QStringList{"LOPEZ CARLOS", "Carlitos", "MITRE 10", "Parana", "20444444445", "4", "1", "2", "3100"}));
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("..."));

  // On a failure the registry's text goes both to a box and to the status label. The VAT
  // description, filled when the dialog opens, falls back to dots, and the contact stays empty.
  Guionado g;
  g.error = QStringLiteral("No existe persona con ese Id");
  g.Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(QStringLiteral("20123456786"));
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("No existe persona con ese Id")).answer(ui::vbOK);
  g.CmdValidaCuit_Click();
  EXPECT_EQ(g.LblProceso->text(), QStringLiteral("No existe persona con ese Id"));
  EXPECT_EQ(g.lblDetalle(3)->text(), QStringLiteral("..."));
  EXPECT_TRUE(texto(g, "CONTACTO").isEmpty());
  g.CmdCancelar->click();
  EXPECT_FALSE(g.Aceptar);

  // A CUIT with a wrong check digit never reaches the registry; eight characters are a document.
  Guionado h;
  // The weights 5 4 3 2 7 6 5 4 3 2 over 2012345678 add up to 148; 148 mod 11 is 5 and 11 - 5
  // gives check digit 6. The 0 typed here is therefore refused, while 20123456786 above was let
  // through.
  h.Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(QStringLiteral("20-12345678-0"));
  h.CmdValidaCuit_Click();
  EXPECT_EQ(h.LblProceso->text(), QStringLiteral("El Cuit Informado no es válido!"));
  EXPECT_TRUE(h.pedidos.isEmpty());
  // Only the dots are removed; eight digits carry no check digit to verify, so the number goes to
  // the registry as it is.
  h.Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(QStringLiteral("12.345.678"));
  h.CmdValidaCuit_Click();
  EXPECT_EQ(h.pedidos, QStringList{"12345678"});
}

TEST(FrmCliEventual, ConstanciaDeInscripcion) {
  Sesion s(cfg(QStringLiteral("HostConstanciaAFIP"), QStringLiteral("constancia.ejemplo")));
  Guionado f;
  // The outer blanks are dropped, the inner one becomes %20 and the ampersand %26. An ampersand
  // left as typed would end the number and begin another parameter of the address.
  f.Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(QStringLiteral(" 2012 34&5 "));
  EXPECT_EQ(f.DireccionConstancia(),
            QStringLiteral("https://constancia.ejemplo/padron-puc-constancia-internet/ConsultaConstanciaAction.do?2012%2034%265"));
}
}  // namespace frmclieventual_test
