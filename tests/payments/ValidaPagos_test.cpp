// The payment cells' checks on SQLite: the account completing its line (card data, instalment
// plan, credit request, currency), the amount, the clearing, the due date, the bank and the
// cheque number with the purchase side's cheque checks.
#include "PagosFixture.h"

#include "common/LineRecord.h"
#include "support/ScriptedDialogs.h"

namespace payments::test {
namespace validapagos_test {
namespace {

using rt::Money;
namespace CM = common::ColMedioPago;

QString cuentaPago(const char* codigo, const char* opcional, const char* descripcion, const char* medio,
                   const char* vista, const char* noPide, const char* moneda) {
  return QStringLiteral(
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MedioDePago, TipoVista, NoPideDatosTarjeta, "
             "Moneda) VALUES ('%1', '%2', '%3', '%4', '%5', %6, %7)\n")
      .arg(codigo, descripcion, opcional, medio, vista, noPide, moneda);
}

QString filas() {
  return cfg("CtaSolicitudCredito", "1130100003") +
         cuentaPago("1110100001", "01", "Caja", "EF", "", "NULL", "NULL") +
         cuentaPago("1110100002", "02", "Valores", "CH", "", "NULL", "NULL") +
         cuentaPago("1110207", "03", "Banco Demo", "CH", "BC", "NULL", "1") +
         cuentaPago("1130100001", "04", "Visa", "TJ", "", "1", "NULL") +
         cuentaPago("1130100002", "06", "Master", "TJ", "", "NULL", "NULL") +
         cuentaPago("1130100003", "07", "Credito", "TJ", "", "0", "NULL") +
         cuentaPago("1110300001", "08", "Dolares", "EF", "", "NULL", "2") +
         QStringLiteral(
             "INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('7', 'Galicia')\n"
             "INSERT INTO V_TA_CTRL_CHEQUERAS (IdBanco, Serie, Numero_Desde, Numero_Hasta, CuentaBanco, CuentaBancoDiferido) "
             "VALUES ('   7', 'A', 100, 200, '1110207', '1110207D')\n"
             "INSERT INTO V_ChequesFirmados (CUENTA, NroComprobanteBancario, Importe) VALUES ('1110207D', 'A-150', 10)\n"
             "INSERT INTO V_ChequesEnCartera (IdBanco, NroComprobanteBancario, Importe, Cuenta) VALUES ('   7', 'B-300', 50, "
             "'1110100002')\n");
}

// A window whose dialogs record their calls and answer as set.
class VentanaPagos : public FrmMvVentasTotales {
 public:
  using FrmMvVentasTotales::FrmMvVentasTotales;
  void VerCuotas(const QString& codigo, int16_t& cuotas, Money& importe, Money& recargo, Money&, QString&, QString&,
                 QString&) override {
    cuotasPedidas.push_back(codigo);
    if (planCancelado) {
      estado.PlanCancelado = true;
      return;
    }
    if (recargoPlan > Money()) {
      cuotas = 3;
      recargo = recargoPlan;
      importe = M("110");
    }
  }
  void PideDatosTarjetaCredito(QString& codigo, QString&, QString& socio, QString& cupon, QString&, QString& autorizacion,
                               QString&) override {
    datosPedidos.push_back(codigo);
    if (datosCancelados) {
      socio.clear();
      cupon.clear();
      autorizacion.clear();
      return;
    }
    socio = "4509";
    cupon = "77";
    autorizacion = "A1";
  }
  bool PideCotizacionMoneda(QString& moneda, QString& cotizacion, QString&, QString& importe, const QString& fecha) override {
    cotizaciones.push_back(moneda + " " + fecha);
    if (cotizacionCancelada) return false;
    cotizacion = "350";
    importe = "35000";
    return true;
  }
  void AgregaCheque(QString& banco, QString& cheque) override { cheques.push_back(banco + " " + cheque); }
  Money recargoPlan;
  bool cotizacionCancelada = false, planCancelado = false, datosCancelados = false;
  QStringList cuotasPedidas, datosPedidos, cotizaciones, cheques;
};

class ValidaPagosTest : public PagosTest {
 protected:
  ValidaPagosTest() : PagosTest(filas()) {}
  VentanaPagos& ventana_(bool compras = false) {
    v_ = std::make_unique<VentanaPagos>(comprobante);
    v_->pEsProveedores = compras;
    v_->pParcial = M("100");
    v_->pNetoNoGravado = M("100");
    v_->pAlicIVA = "0";
    v_->MSFlexGrid2();
    v_->TxtAux1->clear();
    v_->TxtAux2->clear();
    return *v_;
  }
  // Checks `texto` as the cell of `col` on line `fila`; true when accepted.
  bool celda(VentanaPagos& v, int fila, int col, const QString& texto) {
    ui::FlexGrid& g = v.MSFlexGrid2();
    if (g.Rows() <= fila) g.setRows(fila + 1);
    g.setRow(fila);
    g.setCol(col);
    v.txtEdit2->setText(texto);
    v.TextPropiedades(*v.txtEdit2, col);
    v.CampoValida(*v.txtEdit2);
    if (!v.estado.ErrorValidacion) g.setTextMatrix(fila, col, texto);
    return !v.estado.ErrorValidacion;
  }
  void rechazo(const QString& mensaje) {
    dialogos.expectMsgBox().prompt(mensaje).style(ui::vbCritical).title("Aviso al operador!!");
  }
  QString en(int fila, int col) { return v_->MSFlexGrid2().TextMatrix(fila, col); }
  std::unique_ptr<VentanaPagos> v_;
  testsupport::ScriptedDialogs dialogos;
};

const char kLista[] =
    "01: Caja\r\n02: Valores\r\n03: Banco Demo\r\n04: Visa\r\n06: Master\r\n07: Credito\r\n08: Dolares\r\n";

TEST_F(ValidaPagosTest, AccountCodeRefusals) {
  VentanaPagos& v = ventana_();
  rechazo(QStringLiteral("Debe informar el Medio de Pago\r") + kLista);
  EXPECT_FALSE(celda(v, 1, CM::Cpte, ""));
  rechazo(QStringLiteral("Tipo de Movimiento Incorrecto!!!\r\rPosibles Valores:\r") + kLista);
  EXPECT_FALSE(celda(v, 1, CM::Cpte, "99"));
  db.execute("UPDATE MA_CUENTAS SET MedioDePago = NULL");
  rechazo("No se ha definido las cuentas a utilizar para medios de Pago");
  EXPECT_FALSE(celda(v, 1, CM::Cpte, "99"));
}

TEST_F(ValidaPagosTest, AccountsAllowedToTheOperator) {
  data::Session::current().UsuarioLogeado = "VENDEDOR";
  db.execute("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1110100001', 'VENDEDOR')");
  VentanaPagos& v = ventana_();
  EXPECT_TRUE(celda(v, 1, CM::Cpte, "01"));
  rechazo("No esta Autorizado para utilizar este Medio de Pago");
  EXPECT_FALSE(celda(v, 1, CM::Cpte, "04"));
}

TEST_F(ValidaPagosTest, AccountCompletesTheLine) {
  VentanaPagos& v = ventana_();
  ASSERT_TRUE(celda(v, 1, CM::Cpte, "01"));
  EXPECT_EQ(en(1, CM::Descripcion), "Caja");
  EXPECT_EQ(en(1, CM::AuxMedioDePago), "EF");
  EXPECT_EQ(en(1, CM::Cotizacion), "1");
  EXPECT_EQ(en(1, CM::Moneda), "");
  // a bank account brings its bank
  ASSERT_TRUE(celda(v, 2, CM::Cpte, "03"));
  EXPECT_EQ(en(2, CM::CodBanco), "   7");  // as its cheque book has it
  EXPECT_EQ(en(2, CM::Moneda), "1");
  EXPECT_TRUE(v.cotizaciones.isEmpty());
  // a foreign currency asks its quotation
  ASSERT_TRUE(celda(v, 3, CM::Cpte, "08"));
  ASSERT_EQ(v.cotizaciones.size(), 1);
  EXPECT_TRUE(v.cotizaciones[0].startsWith("2 "));
  EXPECT_EQ(en(3, CM::Cotizacion), "350");
  EXPECT_EQ(en(3, CM::Importe), "35000");
  EXPECT_EQ(v.TxtAux2->text(), "35000");
  // a cancelled quotation refuses the account without a message and leaves rate and amount
  v.cotizacionCancelada = true;
  v.TxtAux2->setText("7");
  EXPECT_FALSE(celda(v, 4, CM::Cpte, "08"));
  EXPECT_EQ(v.cotizaciones.size(), 2);
  EXPECT_EQ(en(4, CM::Importe), "");
  EXPECT_EQ(v.TxtAux2->text(), "7");
  EXPECT_TRUE(dialogos.asked().empty());
}

TEST_F(ValidaPagosTest, CardAccounts) {
  VentanaPagos& v = ventana_();
  // no instalment plan asked when the account does not say whether to ask the card data
  ASSERT_TRUE(celda(v, 1, CM::Cpte, "06"));
  EXPECT_TRUE(v.cuotasPedidas.isEmpty());
  // card data taken without asking; the amount still to pay proposed, the discount once
  v.TxtTot_Debitos->setText("100");
  v.TxtTot_Descuentos->setText("10");
  v.TxtTot_Cobrado->setText("10");
  ASSERT_TRUE(celda(v, 2, CM::Cpte, "04"));
  EXPECT_EQ(v.cuotasPedidas, QStringList{"1130100001"});
  for (int c : {CM::SocioNro, CM::CuponNro, CM::Autorizacion, CM::Observaciones}) EXPECT_EQ(en(2, c), "1") << c;
  EXPECT_EQ(M2(en(2, CM::Importe)), M("90"));
  EXPECT_EQ(v.TxtAux2->text(), en(2, CM::Importe));
  // a plan with a surcharge
  v.recargoPlan = M("10");
  ASSERT_TRUE(celda(v, 3, CM::Cpte, "04"));
  EXPECT_EQ(en(3, CM::Observaciones), "@10");
  EXPECT_EQ(en(3, CM::Cuotas), "3");
  EXPECT_EQ(en(3, CM::Importe), "110");
  EXPECT_EQ(v.estado.mRecargoTarjeta, M("10"));
}

TEST_F(ValidaPagosTest, CardLineDuringTheAcceptanceGetsOnlyItsBlankData) {
  VentanaPagos& v = ventana_();
  v.estado.Aceptando = true;
  ASSERT_TRUE(celda(v, 1, CM::Cpte, "06"));
  for (int c : {CM::SocioNro, CM::CuponNro, CM::Autorizacion, CM::Observaciones}) EXPECT_EQ(en(1, c), "1") << c;
  EXPECT_TRUE(en(1, CM::Descripcion).isEmpty());
  EXPECT_TRUE(v.cuotasPedidas.isEmpty());
  // An account that asks for the card's data gets none made up: the save refuses it blank.
  v.MSFlexGrid2().setRows(3);
  ASSERT_TRUE(celda(v, 2, CM::Cpte, "07"));
  for (int c : {CM::SocioNro, CM::CuponNro, CM::Autorizacion, CM::Observaciones}) EXPECT_EQ(en(2, c), "") << c;
}

// A card window cancelled leaves no card line: neither the plan's window on the account nor the
// card data's window on the amount; nothing is said, the window said it.
TEST_F(ValidaPagosTest, ACancelledCardWindowTakesItsLineAway) {
  VentanaPagos& v = ventana_();
  v.planCancelado = true;
  v.TxtTot_Debitos->setText("100");
  EXPECT_FALSE(celda(v, 1, CM::Cpte, "04"));
  for (int c = 0; c < v.MSFlexGrid2().Cols(); ++c) EXPECT_EQ(en(1, c), "") << c;
  EXPECT_FALSE(v.estado.PlanCancelado);
  v.datosCancelados = true;
  v.MSFlexGrid2().setTextMatrix(1, CM::Cpte, "  07");
  v.MSFlexGrid2().setTextMatrix(1, CM::Descripcion, "Credito");
  EXPECT_FALSE(celda(v, 1, CM::Importe, "50"));
  EXPECT_EQ(v.datosPedidos, QStringList{"1130100003"});
  for (int c = 0; c < v.MSFlexGrid2().Cols(); ++c) EXPECT_EQ(en(1, c), "") << c;
  EXPECT_TRUE(dialogos.asked().empty());
}

TEST_F(ValidaPagosTest, CreditRequestAccount) {
  VentanaPagos& v = ventana_();
  ASSERT_TRUE(celda(v, 1, CM::Cpte, "07"));
  EXPECT_TRUE(v.esSolicitudCredito);
  ASSERT_TRUE(celda(v, 2, CM::Cpte, "01"));
  EXPECT_FALSE(v.esSolicitudCredito);
}

TEST_F(ValidaPagosTest, AmountCell) {
  VentanaPagos& v = ventana_();
  rechazo("Debe informar el Importe");
  EXPECT_FALSE(celda(v, 1, CM::Importe, ""));
  rechazo("Campo Importe: Se requiere un valor numerico");
  EXPECT_FALSE(celda(v, 1, CM::Importe, "abc"));
  // a change line
  EXPECT_TRUE(celda(v, 1, CM::Importe, "-20"));
  // a card account that asks its data opens the card dialog, once: the data stay on the line
  v.MSFlexGrid2().setRows(3);
  v.MSFlexGrid2().setTextMatrix(2, CM::Cpte, "  07");
  ASSERT_TRUE(celda(v, 2, CM::Importe, "50"));
  EXPECT_EQ(v.datosPedidos, QStringList{"1130100003"});
  EXPECT_EQ(en(2, CM::SocioNro), "4509");
  v.MSFlexGrid2().setTextMatrix(2, CM::Observaciones, "@5");
  ASSERT_TRUE(celda(v, 2, CM::Importe, "55"));
  EXPECT_EQ(v.datosPedidos.size(), 1);
  // one that does not say: blank card data become "1", one instalment
  v.MSFlexGrid2().setRows(4);
  v.MSFlexGrid2().setTextMatrix(3, CM::Cpte, "  06");
  v.MSFlexGrid2().setTextMatrix(3, CM::Cuotas, "6");
  ASSERT_TRUE(celda(v, 3, CM::Importe, "30"));
  for (int c : {CM::SocioNro, CM::CuponNro, CM::Cuotas, CM::Autorizacion, CM::Observaciones})
    EXPECT_EQ(en(3, c), "1") << c;
  // a card number typed into the member-number cell is kept masked, as a swiped one is
  v.MSFlexGrid2().setRows(5);
  v.MSFlexGrid2().setTextMatrix(4, CM::Cpte, "  06");
  v.MSFlexGrid2().setTextMatrix(4, CM::SocioNro, "4509123456781234");
  ASSERT_TRUE(celda(v, 4, CM::Importe, "30"));
  EXPECT_EQ(en(4, CM::SocioNro), "450912XXXXXX1234");
}

// The member cell typed in the grid's editor keeps the card masked, whether the grid takes the
// focus back or the cell is left.
TEST_F(ValidaPagosTest, MemberCellTypedInTheEditor) {
  VentanaPagos& v = ventana_();
  ui::FlexGrid& g = v.MSFlexGrid2();
  if (g.Rows() < 3) g.setRows(3);
  for (const bool dejaLaCelda : {false, true}) {
    g.setRow(2);
    g.setCol(CM::SocioNro);
    v.txtEdit2->setText(QStringLiteral("4509123456781234"));
    v.txtEdit2->show();
    if (dejaLaCelda) v.MSFlexGrid2_LeaveCell();
    else v.MSFlexGrid2_GotFocus();
    EXPECT_EQ(en(2, CM::SocioNro), "450912XXXXXX1234") << dejaLaCelda;
    g.setTextMatrix(2, CM::SocioNro, QString());
  }
}

TEST_F(ValidaPagosTest, ClearingCell) {
  struct Caso {
    const char* texto;
    const char* mensaje;
  } casos[] = {{"48", nullptr},
               {"168", nullptr},
               {"36", "Campo Clearing: Valor incorrecto"},
               {"0", "Campo Clearing: Valor incorrecto"},
               {"x", "Campo Clearing: Se requiere un valor numerico"}};
  VentanaPagos& v = ventana_();
  for (const Caso& c : casos) {
    if (c.mensaje) rechazo(c.mensaje);
    EXPECT_EQ(celda(v, 1, CM::Clearing, c.texto), c.mensaje == nullptr) << c.texto;
  }
  v.MSFlexGrid2().setTextMatrix(1, CM::CodBanco, "7");
  v.txtEdit2->clear();
  v.MSFlexGrid2().setTextMatrix(1, CM::Clearing, "");
  v.TextPropiedades(*v.txtEdit2, CM::Clearing);
  v.CampoValida(*v.txtEdit2);
  EXPECT_EQ(en(1, CM::Clearing), "48");
}

TEST_F(ValidaPagosTest, DueDateCell) {
  VentanaPagos& v = ventana_();
  v.pFechaCpte = "10/03/2026";
  EXPECT_TRUE(celda(v, 1, CM::Vencimiento, "10/03/2026"));
  rechazo("Campo Vencimiento: La fecha no puede ser menor a la fecha del Comprobante (10/03/2026)");
  EXPECT_FALSE(celda(v, 1, CM::Vencimiento, "09/03/2026"));
  rechazo("Campo Vencimiento: Se requiere una Fecha");
  EXPECT_FALSE(celda(v, 1, CM::Vencimiento, "x"));
  v.pFechaCpte.clear();
  EXPECT_TRUE(celda(v, 1, CM::Vencimiento, "01/01/2020"));
  // blank: only a cheque needs one
  EXPECT_TRUE(celda(v, 1, CM::Vencimiento, ""));
  v.MSFlexGrid2().setTextMatrix(1, CM::Cpte, "  02");
  rechazo("Campo Vencimiento: Se requiere una Fecha");
  EXPECT_FALSE(celda(v, 1, CM::Vencimiento, ""));
}

TEST_F(ValidaPagosTest, BankCell) {
  VentanaPagos& v = ventana_();
  EXPECT_TRUE(celda(v, 1, CM::CodBanco, ""));
  ASSERT_TRUE(celda(v, 1, CM::CodBanco, "7"));
  EXPECT_EQ(en(1, CM::Banco), "Galicia");
  rechazo("Codigo de Banco Inexistente!!1");
  EXPECT_FALSE(celda(v, 1, CM::CodBanco, "99"));
  v.MSFlexGrid2().setTextMatrix(1, CM::Cpte, "  02");
  rechazo("Codigo de Banco: Se requiere un valor");
  EXPECT_FALSE(celda(v, 1, CM::CodBanco, ""));
}

TEST_F(ValidaPagosTest, ChequeNumberOnTheSalesSideIsOnlyANumber) {
  VentanaPagos& v = ventana_();
  v.MSFlexGrid2().setTextMatrix(1, CM::Cpte, "  02");
  rechazo("Numero Comprobante: Se requiere un valor");
  EXPECT_FALSE(celda(v, 1, CM::Numero, ""));
  rechazo("Numero Comprobante: Se requiere un valor numerico");
  EXPECT_FALSE(celda(v, 1, CM::Numero, "12a"));
  EXPECT_TRUE(celda(v, 1, CM::Numero, "999"));
  EXPECT_TRUE(v.cheques.isEmpty());
}

TEST_F(ValidaPagosTest, OwnChequesOnThePurchaseSide) {
  setCfg("TituloBancos", "11102");  // the bank's deferred account comes from its cheque book
  VentanaPagos& v = ventana_(true);
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRows(3);
  for (int f : {1, 2}) {
    g.setTextMatrix(f, CM::Cpte, "  03");
    g.setTextMatrix(f, CM::CodBanco, "7");
    g.setTextMatrix(f, CM::Serie, "A");
  }
  g.setTextMatrix(2, CM::Numero, "120");
  dialogos.expectMsgBox();  // the enabled ranges, shown by the cheque-book check
  rechazo("El Numero informado no es valido, verifique el control de Chequeras");
  EXPECT_FALSE(celda(v, 1, CM::Numero, "250"));
  rechazo("El Numero de Cheque ya se encuentra registrado");
  EXPECT_FALSE(celda(v, 1, CM::Numero, "150"));
  rechazo("El Cheque Informado Ya fue Cargado en la Fila 2");
  EXPECT_FALSE(celda(v, 1, CM::Numero, "120"));
  EXPECT_TRUE(celda(v, 1, CM::Numero, "130"));
}

TEST_F(ValidaPagosTest, ThirdPartyChequesComeFromThePortfolio) {
  VentanaPagos& v = ventana_(true);
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setTextMatrix(1, CM::Cpte, "  02");
  g.setTextMatrix(1, CM::CodBanco, " 7 ");
  g.setTextMatrix(1, CM::Serie, "B");
  ASSERT_TRUE(celda(v, 1, CM::Numero, "300"));
  EXPECT_EQ(v.cheques, QStringList{"7 B-300"});
  rechazo("El Cheque Informado es Inexistente!!");
  EXPECT_FALSE(celda(v, 1, CM::Numero, "301"));
}

// A run-time failure inside the check goes to the error dialog under the check's name; it is
// no refusal.
TEST_F(ValidaPagosTest, RunTimeFailureIsNoRefusal) {
  class VentanaQueFalla : public VentanaPagos {
   public:
    using VentanaPagos::VentanaPagos;
    void VerCuotas(const QString&, int16_t&, Money&, Money&, Money&, QString&, QString&, QString&) override {
      throw rt::RuntimeError(5, QStringLiteral("falla"));
    }
  };
  VentanaQueFalla v(comprobante);
  v.MSFlexGrid2();
  v.TxtAux1->clear();
  dialogos.expectMsgBox().style(18).promptContains("falla").answer(ui::vbIgnore);
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRow(1);
  v.txtEdit2->setText("04");
  v.TextPropiedades(*v.txtEdit2, CM::Cpte);
  v.CampoValida(*v.txtEdit2);
  EXPECT_FALSE(v.estado.ErrorValidacion);
  ASSERT_EQ(dialogos.asked().size(), 1u);
  EXPECT_TRUE(dialogos.asked()[0].title.contains("CampoValida")) << dialogos.asked()[0].title.toStdString();
  // ignored: the line is completed after the failing step
  EXPECT_EQ(g.TextMatrix(1, CM::Cotizacion), "1");
}

}  // namespace
}  // namespace validapagos_test
}  // namespace payments::test
