// The customer account box: lookups, refusals, the customer load, the condition of sale and
// the customer rules (applied voucher, overdue vouchers).
#include "voucher/validation/ValidacionFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "support/TestDatabase.h"
#include "platform/ui/DialogService.h"
#include "voucher/EstadoVentas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace validacliente_test {
using validaciontest::Form;
using validaciontest::Registro;

namespace {

// Seed shared by the tests. Each account differs from C1 in the property one path needs: C2 has
// BLOQUEO 'SI', C3 is tied to the group GERENCIA while ana is in VENTAS, C4 has seller 9 and Iva
// 7, C5 has Dada_De_Baja 1, and C8 has a document number but no document type, tax condition or
// province. 2110 and 2999 have an empty TIPOVISTA and a row in MA_CUENTASADIC. Condition codes are
// stored right-aligned in four characters. Changing a value here can move several expectations at
// once.
const QString kCuentas = QStringLiteral(
    "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('80', 'CUIT')\n"
    "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('96', 'DNI')\n"
    "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('1', 'BUENOS AIRES')\n"
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('1', 'RI')\n"
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('3', 'CF')\n"
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('7', 'EX')\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias, dtomaximo, porcrecargo) VALUES ('   1', 'CONTADO', NULL, NULL, NULL)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias, dtomaximo, porcrecargo) VALUES ('  10', 'C10', 30, 10, 5)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias, dtomaximo, porcrecargo) VALUES ('  20', 'C20', 0, 20, 0)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias, dtomaximo, porcrecargo) VALUES ('   0', 'C0', NULL, 0, NULL)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias, dtomaximo, porcrecargo) VALUES ('  30', 'C30', NULL, 30, NULL)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, CODIGOOPCIONAL, NUMERO_DOCUMENTO, documento_tipo, Iva, "
    "Provincia, Calle, Numero, Localidad, IdVendedor, IdLista, IdCOND_CPRA_VTA, BLOQUEO, LugarEntrega) VALUES "
    "('C1', 'Uno', 'Uno SA', 'CL', 'UNO', '20-12345678-6', '80', '1', '1', 'Mitre', '10', 'Lanus', '5', '2', '1', 'NO', NULL)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, Iva, Provincia, IdCOND_CPRA_VTA, BLOQUEO) "
    "VALUES ('C2', 'Bloqueada', 'Bloqueada', 'CL', '96', '1', '1', '1', 'SI')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, Iva, Provincia, IdCOND_CPRA_VTA) "
    "VALUES ('C3', 'Reservada', 'Reservada', 'CL', '96', '1', '1', '1')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, Iva, Provincia, IdCOND_CPRA_VTA, IdVendedor) "
    "VALUES ('C4', 'Ajena', 'Ajena', 'CL', '96', '7', '1', '1', '9')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, Iva, Provincia, IdCOND_CPRA_VTA, Dada_De_Baja) "
    "VALUES ('C5', 'Baja', 'Baja', 'CL', '96', '1', '1', '1', 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, NUMERO_DOCUMENTO, Iva, Provincia, IdCOND_CPRA_VTA) "
    "VALUES ('C6', 'Cuit malo', 'Cuit malo', 'CL', '80', '2012345678', '1', '1', '1')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, NUMERO_DOCUMENTO, Iva, Provincia, IdCOND_CPRA_VTA) "
    "VALUES ('C7', 'Cuit largo', 'Cuit largo', 'CL', '80', '20123456786123', '1', '1', '1')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, Iva, Provincia, IdCOND_CPRA_VTA, IdVendedor) "
    "VALUES ('2110', 'Proveedor contable', 'Prov', '', '96', '1', '1', '1', '7')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, documento_tipo, Iva, Provincia, IdCOND_CPRA_VTA, IdVendedor) "
    "VALUES ('2999', 'Bonos', 'Bonos', '', '96', '1', '1', '1', '7')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO) VALUES ('C8', 'Sin datos', 'Sin datos', 'CL', '27999')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA) VALUES ('C9999', 'Consumidor', 'Consumidor', 'CL')\n"
    "INSERT INTO MA_CUENTASADIC (CODIGO) VALUES ('2110')\n"
    "INSERT INTO MA_CUENTASADIC (CODIGO) VALUES ('2999')\n"
    "INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('C3', 'GERENCIA')\n"
    "INSERT INTO TA_USUARIOS (NOMBRE, GRUPO) VALUES ('ana', 'VENTAS')\n") +
    vouchertest::cfg(QStringLiteral("CuentaConsunmidorFinal"), QStringLiteral("C9999")) +
    vouchertest::cfg(QStringLiteral("TituloClientes"), QStringLiteral("C")) +
    vouchertest::cfg(QStringLiteral("BONOSCuentaADebitar"), QStringLiteral("2999")) +
    vouchertest::cfg(QStringLiteral("MaxDto"), QStringLiteral("20"));

// Replaces the numbering step with a log entry, so a test can tell whether the account load got
// that far without a real number being assigned.
class GrabacionNumero : public voucher::Grabacion {
 public:
  GrabacionNumero(voucher::FrmMvVentas& f, Registro& r) : Grabacion(f), registro(r) {}
  // Held by reference: entries land in the same log the test reads, so that log has to outlive
  // this object.
  Registro& registro;
  // The bool argument is dropped, so the log shows that numbering was requested but not with which
  // value.
  void AsignarNumeroComprobante(bool) override { registro << QStringLiteral("AsignarNumeroComprobante"); }
};

// Form preloaded with the seed, set up as an invoice for the user ana. Tests change the state
// afterwards and then call valida or one of the rules directly.
struct FormCliente : Form {
  // The extra SQL is appended to the seed before the base is built, so rows a test needs must be
  // passed here. The body runs last, when the base and the recording Grabacion are already in
  // place.
  explicit FormCliente(const QString& mas = QString()) : Form(kCuentas + mas) {
    tipo("Factura", "FC");
    // The session is reached through a global accessor, so the user is set again for each form.
    // The name must match the TA_USUARIOS row, which puts ana in VENTAS and makes C3 a reserved
    // account for her.
    data::Session::current().UsuarioLogeado = QStringLiteral("ana");
    form.estado.TablaCuentas = QStringLiteral("VT_Clientes");
  }
  // Initialised after the Form base and before the constructor body; it needs the inherited log
  // and form to exist already.
  GrabacionNumero& grabacion = form.instala<GrabacionNumero>(registro);
  // Announces a critical box with a single OK button. Call it before the validation that is meant
  // to raise the box.
  void rechazo(const QString& mensaje) {
    dialogs.expectMsgBox().prompt(mensaje).style(ui::vbCritical + ui::vbOKOnly).title(QStringLiteral("Aviso al operador"));
  }
};

}  // namespace

TEST(CuentaCliente, CuentasQueNoSePuedenUsarSeRechazanConSuMensaje) {
  // A bare carriage return. Some of the expected messages break lines with it and others with
  // "\r\n", and the difference is part of the compared text.
  const QString cr = QStringLiteral("\r");
  struct Caso {
    const char* valor;
    QString mensaje;
  };
  // C6 holds ten digits, one short of a CUIT. C7 holds fourteen, of which the first eleven,
  // 20123456786, are C1's well-formed number, so a check that looked only at the leading eleven
  // would let it through. "C" matches no seeded account, yet gets the message instead of the
  // final-consumer fallback that "30111" gets below.
  const Caso casos[] = {
      {"C2", QStringLiteral("La cuenta C2 se encuentra BLOQUEADA.")},
      {"C3", QStringLiteral("La Cuenta: C3 está reservada.")},
      {"C4", QStringLiteral("Atención, La CUENTA C4 no esta asignado a su codigo de vendedor ") + cr +
                 QStringLiteral("-Puede ingresar al cliente ((Archivos/Maestros/Clientes)) y asignarle su codigo de vendeodor, o "
                                "ingresar a su usuario (Archivos/Autorizacion de tareas) y quitar el codigo de vendedor.") +
                 cr + QStringLiteral("Verifique los datos y vuelva a intentarlo!!!")},
      {"C5", QStringLiteral("La cuenta informada se encuentra cancelada o bloqueada!\r\nCorrija estos datos y vuelva a intentarlo")},
      {"C6", QStringLiteral("Numero de CUIT/CUIL incorrecto!\r\nCorrija estos datos y vuelva a intentarlo")},
      {"C7", QStringLiteral("Numero de CUIT/CUIL incorrecto!\r\nCorrija estos datos y vuelva a intentarlo")},
      {"CTRO", QStringLiteral("Cuenta Reservada para Pedidos de Reposicion y Transferencias")},
      {"C", QStringLiteral("Atención, para que la cuenta sea valida se debe cumplir que:\r\r* La CUENTA existe\r* La CUENTA es un "
                           "CLIENTE\r* La cuenta tiene datos adicionales\r\rVerifique los datos y vuelva a intentarlo!!!")},
  };
  // A new form for each case keeps the error flag and the log of one refusal from satisfying the
  // checks of the next.
  for (const Caso& c : casos) {
    FormCliente f;
    // Differs from C4's seller 9, which brings up the seller message. C2 and C3 have no seller in
    // the seed, so their own refusals are the ones seen.
    f.form.estado.VendedorUsuario = QStringLiteral("5");
    // Makes the typed CTRO equal to the distribution-centre account. No MA_CUENTAS row has that
    // code, so the refusal depends on this field and not on stored data.
    f.form.estado.CuentaCtroDist = QStringLiteral("CTRO");
    f.rechazo(c.mensaje);
    EXPECT_FALSE(f.valida("CUENTA", QLatin1String(c.valor))) << c.valor;
    EXPECT_TRUE(f.form.estado.mErrorValidacion) << c.valor;
    // A refused account must stop before numbering, otherwise a voucher number would be requested
    // for a customer that was not accepted.
    EXPECT_FALSE(f.registro.contains(QStringLiteral("AsignarNumeroComprobante"))) << c.valor;
  }
}

TEST(CuentaCliente, LaCuentaSeHallaPorCodigoOpcionalODocumentoYSeCargaConSuNumero) {
  // The same account by its code, its CODIGOOPCIONAL and its NUMERO_DOCUMENTO. All three must end
  // with identical form contents.
  for (const char* valor : {"C1", "UNO", "20-12345678-6"}) {
    FormCliente f(QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('%1', 1, 'Atrasado')\n")
                      .arg(QLatin1String(valor)));
    // Set before the account because loading it also works out the due date. C1's condition has a
    // null CantidadDias, so the due date stays equal to this date.
    f.caja("FECHA").setText(QStringLiteral("01/03/2024"));
    // The account's alerts are looked up by the value as typed.
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("El cliente tiene alertas : \r\nAtrasado"))
        .style(ui::vbInformation)
        .title(QStringLiteral("Aviso"));
    ASSERT_TRUE(f.valida("CUENTA", QLatin1String(valor))) << valor;
    // Whatever was typed, the box ends up with the account code, which later lookups and the
    // stored previous account rely on.
    EXPECT_EQ(f.caja("CUENTA").text(), QStringLiteral("C1")) << valor;
    EXPECT_EQ(f.caja("Nombre").text(), QStringLiteral("Uno SA"));
    EXPECT_EQ(f.caja("IdVendedor").text(), QStringLiteral("5"));
    EXPECT_EQ(f.caja("IdLista").text(), QStringLiteral("2"));
    EXPECT_TRUE(f.registro.contains(QStringLiteral("AsignarNumeroComprobante")));
    // The accepted code becomes the previous account, the value the change-of-customer question
    // depends on.
    EXPECT_EQ(f.form.estado.CuentaAnterior, QStringLiteral("C1"));
    EXPECT_FALSE(f.caja("CUENTA").isEnabled());
    // C1's LugarEntrega is null in the seed, so the delivery place is built from the address and
    // locality boxes with one blank between them.
    EXPECT_EQ(f.form.estado.LugarEntrega, f.caja("DOMICILIO").text() + QLatin1Char(' ') + f.caja("LOCALIDAD").text());
    EXPECT_EQ(f.form.lblDescVencimiento->text(), QStringLiteral("01/03/2024"));  // a condition without days
  }
}

TEST(CuentaCliente, UnValorDesconocidoVaAlConsumidorFinalSalvoAlValidarElComprobante) {
  FormCliente f;
  // No account has the code or document 30111. Validation still succeeds: the final consumer takes
  // the account box and the typed digits move to the document number.
  EXPECT_TRUE(f.valida("CUENTA", QStringLiteral("30111")));
  EXPECT_EQ(f.caja("CUENTA").text(), QStringLiteral("C9999"));
  EXPECT_EQ(f.caja("DOCUMENTONUMERO").text(), QStringLiteral("30111"));
  EXPECT_TRUE(f.registro.contains(QStringLiteral("MnuClienteAfip")));
  EXPECT_FALSE(f.caja("CUENTA").isEnabled());

  // The registration cancelled: the emptied box stays open for the next code.
  FormCliente c;
  // Must be set before valida, since the registration is offered during that call. The return
  // value of that call is not checked here, only the state it leaves.
  c.cabecera.afipCancelado = true;
  c.valida("CUENTA", QStringLiteral("C0999"));
  EXPECT_EQ(c.caja("CUENTA").text(), QString());
  EXPECT_TRUE(c.caja("CUENTA").isEnabled());
  // The form's own focusWidget is asked, which reports the child that last received focus without
  // the window having to be active.
  EXPECT_EQ(c.form.focusWidget(), &c.caja("CUENTA"));

  FormCliente g;
  // While the whole voucher is being revalidated the fallback is off: the value accepted above is
  // now refused, so an account cannot be swapped for the final consumer at that stage.
  g.form.estado.mRevalidando = true;
  g.rechazo(QStringLiteral("Atención, para que la cuenta sea valida se debe cumplir que:\r\r* La CUENTA existe\r* La CUENTA es un "
                           "CLIENTE\r* La cuenta tiene datos adicionales\r\rVerifique los datos y vuelva a intentarlo!!!"));
  EXPECT_FALSE(g.valida("CUENTA", QStringLiteral("30111")));
}

// The account of a document number that neither lookup knows is tried once, not for ever.
TEST(CuentaCliente, ElDocumentoDeUnaCuentaSinDatosSeIntentaUnaSolaVez) {
  FormCliente f;
  // Overrides the customer table set by the fixture. C8 does store 27999 as its document, yet the
  // result is the one for an unknown value: C9999 in the account box and the number in the
  // document box.
  f.form.estado.TablaCuentas = QStringLiteral("VT_Proveedores");
  EXPECT_TRUE(f.valida("CUENTA", QStringLiteral("27999")));
  EXPECT_EQ(f.caja("CUENTA").text(), QStringLiteral("C9999"));
  EXPECT_EQ(f.caja("DOCUMENTONUMERO").text(), QStringLiteral("27999"));
}

// Both accounts start with 2 and share the same kind of data, including seller 7. What separates
// them is that 2999 is the configured BONOSCuentaADebitar, so it is not treated as a supplier.
TEST(CuentaCliente, UnaCuentaContableQueEmpiezaConDosEsProveedorSalvoLasDeBonos) {
  struct Caso {
    const char* cuenta;
    bool proveedor;
  };
  for (const Caso c : {Caso{"2110", true}, Caso{"2999", false}}) {
    FormCliente f;
    ASSERT_TRUE(f.valida("CUENTA", QLatin1String(c.cuenta))) << c.cuenta;
    EXPECT_EQ(f.form.estado.CuentaEsProveedor, c.proveedor) << c.cuenta;
    // For the supplier account the seller box stays empty although the row has seller 7; the
    // voucher account 2999 does load it.
    EXPECT_EQ(f.caja("IdVendedor").text(), c.proveedor ? QString() : QStringLiteral("7")) << c.cuenta;
    EXPECT_FALSE(f.registro.contains(QStringLiteral("CreditoExcedido ") + QLatin1String(c.cuenta)));  // not on this road
  }
}

TEST(CuentaCliente, NiLasNotasDeCreditoNiLosProveedoresConsultanElCredito) {
  FormCliente f;
  // Same account as the second form, with only the voucher type changed, so the missing credit
  // query can be put down to the credit note.
  f.tipo("Nota de Credito", "NC");
  ASSERT_TRUE(f.valida("CUENTA", QStringLiteral("C1")));
  // Joining the log searches inside the entries, so a credit query for any account would be found.
  // The positive check below compares one whole entry with its account.
  EXPECT_FALSE(f.registro.join(QLatin1Char('|')).contains(QStringLiteral("CreditoExcedido")));
  FormCliente g;
  ASSERT_TRUE(g.valida("CUENTA", QStringLiteral("C1")));
  EXPECT_TRUE(g.registro.contains(QStringLiteral("CreditoExcedido C1")));
}

TEST(CuentaCliente, ElCambioDeClientePreguntaSoloConCuentaAnteriorYLineas) {
  const QString pregunta = QStringLiteral(
      "Atencion, ha cambiado de lista de precios... \r\nDESEA QUE EL SISTEMA RECALCULE LOS PRECIOS SEGUN LISTA, CONDICION DE "
      "VENTA, ETC.. DE LA CUENTA ACTUAL?");
  {
    FormCliente f;  // no previous account: never asked
    // Text in row 1, column 0 is what makes the grid count as having lines. Here the lines exist,
    // so the missing previous account alone keeps the question away.
    f.form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("ART"));
    EXPECT_TRUE(f.valida("CUENTA", QStringLiteral("C1")));
  }
  {
    FormCliente f;
    // Differs from the C1 entered below, so the account counts as changed.
    f.form.estado.CuentaAnterior = QStringLiteral("C9999");
    f.form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("ART"));
    // The default button is the second one, No, so re-pricing takes a deliberate Yes; the test
    // gives that answer explicitly.
    f.dialogs.expectMsgBox()
        .prompt(pregunta)
        .style(ui::vbQuestion + ui::vbYesNo + ui::vbDefaultButton2)
        .title(QStringLiteral("AVISO AL OPERADOR"))
        .answer(ui::vbYes);
    EXPECT_TRUE(f.valida("CUENTA", QStringLiteral("C1")));
    // The leading 1 goes with re-pricing; the delivery-note case below logs 0 there. The 2 in
    // brackets matches C1's IdLista.
    EXPECT_TRUE(f.registro.contains(QStringLiteral("TotalizarDetalleArticulos 1 0 [2]")));
  }
  {
    FormCliente f;  // invoicing a delivery note: re-totalled without asking or re-pricing
    f.form.estado.CuentaAnterior = QStringLiteral("C9999");
    // No box is announced in this block: with RM applied, the same change of account and the same
    // line lead straight to the re-total.
    f.form.lblTC->setText(QStringLiteral("RM"));
    f.form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("ART"));
    EXPECT_TRUE(f.valida("CUENTA", QStringLiteral("C1")));
    EXPECT_TRUE(f.registro.contains(QStringLiteral("TotalizarDetalleArticulos 0 0 [2]")));
  }
}

TEST(CargaCliente, TicketExencionesYTransferencia) {
  {
    FormCliente f;
    f.tipo("Ticket", "TK");
    // Gives the combo a TKFC entry to move to. The form starts as a plain ticket, and loading the
    // customer has to select this entry.
    f.form.CmbTC->insertItem(0, voucher::EntradaTC(QStringLiteral("Ticket Factura"), QStringLiteral("TKFC")));
    // With no seller for the user, C4 and its seller 9 can be loaded; with seller 5 it is refused
    // in the first test.
    f.form.estado.VendedorUsuario.clear();
    ASSERT_TRUE(f.valida("CUENTA", QStringLiteral("C4")));  // Iva 7
    EXPECT_TRUE(f.form.CmbTC->currentText().endsWith(QStringLiteral("TKFC")));
    // C4's Iva 7 is the condition described as EX, and loading it ticks all three exemption boxes.
    EXPECT_TRUE(f.form.ChkInsumosExentos->isChecked());
    EXPECT_TRUE(f.form.ChkServiciosExentos->isChecked());
    EXPECT_TRUE(f.form.ChkOtrosExentos->isChecked());
  }
  {
    FormCliente f;  // a voucher applied: the seller typed stays
    // The branch alone is filled in, and that is enough to keep the typed seller 8 from being
    // replaced by C1's seller 5.
    f.caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
    f.caja("IdVendedor").setText(QStringLiteral("8"));
    ASSERT_TRUE(f.valida("CUENTA", QStringLiteral("C1")));
    EXPECT_EQ(f.caja("IdVendedor").text(), QStringLiteral("8"));
  }
}

TEST(CargaCliente, UnRemitoDeLaMismaCuentaNoCargaNada) {
  // The voucher id is branch, number and letter joined: 0001 + 00000001 + A gives 000100000001A.
  // The three boxes below must spell the same key for the row to be found.
  FormCliente f(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('RM', '000100000001A', 'C1')\n"));
  f.form.lblTC->setText(QStringLiteral("RM"));
  f.caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
  f.caja("AP_NUMERO").setText(QStringLiteral("00000001"));
  f.caja("AP_LETRA").setText(QStringLiteral("A"));
  // A marker that differs from C1's stored name. If the customer were loaded, it would turn into
  // "Uno SA".
  f.caja("Nombre").setText(QStringLiteral("del remito"));
  ASSERT_TRUE(f.valida("CUENTA", QStringLiteral("C1")));
  EXPECT_EQ(f.caja("Nombre").text(), QStringLiteral("del remito"));
}

TEST(CondicionVenta, LosTopesDeDescuento) {
  struct Caso {
    const char* condicion;
    int vendedor;
    bool revalidando;
    const char* tc;
    const char* maxProforma;
    int dto, dtoProforma;
  };
  // The smaller of condition and seller wins: 10 against 15 gives 10, 20 against 15 gives 15. A
  // seller cap of 0 does not limit anything. A condition of 0 leaves the configured 20 for MaxDto
  // but 0 for the proforma. For FP under revalidation the proforma takes the condition's 30, while
  // MaxDto takes the configured proforma cap of 10, or the general 20 when that cap is 0.
  const Caso casos[] = {
      {"10", 15, false, "FC", "10", 10, 10},
      {"20", 15, false, "FC", "10", 15, 15},
      {"0", 0, false, "FC", "10", 20, 0},
      {"1", 15, false, "FC", "10", 3, 4},  // null: nothing changes
      {"30", 0, true, "FP", "10", 10, 30},
      {"30", 0, true, "FP", "0", 20, 30},
  };
  for (const Caso& c : casos) {
    FormCliente f(vouchertest::cfg(QStringLiteral("MaxDtoProforma"), QLatin1String(c.maxProforma)));
    f.tipo("Tipo", c.tc);
    // A reference to state that lives outside the form, so all three limits are given a starting
    // value in each round and nothing carries over from the previous case.
    voucher::EstadoVentas& m = voucher::estadoVentas();
    // 3 and 4 are expected in no case except the null one, so limits left untouched cannot be
    // mistaken for computed ones.
    m.MaxDto = rt::Money::fromUnits(3);
    m.MaxDtoProforma = rt::Money::fromUnits(4);
    m.gDtoMaximoVendedor = rt::Money::fromUnits(c.vendedor);
    f.form.estado.mRevalidando = c.revalidando;
    // The code is typed without padding, while the seed stores '  10' or '   1'. The lookup has to
    // bridge that difference.
    EXPECT_TRUE(f.valida("IDCOND_CPRA_VTA", QLatin1String(c.condicion))) << c.condicion;
    EXPECT_EQ(m.MaxDto, rt::Money::fromUnits(c.dto)) << c.condicion << c.maxProforma;
    EXPECT_EQ(m.MaxDtoProforma, rt::Money::fromUnits(c.dtoProforma)) << c.condicion << c.maxProforma;
  }
}

TEST(CondicionVenta, VencimientoYRecargo) {
  {
    FormCliente f;  // no date; a new surcharge without lines is silent
    EXPECT_TRUE(f.valida("IDCOND_CPRA_VTA", QStringLiteral("10")));
    // With no voucher date there is nothing to add the 30 days to, so the label shows an empty
    // date mask.
    EXPECT_EQ(f.form.lblDescVencimiento->text(), QStringLiteral(" /  /"));
    EXPECT_EQ(f.caja("PorcRecargo").text(), QStringLiteral("5"));
    EXPECT_FALSE(f.registro.join(QLatin1Char('|')).contains(QStringLiteral("TotalizarDetalleArticulos")));
  }
  {
    FormCliente f;
    f.caja("FECHA").setText(QStringLiteral("01/03/2024"));
    // A grid line turns the silent surcharge into a notice followed by a re-total, since there are
    // now prices for the 5% to affect.
    f.form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("ART"));
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Atención, la condicion de venta seleccionada, tiene un recargo del 5%, el sistema recalculará los "
                               "precios"))
        .style(ui::vbInformation)
        .title(QStringLiteral("Atención"));
    EXPECT_TRUE(f.valida("IDCOND_CPRA_VTA", QStringLiteral("10")));
    // Thirty days counted from 1 March 2024 land on 31 March.
    EXPECT_EQ(f.form.lblDescVencimiento->text(), QStringLiteral("31/03/2024"));
    // Re-pricing is requested, as the leading 1 shows. The brackets are empty because no account,
    // and so no price list, was loaded on this form.
    EXPECT_TRUE(f.registro.contains(QStringLiteral("TotalizarDetalleArticulos 1 0 []")));
  }
}

TEST(ReglasCliente, ElComprobanteAplicadoDebeSerDeLaCuenta) {
  struct Caso {
    const char* duenio;  // the applied voucher's account; null: not stored
    bool valida;
    const char* cuenta;  // the box afterwards
  };
  // With C2 in the box, a voucher of C1 is refused and the box goes back to its owner. One of the
  // final consumer or of C2 itself is accepted and the box is kept. A voucher that is not stored
  // is refused and the box is emptied, as there is no owner to restore.
  for (const Caso c : {Caso{"C1", false, "C1"}, Caso{"C9999", true, "C2"}, Caso{"C2", true, "C2"}, Caso{nullptr, false, ""}}) {
    FormCliente f(c.duenio ? QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('RM', '000100000001A', '") +
                                 QLatin1String(c.duenio) + QStringLiteral("')\n")
                           : QString());
    f.form.lblTC->setText(QStringLiteral("RM"));
    f.caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
    f.caja("AP_NUMERO").setText(QStringLiteral("00000001"));
    f.caja("AP_LETRA").setText(QStringLiteral("A"));
    f.caja("CUENTA").setText(QStringLiteral("C2"));
    // The box is announced for the refused cases alone; accepted vouchers are expected to pass
    // silently.
    if (!c.valida)
      f.dialogs.expectMsgBox()
          .prompt(QStringLiteral("EL COMPROBANTE APLICADO RM 000100000001A NO PERTENECE A LA CUENTA C2\r\nNO SE PUEDE CAMBIAR LA "
                                 "CUENTA\r\n-Para cambiar la cuenta cancele la carga y vuelva a comenzar."))
          .title(QStringLiteral("Atencion"));
    EXPECT_EQ(f.form.reglas().AplicacionValida(), c.valida) << c.duenio;
    EXPECT_EQ(f.caja("CUENTA").text(), QLatin1String(c.cuenta));
    // The error flag must agree with the return value, because callers can look at either one.
    EXPECT_EQ(f.form.estado.mErrorValidacion, !c.valida);
  }
}

TEST(ReglasCliente, ComprobantesVencidos) {
  // Twenty-five overdue rows with a balance of 500, due on 1 to 25 January 2020. With i = 3 the id
  // is 000100000003A and the date 2020-01-03. The dates are fixed in the past, so the rows count
  // as overdue whenever the test runs.
  QString filas;
  for (int i = 1; i <= 25; ++i)
    filas += QStringLiteral("INSERT INTO VE_CPTES_IMPAGOS (Cuenta, TC, IDCOMPROBANTE, Importe, SALDO, Vencimiento) VALUES "
                            "('C1', 'FC', '0001%1A', 1000, 500, '2020-01-%2')\n")
                 .arg(i, 8, 10, QLatin1Char('0'))
                 .arg(i, 2, 10, QLatin1Char('0'));
  // The oldest due date but a balance of only 1. It would head a list sorted by date, so its
  // absence from the expected text shows that the local query leaves out such small balances.
  filas += QStringLiteral("INSERT INTO VE_CPTES_IMPAGOS (Cuenta, TC, IDCOMPROBANTE, Importe, SALDO, Vencimiento) VALUES "
                          "('C1', 'FC', '000199999999B', 1000, 1, '2019-01-01')\n");
  {
    FormCliente f(filas);  // off: no query
    f.caja("CUENTA").setText(QStringLiteral("C1"));
    EXPECT_FALSE(f.form.reglas().FiltroCptesVencidos());
  }
  FormCliente f(filas);
  // The switch that turns the check on. The block above uses the same rows with the switch
  // untouched and gets false without a box.
  f.form.estado.NoFacturaVencidos = true;
  f.caja("CUENTA").setText(QStringLiteral("C1"));
  QString lista;
  // The expected text stops at 20 of the 25 rows, in due-date order, and ends with the notice that
  // the list was cut.
  for (int i = 1; i <= 20; ++i)
    lista += QStringLiteral("FC 0001-%1A $ 1.000,00 Saldo Cpte: 500,00\r\n").arg(i, 8, 10, QLatin1Char('0'));
  f.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El cliente tiene los siguientes comprobantes Vencidos:\r\n") + lista +
              QStringLiteral("\r\nSe muestran los 20 primeros..."))
      .title(QStringLiteral("Atención"));
  // True means that overdue vouchers were found, so here it is the result that holds the customer
  // back, not an approval.
  EXPECT_TRUE(f.form.reglas().FiltroCptesVencidos());
}

// A workstation with a point-of-sale server asks that server, lists ten with the amount only
// (the balance is not filtered there) and never asks for the final consumer.
TEST(ReglasCliente, ComprobantesVencidosEnElServidorDelPuntoDeVenta) {
  QString filas;
  // Twelve rows, two more than the list shows, each with a balance of 1, which the local query in
  // the previous test leaves out.
  for (int i = 1; i <= 12; ++i)
    filas += QStringLiteral("INSERT INTO VE_CPTES_IMPAGOS (Cuenta, TC, IDCOMPROBANTE, Importe, SALDO, Vencimiento) VALUES "
                            "('C1', 'FC', '0002%1B', 250.5, 1, '2020-02-%2')\n")
                 .arg(i, 8, 10, QLatin1Char('0'))
                 .arg(i, 2, 10, QLatin1Char('0'));
  // These rows go into a second database only. The form's own database gets none of them, so the
  // list below can come only from the remote connection.
  testsupport::TestDatabase servidor(filas);
  FormCliente f(vouchertest::cfg(QStringLiteral("TPV_SERVER"), QStringLiteral("PV1")));
  // The remote database object is shared beyond this test, so the connection and flag set here
  // have to be undone before the test ends.
  data::DB_Dll& remoto = data::gDBRemoto();
  remoto.gCnn().Open(servidor.connectionString());
  remoto.gOpenFlag = true;
  // Undoes the remote setup on every exit from the test. It is declared after the server database
  // and the form, so it is destroyed first and the connection closes while that database still
  // exists.
  struct Cierra {
    data::DB_Dll& r;
    ~Cierra() {
      r.gOpenFlag = false;
      r.gCnn().Close();
    }
  } cierra{remoto};
  f.form.estado.NoFacturaVencidos = true;

  f.caja("CUENTA").setText(QStringLiteral("C9999"));
  EXPECT_FALSE(f.form.reglas().FiltroCptesVencidos());

  f.caja("CUENTA").setText(QStringLiteral("C1"));
  QString lista;
  for (int i = 1; i <= 10; ++i)
    lista += QStringLiteral("FC 0002-%1B $ ").arg(i, 8, 10, QLatin1Char('0')) +
             helper::utiles().RellenaIzquierda(QStringLiteral("250,5"), 14) + QStringLiteral("\r\n");
  f.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El cliente tiene los siguientes comprobantes Vencidos:\r\n") + lista +
              QStringLiteral("\r\nSe muestran los 10 primeros..."))
      .title(QStringLiteral("Atención"));
  EXPECT_TRUE(f.form.reglas().FiltroCptesVencidos());
}

// The distribution-centre order mode: the account is the centre's, the branch the user's unit's,
// the title names the destination unit; the check refuses an order without one.
TEST(ReglasCliente, PedidoAlCentroDeDistribucion) {
  const QString unidades = QStringLiteral(
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, sucursalcuenta) VALUES ('   2', 'Sucursal Norte', 4)\n"
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, sucursalcuenta) VALUES ('   3', 'Deposito Central', 9)\n");
  struct Caso {
    const char* tipo;
    const char* titulo;
  };
  for (const Caso c : {Caso{"NP", "Nota de Pedido a:    3 Deposito Central"}, Caso{"RM", "Transferencia a:    3 Deposito Central"},
                       Caso{"FC", "antes"}}) {
    FormCliente f(unidades);
    f.tipo("Otro", c.tipo);
    f.form.setWindowTitle(QStringLiteral("antes"));
    f.form.estado.SoloNotasPedidoCD = true;
    f.form.estado.CuentaCtroDist = QStringLiteral("CTRO");
    f.form.estado.UnegocioUsuario = QStringLiteral("   2");
    f.form.estado.gUnegocioDestino = QStringLiteral("   3");
    f.form.reglas().ValidaPedidoCD();
    EXPECT_EQ(f.caja("Cuenta").text(), QStringLiteral("CTRO")) << c.tipo;
    EXPECT_EQ(f.caja("SucursalCuenta").text(), QStringLiteral("4")) << c.tipo;
    EXPECT_EQ(f.form.windowTitle(), QLatin1String(c.titulo));
  }
  {
    FormCliente f(unidades);  // validating the voucher without a destination
    f.tipo("Nota de Pedido", "NP");
    f.form.estado.SoloNotasPedidoCD = true;
    f.form.estado.CuentaCtroDist = QStringLiteral("CTRO");
    f.form.estado.UnegocioUsuario = QStringLiteral("   2");
    f.form.estado.mRevalidando = true;
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Debe seleccionar a que unidad le realiza el pedido!!!"))
        .style(ui::vbInformation + ui::vbOKOnly)
        .title(QStringLiteral("Atención!"));
    f.form.reglas().ValidaPedidoCD();
    EXPECT_TRUE(f.form.estado.mErrorValidacion);
  }
  {
    FormCliente f(unidades);  // outside the mode nothing is touched
    f.caja("Cuenta").setText(QStringLiteral("C1"));
    f.form.reglas().ValidaPedidoCD();
    EXPECT_EQ(f.caja("Cuenta").text(), QStringLiteral("C1"));
    EXPECT_FALSE(f.form.estado.mErrorValidacion);
  }
}
}  // namespace validacliente_test
