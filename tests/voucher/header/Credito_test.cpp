// The credit-limit check on SQLite rows: the whole account with its pending cheques, the
// header seller's limit, the latch, the cached balance and the authorisation mode.
#include "voucher/header/CabeceraFixture.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/helper/ClsProgreso.h"
#include "totals/clsTotales.h"
#include "voucher/header/Cabecera.h"

#include <QPushButton>

namespace credito_test {
using cabeceratest::cuenta;

namespace {

rt::Money m(double v) { return rt::Money::fromDouble(v); }

// C1: limit 1000, 600 owed, cheques of 300 still to fall due (one of 50 already due), seller 7
// in slots 2 (200) and 4 (500) with 450 of its own. C0: no limit of its own, 500 for seller 7.
const QString kFilas =
    cuenta(QStringLiteral("C1"), QStringLiteral("CL"), QStringLiteral("LIMITE_CREDITO, Limite_Credito2, Limite_Credito4"),
           QStringLiteral("1000, 200, 500")) +
    cuenta(QStringLiteral("C0"), QStringLiteral("CL"), QStringLiteral("LIMITE_CREDITO, Limite_Credito1"), QStringLiteral("NULL, 500")) +
    QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, idVendedor2, idVendedor4) VALUES ('C1', '   7', '7')\n"
        "INSERT INTO MA_CUENTASADIC (CODIGO, idVendedor1) VALUES ('C0', '7')\n"
        "INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('C1', 600)\n"
        "INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('C0', 2000)\n"
        "INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, SALDO) VALUES ('C1', '   7', 450)\n"
        "INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, SALDO) VALUES ('C0', '   7', 450)\n"
        "INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (300, 'C1', '20/12/2026')\n"
        "INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (50, 'C1', '10/12/2026')\n");

// The 900 is the 600 owed plus the 300 cheque still to fall due; the cheque of 50 is already due
// and stays out. The blanks before the colon after "Comprobante Actual" belong to the mode without
// authorisation; the authorisation box has none there, so the two texts cannot be shared. The demo
// test at the end expects this same text, so its customer must keep the same figures.
const QString kB = QStringLiteral(
    "Credito Excedido, Limite establecido: 1000\r Saldo Actual (Incluido Valores pendientes): 900\r"
    "Comprobante Actual  :100,01\rCobranza Actual:0");

// The cheque procedure counted (and made to fail when asked) while the test runs.
struct ProcedimientoContado {
  // Copies the registered procedure before putting the counting one under the same name. The
  // pointer from find is dereferenced at once, so the name must already be registered when this
  // object is built.
  ProcedimientoContado() : original(*registro().find(kNombre)) {
    // The lambda holds the address of this object, so the object must stay where it is until the
    // destructor has put the original back.
    registro().add(kNombre, [this](db::Engine& e, QList<rt::Value>& p, db::ExecResult& r, db::Errors& errs) {
      // Counted before the failure branch, so a call that is made to fail counts as well.
      ++llamadas;
      if (falla) {
        db::Error err;
        err.number = 5;
        err.description = QStringLiteral("procedimiento caido");
        errs.add(err);
        return false;
      }
      return original(e, p, r, errs);
    });
  }
  // The registry is a single instance shared by the whole process. Without this, later tests would
  // call a lambda whose object is gone.
  ~ProcedimientoContado() { registro().add(kNombre, original); }
  static db::sqlite::ProcedureRegistry& registro() { return db::sqlite::ProcedureRegistry::instance(); }
  inline static const QString kNombre = QStringLiteral("kv_rp_chequespendiente");
  db::sqlite::Procedure original;
  int llamadas = 0;
  bool falla = false;
};

// Each test builds its own fixture, because the latch and the cached balance live in the form's
// state. The date, 17/12/2026, lies between the two due dates of C1's cheques (10/12 and 20/12),
// which is what makes only the 300 pending. The session is global, so the authorisation mode is
// set here again for each fixture.
struct Credito : cabeceratest::Cabecera {
  Credito() : Cabecera(kFilas) {
    data::Session::current().PideClaveCredito = false;
    tipo("FC");
    caja("fecha").setText(QStringLiteral("17/12/2026"));
  }
  voucher::FormState& estado() { return form.estado; }
  // Writes the totals straight into the form, with no lines in the grid. The check weighs balance
  // plus total minus collection against the limit.
  void totales(double total, double cobrado = 0) {
    form.Totales().mTotal = m(total);
    form.Totales().mTotalCobrado = m(cobrado);
  }
  // The answer comes back through the reference. It starts as false, so a path that leaves without
  // writing it reads as within the limit.
  bool excedido(const char* codigo = "C1") {
    bool r = false;
    form.cabecera().CreditoExcedido(QLatin1String(codigo), r);
    return r;
  }
  // Queues one expected box, so it has to come before the call that shows it.
  void aviso(const QString& texto) { dialogs.expectMsgBox().prompt(texto).style(64).title(QStringLiteral("ATENCIóN!!!")); }
  ProcedimientoContado procedimiento;
};

TEST(CreditoExcedido, LimiteDeLaCuentaConChequesPendientes) {
  const struct {
    double total, cobrado;
    bool excede;
  } casos[] = {
      {100, 0, false},      // 600 + 300 + 100 = 1000: equal is within
      {100.01, 0, true},    // one cent over
      {400, 300.5, false},  // the collection lowers the exposure
  };
  for (const auto& c : casos) {
    // A new fixture for each row: after the refused one the latch would answer for the next, and
    // the cached balance would hide whether the procedure ran.
    Credito t;
    t.totales(c.total, c.cobrado);
    if (c.excede) t.aviso(kB);
    EXPECT_EQ(t.excedido(), c.excede) << c.total;
    EXPECT_EQ(t.estado().LimiteExcedido, c.excede);
    EXPECT_EQ(t.estado().SaldoCliente, QStringLiteral("900"));
    EXPECT_EQ(t.estado().SaldoClienteImporte, m(900));
    EXPECT_EQ(t.estado().LimiteCredito, m(1000));
    EXPECT_EQ(t.procedimiento.llamadas, 1);
    // The button shows the 600 of the account alone, while the cached balance includes the
    // cheques.
    EXPECT_EQ(t.form.CmdSaldo->text(), common::FmtMoneda(m(600), -1, false));
  }
}

TEST(CreditoExcedido, ElCerrojoResponde_SinLeerNada) {
  Credito t;
  t.totales(100.01);
  t.aviso(kB);
  ASSERT_TRUE(t.excedido());
  t.form.CmdSaldo->setText(QStringLiteral("x"));
  // With the connection closed, a true answer can only come from LimiteExcedido, left set by the
  // first call. Only one box was queued, so the second refusal is silent too.
  data::gDB().gCnn().Close();  // any statement now fails
  EXPECT_TRUE(t.excedido());
  EXPECT_EQ(t.procedimiento.llamadas, 1);
  EXPECT_EQ(t.form.CmdSaldo->text(), QStringLiteral("x"));
}

TEST(CreditoExcedido, ElSaldoLeidoSeReusaHastaQueSeBorra) {
  Credito t;
  t.totales(50);
  EXPECT_FALSE(t.excedido());
  // The new balance would exceed the limit at once if it were read: 5000 + 300 + 50 against 1000.
  t.ejecuta(QStringLiteral("UPDATE VE_SALDOSCTA SET Saldo = 5000 WHERE Cuenta = 'C1'"));
  t.form.CmdSaldo->setText(QStringLiteral("x"));
  EXPECT_FALSE(t.excedido());  // the cached 900
  EXPECT_EQ(t.procedimiento.llamadas, 1);
  EXPECT_EQ(t.form.CmdSaldo->text(), QStringLiteral("x"));

  // Putting the marker back forces a new reading, and it works in lower case although the state
  // itself holds "No Obtenido". The box then shows 5000 + 300 = 5300.
  t.estado().SaldoCliente = QStringLiteral("no obtenido");
  t.aviso(QStringLiteral("Credito Excedido, Limite establecido: 1000\r Saldo Actual (Incluido Valores pendientes): 5300\r"
                         "Comprobante Actual  :50\rCobranza Actual:0"));
  EXPECT_TRUE(t.excedido());
  EXPECT_EQ(t.procedimiento.llamadas, 2);
}

TEST(CreditoExcedido, ConAutorizacionRegistraElMotivo) {
  Credito t;
  // In this mode an excess still shows its box, but the call answers false, leaves the latch open
  // and records the motive "02".
  data::Session::current().PideClaveCredito = true;
  t.totales(100.01);
  t.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Credito Excedido, Limite establecido: 1000\r Saldo Actual (Incluido Valores pendientes): 900\r"
                             "Comprobante Actual:100,01\rCobranza Actual:0"))
      .style(64);
  EXPECT_FALSE(t.excedido());
  EXPECT_EQ(t.estado().MotivoAutorizacion, QStringLiteral("02"));
  EXPECT_FALSE(t.estado().LimiteExcedido);

  // Re-validating before the save: no box, the motive stays.
  t.estado().mRevalidando = true;
  // Emptied so that the "02" found below must have been written by the second call and not left
  // over from the first.
  t.estado().MotivoAutorizacion.clear();
  EXPECT_FALSE(t.excedido());
  EXPECT_EQ(t.estado().MotivoAutorizacion, QStringLiteral("02"));
}

TEST(CreditoExcedido, LimiteDelVendedor_ElUltimoCasilleroQueLoNombra) {
  // The account's own check passes in each row, at most 900 + 99 = 999 against 1000, so a refusal
  // can only come from the seller's limit. There 450 + 40 = 490 fits in 500 and 450 + 60 = 510
  // does not. Blanks around the seller do not count, neither in the box nor in the slots.
  const struct {
    const char* vendedor;
    double total;
    bool clave;
    const char* mensaje;  // nullptr: within
  } casos[] = {
      {"7", 40, false, nullptr},  // 490 within slot 4's 500 (slot 2's 200 would refuse)
      {" 7 ", 60, false, "Credito Excedido, Limite establecido: 500\r Saldo Actual: 450 (para el vendedor: 7) \r"
                         "Comprobante Actual:60\rCobranza Actual:0"},
      {"7", 60, true, "Credito Excedido, Limite establecido: 500\r Saldo Actual : 450 (para el vendedor: 7) \r"
                      "Comprobante Actual:60\rCobranza Actual:0"},
      {"8", 99, false, nullptr},  // no slot names it
      {"", 99, false, nullptr},
  };
  for (const auto& c : casos) {
    Credito t;
    data::Session::current().PideClaveCredito = c.clave;
    t.caja("IdVendedor").setText(QLatin1String(c.vendedor));
    t.totales(c.total);
    // The progress window is opened first to show that the check hides it when it has a box to
    // show and leaves it alone otherwise.
    helper::progreso().Muestra(QStringLiteral("Grabando"));
    if (c.mensaje) t.aviso(QLatin1String(c.mensaje));
    EXPECT_EQ(t.excedido(), c.mensaje && !c.clave) << c.vendedor << c.total;
    EXPECT_EQ(t.estado().LimiteExcedido, c.mensaje && !c.clave);
    EXPECT_EQ(t.estado().MotivoAutorizacion, c.mensaje && c.clave ? QStringLiteral("02") : QString());
    EXPECT_EQ(helper::progreso().ventana().isShown(), !c.mensaje);
    // Compares the text, so the row with blanks around the 7 is skipped. The limit kept in the
    // state is the seller's 500, not the account's 1000, even when the voucher is within it.
    if (c.vendedor == QLatin1String("7")) EXPECT_EQ(t.estado().LimiteCredito, m(500));
    // The progress window is shared between the rows, so each one closes it.
    helper::progreso().Cierra();
  }
}

TEST(CreditoExcedido, SinLimiteDeCuentaSoloElDelVendedor) {
  Credito t;
  t.caja("IdVendedor").setText(QStringLiteral("7"));
  t.totales(60);
  t.aviso(QStringLiteral("Credito Excedido, Limite establecido: 500\r Saldo Actual: 450 (para el vendedor: 7) \r"
                         "Comprobante Actual:60\rCobranza Actual:0"));
  EXPECT_TRUE(t.excedido("C0"));  // the account's 2000 is never compared
  // With a NULL limit the account's part is skipped: no cheques are asked for and the cached
  // balance keeps its marker, although the button still shows the 2000.
  EXPECT_EQ(t.procedimiento.llamadas, 0);
  EXPECT_EQ(t.estado().SaldoCliente, QStringLiteral("No Obtenido"));
  EXPECT_EQ(t.form.CmdSaldo->text(), common::FmtMoneda(m(2000), -1, false));
}

TEST(CreditoExcedido, SinChequesElSaldoIgualSeGuarda) {
  Credito t;
  // Without the cheques 600 + 400 = 1000 is just within the limit; with them it would be 1300. The
  // cached balance is then the bare 600.
  t.estado().LimiteSinCheques = true;
  t.totales(400);
  EXPECT_FALSE(t.excedido());
  EXPECT_EQ(t.procedimiento.llamadas, 0);
  EXPECT_EQ(t.estado().SaldoCliente, QStringLiteral("600"));
}

TEST(CreditoExcedido, NadaQueControlar) {
  {
    Credito t;
    t.estado().ModificacionFacturas = true;
    t.form.CmdSaldo->setText(QStringLiteral("x"));
    // Shows that the check leaves before its first statement when an invoice is being modified;
    // the block below does the same for delivery notes.
    data::gDB().gCnn().Close();
    EXPECT_FALSE(t.excedido());
    EXPECT_EQ(t.form.CmdSaldo->text(), QStringLiteral("x"));
  }
  {
    Credito t;
    t.estado().ModificacionRemitos = true;
    data::gDB().gCnn().Close();
    EXPECT_FALSE(t.excedido());
  }
  {
    Credito t;  // an unknown account: silent
    t.totales(1e6);
    t.form.CmdSaldo->setText(QStringLiteral("x"));
    EXPECT_FALSE(t.excedido("NOEXISTE"));
    EXPECT_EQ(t.form.CmdSaldo->text(), QStringLiteral("x"));
  }
}

TEST(CreditoExcedido, SiFallaElProcedimientoNoJuzgaSinCheques) {
  Credito t;
  t.procedimiento.falla = true;
  // 600 + 10 would pass if the cheques were ignored, so going on after the failure would give a
  // wrong "within". The error is shown and raised instead, and the balance keeps its marker, so a
  // later check reads it again.
  t.totales(10);
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("procedimiento caido"));
  EXPECT_THROW(t.excedido(), rt::RuntimeError);
  EXPECT_EQ(t.estado().SaldoCliente, QStringLiteral("No Obtenido"));
  EXPECT_FALSE(t.estado().LimiteExcedido);
}

}  // namespace

namespace {

// The demo's limited customer: 600 owed and a cheque of 300 against a limit of 1000.
TEST(CreditoExcedido, ClienteLimitadoDeLaDemo) {
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  data::Session::current().PideClaveCredito = false;
  form.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("17/12/2026"));
  form.Totales().mTotal = m(100.01);
  dialogs.expectMsgBox().prompt(kB).title(QStringLiteral("ATENCIóN!!!"));
  bool r = false;
  form.cabecera().CreditoExcedido(QStringLiteral("C0010"), r);
  EXPECT_TRUE(r);
  data::gDB().gCnn().Close();
  // Reset so that the second true has to come from the call, which the latch answers with the
  // connection closed and no further box queued.
  r = false;
  form.cabecera().CreditoExcedido(QStringLiteral("C0010"), r);
  EXPECT_TRUE(r);
}

}  // namespace
}  // namespace credito_test
