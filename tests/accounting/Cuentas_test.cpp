/*
 * Checks which ledger accounts are chosen for VAT, taxes, discounts and withholdings, and how an
 * account is recognised as a means of payment. The account choices follow fallback chains, from a
 * row for the motive to the general TA_CUENTASIVA row and then to settings, and the seeded rows
 * leave some columns blank to force each step. Small structs collect the output parameters,
 * prefilled with a marker so that an untouched output is visible. The payment tests share one
 * chart of accounts with odd spellings of class and code.
 */
#include "AstFixture.h"
#include "accounting/ast.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace cuentas_test {
namespace {

using asttest::config;
using asttest::SesionAst;
using testsupport::ScriptedDialogs;

// Gathers the eight outputs of the purchases side so that tests can name them.
struct CF {
  QString iva, iva2, impInt, desc, percIva, percIb, percGan, itc;
};
CF compras(int cond, const QString& motivo = QString()) {
  CF c{"x", "x", "x", "x", "x", "x", "x", "x"};  // cleared on entry
  // The outputs are all strings, so two arguments in the wrong order would still compile. The
  // motive sits before the last output.
  accounting::CuentaIVACF(int16_t(cond), c.iva, c.iva2, c.impInt, c.desc, c.percIva, c.percIb, c.percGan, motivo, c.itc);
  return c;
}
// The sales side has no output for the income tax perception, so there is one field fewer.
struct DF {
  QString iva, iva2, percIva, percIb, impInt, desc, itc;
};
DF ventas(int cond, const QString& motivo = QString()) {
  DF d{"x", "x", "x", "x", "x", "x", "x"};
  // The order differs from the purchases call: both perceptions come before internal tax and
  // discount.
  accounting::CuentaIVADF(int16_t(cond), d.iva, d.iva2, d.percIva, d.percIb, d.impInt, d.desc, motivo, d.itc);
  return d;
}

// Columns and values go in as raw SQL. Columns left out of the list are not set, which is how
// tests create the gaps that trigger a fallback.
QString filaIva(const QString& columnas, const QString& valores) {
  return QStringLiteral("INSERT INTO TA_CUENTASIVA (%1) VALUES (%2)\n").arg(columnas, valores);
}

TEST(CuentaIVA, LadoCompras) {
  // The general row fills most columns, with a blank discount. The second row belongs to motive 1
  // under condition 2 and leaves CFI_IVARNI and C_CFI_IMPITC empty. Its keys are padded to four
  // characters, yet the motive is passed as a plain "1".
  SesionAst s(filaIva("CFI_IVARI, CFI_IVARI1, CFI_IVARI2, CFI_IVARI3, C_CFI_PERCIVA, C_CFI_IMPINT, C_CFI_DESCUENTO",
                      "' 1101 ', '1102', '1103', '1104', '1105', '1106', '  '") +
              "INSERT INTO V_TA_INPUT_COMPRAS (IDMOTIVOCPRA, CONDIVA, CFI_IVARI, CFI_IVARNI, C_CFI_IMPITC) VALUES ('   1', "
              "'   2', '2101', '', '')\n" +
              config("CuentaDesCuentosRecibidos", " 5101 ") + config("CuentaImpuestoInterno", "9999"));
  ScriptedDialogs dialogs;
  // Conditions 3 and 5 use CFI_IVARI2 and CFI_IVARI3; 1 and the unknown 9 use CFI_IVARI, returned
  // trimmed. Only condition 2 fills the second account. There the motive row supplies 2101 for the
  // first, and its empty CFI_IVARNI lets the second fall to 1102.
  struct Caso {
    const char* nombre;
    int cond;
    const char* motivo;
    const char* iva;
    const char* iva2;
  } casos[] = {
      {"condition 3: its column", 3, "", "1103", ""},
      {"condition 5", 5, "", "1104", ""},
      {"condition 1", 1, "", "1101", ""},
      {"condition 9: the default", 9, "", "1101", ""},
      {"condition 2, motive row without CFI_IVARNI", 2, "1", "2101", "1102"},
      {"condition 2, no motive", 2, "", "1101", "1102"},
  };
  for (const Caso& c : casos) {
    const CF r = compras(c.cond, QString::fromLatin1(c.motivo));
    EXPECT_EQ(r.iva, QString::fromLatin1(c.iva)) << c.nombre;
    EXPECT_EQ(r.iva2, QString::fromLatin1(c.iva2)) << c.nombre;
  }
  const CF r = compras(2, QStringLiteral("1"));
  // The motive row does not replace the general one entirely: the perception still comes from the
  // general row.
  EXPECT_EQ(r.percIva, QStringLiteral("1105"));
  EXPECT_EQ(r.percIb, QString());
  // The table's 1106 wins over the setting, which holds 9999 so that a wrong order would show.
  EXPECT_EQ(r.impInt, QStringLiteral("1106"));
  EXPECT_EQ(r.itc, QStringLiteral("1106")) << "the ITC account falls to the internal-tax account";
  EXPECT_EQ(r.desc, QStringLiteral("5101")) << "a blank column passes to the setting";
}

TEST(CuentaIVA, CondicionTresSinSuColumna) {
  // CFI_IVARI2 is not set, so condition 3 falls back to the default column.
  SesionAst s(filaIva("CFI_IVARI", "'1101'"));
  ScriptedDialogs dialogs;
  EXPECT_EQ(compras(3).iva, QStringLiteral("1101"));
}

TEST(CuentaIVA, LadoVentas) {
  // The three accounts starting with 3 exist only in the motive row, so an expected value reveals
  // which row it came from.
  SesionAst s(filaIva("DFI_IVARI, DFI_IVARNI, DFI_IVARM, DFI_IVAREC, DFI_RETPERC, DFI_RETIBTOS",
                      "'2101', '2102', '2103', '2104', '2105', '2106'") +
              "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARI, DFI_IVARNI, V_DFI_IMPINT) VALUES ('   1', "
              "'   2', '3101', '3102', '3103')\n" +
              config("CuentaDesCuentosOtorgados", "5201"));
  ScriptedDialogs dialogs;
  DF d = ventas(5);
  // Both columns are filled and DFI_IVARI wins; the column of the condition itself is only a
  // fallback.
  EXPECT_EQ(d.iva, QStringLiteral("2101")) << "DFI_IVARI, not DFI_IVARM";
  EXPECT_EQ(d.iva2, QStringLiteral("2104"));
  EXPECT_EQ(d.percIva, QStringLiteral("2105"));
  EXPECT_EQ(d.percIb, QStringLiteral("2106"));
  EXPECT_EQ(d.desc, QStringLiteral("5201"));
  // Neither a column nor a setting gives an internal tax account, and the ITC account, which falls
  // back to it, stays empty too.
  EXPECT_EQ(d.impInt, QString());
  EXPECT_EQ(d.itc, QString()) << "empty, not a blank";
  // Under condition 2 the motive row's DFI_IVARNI, 3102, is taken before its DFI_IVARI, 3101. The
  // second account still comes from the general row, and ITC follows the internal tax account,
  // 3103.
  d = ventas(2, QStringLiteral("1"));
  EXPECT_EQ(d.iva, QStringLiteral("3102")) << "the motive row's DFI_IVARNI";
  EXPECT_EQ(d.iva2, QStringLiteral("2104"));
  EXPECT_EQ(d.impInt, QStringLiteral("3103"));
  EXPECT_EQ(d.itc, QStringLiteral("3103"));
}

TEST(CuentaIVA, VentasSinDFIIVARI) {
  // With DFI_IVARI missing, the condition picks the column: 5 takes DFI_IVARM and 4 takes
  // DFI_IVACF. Condition 9 has no column of its own and gets nothing.
  SesionAst s(filaIva("DFI_IVARM, DFI_IVACF", "'2103', '2107'"));
  ScriptedDialogs dialogs;
  EXPECT_EQ(ventas(5).iva, QStringLiteral("2103"));
  EXPECT_EQ(ventas(4).iva, QStringLiteral("2107"));
  EXPECT_EQ(ventas(9).iva, QString());
}

TEST(CuentaIVA, TablaVaciaNoLeeAjustes) {
  // Both settings hold values, so they would appear in the results if the functions went on to
  // read them without a row in TA_CUENTASIVA.
  SesionAst s(config("CuentaImpuestoInterno", "9999") + config("CuentaDesCuentosRecibidos", "5101"));
  ScriptedDialogs dialogs;
  const CF c = compras(1);
  const DF d = ventas(1);
  // The fields start as "x", so empty values also show that the outputs are cleared when there is
  // no row.
  for (const QString& v : {c.iva, c.iva2, c.impInt, c.desc, c.percIva, c.percIb, c.percGan, c.itc, d.iva, d.impInt, d.desc, d.itc})
    EXPECT_EQ(v, QString());
  EXPECT_EQ(s.enviadosCon(QStringLiteral("TA_CONFIGURACION")), 0) << "no setting read";
}

TEST(CuentaIVA, MotivoConApostrofo) {
  SesionAst s(filaIva("CFI_IVARI", "'1101'"));
  ScriptedDialogs dialogs;
  // The apostrophe must neither break the query nor match a row; the general account is used.
  EXPECT_EQ(compras(1, QStringLiteral("1'")).iva, QStringLiteral("1101"));
}

struct Ret {
  QString iva = QStringLiteral("antes"), ib = QStringLiteral("antes"), gan = QStringLiteral("antes"),
          desc = QStringLiteral("antes");
};
Ret retenciones(bool recibo) {
  Ret r;
  // The flag chooses between the receipt chain and the payment order chain.
  accounting::ObtieneCuentasRetenciones(r.iva, r.ib, r.gan, r.desc, recibo);
  return r;
}

TEST(ObtieneCuentasRetenciones, CadenasDeReciboYOrdenDePago) {
  // On a receipt the CB_ columns come first and the CFI_ ones follow: CB_RETIVA is blank, so 6001
  // is used, while CB_RETGAN gives 6102. For gross income tax the receipt uses 6003.
  SesionAst s(filaIva("CB_RETIVA, CB_RETGAN, CFI_RETPERC, CFI_RETIGAN, CFI_RETIBTOS, PG_RETIB, PG_DESCUENTO",
                      "'   ', '6102', '6001', '6002', '6003', '6203', NULL") +
              config("CuentaDesCuentosOtorgados", "5201"));
  ScriptedDialogs dialogs;
  Ret r = retenciones(true);
  EXPECT_EQ(r.iva, QStringLiteral("6001")) << "blanks count as empty";
  EXPECT_EQ(r.gan, QStringLiteral("6102"));
  EXPECT_EQ(r.ib, QStringLiteral("6003"));
  EXPECT_EQ(r.desc, QStringLiteral("5201"));
  // A payment order ignores the CB_ columns, so the income tax account changes from 6102 to 6002,
  // and gross income tax takes PG_RETIB, 6203.
  r = retenciones(false);
  EXPECT_EQ(r.iva, QStringLiteral("6001"));
  EXPECT_EQ(r.gan, QStringLiteral("6002"));
  EXPECT_EQ(r.ib, QStringLiteral("6203"));
  // The discount does not borrow the receipt's setting, CuentaDesCuentosOtorgados, although that
  // one is filled.
  EXPECT_EQ(r.desc, QString()) << "CuentaDesCuentosObtenidos absent";
}

TEST(ObtieneCuentasRetenciones, TablaVacia) {
  // Unlike the VAT functions, this one still reads the discount settings when the table has no
  // row: 5201 for receipts and 5301 for payment orders.
  SesionAst s(config("CuentaDesCuentosOtorgados", "5201") + config("CuentaDesCuentosObtenidos", "5301"));
  ScriptedDialogs dialogs;
  Ret r = retenciones(true);
  // Joined, the three are empty only if each of them is.
  EXPECT_EQ(r.iva + r.ib + r.gan, QString());
  EXPECT_EQ(r.desc, QStringLiteral("5201"));
  EXPECT_EQ(retenciones(false).desc, QStringLiteral("5301"));
}

// ---- Means of payment ----

QString cuenta(const char* codigo, const char* opcional, const char* descripcion, const char* medio,
               const char* tipoVista = nullptr) {
  // A null pointer becomes SQL NULL and an empty string becomes '', which lets the chart hold both
  // kinds of missing value.
  auto lit = [](const char* v) { return v ? QStringLiteral("'%1'").arg(QString::fromUtf8(v)) : QStringLiteral("NULL"); };
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, CODIGOOPCIONAL, DESCRIPCION, MedioDePago, TIPOVISTA) VALUES (%1, %2, %3, %4, %5)\n")
      .arg(lit(codigo), lit(opcional), lit(descripcion), lit(medio), lit(tipoVista));
}

// Several rows are odd on purpose: class "ch" in lower case, " DB" and code " 1109" with a leading
// blank, 1105 with an empty TIPOVISTA, and 1106 with the bank view but the card class.
const QString kPlan = cuenta("1101", "02", "Caja", "EF") + cuenta("1102", "01", "Valores a depositar", "ch") +
                      cuenta("1103", nullptr, "Retenciones", "RB") + cuenta("1104", "03", "Banco Nacion", "CH", "BC") +
                      cuenta("1105", "04", "Cheques sin vista", "CH", "") + cuenta("1106", "05", "Tarjeta", "TJ", "BC") +
                      cuenta("1107", "06", "Debito", " DB") + cuenta("1108", "07", "Credito", "DC") +
                      cuenta(" 1109", nullptr, "Caja chica", "EF") + cuenta("4101", "99", "Ventas", "");

TEST(MedioDePago, ListaDeCuentas) {
  {
    // The inner block ends this session before the next one opens, since both use the same global
    // main connection.
    SesionAst s;
    ScriptedDialogs dialogs;
    QString lista = QStringLiteral("x"), cuentas = QStringLiteral("x");
    EXPECT_EQ(accounting::ListaCuentasMedioDePago(lista, cuentas), QString());
    EXPECT_EQ(lista + cuentas, QString());
  }
  SesionAst s(cuenta("1101", "02", "Caja", "EF") + cuenta("1102", "01", "Valores", "CH") +
              cuenta("1103", nullptr, "Retenciones", "RB") + cuenta("4101", "99", "Ventas", ""));
  ScriptedDialogs dialogs;
  QString lista, cuentas;
  // The order is by optional code, so 01 (account 1102) precedes 02 (account 1101), and the
  // account list follows the same order. Account 1103, without an optional code, and 4101, without
  // a class, are left out. Both code lists begin with a separator.
  EXPECT_EQ(accounting::ListaCuentasMedioDePago(lista, cuentas), QStringLiteral(" , 01 , 02"));
  EXPECT_EQ(lista, QStringLiteral("01: Valores\r\n02: Caja\r\n"));
  EXPECT_EQ(cuentas, QStringLiteral(" , 1102 , 1101"));
}

TEST(MedioDePago, PruebasDeClase) {
  SesionAst s(kPlan);
  ScriptedDialogs dialogs;
  QString d;
  // The three functions share a signature, so one table can drive them. When an account is given
  // it beats the optional code: 01 belongs to 1102, but with 1101 the answer is "Caja". A full
  // code in the first argument is found by EsCuentaEfectivo and not by EsCuentaCheque.
  struct Caso {
    const char* nombre;
    bool (*prueba)(const QString&, QString&, const QString&);
    const char* codigo;
    const char* cuenta;
    bool esperado;
    const char* descripcion;
  } casos[] = {
      {"cash by optional code", accounting::EsCuentaEfectivo, "02", "", true, "Caja"},
      {"retention by full code", accounting::EsCuentaEfectivo, "1103", "", true, "Retenciones"},
      {"the account code decides", accounting::EsCuentaEfectivo, "01", "1101", true, "Caja"},
      {"cheque by full code is not searched", accounting::EsCuentaCheque, "1103", "", false, ""},
      {"cheque class in lower case", accounting::EsCuentaCheque, "01", "", true, "Valores a depositar"},
      {"card", accounting::EsCuentaTarjeta, "05", "", true, "Tarjeta"},
      {"both empty", accounting::EsCuentaEfectivo, "", "", false, ""},
      {"full code stored with a blank in front", accounting::EsCuentaEfectivo, "", "1109", true, "Caja chica"},
      {"unknown", accounting::EsCuentaCheque, "77", "", false, ""},
  };
  for (const Caso& c : casos) {
    // Reset for each case, because a search that finds nothing may leave the description of the
    // case before.
    d = QString();
    EXPECT_EQ(c.prueba(QString::fromLatin1(c.codigo), d, QString::fromLatin1(c.cuenta)), c.esperado) << c.nombre;
    EXPECT_EQ(d, QString::fromUtf8(c.descripcion)) << c.nombre;
  }
  d = QStringLiteral("antes");
  EXPECT_FALSE(accounting::EsCuentaCheque(QStringLiteral("77"), d));
  EXPECT_EQ(d, QStringLiteral("antes")) << "not found: left as passed";
  // The opposite of the cheque test: here the description is emptied even when nothing is found.
  EXPECT_FALSE(accounting::EsCuentaEfectivo(QStringLiteral("77"), d));
  EXPECT_EQ(d, QString()) << "EsCuentaEfectivo clears it";
}

TEST(MedioDePago, BancoDCYDB) {
  SesionAst s(kPlan);
  ScriptedDialogs dialogs;
  QString cta, d;
  // The account parameter works both ways: it goes in as a search key and comes back with the code
  // found, here 1104 for optional code 03.
  EXPECT_TRUE(accounting::EsCuentaBanco(QStringLiteral("03"), cta, QString(), d));
  EXPECT_EQ(cta, QStringLiteral("1104"));
  EXPECT_EQ(d, QStringLiteral("Banco Nacion"));
  cta = QStringLiteral("1105");
  EXPECT_FALSE(accounting::EsCuentaBanco(QString(), cta, QString(), d)) << "empty TipoVista";
  // The bank view is not enough; the class must fit too, and 1106 is a card.
  cta = QStringLiteral("1106");
  EXPECT_FALSE(accounting::EsCuentaBanco(QString(), cta, QString(), d)) << "a bank account of class TJ";
  cta = QStringLiteral("1106");
  // Here the optional code beats the account, the reverse of EsCuentaEfectivo, and the 1106 passed
  // in is overwritten with 1104.
  EXPECT_TRUE(accounting::EsCuentaBanco(QStringLiteral("03"), cta, QString(), d)) << "the optional code decides";
  EXPECT_EQ(cta, QStringLiteral("1104"));
  // Cleared because the previous call left 1104 in it, which would act as a search key.
  cta.clear();
  EXPECT_FALSE(accounting::EsCuentaBanco(QString(), cta, QString(), d));
  cta.clear();
  // The class is stored as " DB". Found by optional code it is compared with its blank and fails;
  // found by account code it is trimmed first and matches.
  EXPECT_FALSE(accounting::EsCuentaDB(QStringLiteral("06"), cta, QString(), d)) << "as stored, by optional code";
  cta = QStringLiteral("1107");
  EXPECT_TRUE(accounting::EsCuentaDB(QString(), cta, QString(), d)) << "trimmed, by code";
  cta.clear();
  EXPECT_TRUE(accounting::EsCuentaDC(QStringLiteral("07"), cta, QString(), d));
  EXPECT_EQ(cta, QStringLiteral("1108"));
  cta.clear();
  // With neither code nor account there is nothing to search for, and the answer is false.
  EXPECT_FALSE(accounting::EsCuentaDC(QString(), cta, QString(), d));
}

}  // namespace
}  // namespace cuentas_test
