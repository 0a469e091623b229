// The save's totals and payment step through "GRABAR", on the scripted totals window: the
// acceptance, the missing payments, the strict and the loose payment checks in pesos and in a
// foreign currency, the surcharge line, and the pending credit note of a return to supplier.
#include "voucher/actions/GrabarFixture.h"

#include "data/Session.h"

#include <gtest/gtest.h>

namespace grabartotales_test {
using grabartest::Form;
namespace oc = common::ColOtroConcepto;

namespace {

// Wanted when a cash sale, a ticket or a foreign-currency sale is collected short. The save stops
// there, with no chance to confirm.
const QString kCorto = QStringLiteral("Total Cobrado incorrecto -Vuelva a intentarlo");
const QString kSupera = QStringLiteral("Total Cobrado supera el Total Facturado - Vuelva a intentarlo");
// The one question among these texts. ControlesDelCobro compares against it to pick the Yes/No
// style and the scripted answer, so a second question would need its own branch there.
const QString kInferior = QStringLiteral("El Total Cobrado es inferior al facturado\r\n¿Es correcto?");
// Comes second for a TK, straight after kCorto; the dialogs are scripted in that order.
const QString kTK = QStringLiteral(
    "Los comprobantes TK deben ser cancelados de Contado, cambie la condicion de venta a Contado y vuelva a grabar el "
    "comprobante, si no ingresa los medios de pago no puede grabarlo...");

// Puts a surcharge on row 1: 10 before tax and 12,1 with 21% added. The account is filled too,
// because recargoBorrado relies on finding it afterwards.
void recargo(Form& v) {
  ui::FlexGrid& g = v.f.MSFlexGrid3;
  g.setTextMatrix(1, oc::Detalle, QStringLiteral("Recargo"));
  g.setTextMatrix(1, oc::ImporteSIva, QStringLiteral("10"));
  g.setTextMatrix(1, oc::Importe, QStringLiteral("12,1"));
  g.setTextMatrix(1, oc::Cuenta, QStringLiteral("43101"));
}

// True only if the text and both amounts are empty while the account remains. A row wiped whole
// gives false, and so does one half cleared, so a false result does not prove the surcharge
// intact.
bool recargoBorrado(Form& v) {
  const ui::FlexGrid& g = v.f.MSFlexGrid3;
  return g.TextMatrix(1, oc::Detalle).isEmpty() && g.TextMatrix(1, oc::ImporteSIva).isEmpty() &&
         g.TextMatrix(1, oc::Importe).isEmpty() && g.TextMatrix(1, oc::Cuenta) == QLatin1String("43101");
}

// A foreign-currency voucher: currency 2 at 1000 since before the voucher's date.
void enDolares(Form& v) {
  v.ejecuta(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2) VALUES ('2026-01-01T00:00:00', 1, 1000)"));
  v.f.CmbMoneda->addItem(QStringLiteral("Pesos"));
  v.f.CmbMoneda->addItem(QStringLiteral("Dolar"));
  // Choosing the currency would otherwise emit the combo's signals and run whatever the form has
  // connected to them. With them blocked, MonedaCpte has to be set by hand below.
  const QSignalBlocker quieto(v.f.CmbMoneda);
  v.f.CmbMoneda->setCurrentIndex(1);
  v.f.estado.MonedaCpte = QStringLiteral("2");
  // Must fall after the rate's date above, or the voucher would have no rate in force.
  v.pon("FECHA", QStringLiteral("17/12/2026"));
}

}  // namespace

// Each case sets the scripted window's amounts, saves, and then checks three things: whether a
// voucher was written, whether the surcharge line was cleared, and that the form was left
// unlocked.
TEST(TotalesYPagos, ControlesDelCobro) {
  struct Caso {
    const char* nombre;
    const char* tc;  // the entry's code
    bool dolares;
    const char* debitos;
    const char* cobrado;
    QStringList mensajes;  // in order; a question is answered with `respuesta`
    // Read only for kInferior; the other messages are answered with OK, so their 0 is never used.
    int respuesta;
    bool graba;
    // In these cases a refusal in pesos clears the surcharge, while one in dollars leaves it on
    // the grid, as a completed save does.
    bool borraRecargo;
  };
  // Pesos allow ten cents of difference: 100 - 99,9 = 0,10 passes and 100 - 99,89 = 0,11 does not,
  // nor does 0,11 in excess. In foreign currency a single cent is refused either way.
  const Caso casos[] = {
      {"ContadoDiezCentavosPasa", "FC-C", false, "100", "99,9", {}, 0, true, false},
      {"ContadoOnceCentavosRechaza", "FC-C", false, "100", "99,89", {kCorto}, 0, false, true},
      {"ContadoExcedeRechaza", "FC-C", false, "100", "100,11", {kSupera}, 0, false, true},
      {"FacturaPreguntaSi", "FC", false, "100", "99,89", {kInferior}, ui::vbYes, true, false},
      {"FacturaPreguntaNo", "FC", false, "100", "99,89", {kInferior}, ui::vbNo, false, true},
      {"TicketDosMensajes", "TK", false, "100", "99", {kCorto, kTK}, 0, false, true},
      // A voucher of 100 dollars: the window's debit box shows its pesos.
      {"DolaresCualquierDiferencia", "FC-C", true, "100000", "99999,99", {kCorto}, 0, false, false},
      {"DolaresExcede", "FC-C", true, "100000", "100000,01", {kSupera}, 0, false, false},
      // Paid exactly at the rate: neither refused nor asked about (the debit box at the rate
      // again would be a thousand times the sale).
      {"DolaresExactoSinPregunta", "FC-C", true, "100000", "100000", {}, 0, true, false},
      {"DolaresFacturaExactaSinPregunta", "FC", true, "100000", "100000", {}, 0, true, false},
  };
  for (const Caso& c : casos) {
    // A new form per case keeps the scripted dialogs and the cleared surcharge of one case out of
    // the next.
    Form v;
    v.tipo(c.tc);
    if (c.dolares) enDolares(v);
    recargo(v);
    v.pago.debitos = QLatin1String(c.debitos);
    v.pago.cobrado = QLatin1String(c.cobrado);
    // The total stays in the voucher's currency while the other two amounts are pesos: 100 at 1000
    // makes the 100000 of the debit box.
    if (c.dolares) v.pago.total = QStringLiteral("100");
    // Scripted before the save, since the dialogs are answered while graba() runs.
    for (const QString& m : c.mensajes) {
      auto& e = v.dialogs.expectMsgBox().prompt(m).title(QStringLiteral("Aviso al Operador"));
      if (m == kInferior)
        e.style(ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2).answer(c.respuesta);
      else
        e.style(ui::vbInformation).answer(ui::vbOK);
    }
    v.graba();
    EXPECT_EQ(v.escritos(), c.graba ? 1 : 0) << c.nombre;
    EXPECT_EQ(recargoBorrado(v), c.borraRecargo) << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
  }
}

// The type is left as the fixture sets it, which already counts as a cash sale; lacking payments
// is enough to be refused.
TEST(TotalesYPagos, ContadoSinMediosDePagoMarcaError) {
  Form v;
  v.pago.pagos = false;
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Debe ingresar los Medios de Pago por que el Cliente tiene indicada la Condicion de Venta "
                             "contado en el Maestro de Clientes."))
      .style(ui::vbCritical)
      .title(QStringLiteral("Aviso al Operador"))
      .answer(ui::vbOK);
  v.graba();
  // This refusal marks the data as wrong, unlike the operator's cancel in the next test.
  EXPECT_TRUE(v.f.estado.mDatosConError);
  EXPECT_EQ(v.escritos(), 0);
  // A refusal of the payments skips the failure branch: the totals object stays.
  EXPECT_EQ(v.f.mTotales.get(), v.totalesIniciales);
  EXPECT_TRUE(v.desbloqueado());
}

TEST(TotalesYPagos, CancelarTerminaEnSilencio) {
  Form v;
  v.pago.acepta = false;
  // Set to false beforehand, so that the check after the save shows the cancel did not raise it.
  v.f.estado.mDatosConError = false;
  v.graba();
  // One showing proves the save got as far as the window and was stopped by the cancel, not by an
  // earlier check.
  EXPECT_EQ(v.mostrada, 1);
  EXPECT_EQ(v.escritos(), 0);
  EXPECT_FALSE(v.f.estado.mDatosConError);
  EXPECT_FALSE(v.f.estado.Grabando);
  EXPECT_TRUE(v.desbloqueado());
}

TEST(TotalesYPagos, SinMostrarElFormularioSeAcepta) {
  Form v;
  // With the window off, the save goes on as if accepted; the written voucher shows that the
  // refusal scripted below had no effect.
  v.f.estado.mMostrarTotales = false;
  v.pago.acepta = false;  // never asked: the window is not shown
  v.graba();
  EXPECT_EQ(v.escritos(), 1);
}

TEST(TotalesYPagos, AutorizacionConCierreNoGraba) {
  Form v;
  v.f.estado.gAutorizacionNP = true;
  v.f.estado.pCerrar = true;
  v.graba();
  // Both flags together end the save before the totals window is reached.
  EXPECT_EQ(v.mostrada, 0);
  EXPECT_EQ(v.escritos(), 0);
}

TEST(TotalesYPagos, GorveNoEsContadoPeroElTicketSeControla) {
  Form v;
  v.f.estado.FacturacionPedidosGorve = true;
  v.tipo("TK");
  v.pago.pagos = false;
  // Short of the fixture's debit, so the strict check has something to refuse.
  v.pago.cobrado = QStringLiteral("50");
  // No missing-payment refusal (0 days count as 2), but the strict check still holds.
  v.dialogs.expectMsgBox().prompt(kCorto).answer(ui::vbOK);
  v.dialogs.expectMsgBox().prompt(kTK).answer(ui::vbOK);
  v.graba();
  // Can be read after the failed save because a payment refusal keeps the totals object.
  EXPECT_FALSE(v.f.mTotales->mEsFacturaContado);
  EXPECT_EQ(v.escritos(), 0);
}

// ---- Return to supplier ----

TEST(DevolucionProveedores, NotaDeCreditoPendiente) {
  struct Caso {
    const char* nombre;
    QString tasa;           // column 35 of line 1
    bool sinLineas;         // nets of 0
    // An empty string stands for a form closed without a statement. That leads to the question,
    // unless the nets are 0.
    QStringList sentencias;  // the form's answers in turn
    // vbNo shows the form again and vbYes goes on without the note. In NoVuelveAlFormulario the
    // first answer is empty, vbNo brings the second showing, and SQL2 is what remains.
    QList<int> cancela;      // answers to "Desea cancelar...", in turn
    QString tasaEsperada;
    int mostrado;
    QString sql;
  };
  const Caso casos[] = {
      {"TasaDeLaLinea", "10,5", false, {"SQL1"}, {}, "10,5", 1, "SQL1"},
      {"SinTasaLaDelSetting", "", false, {"SQL1"}, {}, "21", 1, "SQL1"},
      {"NoVuelveAlFormulario", "", false, {"", "SQL2"}, {ui::vbNo}, "21", 2, "SQL2"},
      {"SiGrabaSinNotaPendiente", "", false, {""}, {ui::vbYes}, "21", 1, ""},
      {"NetosCeroNoPregunta", "", true, {""}, {}, "21", 1, ""},
  };
  for (const Caso& c : casos) {
    Form v;
    // The rate used when the line has none: an empty column 35 gives 21, while 10,5 on the line
    // wins over it.
    v.setCfg(QStringLiteral("PIVA"), QStringLiteral("21"));
    // The leading blanks matter: the code must reach the form quoted with its padding, as '   1'.
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    v.f.estado.DevolucionProveedores = true;
    v.pon("IDCOND_CPRA_VTA", QStringLiteral("2"));  // not counted: no payment checks
    v.pon("CUENTA", QStringLiteral("P0001"));
    v.pon("NOMBRE", QStringLiteral("Proveedor Uno"));
    v.f.MSFlexGrid2.setTextMatrix(1, common::ColArticulo::IVA, c.tasa);
    if (c.sinLineas) v.linea(1, "", "", "", "");
    v.acciones->sentencias = c.sentencias;
    // Counts the questions scripted so far, so the dialogs alternate as the save raises them. For
    // NoVuelveAlFormulario that is notice, question, notice; the last showing yields a statement
    // and asks nothing.
    int preguntas = 0;
    for (int i = 0; i < c.mostrado; ++i) {
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("Se genera un comprobante pendiente NCPE, por Devolucion, a la espera de la Nota de Credito "
                                 "correspondiente..."))
          .title(QStringLiteral("ATENCIÓN"))
          .answer(ui::vbOK);
      if (preguntas < c.cancela.size())
        v.dialogs.expectMsgBox()
            .prompt(QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente? "))
            .title(QStringLiteral("Atención"))
            .answer(c.cancela[preguntas++]);
    }
    v.graba();
    // An assertion, because front() below is undefined on an empty list. Its failure ends the
    // whole test, leaving the later cases unrun.
    ASSERT_EQ(static_cast<int>(v.acciones->mostrados.size()), c.mostrado) << c.nombre;
    const voucher::AsientoNDPRoNCPE& m = v.acciones->mostrados.front();
    EXPECT_EQ(m.TasaIVA, c.tasaEsperada) << c.nombre;
    EXPECT_EQ(m.UnegFac, QStringLiteral("'   1'")) << c.nombre;
    EXPECT_EQ(m.Concepto, QStringLiteral("Por Devolucion Remito: 0003 00001233B Proveedor Uno")) << c.nombre;
    EXPECT_EQ(m.Proveedor, QStringLiteral("P0001")) << c.nombre;
    EXPECT_FALSE(m.NDPR) << c.nombre;
    EXPECT_EQ(m.Tc_O, QStringLiteral("FC")) << c.nombre;
    EXPECT_EQ(m.Cpte_O, QStringLiteral("000300001233B")) << c.nombre;
    EXPECT_EQ(v.f.estado.mSQLNCPE, c.sql) << c.nombre;
    // The pending note gets a number only when a statement was obtained.
    EXPECT_EQ(v.f.estado.mNroNCPE, c.sql.isEmpty() ? QString() : QStringLiteral("00000007")) << c.nombre;
    // The return itself is saved in every case, even when the operator gives up the credit note.
    EXPECT_EQ(v.escritos(), 1) << c.nombre;
  }
}

TEST(DevolucionProveedores, SinUnidadDeNegocioPasaNull) {
  Form v;
  // The word itself, not an empty value: it must arrive without the quotes that a real unit gets
  // in the test above.
  data::Session::current().UnegocioSesion = QStringLiteral("Null");
  v.f.estado.DevolucionProveedores = true;
  v.pon("IDCOND_CPRA_VTA", QStringLiteral("2"));
  v.acciones->sentencias = {QStringLiteral("SQL")};
  v.dialogs.expectMsgBox().promptContains(QStringLiteral("NCPE")).answer(ui::vbOK);
  v.graba();
  ASSERT_EQ(v.acciones->mostrados.size(), 1u);
  EXPECT_EQ(v.acciones->mostrados[0].UnegFac, QStringLiteral("Null"));
}
}  // namespace grabartotales_test
