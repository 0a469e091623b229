// The customer's row into the header (AsignaDatosclienteTXT) and the customer block blanked for
// an unknown account, on SQLite rows: observations, e-mail, perception code by point of sale,
// currency by voucher type, supplier side, exemptions; the account box's least rule.
#include "voucher/header/CabeceraFixture.h"

#include "lookup/ExisteCliPro.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/Raised.h"
#include "voucher/header/Cabecera.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QLabel>

namespace datoscliente_test {
using cabeceratest::cuenta;
using vouchertest::cfg;

namespace {

// The currency routine counted, the rest as built.
class CabeceraContada : public voucher::Cabecera {
 public:
  using Cabecera::Cabecera;
  int cargasMoneda = 0;
  // Replaces the real routine, so the tests see whether it was asked for without its effects on
  // the form.
  void CargaMonedaCotizacion() override { ++cargasMoneda; }
};

// Paired by position with kValores, so a column added here needs its value at the same place
// there.
const QString kColumnas = QStringLiteral(
    "Calle, Numero, Localidad, CPostal, Provincia, Telefono, documento_tipo, numero_documento, Iva, IdMotivoVta, IdMotivoCpra, "
    "IdLista, Mail, Clase, IdCOND_CPRA_VTA, Observaciones, RETIBR_IDRetencion, RETIVA_IdRetencion, Zona, Moneda, Clasificacion, "
    "ExentoIvaArticulos, ExentoIvaServicios, ExentoIvaotros");
// The blanks around some values are there to show which fields are trimmed. The sales motive (2),
// the purchase motive (7) and the list (3) all differ, so a test can tell which column reached a
// box. The exemptions cover the three states: set, null and zero.
const QString kValores = QStringLiteral(
    "' Mitre ', '1234', ' Avellaneda', '1870', '   1', '4201', '80', '20-12345678-6', '   1', '   2', '   7', '   3', "
    "'c@x.com', '2', '   5', '*Retira en deposito', 'IB-ROW', 'IVA-1', ' SUR ', '1', 'MAYORISTA', 1, NULL, 0");

// C1 and P1 carry the same values, one as customer and the other as supplier, so any difference in
// the header comes from the side and not from the data. C2 has only what the helper gives it, and
// C1 alone has a row of additional data.
struct Datos : cabeceratest::Cabecera {
  Datos()
      : Cabecera(cuenta(QStringLiteral("C1"), QStringLiteral("CL"), kColumnas, kValores) +
                 cuenta(QStringLiteral("C2"), QStringLiteral("CL")) +
                 cuenta(QStringLiteral("P1"), QStringLiteral("PR"), kColumnas, kValores) +
                 QStringLiteral("INSERT INTO MA_CUENTASADIC (Codigo, CODIGOIMPUTACION, RETIBR_IdRetencionOnLine) VALUES "
                                "('C1', '1.1.3', ' IB-ONLINE ')\n")) {
    tipo("FC");
  }
  // The account's row as the validation opens it, into the header.
  void asigna(const char* codigo, const char* tabla = "VT_Clientes") {
    caja("CUENTA").setText(QLatin1String(codigo));
    QString c = QLatin1String(codigo);
    db::Recordset rs;
    // A failed ASSERT returns only from this method; the calling test goes on with a header that
    // was not filled.
    ASSERT_TRUE(lookup::ExisteCliPro(QLatin1String(tabla), c, rs, true, 0)) << codigo;
    cabecera.AsignaDatosclienteTXT(rs);
  }
  void observaciones(const QString& valor) {
    ejecuta(QStringLiteral("UPDATE MA_CUENTAS SET Observaciones = ") + vouchertest::lit(valor) + QStringLiteral(" WHERE CODIGO = 'C1'"));
  }
  // Installed after the base has built the form and before the constructor body chooses the
  // voucher type, so the counter is in place for everything the tests do.
  CabeceraContada& cabecera = form.instala<CabeceraContada>();
};

TEST(DatosCliente, ElBloqueDelClienteLosCodigosYLasExenciones) {
  Datos t;
  t.caja("CONCEPTO").setText(QStringLiteral("previo"));
  // No PuntoVentaRentas is set here, so branch 0005 does not match and the perception code is the
  // row's own, IB-ROW, not the online one.
  t.caja("SUCURSAL").setText(QStringLiteral("0005"));
  t.asigna("C1");
  const struct {
    const char* campo;
    const char* valor;
  } esperados[] = {
      {"Nombre", "Cliente C1"}, {"DOMICILIO", "Mitre 1234 "}, {"LOCALIDAD", "Avellaneda"}, {"CODIGOPOSTAL", "1870"},
      {"IDPROVINCIA", "1"}, {"TELEFONO", "4201"}, {"DOCUMENTOTIPO", "80"}, {"DOCUMENTONUMERO", "20-12345678-6"},
      {"CONDICIONIVA", "1"}, {"IdMotivoVta", "2"}, {"IDLISTA", ""}, {"CodigoImputacion", "1.1.3"},
      {"SOLICITANTE", "c@x.com"}, {"CLASEPR", "2"}, {"IDCOND_CPRA_VTA", "5"}, {"CONCEPTO", "Retira en deposito"},
      {"RETIBR_IdRetencion", "IB-ROW"}, {"RETIVA_IdRetencion", "IVA-1"},
  };
  for (const auto& e : esperados) EXPECT_EQ(t.texto(e.campo), QLatin1String(e.valor)) << e.campo;
  EXPECT_EQ(rt::toText(t.form.estado.Zona), QStringLiteral(" SUR "));  // not trimmed
  EXPECT_EQ(t.form.estado.ListaActual, QString());
  EXPECT_TRUE(t.form.ChkInsumosExentos->isChecked());
  EXPECT_FALSE(t.form.ChkServiciosExentos->isChecked());  // null
  EXPECT_FALSE(t.form.ChkOtrosExentos->isChecked());
}

TEST(DatosCliente, UnaCuentaSinDatosDejaLaDireccionEnDosBlancosYLasExencionesLimpias) {
  Datos t;
  // Ticked beforehand, so that finding them clear proves they were written and not merely left
  // alone.
  for (QCheckBox* c : {t.form.ChkInsumosExentos, t.form.ChkServiciosExentos, t.form.ChkOtrosExentos}) c->setChecked(true);
  t.asigna("C2");
  // With no street and no number only the two separating blanks remain.
  EXPECT_EQ(t.texto("DOMICILIO"), QStringLiteral("  "));
  EXPECT_EQ(t.texto("CodigoImputacion"), QString());  // no additional data: no error
  for (QCheckBox* c : {t.form.ChkInsumosExentos, t.form.ChkServiciosExentos, t.form.ChkOtrosExentos}) EXPECT_FALSE(c->isChecked());
}

// A star as the first character after trimming sends the text to the voucher, and only the star is
// removed: "* urgente" keeps its blank. Other text leaves the box as it was. Empty or NULL
// observations clear it, except while an order is being edited, when the order's own text stays.
TEST(DatosCliente, LasObservacionesConAsteriscoVanAlComprobante) {
  const struct {
    const char* observaciones;  // nullptr: NULL
    bool editandoPedido;
    const char* concepto;
  } casos[] = {
      {"*Retira en deposito", false, "Retira en deposito"},
      {"* urgente", false, " urgente"},
      {"  *con blancos", false, "con blancos"},
      {"otra cosa", false, "previo"},
      {"", false, ""},
      {nullptr, false, ""},
      {"", true, "previo"},
      {"*para el pedido", true, "para el pedido"},
  };
  for (const auto& c : casos) {
    Datos t;
    // A null QString stands for NULL and an empty one for an empty text, so the two cases must not
    // be merged.
    t.observaciones(c.observaciones ? QString::fromUtf8(c.observaciones) : QString());
    t.form.estado.ModificacionPedidos = c.editandoPedido;
    t.caja("CONCEPTO").setText(QStringLiteral("previo"));
    t.asigna("C1");
    EXPECT_EQ(t.texto("CONCEPTO"), QLatin1String(c.concepto)) << (c.observaciones ? c.observaciones : "NULL");
  }
}

// While a delivery note or an order is being modified, an address already in the box wins over the
// customer's. A box with only blanks counts as empty and takes the customer's.
TEST(DatosCliente, ElCorreoDeUnComprobanteGuardadoSeQueda) {
  const struct {
    bool remito, pedido;
    const char* antes;
    const char* despues;
  } casos[] = {
      {false, false, "otro@x.com", "c@x.com"}, {false, true, "otro@x.com", "otro@x.com"},
      {true, false, "otro@x.com", "otro@x.com"}, {false, true, "  ", "c@x.com"},
  };
  for (const auto& c : casos) {
    Datos t;
    t.form.estado.ModificacionRemitos = c.remito;
    t.form.estado.ModificacionPedidos = c.pedido;
    t.caja("SOLICITANTE").setText(QLatin1String(c.antes));
    t.asigna("C1");
    EXPECT_EQ(t.texto("SOLICITANTE"), QLatin1String(c.despues)) << c.antes << " " << c.pedido;
  }
}

// The online code from the additional data replaces the row's when the setting and the voucher's
// branch are the same point of sale. Leading zeros do not count on either side: "1" matches "0001"
// and "0001" matches "1".
TEST(DatosCliente, LaPercepcionEnLineaSegunElPuntoDeVenta) {
  const struct {
    const char* rentas;  // nullptr: no setting
    const char* sucursal;
    const char* codigo;
  } casos[] = {
      {"1", "0001", "IB-ONLINE"}, {"1", "0002", "IB-ROW"}, {"0001", "1", "IB-ONLINE"}, {"3", "3", "IB-ONLINE"},
      {nullptr, "0001", "IB-ROW"},
      // Nothing on either side is equal too.
      {nullptr, "", "IB-ONLINE"},
  };
  for (const auto& c : casos) {
    Datos t;
    if (c.rentas) t.ejecuta(cfg(QStringLiteral("PuntoVentaRentas"), QLatin1String(c.rentas)));
    t.caja("SUCURSAL").setText(QLatin1String(c.sucursal));
    t.asigna("C1");
    EXPECT_EQ(t.texto("RETIBR_IdRetencion"), QLatin1String(c.codigo)) << (c.rentas ? c.rentas : "-") << " " << c.sucursal;
  }
}

// Currency codes count from 1 and the list's entries from 0, so "2" selects entry 1, but only for
// NP and PR; the other types go to entry 0. The rate routine follows the customer's code and not
// the entry chosen: "2" on an FC ends on entry 0 and still calls it once, while "1", empty or "x"
// does not call it.
TEST(DatosCliente, LaMonedaDelClienteSoloEnPresupuestosYPedidos) {
  const struct {
    const char* moneda;
    const char* tc;
    int entrada;
    int cargas;
  } casos[] = {
      {"2", "NP", 1, 1}, {"2", "PR", 1, 1}, {"2", "FC", 0, 1}, {"2", "EFC", 0, 1},
      {"1", "NP", 0, 0}, {"", "NP", 0, 0},  {"x", "NP", 0, 0}, {" 2 ", "NP", 1, 1},
  };
  for (const auto& c : casos) {
    Datos t;
    // No WHERE: the currency changes for the three accounts, though only C1 is used.
    t.ejecuta(QStringLiteral("UPDATE MA_CUENTAS SET Moneda = ") + vouchertest::lit(QLatin1String(c.moneda)));
    t.tipo(c.tc);
    // Starts on the entry that is not expected, so a row passes only if the call itself makes the
    // selection.
    t.form.CmbMoneda->setCurrentIndex(c.entrada == 1 ? 0 : 1);
    t.asigna("C1");
    EXPECT_EQ(t.form.CmbMoneda->currentIndex(), c.entrada) << c.moneda << " " << c.tc;
    EXPECT_EQ(t.cabecera.cargasMoneda, c.cargas) << c.moneda << " " << c.tc;
  }
}

TEST(DatosCliente, UnaMonedaFueraDeLaListaSeLevantaYNadaDespuesCorre) {
  Datos t;
  // Code 5 would be entry 4, which the list does not have.
  t.ejecuta(QStringLiteral("UPDATE MA_CUENTAS SET Moneda = '5'"));
  t.tipo("NP");
  // C1's row would tick this box, so finding it still clear below shows that the exemptions were
  // never reached. The fields are written in order and nothing is undone: the name, set before the
  // currency, stays.
  t.form.ChkInsumosExentos->setChecked(false);
  EXPECT_EQ(testsupport::raisedNumber([&] { t.asigna("C1"); }), 380);
  EXPECT_EQ(t.texto("Nombre"), QStringLiteral("Cliente C1"));  // what was written stays
  EXPECT_EQ(t.cabecera.cargasMoneda, 0);
  EXPECT_FALSE(t.form.ChkInsumosExentos->isChecked());
}

TEST(DatosCliente, UnProveedorTraeSuMotivoDeCompraYSuLista) {
  // Each of the three modes is tried with the other two off, so any one of them must be enough.
  // The purchase motive goes into the same box the sales motive uses, and the list goes both to
  // its box and to ListaActual.
  for (int modo = 0; modo < 3; ++modo) {
    Datos t;
    t.form.estado.DebitosProveedores = modo == 0;
    t.form.estado.DevolucionProveedores = modo == 1;
    t.form.estado.EnvioRepuesto = modo == 2;
    t.asigna("P1", "VT_Proveedores");
    EXPECT_EQ(t.texto("IdMotivoVta"), QStringLiteral("7")) << modo;
    EXPECT_EQ(t.texto("IDLISTA"), QStringLiteral("3")) << modo;
    EXPECT_EQ(t.form.estado.ListaActual, QStringLiteral("3")) << modo;
  }
}

TEST(DatosCliente, EnUnaRevalidacionLasExencionesQuedan) {
  Datos t;
  // Both ticks are set against the row, which has 1 for the articles and 0 for the others, so an
  // overwrite would show in either. The rest of the customer's data is still written.
  t.form.estado.mRevalidando = true;
  t.form.ChkInsumosExentos->setChecked(false);
  t.form.ChkOtrosExentos->setChecked(true);
  t.asigna("C1");
  EXPECT_EQ(t.texto("Nombre"), QStringLiteral("Cliente C1"));
  EXPECT_FALSE(t.form.ChkInsumosExentos->isChecked());
  EXPECT_TRUE(t.form.ChkOtrosExentos->isChecked());
}

TEST(DatosCliente, BlanqueaEncabezadoVaciaSoloElBloqueDelCliente) {
  Datos t;
  const ui::ControlArray txt = ui::WidgetRegistry::of(&t.form).array(QStringLiteral("TXTFIELDS"));
  // Fills every box of the array, so the loop below catches both a field that should have been
  // cleared and one that should not. A field newly added to the array is expected to keep its text
  // unless it is listed in vacias.
  for (int i : txt.indexes()) txt.as<QLineEdit>(i)->setText(QStringLiteral("x"));
  t.form.TxtCliente->setText(QStringLiteral("notas"));
  t.form.ChkInsumosExentos->setChecked(true);
  t.cabecera.Blanquea_Encabezado();
  const QStringList vacias = {"Nombre", "DOMICILIO", "LOCALIDAD", "CODIGOPOSTAL", "IDPROVINCIA", "TELEFONO",
                              "DOCUMENTOTIPO", "DOCUMENTONUMERO", "CONDICIONIVA"};
  for (int i : txt.indexes()) {
    const QString campo = ui::DataField(txt(i));
    EXPECT_EQ(txt.as<QLineEdit>(i)->text(), vacias.contains(campo) ? QString() : QStringLiteral("x")) << campo.toStdString();
  }
  EXPECT_EQ(t.form.TxtCliente->text(), QStringLiteral("..."));
  EXPECT_TRUE(t.form.ChkInsumosExentos->isChecked());
}

TEST(DatosCliente, LaCajaDeCuentaEncuentraLaCuentaOBlanqueaElBloque) {
  Datos t;
  t.form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  // The apostrophe checks that the code is quoted properly on its way into the lookup's statement.
  t.ejecuta(cuenta(QStringLiteral("O'BRIEN"), QStringLiteral("CL")));
  t.ejecuta(QStringLiteral("INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES ('   1', 'CONTADO')"));
  QLineEdit& c = t.caja("CUENTA");
  c.setText(QStringLiteral("O'BRIEN"));
  EXPECT_TRUE(t.form.validacion().CampoValida(c));
  EXPECT_FALSE(t.form.estado.mErrorValidacion);
  EXPECT_EQ(t.texto("Nombre"), QStringLiteral("Cliente O'BRIEN"));
  // A motive that no table holds. It lies outside the customer block, so it must survive the
  // blanking, and it is also what causes the box expected below.
  t.caja("IdMotivoVta").setText(QStringLiteral("9"));
  c.setEnabled(true);
  c.setText(QString());  // cleared: the customer block goes
  // The descriptions refreshed after it report the motive that no table holds.
  t.dialogs.expectMsgBox().prompt(QStringLiteral("Codigo Inexistente, Tabla V_TA_MotivoVta"));
  t.form.validacion().CampoValida(c);
  EXPECT_EQ(t.texto("Nombre"), QString());
  EXPECT_EQ(t.texto("IdMotivoVta"), QStringLiteral("9"));
  EXPECT_EQ(t.form.TxtCliente->text(), QStringLiteral("..."));
}

// Goes through the account box's validation instead of calling AsignaDatosclienteTXT directly, so
// the lookup and the assignment are tested together on demo rows.
TEST(DatosCliente, ElClienteDeLaDemostracion) {
  testsupport::ScriptedDialogs dialogs;
  vouchertest::SesionDemo demo;
  voucher::FrmMvVentas form;
  auto& cabecera = form.instala<CabeceraContada>();
  // The form is not loaded here, so the lists are filled by hand. The type must be NP or PR for
  // the customer's currency to be selected, and the currency list needs its second entry for the
  // index 1 checked at the end.
  form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")));
  form.CmbTC->setCurrentIndex(0);
  form.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
  form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  QLineEdit* c = form.CampoCabecera(QStringLiteral("CUENTA"));
  c->setText(QStringLiteral("C0001"));
  ASSERT_TRUE(form.validacion().CampoValida(*c));
  EXPECT_EQ(form.CampoCabecera(QStringLiteral("Nombre"))->text(), QStringLiteral("Juan Perez"));
  EXPECT_EQ(form.CampoCabecera(QStringLiteral("DOMICILIO"))->text(), QStringLiteral("Av. Mitre 1234 "));
  EXPECT_EQ(form.CampoCabecera(QStringLiteral("CONCEPTO"))->text(), QStringLiteral("Retira en deposito"));
  // Its imputation code names the sales account.
  EXPECT_EQ(form.CampoCabecera(QStringLiteral("CodigoImputacion"))->text(), QStringLiteral("4.1.1.01"));
  // A registered customer: its articles bear VAT.
  EXPECT_FALSE(form.ChkInsumosExentos->isChecked());
  EXPECT_EQ(form.CmbMoneda->currentIndex(), 1);
  EXPECT_EQ(cabecera.cargasMoneda, 1);
}

}  // namespace
}  // namespace datoscliente_test
