// The customer taken by CUIT through the occasional-customer dialog.
#include "voucher/header/CabeceraFixture.h"
#include "voucher/header/ClienteEventualFakes.h"

#include "voucher/header/Cabecera.h"

#include <QLabel>
#include <QPushButton>

namespace clienteeventual_test {
using cabeceratest::cuenta;
using cabeceratest::dialogo;
using cabeceratest::Registro;

namespace {

// The order of these names is the order of the values in every list compared with cabecera().
const char* const kCampos[] = {"Nombre", "DOMICILIO", "LOCALIDAD", "CONDICIONIVA", "DOCUMENTONUMERO", "DOCUMENTOTIPO",
                               "CODIGOPOSTAL"};

// The header form with the canned register and the recording validation and numbering. All of them
// write to one Registro, so the order of steps across them can be compared as a single list.
struct Afip : cabeceratest::Cabecera {
  Afip()
      : Cabecera(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('  80', 'C.U.I.T.')\n")) {
    form.show();
    // Values that differ from what the flow would write, so that a change, or the lack of one, can
    // be seen in each box.
    caja("CUENTA").setText(QStringLiteral("C9999"));
    caja("CONDICIONIVA").setText(QStringLiteral("5"));
    caja("IDLISTA").setText(QStringLiteral("L0"));
  }
  // Hides the form while the members declared here still exist; they are destroyed after this body
  // has run.
  ~Afip() { form.hide(); }
  QStringList cabecera() const {
    QStringList r;
    for (const char* c : kCampos) r << texto(c);
    return r;
  }
  // The script: records the boxes as shown, then runs `accion` on the dialog.
  void muestra(std::function<void(customers::FrmCliEventual&)> accion) {
    // The action is captured by value because the script runs later, when the dialog opens, after
    // muestra() has returned.
    dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([this, accion](QDialog& d) {
      customers::FrmCliEventual& f = dialogo(d);
      // Added to the same list as the register query, which shows whether the query came before or
      // after the dialog.
      registro.pasos << QStringLiteral("muestra");
      for (const char* c : {"CONTACTO", "IVA", "NUMERO_DOCUMENTO"}) mostrados << f.Campo(QLatin1String(c))->text();
      // The customer's number comes selected: a number typed replaces it, never adds to it.
      QLineEdit* numero = f.Campo(QStringLiteral("NUMERO_DOCUMENTO"));
      // An empty box has nothing to select, so the check applies only when there is a number.
      if (!numero->text().isEmpty()) EXPECT_EQ(numero->selectedText(), numero->text());
      accion(f);
    });
  }
  // Must stay above the three fakes, whose initialisers take it by reference.
  Registro registro;
  QStringList mostrados;
  cabeceratest::LateralesCliEventual& laterales = form.instala<cabeceratest::LateralesCliEventual>(registro);
  cabeceratest::ValidacionAnotada& validacion = form.instala<cabeceratest::ValidacionAnotada>(registro);
  cabeceratest::GrabacionAnotada& grabacion = form.instala<cabeceratest::GrabacionAnotada>(registro);
};

TEST(MnuClienteAfip, ElPadronAntesDeMostrarSegunElTipoDeDocumento) {
  const struct {
    const char* tipo;
    // Whether the register is asked before the dialog is shown. Types 1 and 5 go straight to the
    // dialog, with or without a leading blank on the 1; an empty or non-numeric type is asked,
    // like 80.
    bool padron;
  } casos[] = {{"80", true}, {"", true}, {"x", true}, {" 1", false}, {"5", false}, {"6", true}};
  for (const auto& c : casos) {
    Afip t;
    t.caja("DOCUMENTOTIPO").setText(QLatin1String(c.tipo));
    // The hyphens show the two roads apart: the query receives the bare 20123456786, and without a
    // query the dialog shows the text just as the header had it.
    t.caja("DOCUMENTONUMERO").setText(QStringLiteral("20-12345678-6"));
    t.muestra([](customers::FrmCliEventual& f) { f.CmdCancelar->click(); });
    t.form.cabecera().MnuClienteAfip_Click();
    const QStringList esperado = c.padron ? QStringList{"padron 20123456786", "muestra"} : QStringList{"muestra"};
    EXPECT_EQ(t.registro.pasos, esperado) << c.tipo;
    // The registry's answer is in the dialog when it opens.
    EXPECT_EQ(t.mostrados, c.padron ? (QStringList{"PEREZ JUAN", "1", "20123456786"})
                                    : (QStringList{"", "1", "20-12345678-6"}))
        << c.tipo;
  }
}

TEST(MnuClienteAfip, CanceladoVaciaLaCuenta) {
  Afip t;
  t.caja("DOCUMENTOTIPO").setText(QStringLiteral("96"));
  t.caja("Nombre").setText(QStringLiteral("Antes"));
  t.caja("DOCUMENTONUMERO").setText(QStringLiteral("123"));  // no CUIT: the dialog says so
  t.ejecuta(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('1', 'CUIT')"));  // what it is checked as
  // Taken after the boxes are prepared, because cancelling has to leave all seven of them exactly
  // like this.
  const QStringList antes = t.cabecera();
  t.muestra([](customers::FrmCliEventual& f) {
    EXPECT_EQ(f.LblProceso->text(), QStringLiteral("El Cuit Informado no es válido!"));
    f.CmdCancelar->click();
  });
  t.form.cabecera().MnuClienteAfip_Click();
  // The account is emptied although it held C9999 before the command, and the cursor goes back to
  // it so that another can be entered.
  EXPECT_EQ(t.texto("CUENTA"), QString());
  EXPECT_EQ(t.form.focusWidget(), &t.caja("CUENTA"));
  EXPECT_EQ(t.cabecera(), antes);
  EXPECT_EQ(t.texto("IDLISTA"), QStringLiteral("L0"));
  // Cancelling validates no field and does not number the voucher.
  EXPECT_EQ(t.registro.pasos, QStringList{"muestra"});
}

TEST(MnuClienteAfip, EventualConLosValoresDeLasCajasVacias) {
  const struct {
    const char* cuentaCf;  // nullptr: setting absent
    bool defaults;
    const char* cuenta;
  } casos[] = {{"C9999", true, "C9999"}, {nullptr, false, "C5"}};
  for (const auto& c : casos) {
    Afip t;
    t.caja("CUENTA").setText(QStringLiteral("C5"));
    // Type 1 keeps the register out, so the steps begin with the dialog.
    t.caja("DOCUMENTOTIPO").setText(QStringLiteral("1"));
    if (c.cuentaCf) t.setCfg(QStringLiteral("CuentaConsunmidorFinal"), QLatin1String(c.cuentaCf));
    if (c.defaults) {
      t.setCfg(QStringLiteral("VELM_LISTAPR"), QStringLiteral("   2"));
      t.setCfg(QStringLiteral("ClaseDePrecioDefault"), QStringLiteral("1"));
      t.setCfg(QStringLiteral("MotivoVentasDefault"), QStringLiteral("   3"));
      t.setCfg(QStringLiteral("CondicionVentaDefault"), QStringLiteral("   4"));
    }
    t.muestra([](customers::FrmCliEventual& f) {
      // Every box is emptied so that the replacement values have to come from the flow and not
      // from the dialog.
      for (const char* c : {"CONTACTO", "CALLE", "LOCALIDAD", "IVA", "NUMERO_DOCUMENTO", "DOCUMENTOTIPO", "CPOSTAL"})
        f.Campo(QLatin1String(c))->clear();
      f.CmdEventual->click();
    });
    t.form.cabecera().MnuClienteAfip_Click();
    // An empty name, street and town become ".", IVA becomes 1, the number 99999999995, the
    // document type 3 and the postal code 1.
    EXPECT_EQ(t.cabecera(), (QStringList{".", ".", ".", "1", "99999999995", "3", "1"}));
    EXPECT_EQ(t.texto("CUENTA"), QLatin1String(c.cuenta));
    const QStringList valores = {t.texto("IDLISTA"), t.texto("CLASEPR"), t.texto("IdMotivoVta"), t.texto("IDCOND_CPRA_VTA")};
    // A setting that is absent gives a single blank and not an empty text, so the L0 put there at
    // the start is overwritten in both cases.
    EXPECT_EQ(valores, c.defaults ? (QStringList{"   2", "1", "   3", "   4"}) : (QStringList{" ", " ", " ", " "}));
    EXPECT_EQ(t.form.focusWidget(), &t.caja("SucursalCuenta"));
    // The order is part of the check: the account is validated first when there is one, then the
    // voucher is numbered, and the IVA condition comes last.
    QStringList esperado{"muestra"};
    if (c.cuentaCf) esperado << QStringLiteral("valida CUENTA=C9999");
    esperado << QStringLiteral("numera") << QStringLiteral("valida CONDICIONIVA=1");
    EXPECT_EQ(t.registro.pasos, esperado);
  }
}

TEST(MnuClienteAfip, LosTextosVuelvenComoEstan) {
  Afip t;
  t.caja("DOCUMENTOTIPO").setText(QStringLiteral("1"));
  t.muestra([](customers::FrmCliEventual& f) {
    f.Campo(QStringLiteral("CPOSTAL"))->setText(QStringLiteral("1425"));
    // One blank does not count as empty: it reaches the header as it is, where an empty box would
    // have given ".". In the same way " 3 " keeps both of its blanks.
    f.Campo(QStringLiteral("CONTACTO"))->setText(QStringLiteral(" "));
    f.Campo(QStringLiteral("IVA"))->setText(QStringLiteral(" 3 "));
    f.CmdEventual->click();
  });
  t.form.cabecera().MnuClienteAfip_Click();
  EXPECT_EQ(t.texto("CODIGOPOSTAL"), QStringLiteral("1425"));
  EXPECT_EQ(t.texto("Nombre"), QStringLiteral(" "));
  EXPECT_EQ(t.texto("CONDICIONIVA"), QStringLiteral(" 3 "));
}

TEST(MnuClienteAfip, ClienteHabitualCargaSuCuenta) {
  Afip t;
  // An existing account with the number the dialog will hold, so accepting finds C0042 and has no
  // need to open one.
  t.ejecuta(cuenta(QStringLiteral("C0042"), QStringLiteral("CL"), QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("'20123456786'")));
  t.setCfg(QStringLiteral("CuentaConsunmidorFinal"), QStringLiteral("C9999"));
  t.caja("DOCUMENTOTIPO").setText(QStringLiteral("80"));
  t.caja("DOCUMENTONUMERO").setText(QStringLiteral("20123456786"));
  t.muestra([](customers::FrmCliEventual& f) { f.CmdAceptar->click(); });
  t.form.cabecera().MnuClienteAfip_Click();
  EXPECT_EQ(t.texto("CUENTA"), QStringLiteral("C0042"));
  // The final-consumer account is validated first and the account found for the number after it.
  // The header ends with the second one, and the numbering runs once, after both.
  EXPECT_EQ(t.registro.pasos, (QStringList{"padron 20123456786", "muestra", "valida CUENTA=C9999", "valida CUENTA=C0042",
                                           "numera", "valida CONDICIONIVA=1"}));
  EXPECT_EQ(t.texto("IDLISTA"), QStringLiteral("L0"));  // no occasional defaults
}

}  // namespace

namespace {

// On the demo database: the registry's taxpayer fills the header over the demo's final-consumer
// account, with the demo's occasional defaults, and the voucher is renumbered.
TEST(MnuClienteAfip, EnLaDemoConElPadronGuionado) {
  // The demo session must exist before the form is built, as the form works on its database.
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  Registro registro;
  form.instala<cabeceratest::LateralesCliEventual>(registro);
  form.instala<cabeceratest::ValidacionAnotada>(registro);
  form.instala<cabeceratest::GrabacionAnotada>(registro);
  // Only the number is set here. The steps below show that this is enough for the register to be
  // asked.
  form.CampoCabecera(QStringLiteral("DOCUMENTONUMERO"))->setText(QStringLiteral("20123456786"));
  // This script does not record the opening of the dialog, so "muestra" is absent from the steps
  // expected at the end.
  dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([](QDialog& d) { dialogo(d).CmdEventual->click(); });
  form.cabecera().MnuClienteAfip_Click();
  const auto texto = [&](const char* c) { return form.CampoCabecera(QLatin1String(c))->text(); };
  EXPECT_EQ(texto("CUENTA"), QStringLiteral("C9999"));
  EXPECT_EQ(texto("Nombre"), QStringLiteral("PEREZ JUAN"));
  EXPECT_EQ(texto("DOMICILIO"), QStringLiteral("CORRIENTES 1234"));
  EXPECT_EQ(texto("DOCUMENTONUMERO"), QStringLiteral("20123456786"));
  // The list number comes from the demo's settings and keeps its padding of blanks.
  EXPECT_EQ(texto("IDLISTA"), QStringLiteral("   1"));
  EXPECT_EQ(registro.pasos, (QStringList{"padron 20123456786", "valida CUENTA=C9999", "numera", "valida CONDICIONIVA=1"}));
}

}  // namespace
}  // namespace clienteeventual_test
