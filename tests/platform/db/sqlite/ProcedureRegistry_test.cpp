// The procedures the embedded engine answers for the server, called by statement text.
#include "platform/db/Connection.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace procedureregistry_test {
namespace {

// Cheques received from C1 due before, on and after 17/12/2026, one from another account.
const QString kCheques = QStringLiteral(
    "INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (50, 'C1', '16/12/2026')\n"
    "INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (100, 'C1', '17/12/2026')\n"
    "INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (200.25, 'C1', '05/01/2027')\n"
    "INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (1000, 'C2', '05/01/2027')\n"
    "INSERT INTO V_ChequesEnCartera (Importe, CuentaOrigen, VENCIMIENTO) VALUES (7, 'O''K', '05/01/2027')\n");

// The date is the second argument, day first, and itself counts. From 17/12/2026 account C1 has
// 100 + 200.25 = 300.25, one day earlier adds the 50, one day later leaves 200.25. With no cheque
// left the sum is null, not zero. The blank after 'C1 ' does not change the account.
TEST(ChequesPendientes, SumaLosQueVencenDesdeLaFechaDeLaCuenta) {
  testsupport::TestDatabase db(kCheques);
  const struct {
    const char* sentencia;
    const char* importe;  // nullptr: null
  } casos[] = {
      {"EXEC kv_rp_chequespendiente 'C1', '17/12/2026'", "300.2500"},  // on and after the date
      {"exec dbo.kv_rp_chequespendiente 'C1 ', '16/12/2026'", "350.2500"},
      {"EXECUTE kv_rp_chequespendiente 'C1', '18/12/2026'", "200.2500"},
      {"EXEC kv_rp_chequespendiente 'C1', '06/01/2027'", nullptr},  // none left
      {"EXEC kv_rp_chequespendiente 'C3', '01/01/2000'", nullptr},  // another account's only
      {"EXEC kv_rp_chequespendiente 'O''K', '01/01/2000'", "7.0000"},
  };
  for (const auto& c : casos) {
    const rt::Value v = db.firstValue(QLatin1String(c.sentencia), QStringLiteral("Importe"));
    // Null is tested before any conversion to money, so that a zero sum could not pass for "no
    // cheques".
    if (!c.importe) EXPECT_TRUE(v.isNull()) << c.sentencia;
    else EXPECT_EQ(rt::toMoney(v).toPlainString(), QLatin1String(c.importe)) << c.sentencia;
  }
}

// A call run again runs the procedure again, though the statement of its body is kept prepared.
TEST(ChequesPendientes, CadaLlamadaCorreElProcedimiento) {
  testsupport::TestDatabase db(kCheques);
  // The registry is one shared instance, so what is replaced here would stay replaced for later
  // tests of the same process.
  db::sqlite::ProcedureRegistry& registro = db::sqlite::ProcedureRegistry::instance();
  const QString nombre = QStringLiteral("kv_rp_chequespendiente");
  // A copy, because the add below puts the wrapper under this same name and the wrapper still has
  // to call the procedure it replaced.
  const db::sqlite::Procedure original = *registro.find(nombre);
  int llamadas = 0;
  // The wrapper holds references to locals of this test, the counter and the copy, so it must not
  // stay registered once the test returns.
  registro.add(nombre, [&](db::Engine& e, QList<rt::Value>& p, db::ExecResult& r, db::Errors& errs) {
    ++llamadas;
    return original(e, p, r, errs);
  });
  QStringList importes;
  // The text is the same each time, so the counter tells a real run from an answer kept from the
  // run before.
  for (int i = 0; i < 3; ++i)
    importes << rt::toMoney(db.firstValue(QStringLiteral("EXEC kv_rp_chequespendiente 'C1', '17/12/2026'"),
                                          QStringLiteral("Importe")))
                    .toPlainString();
  // Put back ahead of the checks, so that their outcome cannot leave the wrapper registered.
  registro.add(nombre, original);
  EXPECT_EQ(llamadas, 3);
  EXPECT_EQ(importes, QStringList(3, QStringLiteral("300.2500")));
}

TEST(ChequesPendientes, OtroProcedimientoNoExiste) {
  testsupport::TestDatabase db;
  long filas = 0;
  EXPECT_FALSE(db.connection().tryExecute(QStringLiteral("EXEC kv_rp_inexistente 'C1'"), &filas));
  // This name is registered; the call fails on its argument, a variable the text never declares.
  EXPECT_FALSE(db.connection().tryExecute(QStringLiteral("EXEC kv_rp_chequespendiente @Cuenta, '01/01/2000'"), &filas));
}

// The ODBC call escape a driver takes reaches the registered procedure: with literals, and
// with bound values as the engine's own procedure call writes it.
TEST(ChequesPendientes, ElEscapeDeLlamadaDeUnControlador) {
  testsupport::TestDatabase db(kCheques);
  for (const char* t : {"{call kv_rp_chequespendiente('C1', '17/12/2026')}", " { CALL dbo.kv_rp_chequespendiente ('C1','17/12/2026') } ;"})
    EXPECT_EQ(rt::toMoney(db.firstValue(QLatin1String(t), QStringLiteral("Importe"))).toPlainString(), QStringLiteral("300.2500")) << t;
  db::ExecResult r;
  db::Errors errores;
  // The markers take the values in order, as account and date. Only the presence of a result set
  // is checked here, not the sum.
  ASSERT_TRUE(db.connection().engine()->executeBound(QStringLiteral("{call kv_rp_chequespendiente(?, ?)}"),
                                                     {rt::Value(QStringLiteral("C1")), rt::Value(QStringLiteral("18/12/2026"))}, r,
                                                     errores))
      << (errores.isEmpty() ? std::string() : errores.first().description.toStdString());
  ASSERT_FALSE(r.resultSets.isEmpty());
  db::Errors otros;
  db::ExecResult r2;
  // One marker for two values: the counts differ, so the call is refused.
  EXPECT_FALSE(db.connection().engine()->executeBound(QStringLiteral("{call kv_rp_chequespendiente(?)}"),
                                                      {rt::Value(QStringLiteral("C1")), rt::Value(QStringLiteral("x"))}, r2, otros));
  long filas = 0;
  EXPECT_FALSE(db.connection().tryExecute(QStringLiteral("{call kv_rp_inexistente('C1')}"), &filas));
}

}  // namespace
}  // namespace procedureregistry_test
