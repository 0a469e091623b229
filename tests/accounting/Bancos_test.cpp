/*
 * Checks how the chart of accounts is split into levels, how a bank number becomes an account and
 * back, and how cheque numbers are validated and found. The level widths come from settings and
 * end up in the shared estadoAst(), while the bank tests combine those widths with a title account
 * and, where one exists, a chequebook row. Expected message boxes are scripted just before the
 * call that shows them.
 */
#include "AstFixture.h"
#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace bancos_test {
namespace {

using asttest::config;
using asttest::SesionAst;
using testsupport::ScriptedDialogs;

// Widths are passed as text, as the settings store them, so a case can also hold a fraction or a
// word.
QString digitos(const char* c, const char* sc, const char* r, const char* sr, const char* cu, const char* scu) {
  return config("Digitos_Capitulo", c) + config("Digitos_SubCapitulo", sc) + config("Digitos_Rubro", r) +
         config("Digitos_SubRubro", sr) + config("Digitos_Cuenta", cu) + config("Digitos_SubCuenta", scu);
}

// Loading comes first and summing second, both working on the shared state. The result holds the
// six widths followed by the six running totals.
std::array<int, 12> niveles() {
  accounting::CargaDigitosPlanCuentas();
  accounting::SumaDigitosPlanCuentas();
  const auto& e = accounting::estadoAst();
  return {e.DigitosCapitulo, e.DigitosSubCapitulo, e.DigitosRubro, e.DigitosSubRubro, e.DigitosCuenta, e.DigitosSubCuenta,
          e.HastaCapitulo,   e.HastaSubCapitulo,   e.HastaRubro,   e.HastaSubRubro,   e.HastaCuenta,   e.HastaSubCuenta};
}

TEST(DigitosPlanCuentas, NivelesYRedondeo) {
  // Widths 1 1 1 2 2 3 add up to 1 2 3 5 7 10. Halves round to the even neighbour, so 2.5 becomes
  // 2 and 3.5 becomes 4. Text that is no number counts as 0, and a level of width 0 repeats the
  // total before it.
  struct Caso {
    const char* nombre;
    QString filas;
    std::array<int, 12> esperado;
  } casos[] = {
      {"none", QString(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"1 1 1 2 2 3", digitos("1", "1", "1", "2", "2", "3"), {1, 1, 1, 2, 2, 3, 1, 2, 3, 5, 7, 10}},
      {"2.5 to even", digitos("1", "1", "2.5", "2", "2", "3"), {1, 1, 2, 2, 2, 3, 1, 2, 4, 6, 8, 11}},
      {"3.5 to even", digitos("1", "1", "3.5", "2", "2", "3"), {1, 1, 4, 2, 2, 3, 1, 2, 6, 8, 10, 13}},
      {"abc and a level of 0", digitos("1", "1", "abc", "2", "0", "3"), {1, 1, 0, 2, 0, 3, 1, 2, 2, 4, 4, 7}},
  };
  for (const Caso& c : casos) {
    SesionAst s(c.filas);
    ScriptedDialogs dialogs;
    EXPECT_EQ(niveles(), c.esperado) << c.nombre;
  }
}

TEST(DigitosPlanCuentas, DesbordeLlegaAlLlamador) {
  // 40000 is above 32767, the top of a 16-bit integer. The error must reach the caller as an
  // exception, with no message box on the way.
  SesionAst s(digitos("1", "1", "40000", "2", "2", "3"));
  ScriptedDialogs dialogs;
  EXPECT_THROW(accounting::CargaDigitosPlanCuentas(), rt::RuntimeError);
}

// Levels end at 1 2 3 5 7 10 digits. Both titles have five digits, so the level below them is two
// digits wide and bank accounts have seven.
const QString kChart = digitos("1", "1", "1", "2", "2", "3") + config("TituloBancos", "11102") +
                       config("TITULOBANCOSDIFERIDO", "21102");

// The bank is written exactly as given, so callers pass it padded to four characters, as in "
// 7".
QString chequera(const char* banco, const char* serie, int desde, int hasta, const char* cuenta, const char* diferido) {
  return QStringLiteral("INSERT INTO V_TA_CTRL_CHEQUERAS (IdBanco, Serie, Numero_Desde, Numero_Hasta, CuentaBanco, "
                        "CuentaBancoDiferido) VALUES ('%1', '%2', %3, %4, '%5', '%6')\n")
      .arg(QLatin1String(banco), QLatin1String(serie))
      .arg(desde)
      .arg(hasta)
      .arg(QLatin1String(cuenta), QLatin1String(diferido));
}

TEST(Bancos, CuentaDeUnBancoYBancoDeUnaCuenta) {
  SesionAst s(kChart);
  ScriptedDialogs dialogs;
  // Bank 7 is padded to the two digits of the level: 11102 + 07. Bank 123 is too wide and keeps
  // its last two digits, 23.
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("7"), false, false), QStringLiteral("1110207"));
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("123"), false, false), QStringLiteral("1110223"));
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("7"), true, false), QStringLiteral("2110207")) << "deferred title";
  // The way back takes the last two digits, 07, and drops the leading zero.
  EXPECT_EQ(accounting::ObtieneBancoDeCuenta(QStringLiteral("1110207")), QStringLiteral("7"));
  EXPECT_EQ(accounting::ObtieneBancoDeCuenta(QStringLiteral("1")), QStringLiteral("1")) << "shorter than the width";
  // A whole account code passed as a bank is not cut to two digits as 123 was; it gives an empty
  // result.
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("1110207"), false, false), QString()) << "an account no book names";
}

TEST(Bancos, ConChequera) {
  // The accounts of a chequebook replace the ones composed from the titles, so bank 7 gives
  // 1110299 instead of 1110207.
  SesionAst s(kChart + chequera("   7", "A", 1, 50, "1110299", "2110288"));
  ScriptedDialogs dialogs;
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("7"), false, false), QStringLiteral("1110299"));
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("7"), true, false), QStringLiteral("2110288"));
  // Through a chequebook the bank comes back as stored, with its padding, while the composed route
  // above returns a bare "7".
  EXPECT_EQ(accounting::ObtieneBancoDeCuenta(QStringLiteral("2110288")), QStringLiteral("   7"));
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("2110288"), false, true), QStringLiteral("2110288"));
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("11'02"), false, true), QString()) << "apostrophe quoted";
}

TEST(Bancos, TituloQueNoTerminaNingunNivel) {
  // Four digits end no level here, since the totals go from 3 to 5, so no width can be found for
  // the bank part.
  SesionAst s(digitos("1", "1", "1", "2", "2", "3") + config("TituloBancos", "1110"));
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("Incoherencia en la configuracion del Total de Digitos del Plan de Cuentas!, detectado al "
                             "intentar asignar la cuenta Banco"))
      .style(ui::vbCritical)
      .title(QStringLiteral("Atención"))
      .times(2);
  // Each of the two calls shows the box once, hence times(2). The first then returns the title
  // unchanged and the second an empty string.
  EXPECT_EQ(accounting::ObtieneCuentasBanco(QStringLiteral("7"), false, false), QStringLiteral("1110"));
  EXPECT_EQ(accounting::ObtieneBancoDeCuenta(QStringLiteral("1110207")), QString());
}

TEST(Cheques, RangosDeChequera) {
  SesionAst s(chequera("   7", "A", 1, 50, "1110207", "") + chequera("   7", "A", 51, 100, "1110207", "") +
              chequera("   7", "C", 200, 300, "1110207", ""));
  ScriptedDialogs dialogs;
  // 75 lies in the second book of series A; missing the range 1 to 50 must not end the search.
  EXPECT_TRUE(accounting::ValidaRangoChequera(QStringLiteral("7"), QStringLiteral("A"), 75, true));
  // 150 is outside both A books, yet the box names just one range, 51 to 100.
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("Rangos Habilitados: \r\nSerie: A Desde: 51 Hasta: 100"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Atención!"));
  EXPECT_FALSE(accounting::ValidaRangoChequera(QStringLiteral("7"), QStringLiteral("A"), 150, true));
  EXPECT_FALSE(accounting::ValidaRangoChequera(QStringLiteral("7"), QStringLiteral("A"), 150, false)) << "no message";
  // An unknown series lists the bank's books even though the last argument is false; that flag
  // silences only the range message. Series and ranges are listed in descending order.
  dialogs.expectMsgBox().prompt(QStringLiteral("Chequeras Habilitadas:\r\nSerie: C Desde: 200 Hasta: 300\r\nSerie: A Desde: 51 "
                                               "Hasta: 100\r\nSerie: A Desde: 1 Hasta: 50\r\n"));
  EXPECT_FALSE(accounting::ValidaRangoChequera(QStringLiteral("7"), QStringLiteral("B"), 10, false));
  dialogs.expectMsgBox().prompt(QStringLiteral("No hay Chequeras Habilitadas ")).title(QStringLiteral("Atención!"));
  EXPECT_FALSE(accounting::ValidaRangoChequera(QStringLiteral("8"), QStringLiteral("A'"), 10, false));
}

TEST(Cheques, CarteraYFirmados) {
  // Two cheques share bank and number, so the amount is the only thing that tells them apart.
  SesionAst s(QStringLiteral(
      "INSERT INTO V_ChequesEnCartera (IdBanco, NroComprobanteBancario, Importe) VALUES ('   7', 'A-100', 50)\n"
      "INSERT INTO V_ChequesEnCartera (IdBanco, NroComprobanteBancario, Importe) VALUES ('   7', 'A-100', 80)\n"
      "INSERT INTO V_ChequesFirmados (CUENTA, NroComprobanteBancario) VALUES ('1110207', 'B-5')\n"));
  ScriptedDialogs dialogs;
  db::Recordset rs;
  // A zero amount means no filter by amount, and the recordset is left on the first match. ASSERT
  // stops the test here because the next line reads that row.
  ASSERT_TRUE(accounting::BuscaChequeEnCartera(QStringLiteral("7"), QStringLiteral(" A-100 "), rs, rt::Money()));
  EXPECT_EQ(rt::toMoney(rs.value(QStringLiteral("Importe"))), rt::Money::fromUnits(50));
  ASSERT_TRUE(accounting::BuscaChequeEnCartera(QStringLiteral("7"), QStringLiteral("A-100"), rs, rt::Money::fromUnits(80)));
  EXPECT_EQ(rt::toMoney(rs.value(QStringLiteral("Importe"))), rt::Money::fromUnits(80));
  // No cheque is for 99, but the call still answers true and stands on the first row. A true
  // result therefore does not prove that the amount matched.
  ASSERT_TRUE(accounting::BuscaChequeEnCartera(QStringLiteral("7"), QStringLiteral("A-100"), rs, rt::Money::fromUnits(99)));
  EXPECT_EQ(rt::toMoney(rs.value(QStringLiteral("Importe"))), rt::Money::fromUnits(50)) << "back to the first";
  EXPECT_FALSE(accounting::BuscaChequeEnCartera(QStringLiteral("7"), QStringLiteral("A-'1"), rs, rt::Money()));
  EXPECT_TRUE(accounting::ExisteChequeFirmado(QStringLiteral(" 1110207 "), QStringLiteral("B-5")));
  EXPECT_FALSE(accounting::ExisteChequeFirmado(QStringLiteral("1110207"), QStringLiteral("B-6")));
}

}  // namespace
}  // namespace bancos_test
