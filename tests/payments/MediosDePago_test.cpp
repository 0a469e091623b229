// The plain rules of the payment entry (balance, numbers, clearing, the same cheque), the
// cheque entered twice over a grid, and the payment accounts an operator may use.
#include "PagosFixture.h"

#include "common/LineRecord.h"
#include "payments/MediosDePago.h"
#include "support/ScriptedDialogs.h"

namespace payments::test {
namespace mediosdepago_test {
namespace {

using rt::Money;
namespace CM = common::ColMedioPago;

TEST(SaldoPago, MissingOrChange) {
  struct Caso {
    const char *debitos, *recargo, *cobrado, *saldo;
  } casos[] = {
      {"100", "0", "0", "100"}, {"80", "0", "100", "-20"}, {"80", "0", "50", "30"},
      {"100", "12.5", "100", "12.5"},
      // the collected amount already holds a typed discount of 10
      {"100", "0", "10", "90"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(SaldoPago(M(c.debitos), M(c.recargo), M(c.cobrado)), M(c.saldo)) << c.debitos << " " << c.cobrado;
}

// The two functions differ on text that only begins with a number. EsNumeroRegional wants the
// whole text to be one and refuses "12abc", while NumeroRango takes the leading part, 12, and
// gives 0 when there is none.
TEST(NumerosRegionales, WholeTextAndRangeNumber) {
  struct Caso {
    const char* texto;
    bool numero;
    double rango;
  } casos[] = {
      {"10", true, 10},        {"10,5", true, 10.5}, {"100,01", true, 100.01}, {"-1", true, -1},
      {" 7 ", true, 7},        {"abc", false, 0},    {"", false, 0},           {"12abc", false, 12},
      {"1.5x", false, 1.5},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(EsNumeroRegional(c.texto), c.numero) << c.texto;
    EXPECT_DOUBLE_EQ(NumeroRango(c.texto), c.rango) << c.texto;
  }
}

// Only whole days count, from 24 to 168 hours. Zero, part days such as 36 and an eighth day, 192,
// are refused.
TEST(ClearingValido, HoursOfADayToAWeek) {
  for (double h : {24, 48, 72, 96, 120, 144, 168}) EXPECT_TRUE(ClearingValido(h)) << h;
  for (double h : {0, 12, 36, 49, 192}) EXPECT_FALSE(ClearingValido(h)) << h;
}

// The three fields are compared one by one, never joined: 1, 23, 500 and 12, 3, 500 would both
// read 123500. Outer spaces and case are ignored, and two empty series are equal.
TEST(MismoCheque, BankSeriesAndNumberApart) {
  struct Caso {
    const char *b1, *s1, *n1, *b2, *s2, *n2;
    bool igual;
  } casos[] = {
      {"1", "23", "500", "12", "3", "500", false},
      {"1", "23", "500", "1", "23", "500", true},
      {" 7 ", "a", "100 ", "7", "A", "100", true},
      {"7", "A", "100", "7", "A", "101", false},
      {"7", "", "100", "7", "", "100", true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(MismoCheque(c.b1, c.s1, c.n1, c.b2, c.s2, c.n2), c.igual) << c.b1 << c.s1 << c.n1 << "/" << c.b2 << c.s2 << c.n2;
}

class CuentasTest : public PagosTest {
 protected:
  // VENDEDOR is the only operator with a row of its own, and it names just the cash account; the
  // tests below depend on that.
  CuentasTest()
      : PagosTest(cuenta("1110100001", "01", "Caja", "EF") + cuenta("1130100001", "04", "Tarjeta", "TJ") +
                  QStringLiteral("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1110100001', 'VENDEDOR')\n")) {}
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(CuentasTest, ChequeEnteredTwiceIsFoundOnAnotherLine) {
  FrmMvVentasTotales& v = nueva();
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRows(4);
  auto cheque = [&](int f, const char* banco, const char* serie, const char* numero) {
    g.setTextMatrix(f, CM::CodBanco, banco);
    g.setTextMatrix(f, CM::Serie, serie);
    g.setTextMatrix(f, CM::Numero, numero);
  };
  cheque(1, "12", "3", "500");
  cheque(2, "1", "23", "500");
  cheque(3, "1", "23", "500");
  struct Caso {
    int actual;
    const char *banco, *serie, *numero;
    bool hallado;
    int fila;
  } casos[] = {
      {3, "1", "23", "500", true, 2},  {2, "1", "23", "500", true, 3}, {1, "12", "3", "500", false, -1},
      {3, "12", "3", "500", true, 1},  {3, "1", "2", "3500", false, -1},
  };
  for (const Caso& c : casos) {
    g.setRow(c.actual);
    // Starts at -1 and must still be -1 when nothing is found.
    int16_t fila = -1;
    EXPECT_EQ(v.PagoCpteMPDuplicado(QString(), c.banco, c.serie, c.numero, fila), c.hallado) << c.actual << c.banco;
    EXPECT_EQ(fila, c.fila) << c.actual << c.banco;
  }
}

// An operator without rows may use every account, one with rows only those listed. The code is
// replaced by its account even when the answer is no, as with VENDEDOR and 04. An unknown 99 gives
// true with an empty code, so the result alone does not prove that an account exists.
TEST_F(CuentasTest, OperatorsWithRowsUseOnlyTheirAccounts) {
  struct Caso {
    const char *operador, *codigo;
    bool permitida;
    const char* cuenta;
  } casos[] = {
      {"VENDEDOR", "01", true, "1110100001"}, {"VENDEDOR", "04", false, "1130100001"},
      {"ADMIN", "04", true, "1130100001"},    {"ADMIN", "99", true, ""},
      {"ADMIN", " ", false, " "},
  };
  for (const Caso& c : casos) {
    data::Session::current().UsuarioLogeado = c.operador;
    // A copy for each row, because the call overwrites the code it is given.
    QString codigo = c.codigo;
    EXPECT_EQ(ValidaCuentaMedioPago(codigo), c.permitida) << c.operador << " " << c.codigo;
    EXPECT_EQ(codigo, c.cuenta) << c.operador << " " << c.codigo;
  }
}

// ADMIN has no rows and would be allowed 01, so the refusal here can only come from the failed
// read: an error must not be taken for "no restrictions".
TEST_F(CuentasTest, AFailedReadOfTheOperatorsAccountsAllowsNone) {
  data::Session::current().UsuarioLogeado = "ADMIN";
  db.execute("DROP TABLE MA_CUENTAS_USUARIOS");
  dialogos.expectMsgBox().promptContains("MA_CUENTAS_USUARIOS").answer(ui::vbAbort);
  QString codigo = "01";
  EXPECT_FALSE(ValidaCuentaMedioPago(codigo));
}

}  // namespace
}  // namespace mediosdepago_test
}  // namespace payments::test
