/*
 * Checks the booking of one cash movement: two facing lines in MV_ASIENTOS, one row in
 * MV_APLICACION and the number marked as taken in V_MV_CTROL_CPTE, sent as a single batch. The
 * tests take a valid movement from movimiento, change what they want to probe, pass it to
 * cash::GrabaMovimiento and read the tables back. The result separates a failure (Error) from a
 * key already in use (Duplicado), and after either one nothing stays booked.
 */
#include "CajaFixture.h"
#include "cash/MovimientoCaja.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace movimientocaja_test {
namespace {

using cajatest::SesionCaja;
using scriptstest::texto;
using testsupport::ScriptedDialogs;

// The fields hold text as the window has it: a decimal comma, the date as dd/mm/yyyy and the unit
// as code plus name. The saving code has to convert them.
cash::DatosMovimiento movimiento(const QString& tipo, const QString& importe = QStringLiteral("100,00")) {
  cash::DatosMovimiento d;
  d.TC = QStringLiteral("EGC");
  d.Sucursal = QStringLiteral("0001");
  d.Numero = QStringLiteral("00000123");
  d.Letra = QStringLiteral("A");
  d.Cuenta = QStringLiteral("C");
  d.CuentaContra = QStringLiteral("K");
  d.Importe = importe;
  d.Fecha = QStringLiteral("15/03/2024");
  // The quotes are there to be removed: left in, they would end the SQL literal early. The lines
  // must read back as "Caja chica".
  d.Concepto = QStringLiteral("Caja 'chica'");
  d.Tipo = tipo;
  // Just the code before the first space is stored, so UNEGOCIO becomes A001.
  d.Unegocio = QStringLiteral("A001 CASA CENTRAL");
  d.IdCaja = QStringLiteral("   1");
  d.Operador = QStringLiteral("OPERADOR");
  return d;
}

// Sorted by SECUENCIA, so index 0 is the line of the cash account and index 1 that of the
// counterpart. The default number is the one movimiento uses.
QList<scriptstest::Fila> lineas(SesionCaja& s, const char* numero = "00000123") {
  return s.leer(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'EGC' AND NUMERO = '%1' ORDER BY SECUENCIA")
                    .arg(QLatin1String(numero)));
}

TEST(GrabaMovimiento, ElTipoDecideLosLados) {
  // The cash account goes to the debit side for the exact word INGRESOS, in upper or lower case.
  // Everything else falls to H, including near misses such as INGRESO or INGRESOS X and the empty
  // text, so a mistyped kind is booked as money going out.
  const struct {
    const char* tipo;
    const char* ladoCaja;
  } casos[] = {{"INGRESOS", "D"}, {"ingresos", "D"}, {"INGRESO", "H"}, {"Egresos", "H"}, {"", "H"}, {"INGRESOS X", "H"}};
  for (const auto& c : casos) {
    // A new session for each case, because they all save the same voucher key and the second would
    // come back as a duplicate.
    SesionCaja s;
    ScriptedDialogs dialogs;
    const cash::ResultadoMovimiento r = cash::GrabaMovimiento(movimiento(QString::fromLatin1(c.tipo)));
    ASSERT_FALSE(r.Error) << c.tipo;
    const auto f = lineas(s);
    ASSERT_EQ(f.size(), 2) << c.tipo;
    EXPECT_EQ(texto(f[0], "CUENTA"), QStringLiteral("C"));
    EXPECT_EQ(texto(f[0], "DEBE-HABER"), QLatin1String(c.ladoCaja)) << c.tipo;
    EXPECT_EQ(texto(f[1], "CUENTA"), QStringLiteral("K"));
    EXPECT_NE(texto(f[1], "DEBE-HABER"), QLatin1String(c.ladoCaja)) << c.tipo;
  }
}

TEST(GrabaMovimiento, LasDosLineasLaAplicacionYLaSerie) {
  SesionCaja s;
  ScriptedDialogs dialogs;
  ASSERT_FALSE(cash::GrabaMovimiento(movimiento(QStringLiteral("INGRESOS"))).Error);
  const auto f = lineas(s);
  ASSERT_EQ(f.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rt::toLong(f[i].value("SECUENCIA")), i + 1);
    EXPECT_EQ(rt::toLong(f[i].value("NUMERO ASIENTO")), 1) << "first entry of the month, journal and period";
    EXPECT_EQ(f[i].value("IMPORTE").moneyValue(), rt::Money::fromUnits(100));
    EXPECT_EQ(f[i].value("CABIMPORTE").moneyValue(), rt::Money::fromUnits(100));
    EXPECT_EQ(texto(f[i], "MONEDA"), QStringLiteral("   1"));
    EXPECT_EQ(rt::toLong(f[i].value("COTIZACION")), 1);
    EXPECT_EQ(texto(f[i], "TIPO_REG"), QStringLiteral("    ")) << "a type without journal";
    // Period and month come from the movement's own date, 15/03/2024, and not from the day the
    // test runs.
    EXPECT_EQ(rt::toLong(f[i].value("PERIODO")), 2024);
    EXPECT_EQ(rt::toLong(f[i].value("MES_OPERATIVO")), 3);
    EXPECT_EQ(texto(f[i], "DETALLE"), QStringLiteral("Caja chica"));
    EXPECT_EQ(texto(f[i], "IDCAJAS"), QStringLiteral("   1"));
    EXPECT_EQ(texto(f[i], "UNEGOCIO"), QStringLiteral("A001"));
    EXPECT_EQ(texto(f[i], "USUARIO_LOGEADO"), QStringLiteral("OPERADOR"));
    EXPECT_EQ(f[i].value("FECHA").dateValue().date(), QDate(2024, 3, 15));
    EXPECT_TRUE(f[i].value("FECHAHORA_GRABACION").isDate()) << "read back as a date and time";
  }
  const auto a = s.leer(QStringLiteral("SELECT * FROM MV_APLICACION"));
  ASSERT_EQ(a.size(), 1);
  EXPECT_EQ(texto(a[0], "TC"), QStringLiteral("VJ"));
  EXPECT_EQ(texto(a[0], "CUENTA"), QStringLiteral("K"));
  // The movement settles no other voucher, so the columns naming one stay empty. The movement
  // itself goes in the origin columns, its key joined as 0001 + 00000123 + A, and the amount
  // applied is zero, not 100.
  for (const char* vacia : {"SUCURSAL", "NUMERO", "LETRA", "IDCOMPROBANTE"}) EXPECT_EQ(texto(a[0], vacia), QString()) << vacia;
  EXPECT_EQ(texto(a[0], "TCO_ORIGEN"), QStringLiteral("EGC"));
  EXPECT_EQ(texto(a[0], "IDCOMPROBANTE_ORIGEN"), QStringLiteral("000100000123A"));
  EXPECT_EQ(texto(a[0], "IDCOMPLEMENTO_ORIGEN"), QStringLiteral("0"));
  EXPECT_EQ(a[0].value("IMPORTE").moneyValue(), rt::Money());
  // Saving 123 leaves 124 in the series, ready to be proposed next.
  EXPECT_EQ(rt::toLong(s.leer(QStringLiteral("SELECT A_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'EGC'")).first().value("N")), 124);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CTROL_CPTE WHERE TC = 'EGC' AND NUMERO = '00000123'")), 1);
}

TEST(GrabaMovimiento, DiarioPeriodoYNumeroDeAsiento) {
  // Entry 41 already exists for March 2024 in journal CJ. ING belongs to that journal, so its
  // movement gets 42; a type without journal has a count of its own and would start at 1.
  SesionCaja s(QStringLiteral(
      "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO) "
      "VALUES ('FC', '0001', '00000001', 'A', 1, 3, 41, 'CJ', 2024)\n"));
  ScriptedDialogs dialogs;
  cash::DatosMovimiento d = movimiento(QStringLiteral("Egresos"));
  d.TC = QStringLiteral("ING");
  ASSERT_FALSE(cash::GrabaMovimiento(d).Error);
  auto f = s.leer(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'ING'"));
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(texto(f[0], "TIPO_REG"), QStringLiteral("CJ"));
  EXPECT_EQ(rt::toLong(f[0].value("NUMERO ASIENTO")), 42);

  // The same voucher number can be saved again because the type is part of the key, and ING did
  // not take it for EGC.
  d.TC = QStringLiteral("EGC");
  d.Fecha = QStringLiteral("10/01/2019");
  ASSERT_FALSE(cash::GrabaMovimiento(d).Error);
  f = lineas(s);
  ASSERT_EQ(f.size(), 2);
  // The date is not refused at this level: the movement is saved with period 0. The check of the
  // range belongs to the window.
  EXPECT_EQ(rt::toLong(f[0].value("PERIODO")), 0) << "a date in no fiscal year";
}

TEST(GrabaMovimiento, UnImporteNegativoConservaLosLados) {
  SesionCaja s;
  ScriptedDialogs dialogs;
  // The sign does not swap the sides: an outgoing movement of -50 keeps the cash account on H.
  // CABIMPORTE carries the -50, while the line amount is the absolute value, 50.
  ASSERT_FALSE(cash::GrabaMovimiento(movimiento(QStringLiteral("Egresos"), QStringLiteral("-50"))).Error);
  const auto f = lineas(s);
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(texto(f[0], "DEBE-HABER"), QStringLiteral("H"));
  EXPECT_EQ(f[0].value("CABIMPORTE").moneyValue(), rt::Money::fromUnits(-50));
  EXPECT_EQ(f[0].value("IMPORTE").moneyValue(), rt::Money::fromUnits(50));
}

TEST(GrabaMovimiento, SinCuentaNoSeEjecutaNada) {
  for (const char* campo : {"Cuenta", "CuentaContra"}) {
    SesionCaja s;
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("Faltan configurar las cuentas.\r\nImposible realizar el asiento."))
        .title(QString::fromUtf8("Atención"))
        .style(ui::vbCritical);
    // Two blanks, not an empty text: an account made of spaces counts as missing.
    cash::DatosMovimiento d = movimiento(QStringLiteral("Egresos"));
    (QLatin1String(campo) == QLatin1String("Cuenta") ? d.Cuenta : d.CuentaContra) = QStringLiteral("  ");
    EXPECT_TRUE(cash::GrabaMovimiento(d).Error) << campo;
    // The accounts are checked before anything is sent, so there is no transaction to undo.
    EXPECT_EQ(s.enviadosCon(QStringLiteral("BEGIN TRANSACTION")), 0) << campo;
  }
}

TEST(GrabaMovimiento, ElLoteYSuFormaExacta) {
  SesionCaja s;
  ScriptedDialogs dialogs;
  const QStringList sentencias = cash::SentenciasMovimiento(movimiento(QStringLiteral("Egresos")));
  // In order: the line of the cash account, the line of the counterpart, the application and the
  // control row that reserves the number.
  ASSERT_EQ(sentencias.size(), 4);
  EXPECT_TRUE(sentencias[0].startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,MES_OPERATIVO,[NUMERO ASIENTO],CUENTA,")))
      << sentencias[0].toStdString();
  // The leading carriage return is part of the expected statement.
  EXPECT_TRUE(sentencias[2].startsWith(QStringLiteral("\rINSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL,")));
  EXPECT_TRUE(sentencias[3].contains(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE")));
  const QString lote = cash::LoteMovimiento(sentencias);
  // The batch adds just the opening of the transaction and the line ends. It adds no commit, so
  // whoever sends it must finish the transaction.
  EXPECT_EQ(lote, QStringLiteral("BEGIN TRANSACTION\r\n") + sentencias.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST(GrabaMovimiento, UnaFallaDeLaBaseVuelveAtrasYSeMuestra) {
  SesionCaja s;
  ScriptedDialogs dialogs;
  // The third statement is the application, so both entry lines are already in when it fails. The
  // empty tables below are thus the work of the rollback.
  s.guion->fallaEnSentencia = 3;
  s.guion->errorSentencia = scriptstest::error(515, QStringLiteral("No se admite NULL en IDCOMPROBANTE"));
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("No se admite NULL en IDCOMPROBANTE"))
      .title(QStringLiteral("KV - Aviso al Usuario"))
      .style(ui::vbCritical);
  const cash::ResultadoMovimiento r = cash::GrabaMovimiento(movimiento(QStringLiteral("Egresos")));
  EXPECT_TRUE(r.Error);
  // Must be false, since a caller takes Duplicado as a reason to try the next number, which would
  // not cure this error.
  EXPECT_FALSE(r.Duplicado);
  EXPECT_TRUE(s.guion->huboRollback());
  EXPECT_FALSE(s.guion->huboCommit());
  EXPECT_EQ(s.cuenta(QStringLiteral("MV_ASIENTOS")), 0);
  EXPECT_EQ(s.cuenta(QStringLiteral("MV_APLICACION")), 0);
}

TEST(GrabaMovimiento, UnaClaveTomadaSoloLoDice) {
  // The row in the control table is enough to make the number taken; MV_ASIENTOS holds no line for
  // it.
  SesionCaja s(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('EGC', '0001', '00000123', 'A')\n"));
  // No message is expected: a duplicate is handed back through the result, and the caller decides
  // whether to renumber or to tell the operator.
  ScriptedDialogs dialogs;  // silent
  const cash::ResultadoMovimiento r = cash::GrabaMovimiento(movimiento(QStringLiteral("Egresos")));
  EXPECT_TRUE(r.Duplicado);
  EXPECT_FALSE(r.Error);
  EXPECT_TRUE(s.guion->huboRollback());
  EXPECT_EQ(s.cuenta(QStringLiteral("MV_ASIENTOS")), 0);
}

}  // namespace
}  // namespace movimientocaja_test
