// The header code fields (motive, document type, province, deposit) against their tables, and
// the applied voucher's point of sale, number and letter.
#include "voucher/validation/ValidacionFixture.h"

#include "platform/ui/DialogService.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace validacabecera_test {
using validaciontest::Form;

namespace {

// Deposit codes are stored padded to four characters, while the tests type "1" or "2", so the
// deposit field has to fit its code before looking it up. The other codes are stored without
// padding.
const QString kTablas = QStringLiteral(
    "INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('01', 'VENTA DE MOSTRADOR')\n"
    "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('80', 'CUIT')\n"
    "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('1', 'BUENOS AIRES')\n"
    "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'CENTRAL')\n"
    "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'NORTE')\n");

// Scripts the refusal box that a rejected field shows. It must be called before the validation,
// since the box opens inside it.
void esperaAviso(testsupport::ScriptedDialogs& d, const QString& mensaje) {
  d.expectMsgBox().prompt(mensaje).style(ui::vbCritical).title(QStringLiteral("Aviso al operador"));
}

}  // namespace

TEST(CodigoDeCabecera, ElCodigoSeBuscaTalComoSeEscribio) {
  struct Caso {
    const char* campo;
    const char* valor;
    bool aceptado;
    const char* tip;
  };
  // The code is compared exactly as typed: " 01" does not find "01", and the text with quotes is
  // one literal value that matches no row. An empty code is accepted for the motive and the
  // province and leaves the tooltip empty, while a code that is found puts its description there.
  const Caso casos[] = {
      {"IdMotivoVta", "01", true, "VENTA DE MOSTRADOR"},
      {"IdMotivoVta", " 01", false, ""},
      {"IdMotivoVta", "1' OR '1'='1", false, ""},
      {"IdMotivoVta", "", true, ""},
      {"DOCUMENTOTIPO", "80", true, "CUIT"},
      {"DOCUMENTOTIPO", "96", false, ""},
      {"IDPROVINCIA", "1", true, "BUENOS AIRES"},
      {"IDPROVINCIA", "X", false, ""},
      {"IDPROVINCIA", "", true, ""},
  };
  for (const Caso& c : casos) {
    Form f(kTablas);
    if (!c.aceptado)
      esperaAviso(f.dialogs, QStringLiteral("El Código informado para el Campo: ") + QLatin1String(c.campo) + QStringLiteral(" no existe"));
    EXPECT_EQ(f.valida(c.campo, QLatin1String(c.valor)), c.aceptado) << c.campo << "[" << c.valor << "]";
    EXPECT_EQ(f.caja(c.campo).toolTip(), QLatin1String(c.tip)) << c.campo << c.valor;
    // The motive's imputation is asked only once its code passed.
    if (QLatin1String(c.campo) == QLatin1String("IdMotivoVta"))
      EXPECT_EQ(f.registro.contains(QStringLiteral("ObtieneCuentaImputacion ") + QLatin1String(c.valor)), c.aceptado);
  }
}

// Unlike the motive or the province, an empty sale condition is refused. The step is called
// directly with Campo filled by hand, so the RechazoCampo exception is visible here, with its
// message left in the context and the table name in the form's tag.
TEST(CodigoDeCabecera, LaCondicionDeVentaVaciaNoExiste) {
  Form f(kTablas);
  voucher::ContextoValidacion c(f.caja("IDCOND_CPRA_VTA"));
  c.Campo = QStringLiteral("IDCOND_CPRA_VTA");
  EXPECT_THROW(f.form.validacion().ValidaCodigoCampo(c), voucher::RechazoCampo);
  EXPECT_EQ(c.Mensaje, QStringLiteral("El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe"));
  EXPECT_EQ(ui::Tag(&f.form), QStringLiteral("V_TA_Cpra_Vta"));
}

// An empty motive passes the table lookup, so the refusal here can come just from the imputation
// step, whose own message must reach the operator unchanged.
TEST(CodigoDeCabecera, ElMotivoSinCuentaDeImputacionSeRechazaConSuMensaje) {
  Form f(kTablas);
  f.cabecera.imputacion = false;
  f.cabecera.mensajeImputacion = QStringLiteral("Debe Informar el Motivo de Venta o el Codigo de Imputación");
  esperaAviso(f.dialogs, f.cabecera.mensajeImputacion);
  EXPECT_FALSE(f.valida("IdMotivoVta", QString()));
}

// Column 0 holds the article code and column 6 the line's deposit. Entering 1 for the first time,
// or again, leaves the 9 in place; moving from 1 to 2 rewrites row 1, unless deposits are asked
// per line. Row 2 has no code and keeps its 9.
TEST(DepositoDeCabecera, ElCambioLlegaALasLineasConCodigo) {
  for (bool porLinea : {false, true}) {
    Form f(kTablas);
    f.form.estado.PideDepositoEnCptes = porLinea;
    ui::FlexGrid& g = f.form.MSFlexGrid2;
    g.setTextMatrix(1, 0, QStringLiteral("1001"));
    g.setTextMatrix(1, 6, QStringLiteral("9"));
    g.setTextMatrix(2, 6, QStringLiteral("9"));  // no article: keeps its deposit
    EXPECT_TRUE(f.valida("IDDEPOSITO", QStringLiteral("1")));
    EXPECT_EQ(g.TextMatrix(1, 6), QStringLiteral("9")) << "the first deposit leaves the lines";
    EXPECT_TRUE(f.valida("IDDEPOSITO", QStringLiteral("1")));
    EXPECT_EQ(g.TextMatrix(1, 6), QStringLiteral("9")) << "the same deposit again";
    EXPECT_TRUE(f.valida("IDDEPOSITO", QStringLiteral("2")));
    EXPECT_EQ(g.TextMatrix(1, 6), porLinea ? QStringLiteral("9") : QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(2, 6), QStringLiteral("9"));
    // The previous deposit is updated in both modes, even when the lines were left alone, because
    // the next change is measured against it.
    EXPECT_EQ(f.form.estado.mDepositoAnterior, QStringLiteral("2"));
  }
}

TEST(ComprobanteAplicado, SucursalYNumeroSeCompletanConCeros) {
  struct Caso {
    const char* campo;
    const char* valor;
    const char* queda;
  };
  // Numbers are padded to eight digits and points of sale to four, after trimming: " 7 " becomes
  // 00000007. An empty field stays empty and does not turn into 0000.
  const Caso casos[] = {{"AP_NUMERO", "15", "00000015"}, {"AP_SUCURSAL", "3", "0003"}, {"AP_SUCURSAL", "", ""},
                        {"AP_NUMERO", " 7 ", "00000007"}};
  for (const Caso& c : casos) {
    Form f;
    EXPECT_TRUE(f.valida(c.campo, QLatin1String(c.valor)));
    EXPECT_EQ(f.caja(c.campo).text(), QLatin1String(c.queda)) << c.campo << c.valor;
  }
}

TEST(ComprobanteAplicado, LaLetraDeUnaNotaControlaLaFacturaAplicada) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* etiqueta;  // the applied voucher's type as lblTC shows it
    const char* numero;
    const char* rechazo;   // what ValidacionesFactura answers
    QStringList registro;
  };
  // The control receives the fitted values: the test puts 1 and 15 straight into the boxes, and
  // 0001 and 00000015 must arrive.
  const QString control = QStringLiteral("ValidacionesFactura 0001 00000015 A");
  // The invoice is checked just for notes whose applied type is FC, "..." or empty, and with a
  // number other than zero. The answer "x" marks cases where the control must not run: were it
  // asked, the letter would be refused. A refusal also stops the sequence before CampoValida2,
  // while blanking the applied voucher does not.
  const Caso casos[] = {
      {"nota de credito sobre factura", "NC", "FC", "15", "", {control, QStringLiteral("CampoValida2 AP_LETRA ")}},
      {"factura inexistente", "NC", "...", "15", "La Factura Informada no Existe!!!", {control}},
      {"aplicado sin tipo", "ND", "", "15", "", {control, QStringLiteral("CampoValida2 AP_LETRA ")}},
      {"sobre un remito, sin controles", "NC", "RM", "15", "x", {QStringLiteral("CampoValida2 AP_LETRA ")}},
      {"numero cero: se blanquea", "NC", "FC", "0", "x", {QStringLiteral("BlanqueaAP"), QStringLiteral("CampoValida2 AP_LETRA ")}},
      {"numero vacio: se blanquea", "NCFP", "FC", "", "x", {QStringLiteral("BlanqueaAP"), QStringLiteral("CampoValida2 AP_LETRA ")}},
      {"una factura no controla", "FC", "FC", "15", "x", {QStringLiteral("CampoValida2 AP_LETRA ")}},
  };
  for (const Caso& c : casos) {
    Form f;
    f.tipo("Comprobante", c.tipo);
    f.form.lblTC->setText(QLatin1String(c.etiqueta));
    f.caja("AP_SUCURSAL").setText(QStringLiteral("1"));
    f.caja("AP_NUMERO").setText(QLatin1String(c.numero));
    f.cabecera.rechazoFactura = QLatin1String(c.rechazo);
    // A refusal needs both things: the control is expected to run and its answer is not empty.
    const bool rechaza = c.registro.contains(control) && *c.rechazo;
    if (rechaza) esperaAviso(f.dialogs, QLatin1String(c.rechazo));
    EXPECT_EQ(f.valida("AP_LETRA", QStringLiteral("A")), !rechaza) << c.nombre;
    QStringList registro = f.registro;
    // The lists are compared whole and in order, so the VerRelacion entries, which are not part of
    // this rule, are taken out first.
    registro.removeAll(QStringLiteral("VerRelacion"));
    EXPECT_EQ(registro, c.registro) << c.nombre;
    // Blanking also erases the letter that has just been typed, not only the point of sale.
    if (c.registro.contains(QStringLiteral("BlanqueaAP"))) {
      EXPECT_EQ(f.caja("AP_SUCURSAL").text(), QString()) << c.nombre;
      EXPECT_EQ(f.caja("AP_LETRA").text(), QString()) << c.nombre;
    }
  }
}
}  // namespace validacabecera_test
