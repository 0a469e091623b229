// A final consumer's sale above the cap: which caps apply, when the buyer's data are complete,
// and the data captured through the occasional-customer dialog.
#include "voucher/header/CabeceraFixture.h"
#include "voucher/header/ClienteEventualFakes.h"

#include "totals/clsTotales.h"
#include "voucher/header/Cabecera.h"

#include <QPushButton>

namespace consumidorfinal_test {
using cabeceratest::dialogo;
using cabeceratest::Registro;

namespace {

rt::Money m(double v) { return rt::Money::fromDouble(v); }

// The capture replaced: counts its calls and, from the call given on, completes the header.
class CabeceraCaptura : public voucher::Cabecera {
 public:
  using Cabecera::Cabecera;
  // The call is counted before it is compared with completaEn, so the default of 1 fills the
  // header on the first call, while 3 leaves the first two calls without effect.
  int llamadas = 0;
  int completaEn = 1;
  // Writes straight into the header boxes, with no dialog. An early return leaves them untouched,
  // so the caller still finds the data incomplete and has to ask again.
  void PideDatosConsumidorFinal() override {
    if (++llamadas < completaEn) return;
    form.CampoCabecera(QStringLiteral("Nombre"))->setText(QStringLiteral("Ana"));
    form.CampoCabecera(QStringLiteral("DOMICILIO"))->setText(QStringLiteral("Mitre 1"));
    form.CampoCabecera(QStringLiteral("DOCUMENTONUMERO"))->setText(QStringLiteral("12345"));
  }
};

// A buyer with condition 3 under a cash cap of 5000. A test only has to set mTotal above that to
// reach the check of the buyer's data.
struct Tope : cabeceratest::Cabecera {
  Tope() {
    caja("CondicionIVA").setText(QStringLiteral("3"));
    form.estado.TopeMPEfectivoCF = m(5000);
  }
  void datos(const char* nombre, const char* domicilio, const char* documento) {
    caja("Nombre").setText(QLatin1String(nombre));
    caja("DOMICILIO").setText(QLatin1String(domicilio));
    caja("DOCUMENTONUMERO").setText(QLatin1String(documento));
  }
  // Has to be called before MontoMaximoConsFinal, since it registers the notice that the call will
  // raise, once for each round of asking.
  void pideDatos(int veces) {
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("Debe informar los datos del cliente, nombre, domicilio y nro de Documento"))
        .style(64)
        .title(QStringLiteral("Atencion"))
        .times(veces);
  }
  // Member initialisers run before the constructor body, so the replacement is already installed
  // when the boxes are filled.
  CabeceraCaptura& captura = form.instala<CabeceraCaptura>();
};

TEST(MontoMaximoConsFinal, ElTopeQueRige) {
  const struct {
    double efectivo, electronico, total;
    bool pide;
  } casos[] = {
      {0, 0, 1e9, false},        // no caps
      {0, 1000, 1e9, false},     // the electronic cap alone does not count
      {5000, 3000, 3000, false},  // the lower one; equal is within
      {5000, 3000, 3000.01, true},
      {3000, 5000, 3000.01, true},
      {3000, 5000, 3000, false},
  };
  // A new fixture for each row keeps the call count and the data filled in by one row from leaking
  // into the next.
  for (const auto& c : casos) {
    Tope t;
    t.form.estado.TopeMPEfectivoCF = m(c.efectivo);
    t.form.estado.TopeMPElectronicoCF = m(c.electronico);
    t.form.Totales().mTotal = m(c.total);
    if (c.pide) t.pideDatos(1);
    // The result is true in every row, because the capture completes the data at its first call.
    // What tells the rows apart is the number of captures.
    EXPECT_TRUE(t.form.cabecera().MontoMaximoConsFinal());
    EXPECT_EQ(t.captura.llamadas, c.pide ? 1 : 0) << c.efectivo << " " << c.electronico << " " << c.total;
  }
}

TEST(MontoMaximoConsFinal, SoloConsumidorFinal) {
  // The condition is compared whole and trimmed: " 3 " is a final consumer, while "33" is not,
  // although it starts with the same digit. The total of 9000 exceeds the cap in all four cases,
  // so only the condition decides.
  for (const char* iva : {" 3 ", "1", "", "33"}) {
    Tope t;
    t.caja("CondicionIVA").setText(QLatin1String(iva));
    t.form.Totales().mTotal = m(9000);
    const bool cf = QString::fromLatin1(iva).trimmed() == QLatin1String("3");
    if (cf) t.pideDatos(1);
    EXPECT_TRUE(t.form.cabecera().MontoMaximoConsFinal());
    EXPECT_EQ(t.captura.llamadas, cf ? 1 : 0) << iva;
  }
}

// Lengths are measured after trimming: " Mitr " has six characters but counts as four and fails,
// while "Mitre" passes with five. A name needs three characters and a document five. A document
// made of one repeated digit is refused even when long enough.
TEST(MontoMaximoConsFinal, DatosCompletos) {
  const struct {
    const char* nombre;
    const char* domicilio;
    const char* documento;
    bool completos;
  } casos[] = {
      {"Ana", " Mitr ", "12345", false},  // address of 4
      {"Ana", "Mitre", "12345", true},
      {"An", "Mitre 1", "12345", false},  // name of 2
      {" Ana ", " Mitre 1 ", " 12345 ", true},
      {"Ana", "Mitre 1", "1234", false},  // too short
      {"Ana", "Mitre 1", "99999999", false},
      {"Ana", "Mitre 1", "111111", false},
      {"Ana", "Mitre 1", "999999999", false},
      {"Ana", "Mitre 1", "20999999993", true},  // a run of nines in a real number
  };
  for (const auto& c : casos) {
    Tope t;
    t.datos(c.nombre, c.domicilio, c.documento);
    t.form.Totales().mTotal = m(9000);
    if (!c.completos) t.pideDatos(1);
    EXPECT_TRUE(t.form.cabecera().MontoMaximoConsFinal());
    EXPECT_EQ(t.captura.llamadas, c.completos ? 0 : 1) << c.nombre << "|" << c.domicilio << "|" << c.documento;
  }
}

// The data are checked again after each capture. The first two calls leave the header incomplete,
// so the notice appears three times and the third capture ends the loop.
TEST(MontoMaximoConsFinal, InsisteHastaQueEstenCompletos) {
  Tope t;
  t.form.Totales().mTotal = m(9000);
  t.captura.completaEn = 3;
  t.pideDatos(3);
  EXPECT_TRUE(t.form.cabecera().MontoMaximoConsFinal());
  EXPECT_EQ(t.captura.llamadas, 3);
}

// The real capture, with the dialog cancelled once and then accepted.
struct Captura : cabeceratest::Cabecera {
  // The account C5 differs from the configured C9999 used below, so a test can see whether
  // accepting the dialog replaced it.
  Captura() {
    caja("CUENTA").setText(QStringLiteral("C5"));
    caja("Nombre").setText(QStringLiteral("Nom"));
    caja("CODIGOPOSTAL").setText(QStringLiteral("1425"));
    caja("IDPROVINCIA").setText(QStringLiteral("2"));
    caja("SOLICITANTE").setText(QStringLiteral("a@b.c"));
  }
  // Must stay declared above the next two members: they receive it while being initialised, and
  // members are initialised in declaration order.
  Registro registro;
  cabeceratest::LateralesCliEventual& laterales = form.instala<cabeceratest::LateralesCliEventual>(registro);
  cabeceratest::ValidacionAnotada& validacion = form.instala<cabeceratest::ValidacionAnotada>(registro);
};

TEST(PideDatosConsumidorFinal, CanceladoNoCambiaNada) {
  Captura t;
  QStringList vistos;
  // The handler runs while the dialog is open, so the expectation has to be in place before
  // PideDatosConsumidorFinal is called. The texts are gathered inside it and compared afterwards.
  t.dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([&](QDialog& d) {
    customers::FrmCliEventual& f = dialogo(d);
    vistos << f.Campo(QStringLiteral("CONTACTO"))->text() << f.Campo(QStringLiteral("CPOSTAL"))->text()
           << f.Campo(QStringLiteral("PROVINCIA"))->text() << f.Campo(QStringLiteral("MAIL"))->text();
    EXPECT_TRUE(f.esCliente);
    // In this mode CmdEventual carries the ACEPTAR caption and does the accepting, while
    // CmdAceptar stays disabled.
    EXPECT_FALSE(f.CmdAceptar->isEnabled());
    EXPECT_EQ(f.CmdEventual->text(), QStringLiteral("ACEPTAR"));
    // An edit made just before cancelling shows that it is discarded: Nombre must still read "Nom"
    // afterwards.
    f.Campo(QStringLiteral("CONTACTO"))->setText(QStringLiteral("otro"));
    f.CmdCancelar->click();
  });
  t.form.cabecera().PideDatosConsumidorFinal();
  EXPECT_EQ(vistos, (QStringList{"Nom", "1425", "2", "a@b.c"}));
  EXPECT_EQ(t.texto("Nombre"), QStringLiteral("Nom"));
  EXPECT_EQ(t.texto("CUENTA"), QStringLiteral("C5"));
  EXPECT_TRUE(t.registro.pasos.isEmpty());
  EXPECT_TRUE(t.registro.pasos.filter(QStringLiteral("padron")).isEmpty());
}

// With the setting present, the account becomes C9999 and is validated before the tax condition.
// Without it, C5 stays and only the condition is validated.
TEST(PideDatosConsumidorFinal, AceptadoVuelveAlEncabezado) {
  const struct {
    const char* cuentaCf;  // nullptr: setting absent
    const char* cuenta;
    QStringList validados;
  } casos[] = {
      {"C9999", "C9999", {"valida CUENTA=C9999", "valida CONDICIONIVA=1"}},
      {nullptr, "C5", {"valida CONDICIONIVA=1"}},
  };
  for (const auto& c : casos) {
    Captura t;
    if (c.cuentaCf) t.setCfg(QStringLiteral("CuentaConsunmidorFinal"), QLatin1String(c.cuentaCf));
    t.dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([](QDialog& d) {
      customers::FrmCliEventual& f = dialogo(d);
      for (const char* campo : {"CONTACTO", "CALLE", "LOCALIDAD", "IVA", "NUMERO_DOCUMENTO", "DOCUMENTOTIPO", "MAIL"})
        f.Campo(QLatin1String(campo))->clear();
      // A single blank is not treated as empty: it reaches CODIGOPOSTAL as it is, neither trimmed
      // nor replaced by a default.
      f.Campo(QStringLiteral("CPOSTAL"))->setText(QStringLiteral(" "));
      f.CmdEventual->click();
    });
    t.form.cabecera().PideDatosConsumidorFinal();
    EXPECT_EQ(t.registro.pasos, c.validados);
    EXPECT_EQ(t.texto("CUENTA"), QLatin1String(c.cuenta));
    QStringList cabecera;
    for (const char* campo : {"Nombre", "DOMICILIO", "LOCALIDAD", "CONDICIONIVA", "DOCUMENTONUMERO", "DOCUMENTOTIPO",
                              "CODIGOPOSTAL", "IDPROVINCIA", "SOLICITANTE"})
      cabecera << t.texto(campo);
    EXPECT_EQ(cabecera, (QStringList{".", ".", ".", "1", "99999999995", "3", " ", "2", ""}));
  }
}

// Joins the cap check to the real dialog. A total of 500 exceeds the cap of 100, and cancelling
// leaves the data incomplete, so the notice and the dialog both come a second time.
TEST(MontoMaximoConsFinal, CanceladoYLuegoAceptado) {
  Captura t;
  t.caja("CondicionIVA").setText(QStringLiteral("3"));
  t.form.estado.TopeMPEfectivoCF = m(100);
  t.form.Totales().mTotal = m(500);
  const QString aviso = QStringLiteral("Debe informar los datos del cliente, nombre, domicilio y nro de Documento");
  t.dialogs.expectMsgBox().prompt(aviso);
  t.dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([](QDialog& d) { dialogo(d).CmdCancelar->click(); });
  t.dialogs.expectMsgBox().prompt(aviso);
  t.dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([](QDialog& d) {
    customers::FrmCliEventual& f = dialogo(d);
    // These values meet the completeness rules: name and address are long enough, and the document
    // has eight digits that are not all the same. That ends the loop after this round.
    f.Campo(QStringLiteral("CONTACTO"))->setText(QStringLiteral("Ana Gomez"));
    f.Campo(QStringLiteral("CALLE"))->setText(QStringLiteral("Mitre 123"));
    f.Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(QStringLiteral("28123456"));
    f.Campo(QStringLiteral("IVA"))->setText(QStringLiteral("3"));
    f.CmdEventual->click();
  });
  EXPECT_TRUE(t.form.cabecera().MontoMaximoConsFinal());
  EXPECT_EQ(t.registro.dialogos, 2);  // a new dialog each time
  EXPECT_EQ(t.texto("Nombre"), QStringLiteral("Ana Gomez"));
  EXPECT_EQ(t.texto("DOCUMENTONUMERO"), QStringLiteral("28123456"));
}

}  // namespace
}  // namespace consumidorfinal_test
