#include "common/cFormulas.h"

#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"

#include "support/Raised.h"
#include <gtest/gtest.h>
#include <optional>

namespace cformulas_test {
using common::cFormulas;

namespace {

using testsupport::raisedNumber;

// Each case runs on a decimal-comma (es-AR) and on a decimal-point workstation. Texts are
// written in es-AR notation; loc() exchanges "," and "." for the decimal-point run.
class BothFormats : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    guard_.emplace(GetParam() ? rt::Regional::decimalPoint() : rt::Regional::esAR());
  }
  void TearDown() override { guard_.reset(); }

  static QString loc(const char* esAR) {
    QString s = QString::fromUtf8(esAR);
    if (!GetParam()) return s;
    for (QChar& c : s) {
      if (c == u',') c = u'.';
      else if (c == u'.') c = u',';
    }
    return s;
  }

  cFormulas f;

 private:
  std::optional<rt::RegionalGuard> guard_;
};

struct Case {
  const char* in;
  const char* out;
};

std::string formatName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "DecimalPoint" : "DecimalComma";
}

}  // namespace

// --- Calcular ---------------------------------------------------------------------------------

using Calcular = BothFormats;
INSTANTIATE_TEST_SUITE_P(Formats, Calcular, ::testing::Values(false, true), formatName);

TEST_P(Calcular, EvaluatesWhatOperatorsTypeIntoCells) {
  const Case cases[] = {
      {"2+3*4", "14"},
      {"2*3+4/2", "8"},
      {"10-2*3", "4"},
      {"1-2-3", "-4"},
      {"10/0", "0"},
      {"7\\0", "0"},
      {"7\\2", "3"},
      {"7,5\\2", "4"},        // both rounded half to even first: 8 \ 2
      {"-7\\2", "-3"},        // truncated toward zero
      {"200%15", "30"},
      {"10%", "0"},
      {"(2+3", "5"},          // a missing ")" is supplied
      {"-(2+3)", "-5"},
      {"2-(3-5)", "4"},
      {"2)*3", "6"},          // a ")" with no "(" stands for nothing
      {")(2+3", "5"},
      {"1.5+1,5", "3"},       // either separator reads as the decimal one
      {"1.234,5*2", "2469"},  // thousands and decimal separators
      {"1.234.567,5*2", "2469135"},
      {"10*3/4", "7,5"},
      {"5x3+1", "9"},         // any other character between two numbers adds them
      {" 2 * 3 + 1 ", "7"},
      {"$ 1.234,50*2", "2469"},
      {"2*-3", "-6"},
      {"2--3", "5"},
      {"2-+3", "-1"},
      {"3-", "3"},
      {"*3", "0"},
      {"-0", "0"},
      {"1E+3*2", "2000"},     // a written exponent is part of its number
      {"1,5E-05*2", "0,00003"},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Calcular(loc(c.in)), loc(c.out)) << c.in;
}

TEST_P(Calcular, RanksOperatorsAsOrdinaryArithmetic) {
  const Case cases[] = {
      {"8/4*2", "4"},          // "*" and "/" rank together, from the left
      {"12/3*2", "8"},
      {"4+(1+2)*3", "13"},     // a parenthesised operand is one operand
      {"(1+2)*3+4", "13"},
      {"2*(3+4)*2", "28"},
      {"100/10/5", "2"},
      {"2^3^2", "512"},        // "^" first, from the right
      {"2*3^2", "18"},
      {"-2^2", "-4"},
      {"(1-3)^2", "4"},
      {"2*(1-3)^2", "8"},
      {"-(1-3)", "2"},
      {"2^-1", "0,5"},
      {"2+200%15", "32"},      // "%" ranks with "*"
      {"100-10%50", "95"},
      {"10%50*2", "10"},
      {"2*7\\2", "7"},
      {"7\\2*2", "6"},
      {"((2+3)*(4-1))/5", "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Calcular(loc(c.in)), loc(c.out)) << c.in;
}

TEST_P(Calcular, TextsWithoutOperatorsComeBackAsTheirNumberCharacters) {
  const Case cases[] = {
      {"1.500", "1.500"},        // unchanged: thousands or decimals, the caller formats it
      {"1.234,5", "1.234,5"},
      {"abc", "abc"},            // the letters A to F stay (hexadecimal digits)
      {"xyz", ""},
      {"12 kg", "12"},
      {"(abc)", "abc"},
      {"\"a+b\"", "\"a+b\""},    // a quoted text stays whole
      {"\"(a)\"", "\"(a)\""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Calcular(loc(c.in)), loc(c.out)) << c.in;
}

TEST_P(Calcular, WorksTwentyEightDecimals) {
  const Case cases[] = {
      {"1/3", "0,3333333333333333333333333333"},
      {"2/3", "0,6666666666666666666666666667"},   // the 29th decimal rounds the 28th up
      {"10/3", "3,3333333333333333333333333333"},
      // the exact product has 29 decimals: an exact half goes to the even neighbour
      {"0,00000000000001*0,000000000000015", "0,0000000000000000000000000002"},
      {"0,00000000000001*0,000000000000025", "0,0000000000000000000000000002"},
      {"0,1+0,2", "0,3"},
      // operands are read in double precision: 15 significant digits
      {"1,23456789012345678+0", "1,23456789012346"},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Calcular(loc(c.in)), loc(c.out)) << c.in;
}

TEST_P(Calcular, PowersAreWorkedAndWrittenInDoublePrecision) {
  const Case cases[] = {
      {"2^10", "1024"},
      {"2^0,5", "1,4142135623731"},
      {"10^20", "1E+20"},
      {"10^-5", "1E-05"},
      {"10^-4", "0,0001"},
      {"10^14", "100000000000000"},
      {"10^15", "1E+15"},
      {"10^20*2", "200000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Calcular(loc(c.in)), loc(c.out)) << c.in;
}

TEST_P(Calcular, RaisesWhatTheDecimalTypeCannotHold) {
  struct Raise { const char* in; long number; };
  const Raise cases[] = {
      {"10^30+1", rt::kErrOverflow},
      {"99999999999999*99999999999999*99999999999999", rt::kErrOverflow},
      {"79228162514264*1000000000000000*100", rt::kErrOverflow},
      {"(-8)^(1/3)", rt::kErrInvalidProcedureCall},
      {"0^-1", rt::kErrInvalidProcedureCall},
  };
  for (const Raise& c : cases) {
    EXPECT_EQ(raisedNumber([&] { f.Calcular(loc(c.in)); }), c.number) << c.in;
  }
  EXPECT_EQ(f.Calcular(QStringLiteral("10^30")), QStringLiteral("1E+30"));  // a power alone is a double
}

TEST_P(Calcular, JoinsAQuotedTextWithTheValueAfterIt) {
  EXPECT_EQ(f.Calcular(QStringLiteral("\"12\"+3")), QStringLiteral("\"12\"3"));
  EXPECT_EQ(f.Calcular(QStringLiteral("1+\"ab\"2*3")), QStringLiteral("\"ab\"6"));
  EXPECT_EQ(f.Calcular(QStringLiteral("1+\"ab")), QStringLiteral("\"ab"));
}

TEST_P(Calcular, HandsABuiltInResultBackWhole) {
  // A built-in function's result is handed back as it stands, once, without its parentheses.
  EXPECT_EQ(f.FunctionVal(QStringLiteral("@Exp((100))")), loc("(2,68811714181614E+43)"));
  ASSERT_TRUE(f.FunctionDone());
  EXPECT_EQ(f.Calcular(loc("(2,68811714181614E+43)")), loc("2,68811714181614E+43"));
  // in a larger text the result is a number like any other
  EXPECT_EQ(f.Calcular(QStringLiteral("(3)+1")), QStringLiteral("4"));
  EXPECT_FALSE(f.FunctionDone());

  f.FunctionVal(QStringLiteral("@Int((3))"));
  EXPECT_EQ(f.Calcular(QStringLiteral("2*3")), QStringLiteral("6"));
  EXPECT_FALSE(f.FunctionDone());
  EXPECT_EQ(f.Calcular(QStringLiteral("1+2")), QStringLiteral("3"));
}

// --- text helpers -----------------------------------------------------------------------------

using ConvDecimal = BothFormats;
INSTANTIATE_TEST_SUITE_P(Formats, ConvDecimal, ::testing::Values(false, true), formatName);

TEST_P(ConvDecimal, NormalisesSeparatorsToTheWorkstations) {
  const Case cases[] = {
      {"1.234,5", "1234,5"},
      {"1.5", "1,5"},
      {"1.234.567", "1234,567"},
      {"1.234.567,5", "1234567,5"},   // several thousands separators and a decimal one
      {".5", ",5"},
      {" 1 234,5 ", "1234,5"},
      {"12", "12"},
  };
  for (const Case& c : cases) {
    QString sDecimal, sDecimalNo;
    EXPECT_EQ(f.ConvDecimal(loc(c.in), sDecimal, sDecimalNo), loc(c.out)) << c.in;
    EXPECT_EQ(sDecimal, loc(","));
    EXPECT_EQ(sDecimalNo, loc("."));
  }
}

TEST(cFormulasText, MultInStrFindsTheEarliestSymbol) {
  cFormulas f;
  struct C { const char* s1; const char* list; int start; int pos; const char* symbol; };
  const C cases[] = {
      {"a+b*c", "* +", 1, 2, "+"},
      {"a+b*c", "* +", 3, 4, "*"},
      {"x>=1", "> >=", 1, 2, ">"},      // same position: the earlier in the list
      {"x>=1", ">= >", 1, 2, ">="},
      {"abcMAX(1)", "min( max(", 1, 4, "max("},
      {"abc", "* +", 1, 0, ""},
      {"a+b", "+", 4, 0, ""},           // start beyond the end
      {"a+b", "  +  ", 1, 2, "+"},
  };
  for (const C& c : cases) {
    QString symbol = QStringLiteral("old");
    EXPECT_EQ(f.MultInStr(QString::fromLatin1(c.s1), QString::fromLatin1(c.list), symbol, c.start),
              c.pos)
        << c.s1 << " / " << c.list;
    EXPECT_EQ(symbol, QString::fromLatin1(c.symbol)) << c.s1;
  }
}

TEST(cFormulasText, RInStrFindsTheLastOccurrence) {
  cFormulas f;
  EXPECT_EQ(f.RInStr(QStringLiteral("a+b+c"), QStringLiteral("+")), 4);
  EXPECT_EQ(f.RInStr(3, QStringLiteral("a+b+c"), QStringLiteral("+")), 2);
  EXPECT_EQ(f.RInStr(1, QStringLiteral("a+b+c"), QStringLiteral("+")), 0);
  EXPECT_EQ(f.RInStr(QStringLiteral("xABx"), QStringLiteral("ab")), 2);
  EXPECT_EQ(f.RInStr(99, QStringLiteral("abab"), QStringLiteral("ab")), 3);
  EXPECT_EQ(f.RInStr(QStringLiteral("abc"), QStringLiteral("z")), 0);
}

TEST(cFormulasText, MultipleStr2InStr1NeedsTwoDifferentCharacters) {
  cFormulas f;
  EXPECT_TRUE(f.MultipleStr2InStr1(QStringLiteral("1+2*3"), QStringLiteral("*+")));
  EXPECT_FALSE(f.MultipleStr2InStr1(QStringLiteral("1+2+3"), QStringLiteral("*+")));
  EXPECT_FALSE(f.MultipleStr2InStr1(QStringLiteral("1++2"), QStringLiteral("++")));
  EXPECT_FALSE(f.MultipleStr2InStr1(QStringLiteral("aA"), QStringLiteral("aA")));
  EXPECT_TRUE(f.MultipleStr2InStr1(QStringLiteral("AB"), QStringLiteral("ba")));
}

TEST(cFormulasText, MTrimKeepsEnclosedPartsWhole) {
  cFormulas f;
  const QString q = QStringLiteral("\"");
  EXPECT_EQ(f.MTrim(QStringLiteral(" a = \"b  c\" + 1 "), q), QStringLiteral("a=\"b  c\"+1"));
  EXPECT_EQ(f.MTrim(QStringLiteral("a \"b c"), q), QStringLiteral("a\"b c\""));
  EXPECT_EQ(f.MTrim(QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c d"), QString()),
            QStringLiteral("abcd"));
}

// --- formula language -------------------------------------------------------------------------

using Formula = BothFormats;
INSTANTIATE_TEST_SUITE_P(Formats, Formula, ::testing::Values(false, true), formatName);

TEST_P(Formula, EvaluatesAssignmentsVariablesAndBuiltIns) {
  const Case cases[] = {
      {"a=5:b=a*2:a+b", "15"},
      {"n=1:n=n+1:n", "2"},
      {"Sum(1,2,3,4)", "10"},
      {"Subs(10,1,2)", "7"},
      {"Mult(2,3,4)", "24"},
      {"Sum(1)", "1"},
      {"Sum(Max(1,2),3)", "5"},
      {"Max(3,7)", "7"},
      {"Max(7,3)", "7"},
      {"Min(3,7)", "3"},
      {"Max(2.5,3)", "3"},
      {"Bin(5)", "0000000000000101"},
      {"Dec2Bin(5)", "0000000000000101"},
      {"Dec2Bin2(5,4)", "0101"},
      {"Bin2Dec(101)", "5"},
      {"Int(3.7)", "3"},
      {"Int(-3.7)", "-4"},
      {"Fix(-3.7)", "-3"},
      {"Abs(-2)", "2"},
      {"Sgn(-4)", "-1"},
      {"Round(2.5)", "2"},
      {"Round(3.5)", "4"},
      {"Sqr(Sqr(16))", "2"},
      {"Int(3.7)+1", "4"},
      {"Hex(255)", "FF"},
      {"Dec2Hex(255)", "FF"},
      {"Hex(-1)", "FFFFFFFF"},
      {"Hex2Dec(FF)", "255"},
      {"Hex2Dec(FFFFFFFF)", "-1"},
      {"Oct(8)", "10"},
      {"Oct2Dec(17)", "15"},
      {"LogX(100,10)", "2"},
      {"Log10(1000)", "3"},
      {"Ln(1)", "0"},
      {"Exp(100)", "2,68811714181614E+43"},
      {"Sec(0)", "1"},
      {"Cos(0)*2", "2"},
      {"Grados2Radianes(180)", "3,14159265358979"},
      {"Radianes2Grados(Pi)", "180"},
      {"Sqr(2)", "1,4142135623731"},
      {"Max(Sqr(2),1)", "1,4142135623731"},   // a result with a decimal comma is one argument
      {"1/3", "0,333333333333333"},            // the result passes through double precision
      {"v=:v+1", "1"},                         // a variable with no value stands for nothing
      {"zz+1", "1"},                           // an unknown name is dropped
  };
  for (const Case& c : cases) EXPECT_EQ(f.Formula(QString::fromUtf8(c.in)), loc(c.out)) << c.in;
}

TEST_P(Formula, AFunctionCallOrAVariableIsOneOperand) {
  f.NewFunction(QStringLiteral("F"), QStringLiteral("a,b"), QStringLiteral("a+b"));
  const Case cases[] = {
      {"Sum(1,2)*2", "6"},
      {"Subs(10,3)*2", "14"},
      {"Sum(1,2,3)*2", "12"},
      {"Sum(1,2)^2", "9"},
      {"F(1,2)*10", "30"},
      {"10-Sum(1,2)*2", "4"},
      {"2^Sum(1,2)*2", "16"},            // the power before the product
      {"Sum(1,2)+Sum(3,4)*2", "17"},
      {"(Sum(1,2))*2", "6"},
      {"Int(3.7)*2", "6"},
      {"a=1+2:a*2", "6"},                // a variable holding a formula
      {"a=1+2:2^a*2", "16"},
      {"2*3+Sum(1,1)^3", "14"},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Formula(QString::fromUtf8(c.in)), loc(c.out)) << c.in;
}

TEST_P(Formula, ReadsANumberWithADecimalCommaAsOneArgument) {
  // On a decimal-comma workstation 6,25 is one number; elsewhere the comma separates arguments
  // and a one-parameter function takes the first.
  EXPECT_EQ(f.Formula(QStringLiteral("Sqr(6,25)")),
            GetParam() ? QStringLiteral("2.44948974278318") : QStringLiteral("2,5"));
  EXPECT_EQ(f.Formula(QStringLiteral("Int(3,7)")), QStringLiteral("3"));
}

TEST_P(Formula, ScientificNotationSetting) {
  EXPECT_TRUE(f.NotacionCientifica());
  f.setNotacionCientifica(false);
  EXPECT_EQ(f.Formula(QStringLiteral("1/3")), loc("0,3333333333333333333333333333"));
  EXPECT_FALSE(f.NotacionCientifica());
  f.setNotacionCientifica(true);
  EXPECT_EQ(f.Formula(QStringLiteral("Bin(5)+0")), QStringLiteral("101"));  // digit forms: not converted
  EXPECT_TRUE(f.NotacionCientifica());  // restored after the call
}

TEST_P(Formula, ReportsTheErrorOfABuiltIn) {
  EXPECT_EQ(f.Formula(QStringLiteral("Dec2Bin2(1,32)")),
            QStringLiteral("Error: Desbordamiento, al convertir 2^31"));
  for (const char* in : {"Max(zz,1)", "Min(ab,1)", "Bin(x,4)"}) {
    EXPECT_EQ(f.Formula(QString::fromLatin1(in)),
              QStringLiteral("Error: hay que usarla con @ o alguna variable no está definida"))
        << in;
  }
  // the next formula starts clean
  EXPECT_EQ(f.Formula(QStringLiteral("1+2")), QStringLiteral("3"));
}

TEST_P(Formula, RaisesWhatTheFunctionsCannotWork) {
  struct Raise { const char* in; long number; };
  const Raise cases[] = {
      {"Sqr(-1)", rt::kErrInvalidProcedureCall},
      {"Log(0)", rt::kErrInvalidProcedureCall},
      {"Exp(1000)", rt::kErrOverflow},
      {"Hex(5000000000)", rt::kErrOverflow},
      {"Int(xyz)", rt::kErrTypeMismatch},
      {"Hex2Dec(XY)", rt::kErrTypeMismatch},
  };
  for (const Raise& c : cases) {
    EXPECT_EQ(raisedNumber([&] { f.Formula(QString::fromLatin1(c.in)); }), c.number) << c.in;
  }
  EXPECT_TRUE(f.NotacionCientifica());
}

TEST_P(Formula, UserFunctions) {
  f.NewFunction(QStringLiteral("F"), QStringLiteral("a,b"), QStringLiteral("a*b"));
  EXPECT_EQ(f.Formula(QStringLiteral("F(3,4)")), QStringLiteral("12"));
  EXPECT_EQ(f.Formula(QStringLiteral("F(3,4)+F(1,2)")), QStringLiteral("14"));
  EXPECT_EQ(f.Formula(QStringLiteral("k=10:F(k,2)")), QStringLiteral("20"));

  // a parameter is replaced where it stands as a name, not inside other names
  f.NewFunction(QStringLiteral(" G "), QStringLiteral("n"), QStringLiteral("Sin(n)*n"));
  EXPECT_EQ(f.Formula(QStringLiteral("G(2)")), loc("1,81859485365136"));

  // a user function is redefined; a built-in one is not
  f.NewFunction(QStringLiteral("f"), QStringLiteral("a,b"), QStringLiteral("a+b"));
  EXPECT_EQ(f.Formula(QStringLiteral("F(3,4)")), QStringLiteral("7"));
  f.NewFunction(QStringLiteral("Sum"), QStringLiteral("x"), QStringLiteral("x*100"));
  EXPECT_EQ(f.FunctionFormula(QStringLiteral("Sum")), QStringLiteral("Num1+Num2+..."));
  EXPECT_EQ(f.Formula(QStringLiteral("Sum(1,2)")), QStringLiteral("3"));
}

TEST_P(Formula, SelfReferenceRaisesInsteadOfExhaustingTheStack) {
  f.NewVariable(QStringLiteral("a"), QStringLiteral("a+1"));
  EXPECT_EQ(raisedNumber([&] { f.Formula(QStringLiteral("a")); }), 28);
  f.NewFunction(QStringLiteral("R"), QStringLiteral("x"), QStringLiteral("R(x)"));
  EXPECT_EQ(raisedNumber([&] { f.Formula(QStringLiteral("R(1)")); }), 28);
  EXPECT_EQ(f.Formula(QStringLiteral("2*3")), QStringLiteral("6"));  // still usable
}

TEST(cFormulasTables, BuiltInsVariablesAndTheirLists) {
  cFormulas f;
  EXPECT_EQ(f.BuiltInCount(), 36);
  EXPECT_EQ(f.IsFunction(QStringLiteral("sum")), 1);
  EXPECT_EQ(f.IsFunction(QStringLiteral("CoTan")), 36);
  EXPECT_EQ(f.IsFunction(QStringLiteral("  ")), 0);
  EXPECT_EQ(f.FunctionParams(QStringLiteral("LogX")), QStringLiteral("Num,Base"));
  EXPECT_EQ(f.FunctionFormula(QStringLiteral("Log10")), QStringLiteral("@Log10(Num)"));
  EXPECT_EQ(f.FunctionFormula(QStringLiteral("nada")), QString());
  EXPECT_EQ(f.IsVariable(QStringLiteral("PI")), 1);
  EXPECT_EQ(f.VariableVal(QStringLiteral("pi")), QStringLiteral("3.1415926535897932384626433832795"));

  f.NewVariable(QStringLiteral(" x "), QStringLiteral(" 2*3 "));
  EXPECT_EQ(f.IsVariable(QStringLiteral("x")), 2);
  EXPECT_EQ(f.VariableVal(QStringLiteral("X")), QStringLiteral("2*3"));
  f.NewVariable(QStringLiteral("x"), QStringLiteral("4"));
  EXPECT_EQ(f.IsVariable(QStringLiteral("x")), 2);
  EXPECT_EQ(f.VariableVal(QStringLiteral("x")), QStringLiteral("4"));
  f.NewVariable(QString(), QStringLiteral("1"));
  EXPECT_EQ(f.IsVariable(QString()), 0);

  EXPECT_FALSE(f.IsFuncOrVar(QStringLiteral("5")));
  EXPECT_TRUE(f.IsFuncOrVar(QStringLiteral("Pi")));
  EXPECT_TRUE(f.IsFuncOrVar(QStringLiteral("max")));
  EXPECT_FALSE(f.IsFuncOrVar(QStringLiteral("zz")));
  EXPECT_TRUE(f.IsFunVB(QStringLiteral("@Log10((2))")));
  EXPECT_TRUE(f.IsFunVB(QStringLiteral("2+int(3)")));
  EXPECT_FALSE(f.IsFunVB(QStringLiteral("@Max((1),(2))")));

  f.NewFunction(QStringLiteral("F"), QStringLiteral("a,b"), QStringLiteral("a*b"));
  QStringList functions, variables;
  f.ShowFunctions(functions);
  f.ShowVariables(variables);
  ASSERT_EQ(functions.size(), 37);
  EXPECT_EQ(functions.first(), QStringLiteral("Sum = Num1+Num2+... | Num1,Num2,..."));
  EXPECT_EQ(functions.last(), QStringLiteral("F = a*b | a,b"));
  EXPECT_EQ(variables, (QStringList{QStringLiteral("Pi = 3.1415926535897932384626433832795"),
                                    QStringLiteral("x = 4")}));
  struct ListControl {
    QStringList items;
    void addItem(const QString& s) { items << s; }
  } box;
  f.ShowVariables(box);
  EXPECT_EQ(box.items, variables);
}

TEST(cFormulasParts, FunctionValConvertirParametrosAndAsignarVariables) {
  rt::RegionalGuard point(rt::Regional::decimalPoint());
  cFormulas f;
  EXPECT_EQ(f.FunctionVal(QStringLiteral("@Int((3.7))")), QStringLiteral("(3)"));
  EXPECT_TRUE(f.FunctionDone());
  EXPECT_EQ(f.FunctionVal(QStringLiteral("@Int((3.7))*2")), QStringLiteral("(3)*2"));
  EXPECT_EQ(f.FunctionVal(QStringLiteral("5+1")), QStringLiteral("5+1"));
  EXPECT_FALSE(f.FunctionDone());
  EXPECT_EQ(f.FunctionVal(QStringLiteral("@Max((2),(9))")), QStringLiteral("9"));
  EXPECT_EQ(f.FunctionVal(QStringLiteral("@Max(5)")), QStringLiteral("5"));
  EXPECT_EQ(f.FunctionVal(QStringLiteral("@Bin((5),(4))")), QStringLiteral("0101"));
  QString rnd = f.FunctionVal(QStringLiteral("@Rnd"));
  ASSERT_TRUE(rnd.startsWith(u'(') && rnd.endsWith(u')')) << rnd.toStdString();
  double r = rnd.mid(1, rnd.size() - 2).toDouble();
  EXPECT_GE(r, 0.0);
  EXPECT_LT(r, 1.0);

  QString rest = QStringLiteral("(3,4)+1");
  EXPECT_EQ(f.ConvertirParametros(QStringLiteral("a*b"), QStringLiteral("a,b"), rest),
            QStringLiteral("(3)*(4)"));
  EXPECT_EQ(rest, QStringLiteral("+1"));
  rest = QStringLiteral("(1,2,3)");
  EXPECT_EQ(f.ConvertirParametros(QStringLiteral("Num1+Num2+..."), QStringLiteral("Num1,Num2,..."), rest),
            QStringLiteral("(1)+(2)+(3)"));
  rest = QStringLiteral("(5)");
  EXPECT_EQ(f.ConvertirParametros(QStringLiteral("@Bin(Num,Precision)"), QStringLiteral("Num,Precision"), rest),
            QStringLiteral("@Bin((5),())"));
  rest = QStringLiteral("no group");
  EXPECT_EQ(f.ConvertirParametros(QStringLiteral("a"), QStringLiteral("a"), rest), QString());

  EXPECT_EQ(f.AsignarVariables(QStringLiteral("a = 1 : b = a*2 : a+b"), QStringLiteral("\"")),
            QStringLiteral("a+b"));
  EXPECT_EQ(f.VariableVal(QStringLiteral("b")), QStringLiteral("a*2"));  // kept unevaluated
  EXPECT_EQ(f.AsignarVariables(QStringLiteral("x+1:c=5"), QStringLiteral("\"")), QStringLiteral("x+1"));
  EXPECT_EQ(f.VariableVal(QStringLiteral("c")), QStringLiteral("5"));
  EXPECT_EQ(f.AsignarVariables(QStringLiteral("c=c*2"), QStringLiteral("\"")), QString());
  EXPECT_EQ(f.VariableVal(QStringLiteral("c")), QStringLiteral("10"));
  EXPECT_EQ(f.ParseFormula(QStringLiteral("c+b")), QStringLiteral("12"));
  EXPECT_EQ(f.ParseFormula(QStringLiteral("1E+05*2")), QStringLiteral("1E+05*2"));
}

TEST(cFormulasBinary, Dec2BinAndBin2Dec) {
  struct C { int32_t num; int32_t digits; const char* out; };
  const C cases[] = {
      {5, 4, "0101"},
      {5, 16, "0000000000000101"},
      {5, 0, ""},
      {5, -3, ""},
      {-1, 8, "11111111"},
      {1, 31, "0000000000000000000000000000001"},
      {1, 32, "Error: Desbordamiento, al convertir 2^31"},
      {1, 40, "Error: Desbordamiento, al convertir 2^39"},
  };
  for (const C& c : cases) {
    EXPECT_EQ(cFormulas::Dec2Bin(c.num, c.digits), QString::fromLatin1(c.out)) << c.num << "/" << c.digits;
  }
  EXPECT_EQ(cFormulas::Bin2Dec(QStringLiteral("1 01")), 5);
  EXPECT_EQ(cFormulas::Bin2Dec(QStringLiteral("1x1")), 5);  // any other character is a 0
  EXPECT_EQ(cFormulas::Bin2Dec(QString()), 0);
  EXPECT_EQ(cFormulas::Bin2Dec(QString(31, u'1')), INT32_MAX);
  EXPECT_EQ(raisedNumber([] { cFormulas::Bin2Dec(u'1' + QString(31, u'0')); }), rt::kErrOverflow);
}

// The reader takes tokens off the front of the text in place; what it hands on is what the
// token-by-token reading gave before: quoted parts, blanks, exponents and names around them.
TEST(cFormulasParts, ParseFormulaReadsQuotesBlanksAndExponentsAroundNames) {
  rt::RegionalGuard point(rt::Regional::decimalPoint());
  cFormulas f;
  f.NewVariable(QStringLiteral("b"), QStringLiteral("2"));
  f.NewFunction(QStringLiteral("G"), QStringLiteral("x"), QStringLiteral("x*3"));
  const Case cases[] = {
      {"1+2", "1+2"},
      {"1+2   ", "1+2   "},                // a blank is no delimiter: the last token keeps it
      {"1+   ", "1+"},                      // only blanks after the last symbol: dropped
      {"\"a b\"+1", "\"a b\"+1"},
      {"1+\"q\"+2", "\"q\"1++2"},           // a quoted part is read first, wherever it stands
      {"1+\"q", "\"q\"1+"},                  // an unclosed one is closed
      {"b+1", "3"},
      {"\"x\"+b", "\"x\"2"},
      {"G(2)+1", "7"},
      {"1E+05*b", "200000"},
      {"2e-3*b", "0.004"},
      {"SIN(0)+b", "2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.ParseFormula(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
  }
}

// Names are compared as the rest of the program compares them: by case folding, so "ſ" (long s)
// reads as "s" and the Kelvin sign as "k".
TEST(cFormulasText, MultInStrComparesByCaseFolding) {
  cFormulas f;
  QString symbol;
  EXPECT_EQ(f.MultInStr(QString::fromUtf8("2+ſin(1)"), QStringLiteral("Sin( Cos("), symbol, 1), 3);
  EXPECT_EQ(symbol, QStringLiteral("Sin("));
  EXPECT_EQ(f.MultInStr(QString::fromUtf8("\u212Aa"), QStringLiteral("ka"), symbol, 1), 1);
  EXPECT_EQ(f.MultInStr(QString::fromUtf8("a\U0001F600b"), QString::fromUtf8("\U0001F600"), symbol, 1), 2);
  EXPECT_EQ(f.MultInStr(QStringLiteral("abc"), QString::fromUtf8("\U0001F600"), symbol, 1), 0);
}
}  // namespace cformulas_test
