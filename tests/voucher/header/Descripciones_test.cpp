// The descriptions of the header codes (VerRelacion), the sale motive's input accounts
// (ObtieneCuentaImputacion) and the operator's rights on the price list and the condition of
// sale, on SQLite rows; and the demo's header terms.
#include "voucher/header/CabeceraFixture.h"

#include "data/Frm_LoginV.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

namespace descripciones_test {
using vouchertest::lit;

namespace {

// Codes are stored four wide, padded with spaces on the left. The seller's two text columns differ
// (X and MOSTRADOR) to show which one a label reads, and lists 1 and 9 differ in TipoLista, V for
// sales and C for purchases.
const QString kCodigos = QStringLiteral(
    "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   1', 'BUENOS AIRES')\n"
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   5', 'CONSUMIDOR FINAL')\n"
    "INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, Nombre) VALUES ('   1', 'X', 'MOSTRADOR')\n"
    "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, Nombre, TipoLista) VALUES ('   1', 'LISTA GENERAL', 'V')\n"
    "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, Nombre, TipoLista) VALUES ('   9', 'lista de proveedor', 'C')\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   2', 'CUENTA CORRIENTE 30 DIAS', 30)\n"
    "INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   1', 'VENTA')\n"
    "INSERT INTO V_TA_MOTIVOCPRA (IdMotivoCpra, Descripcion) VALUES ('   1', 'COMPRA LOCAL')\n");

// A sales invoice with a code in six header boxes, each matching a row of kCodigos. A test changes
// one box or tag and then calls VerRelacion, so whatever differs from the six normal descriptions
// comes from that change.
struct Relacion : cabeceratest::Cabecera {
  Relacion() : Cabecera(kCodigos) {
    tipo("FC");
    form.estado.SistemaCuenta = QStringLiteral("V");
    // The padding differs on purpose: "1", " 5" and "   1" must each find a row stored four wide.
    // The pairs follow the order of the lblDesc indexes, from 0 for the province to 5 for the
    // motive.
    const char* const codigos[][2] = {{"IDPROVINCIA", "1"}, {"CONDICIONIVA", " 5"}, {"IdVendedor", "1"},
                                      {"IDLISTA", "   1"},  {"IDCOND_CPRA_VTA", "2"}, {"IdMotivoVta", "1"}};
    for (const auto& c : codigos) caja(c[0]).setText(QLatin1String(c[1]));
    // A marker no table holds: a label still reading it after a call was not written by that call.
    for (int i = 0; i < 6; ++i) etiqueta(i)->setText(QStringLiteral("viejo"));
  }
  // The registry is asked with a non-const form, hence the cast that lets the const helpers read
  // the labels.
  QLabel* etiqueta(int i) const { return ui::WidgetRegistry::of(const_cast<voucher::FrmMvVentas*>(&form)).as<QLabel>(QStringLiteral("lblDesc"), i); }
  QStringList etiquetas() const {
    QStringList r;
    for (int i = 0; i < 6; ++i) r << etiqueta(i)->text();
    return r;
  }
  // Must be called before the VerRelacion that raises the message, once for each message expected,
  // as the dialogs are scripted in advance.
  void esperaInexistente(const char* tabla) {
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("Codigo Inexistente, Tabla ") + QLatin1String(tabla))
        .style(ui::vbInformation)
        .title(QStringLiteral("Aviso al operador..."));
  }
};

TEST(VerRelacion, LasSeisDescripcionesEnNombrePropio) {
  Relacion t;
  t.form.cabecera().VerRelacion();
  // The rows are in capitals and the labels are not: CUENTA CORRIENTE 30 DIAS is shown as Cuenta
  // Corriente 30 Dias.
  EXPECT_EQ(t.etiquetas(), (QStringList{QStringLiteral("Buenos Aires"), QStringLiteral("Consumidor Final"), QStringLiteral("Mostrador"),
                                        QStringLiteral("Lista General"), QStringLiteral("Cuenta Corriente 30 Dias"),
                                        QStringLiteral("Venta")}));
  EXPECT_FALSE(t.form.estado.mErrorValidacion);
}

TEST(VerRelacion, CodigoInexistenteUnMensajeYCampoRechazado) {
  Relacion t;
  // Two ways of having no description: 9 has no row among the sellers and is an error, while a box
  // holding just spaces counts as empty.
  t.caja("IdVendedor").setText(QStringLiteral("9"));
  t.caja("IdMotivoVta").setText(QStringLiteral("   "));
  // The current field is the seller's box, the same one whose code fails. The rejection and the
  // selected text below are checked for that match.
  t.form.estado.mIndiceCampo = static_cast<int16_t>(t.form.IndiceCampo(QStringLiteral("IdVendedor")));
  t.esperaInexistente("V_TA_VENDEDORES");
  t.form.cabecera().VerRelacion();
  EXPECT_TRUE(t.form.estado.mErrorValidacion);
  // An unknown code blanks its label, which sets it apart from the "..." of an empty box.
  EXPECT_EQ(t.etiqueta(2)->text(), QString());
  EXPECT_EQ(t.etiqueta(3)->text(), QStringLiteral("Lista General")) << "the loop goes on";
  EXPECT_EQ(t.etiqueta(5)->text(), QStringLiteral("...")) << "an empty box, silently";
  // The wrong code stays in the box, selected, so the next key typed replaces it.
  EXPECT_EQ(t.caja("IdVendedor").selectedText(), QStringLiteral("9"));
}

TEST(VerRelacion, ListasDelLadoDeLaCuenta) {
  Relacion t;
  // List 9 does exist, but with TipoLista C. For an account on the sales side it is reported just
  // as a code without a row.
  t.caja("IDLISTA").setText(QStringLiteral("9"));
  t.esperaInexistente("V_MA_PRECIOSCAB");
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(t.etiqueta(3)->text(), QString());
  // On the supplier side the same code is its list, and the motive a purchase motive.
  Relacion c;
  c.form.estado.SistemaCuenta = QStringLiteral("C");
  // Both settings are changed together for the supplier side. Motive 1 has a row in each motive
  // table, so Compra Local instead of Venta shows which table was read.
  c.form.estado.DebitosProveedores = true;
  c.caja("IDLISTA").setText(QStringLiteral("9"));
  c.form.cabecera().VerRelacion();
  EXPECT_EQ(c.etiqueta(3)->text(), QStringLiteral("Lista De Proveedor"));
  EXPECT_EQ(c.etiqueta(5)->text(), QStringLiteral("Compra Local"));
  EXPECT_FALSE(c.form.estado.mErrorValidacion);
}

// The second call gets the same wrong province and must report it again, not keep quiet because it
// was already told.
TEST(VerRelacion, CadaLlamadaRefrescaTodasYAvisaDeNuevo) {
  Relacion t;
  t.caja("IDPROVINCIA").setText(QStringLiteral("8"));
  t.esperaInexistente("TA_ESTADOS");
  t.form.cabecera().VerRelacion();
  t.caja("IdVendedor").clear();
  // The marker goes back on every label, so the four whose codes did not change must also be
  // written again by the second call.
  for (int i = 0; i < 6; ++i) t.etiqueta(i)->setText(QStringLiteral("viejo"));
  t.esperaInexistente("TA_ESTADOS");
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(t.etiquetas(), (QStringList{QString(), QStringLiteral("Consumidor Final"), QStringLiteral("..."),
                                        QStringLiteral("Lista General"), QStringLiteral("Cuenta Corriente 30 Dias"),
                                        QStringLiteral("Venta")}));
}

// The boxes' and labels' DataField and Tag are kept between validations: a control given another
// one is read again.
TEST(VerRelacion, UnaCajaOEtiquetaConOtroCampoSeLeeDeNuevo) {
  Relacion t;
  t.form.cabecera().VerRelacion();
  ASSERT_EQ(t.etiqueta(2)->text(), QStringLiteral("Mostrador"));
  // A label's Tag names the column it shows. Seller 1 has MOSTRADOR in Nombre and X in
  // DESCRIPCION, so a column remembered from the first call would still give Mostrador.
  ui::setTag(t.etiqueta(2), QStringLiteral("DESCRIPCION"));
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(t.etiqueta(2)->text(), QStringLiteral("X")) << "the label's new column";

  QLineEdit* vendedor = &t.caja("IdVendedor");
  EXPECT_EQ(t.form.CampoCabecera(QStringLiteral("IdVendedor")), vendedor);
  // The same box now belongs to another field. The search by the old name must stop finding it,
  // and the search by the new name finds it whatever the case of the letters.
  ui::setDataField(vendedor, QStringLiteral("IdVendedorOtro"));
  EXPECT_EQ(t.form.CampoCabecera(QStringLiteral("IdVendedor")), nullptr);
  EXPECT_EQ(t.form.CampoCabecera(QStringLiteral("idvendedorotro")), vendedor);
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(t.etiqueta(2)->text(), QStringLiteral("X")) << "no box of its field any more: the label is left";
  EXPECT_FALSE(t.form.estado.mErrorValidacion);
}

// A label or box put on the form after a refresh takes part in the next one, and a destroyed one
// drops out of it.
TEST(VerRelacion, LasEtiquetasYCajasPuestasDespuesSeDescriben) {
  Relacion t;
  t.form.cabecera().VerRelacion();
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(&t.form);
  // A second label for the province, with the DataField and Tag of label 0. One code can therefore
  // feed more than one label, and the index need not follow on from the others. The form is the
  // parent and owns it.
  auto* nueva = registro.add(new QLabel(&t.form), QStringLiteral("lblDesc"), 40);
  ui::setDataField(nueva, ui::DataField(t.etiqueta(0)));
  ui::setTag(nueva, ui::Tag(t.etiqueta(0)));
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(nueva->text(), QStringLiteral("Buenos Aires"));

  QLineEdit& vendedor = t.caja("IdVendedor");
  // The old box gives up the field first, so that the box added below is the one box carrying
  // IdVendedor.
  ui::setDataField(&vendedor, QStringLiteral("IdVendedorViejo"));
  t.etiqueta(2)->setText(QStringLiteral("viejo"));
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(t.etiqueta(2)->text(), QStringLiteral("viejo")) << "no box carries its field";
  auto* caja = registro.add(new QLineEdit(&t.form), QStringLiteral("TXTFIELDS"), 140);
  ui::setDataField(caja, QStringLiteral("IdVendedor"));
  // The box's Tag names the table where its code is looked up, so the new box needs the old one's
  // Tag as well as the field.
  ui::setTag(caja, ui::Tag(&vendedor));
  caja->setText(QStringLiteral("1"));
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(t.etiqueta(2)->text(), QStringLiteral("Mostrador"));
  // Deleted directly, without telling the registry. The next refresh must not use the pointer it
  // may have kept, and with no box left for the field the label keeps its marker.
  delete caja;
  t.etiqueta(2)->setText(QStringLiteral("viejo"));
  t.form.cabecera().VerRelacion();
  EXPECT_EQ(t.etiqueta(2)->text(), QStringLiteral("viejo"));
  // A label without a box is passed over quietly: no refresh in this test raised a message.
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(VerRelacion, UnErrorTerminaSinMensaje) {
  Relacion t;
  // The lookup of the fifth label now names a table that does not exist, so its query fails.
  ui::setTag(&t.caja("IDCOND_CPRA_VTA"), QStringLiteral("TABLA_QUE_FALTA"));
  t.form.cabecera().VerRelacion();
  // The labels are filled in index order. Those from 0 to 3 were written before the failure, while
  // 4 and 5 keep the marker because the failure ends the loop. An unknown code, by contrast, lets
  // the loop go on.
  EXPECT_EQ(t.etiquetas(), (QStringList{QStringLiteral("Buenos Aires"), QStringLiteral("Consumidor Final"), QStringLiteral("Mostrador"),
                                        QStringLiteral("Lista General"), QStringLiteral("viejo"), QStringLiteral("viejo")}));
  // A failed query is not a rejected code: the field stays accepted.
  EXPECT_FALSE(t.form.estado.mErrorValidacion);
  // A tag that is no plain name never reaches the SQL.
  ui::setTag(&t.caja("IDCOND_CPRA_VTA"), QStringLiteral("V_TA_Cpra_Vta; DROP TABLE TA_ESTADOS"));
  t.form.cabecera().VerRelacion();
  t.form.cabecera().VerRelacion();
  EXPECT_TRUE(t.dialogs.asked().empty());
  EXPECT_EQ(t.etiqueta(0)->text(), QStringLiteral("Buenos Aires"));
}

TEST(VerRelacion, VencimientoDelPresupuesto) {
  Relacion t;
  t.tipo("PR");
  t.caja("Fecha").setText(QStringLiteral("10/05/2024"));
  t.form.cabecera().VerRelacion();
  // With the validity the form starts with, 10/05 gives 25/05, which is 15 days.
  EXPECT_EQ(t.form.lblDescVencimiento->text(), QStringLiteral("25/05/2024"));
  t.form.estado.VigenciaPresupuestos = 30;
  t.caja("Fecha").setText(QStringLiteral("20/05/2024"));
  t.form.cabecera().VerRelacion();
  // Thirty days from 20/05: eleven reach 31/05 and the other nineteen end on 19/06.
  EXPECT_EQ(t.form.lblDescVencimiento->text(), QStringLiteral("19/06/2024"));
  // Other types keep the due date of their condition; a quotation without a date too.
  for (const char* tc : {"FC", "PR"}) {
    t.tipo(tc);
    t.caja("Fecha").setText(QLatin1String(tc) == QLatin1String("FC") ? QStringLiteral("01/01/2024") : QString());
    // A date the calculation would not give: 01/01/2024 plus the 30 days still set is 31/01/2024.
    // Finding 14/02/2024 afterwards means the label was left as it was.
    t.form.lblDescVencimiento->setText(QStringLiteral("14/02/2024"));
    t.form.cabecera().VerRelacion();
    EXPECT_EQ(t.form.lblDescVencimiento->text(), QStringLiteral("14/02/2024")) << tc;
  }
}

// ---- Sale motive ----

TEST(ObtieneCuentaImputacion, MotivoCondicionEImputacion) {
  const QString mensajeVenta = QStringLiteral(
      "No se han informado Cuentas para asignar al Motivo de Venta especificado y la condición de IVA Especificada... "
      "-Verifique las Tablas de Motivos de Venta! ");
  const QString mensajeCompra = QStringLiteral(
      "No se han informado Cuentas para asignar al Motivo de Compra especificado y la condición de IVA Especificada... "
      "-Verifique las Tablas de Motivos de Compra! ");
  // The flag compras chooses the sales or the purchase side, and with it the table read and the
  // wording of the message. The text in mensaje is compared just for the rejected cases.
  struct Caso {
    bool compras;
    const char* iva;
    const char* motivo;
    const char* imputacion;
    bool aceptado;
    QString mensaje;
  } casos[] = {
      {false, "1", "3", "", true, QString()},
      {false, " 1 ", " 3", "", true, QString()},
      {false, "2", "3", "", false, mensajeVenta},  // rows for motive 3 only under condition 1
      {false, "", "", "", false, QStringLiteral("Debe Informar el Motivo de Venta o el Codigo de Imputación")},
      {true, "1", "3", "", true, QString()},
      {true, "2", "3", "", false, mensajeCompra},
      {true, "", "  ", " ", false, QStringLiteral("Debe Informar el Motivo de Compra o el Codigo de Imputación")},
  };
  // A new form and database for each case, so no box or flag passes from one to the next.
  for (const Caso& c : casos) {
    // Motive and condition must match in the same row. Condition 2 does have a row, but for motive
    // 4, so a search by condition alone would wrongly accept motive 3 under condition 2.
    cabeceratest::Cabecera t(QStringLiteral(
        "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA) VALUES ('   3', '   1')\n"
        "INSERT INTO V_TA_INPUT_COMPRAS (IDMOTIVOCPRA, CONDIVA) VALUES ('   3', '   1')\n"
        "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA) VALUES ('   4', '   2')\n"
        "INSERT INTO V_TA_INPUT_COMPRAS (IDMOTIVOCPRA, CONDIVA) VALUES ('   4', '   2')\n"));
    t.form.estado.DebitosProveedores = c.compras;
    t.caja("CONDICIONIVA").setText(QLatin1String(c.iva));
    t.caja("CodigoImputacion").setText(QLatin1String(c.imputacion));
    // Both outputs start with values the call has to deal with: the result is the opposite of the
    // expected one, and the earlier message must survive when the motive is accepted.
    QString mensaje = QStringLiteral("previo");
    bool resultado = !c.aceptado;
    t.form.cabecera().ObtieneCuentaImputacion(QLatin1String(c.motivo), mensaje, resultado);
    EXPECT_EQ(resultado, c.aceptado) << c.compras << c.iva << c.motivo;
    EXPECT_EQ(mensaje, c.aceptado ? QStringLiteral("previo") : c.mensaje) << c.compras << c.iva << c.motivo;
  }
}

TEST(ObtieneCuentaImputacion, ImputacionSinMotivoNoConsulta) {
  cabeceratest::Cabecera t;
  // Without its table a query on the sales accounts would fail. Acceptance with no dialog shows
  // that an imputation code without a motive is taken as it is.
  t.ejecuta(QStringLiteral("DROP TABLE V_TA_INPUT_VENTAS"));
  t.caja("CodigoImputacion").setText(QStringLiteral("1.1.3.01"));
  QString mensaje;
  bool resultado = false;
  t.form.cabecera().ObtieneCuentaImputacion(QString(), mensaje, resultado);
  EXPECT_TRUE(resultado);
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// ---- Operator rights ----

struct Derechos : cabeceratest::Cabecera {
  // The rows cover the states of the two rights: both null, both granted, both denied, and the
  // list without the condition. The name SINFILA used by the tests is left out here on purpose.
  Derechos()
      : Cabecera(QStringLiteral(
            "INSERT INTO TA_USUARIOS (NOMBRE, ModificaListaPrecios, CondicionVenta) VALUES ('NULOS', NULL, NULL)\n"
            "INSERT INTO TA_USUARIOS (NOMBRE, ModificaListaPrecios, CondicionVenta) VALUES ('TODO', 1, 1)\n"
            "INSERT INTO TA_USUARIOS (NOMBRE, ModificaListaPrecios, CondicionVenta) VALUES ('NADA', 0, 0)\n"
            "INSERT INTO TA_USUARIOS (NOMBRE, ModificaListaPrecios, CondicionVenta) VALUES ('LISTA', 1, 0)\n"
            "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA 1')\n")) {}
};

// The two rights have opposite defaults. The price list needs a stored 1, so a null or a missing
// row denies it; the condition of sale is allowed unless a 0 is stored.
TEST(Derechos, ListaYCondicionPorOperador) {
  struct Caso {
    const char* operador;
    bool lista;
    bool condicion;
  } casos[] = {
      {"SINFILA", false, true}, {"NULOS", false, true}, {"TODO", true, true}, {"NADA", false, false}, {"LISTA", true, false},
  };
  // One form serves the whole table, so an answer remembered from the previous operator would show
  // up as a wrong right for the next.
  Derechos t;
  for (const Caso& c : casos) {
    EXPECT_EQ(t.form.cabecera().PermiteModificarLista(QLatin1String(c.operador)), c.lista) << c.operador;
    EXPECT_EQ(t.form.cabecera().PermiteModificarCondicion(QLatin1String(c.operador)), c.condicion) << c.operador;
  }
}

TEST(Derechos, ConsultaQueFalla) {
  Derechos t;
  // With the table gone both questions fail, and each must treat the failure in its own way.
  t.ejecuta(QStringLiteral("DROP TABLE TA_USUARIOS"));
  // The condition fails closed and silently.
  EXPECT_FALSE(t.form.cabecera().PermiteModificarCondicion(QStringLiteral("TODO")));
  EXPECT_TRUE(t.dialogs.asked().empty());
  // The list traps nothing: the failure reaches the load's protocol.
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  // The message is answered with Abort and the call ends in an exception, so the caller is not
  // handed a plain false that would read as a denied right.
  EXPECT_ANY_THROW(t.form.cabecera().PermiteModificarLista(QStringLiteral("TODO")));
}

// The condition box follows the operator of the session, also after a change to one without a
// row; the price-list right is read again for the new operator.
TEST(Derechos, TrasCambiarDeOperadorDecideElNuevo) {
  Derechos t;
  data::gDB().gUsuario = QStringLiteral("sa");
  QLineEdit& condicion = t.caja("IDCOND_CPRA_VTA");
  // The order matters, since the steps share one form: the condition box goes off, on, off and on
  // again, so a state left by the previous operator fails the next check.
  const struct {
    const char* operador;
    bool habilitada;
    bool lista;
  } pasos[] = {{"NADA", false, false}, {"SINFILA", true, false}, {"LISTA", false, true}, {"TODO", true, true}};
  for (const auto& p : pasos) {
    // Stands in for the login window: it writes the new operator into the session and accepts. It
    // has to be scripted before CambiaUsuario, which opens the window.
    t.dialogs.expectModal().form(QStringLiteral("Frm_LoginV")).drive([&](QDialog& d) {
      data::Session::current().UsuarioLogeado = QLatin1String(p.operador);
      d.accept();
    });
    t.form.tipos().CambiaUsuario();
    // The box is checked after the detail has been switched on, so enabling the detail must not
    // override the operator's right.
    t.form.tipos().DetalleOn(true);
    EXPECT_EQ(condicion.isEnabled(), p.habilitada) << p.operador;
    EXPECT_EQ(t.form.estado.ModificaListaPrecios, p.lista) << p.operador;
  }
}

// ---- The demo ----

TEST(TerminosDemo, VendedorCondicionDepositoVencimientoYDescripciones) {
  // The session comes first so that the form is built on the demo database and destroyed before
  // the session ends.
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
  form.CmbTC->setCurrentIndex(0);
  form.estado.SistemaCuenta = QStringLiteral("V");
  data::gDB().gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  // CampoCabecera gives a null pointer when no box carries the field, so this helper is for names
  // the form is known to have.
  const auto caja = [&](const char* campo) -> QLineEdit& { return *form.CampoCabecera(QLatin1String(campo)); };
  // The customer must be in its box before CargarDeposito, as the condition expected below is this
  // customer's.
  caja("CUENTA").setText(QStringLiteral("C0001"));
  caja("IdVendedor").setText(QStringLiteral("   1"));
  caja("IDPROVINCIA").setText(QStringLiteral("   1"));
  caja("CONDICIONIVA").setText(QStringLiteral("   1"));
  caja("IDLISTA").setText(QStringLiteral("   1"));
  caja("IdMotivoVta").setText(QStringLiteral("   1"));
  caja("Fecha").setText(QStringLiteral("15/01/2024"));
  // Neither the deposit nor the condition of sale is filled in above; both are checked once this
  // has run.
  form.cabecera().CargarDeposito();
  EXPECT_EQ(caja("IDDEPOSITO").text(), QStringLiteral("1"));
  EXPECT_EQ(caja("IDCOND_CPRA_VTA").text(), QStringLiteral("   1"));  // C0001 pays in cash
  // Counted from the voucher's date: 15/01 plus 30 days is sixteen days to 31/01 and fourteen
  // more, 14/02.
  EXPECT_EQ(form.cabecera().ObtieneVencimiento(30, caja("IDCOND_CPRA_VTA").text()), QStringLiteral("14/02/2024"));
  // Here 999 is not added as days, which would lead into 2026: the result is 5 February, 21 days
  // after the voucher. The month comes without its leading zero, unlike the date above, and the
  // comparison is of exact text.
  EXPECT_EQ(form.cabecera().ObtieneVencimiento(999, QStringLiteral("999")), QStringLiteral("05/2/2024"));
  form.cabecera().VerRelacion();
  const ui::ControlArray desc = ui::WidgetRegistry::of(&form).array(QStringLiteral("lblDesc"));
  for (int i = 0; i < 6; ++i) {
    const QString texto = qobject_cast<QLabel*>(desc(i))->text();
    // An empty label would mean a code without a row and "..." an empty box, so passing both
    // checks means each code has its description in the demo.
    EXPECT_FALSE(texto.isEmpty() || texto == QLatin1String("...")) << i;
  }
  bool resultado = false;
  QString mensaje;
  // The motive is passed without padding, while the VAT condition is taken from its box, filled
  // above.
  form.cabecera().ObtieneCuentaImputacion(QStringLiteral("1"), mensaje, resultado);
  EXPECT_TRUE(resultado) << mensaje.toStdString();
  EXPECT_TRUE(form.cabecera().PermiteModificarCondicion(QStringLiteral("DEMO")));
  // An operator without a row would be allowed, so this refusal comes from a right stored as
  // denied for VENDEDOR.
  EXPECT_FALSE(form.cabecera().PermiteModificarCondicion(QStringLiteral("VENDEDOR")));
  // Covers the whole test: none of the calls above asked or told the operator anything.
  EXPECT_TRUE(dialogs.asked().empty());
}

}  // namespace
}  // namespace descripciones_test
