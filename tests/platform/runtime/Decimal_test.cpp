/*
 * Drives rt::Decimal mostly through text: cases are parsed, worked on and written back, so every
 * digit and the written sign are compared exactly. The expected values rest on two limits, at most
 * 28 decimals and a whole digit string no larger than 79228162514264337593543950335 (2^96 - 1).
 * What exceeds the first is rounded half to even; a value past the second raises a numbered
 * runtime error. Text that is no number gives an empty optional instead.
 */
#include "platform/runtime/Decimal.h"
#include "platform/runtime/RuntimeError.h"

#include "support/Raised.h"
#include <gtest/gtest.h>

namespace decimal_test {
using rt::Decimal;

namespace {

const QChar kComma = QLatin1Char(',');

// Text that does not parse marks the running test as failed but does not stop it: the calculation
// goes on with zero, so a second mismatch may follow from the first.
Decimal dec(const char* text) {
  std::optional<Decimal> d = Decimal::parse(QString::fromLatin1(text), kComma);
  if (!d) ADD_FAILURE() << "not a number: " << text;
  return d.value_or(Decimal());
}

QString str(const Decimal& d) { return d.toString(kComma); }

using testsupport::raisedNumber;

}  // namespace

TEST(Decimal, ParsesAndWritesEveryDigit) {
  // The same separator is used to read the text and to write the result.
  struct Case { const char* in; QChar sep; const char* out; };
  const Case cases[] = {
      {"1,5", kComma, "1,5"},
      {"1.5", QLatin1Char('.'), "1.5"},
      {" -12,50 ", kComma, "-12,5"},       // blanks around, trailing zeros dropped
      {"+3", kComma, "3"},
      {",25", kComma, "0,25"},
      {"7,", kComma, "7"},
      {"-0,000", kComma, "0"},             // no negative zero
      {"1E+20", kComma, "100000000000000000000"},
      {"1,5E-05", kComma, "0,000015"},
      {"2,5e3", kComma, "2500"},
      {"79228162514264337593543950335", kComma, "79228162514264337593543950335"},
      {"0,0000000000000000000000000001", kComma, "0,0000000000000000000000000001"},
      // beyond 28 decimals: rounded half to even
      {"0,00000000000000000000000000005", kComma, "0"},
      {"0,00000000000000000000000000015", kComma, "0,0000000000000000000000000002"},
      {"0,123456789012345678901234567891", kComma, "0,1234567890123456789012345679"},
      {"1E-40", kComma, "0"},
      // 29 significant digits need fewer decimals
      {"7,92281625142643375935439503354", kComma, "7,9228162514264337593543950335"},
  };
  // The ASSERT ends the test at the first text refused, because the next line dereferences the
  // optional. A wrong digit only fails its own case and the loop goes on.
  for (const Case& c : cases) {
    std::optional<Decimal> d = Decimal::parse(QString::fromLatin1(c.in), c.sep);
    ASSERT_TRUE(d.has_value()) << c.in;
    EXPECT_EQ(d->toString(c.sep), QString::fromLatin1(c.out)) << c.in;
  }
}

// The separator is strict: "1.5" is refused when the comma is asked for. Blanks are accepted
// around a number but not inside it, and an exponent needs digits on both sides of the E.
TEST(Decimal, RefusesTextsThatAreNoNumber) {
  for (const char* in : {"", " ", "abc", "1,2,3", "1.5", "--1", "1E", "E5", "1,5x", "1 000", ","}) {
    EXPECT_FALSE(Decimal::parse(QString::fromLatin1(in), kComma).has_value()) << in;
  }
}

// A quotient keeps as many decimals as fit both limits. 10/3 with 28 decimals is the digit string
// 333...3 of 29 digits, below the 96-bit maximum; 80/3 would need 30 digits, so it stops at 27
// decimals.
TEST(Decimal, ArithmeticRoundsOnlyWhatDoesNotFit) {
  struct Case { const char* a; char op; const char* b; const char* out; };
  const Case cases[] = {
      {"0,1", '+', "0,2", "0,3"},
      {"1", '-', "1,0001", "-0,0001"},
      {"-2,5", '*', "4", "-10"},
      {"1,25", '*', "1,25", "1,5625"},
      {"10", '/', "4", "2,5"},
      {"1", '/', "8", "0,125"},
      {"1", '/', "3", "0,3333333333333333333333333333"},
      {"2", '/', "3", "0,6666666666666666666666666667"},    // the 29th decimal rounds up
      {"10", '/', "3", "3,3333333333333333333333333333"},   // 29 digits fit
      {"80", '/', "3", "26,666666666666666666666666667"},   // 29 digits, one decimal fewer
      {"-1", '/', "3", "-0,3333333333333333333333333333"},
      // products past 28 decimals: the exact half goes to the even neighbour
      {"0,0000000000000000000000000001", '*', "0,5", "0"},
      {"0,0000000000000000000000000003", '*', "0,5", "0,0000000000000000000000000002"},
      {"0,0000000000000000000000000001", '*', "0,6", "0,0000000000000000000000000001"},
      // a sum past 96 bits keeps the whole number, rounded half to even
      {"79228162514264337593543950334", '+', "0,5", "79228162514264337593543950334"},
      {"79228162514264337593543950334", '+', "0,6", "79228162514264337593543950335"},
      {"79228162514264337593543950335", '-', "79228162514264337593543950335", "0"},
  };
  for (const Case& c : cases) {
    Decimal a = dec(c.a), b = dec(c.b), r;
    switch (c.op) {
      case '+': r = a + b; break;
      case '-': r = a - b; break;
      case '*': r = a * b; break;
      // Division is the default branch, so a new operator in the table needs its own case label or
      // it would be worked as a quotient.
      default: r = a / b; break;
    }
    EXPECT_EQ(str(r), QString::fromLatin1(c.out)) << c.a << ' ' << c.op << ' ' << c.b;
  }
}

// raisedNumber gives the number of the error raised by the callable, and 0 when it raises none.
TEST(Decimal, OverflowAndDivisionByZeroRaise) {
  const Decimal max = Decimal::max(), one = Decimal::fromInt64(1);
  EXPECT_EQ(raisedNumber([&] { (void)(max + one); }), rt::kErrOverflow);
  EXPECT_EQ(raisedNumber([&] { (void)(Decimal::min() - one); }), rt::kErrOverflow);
  EXPECT_EQ(raisedNumber([&] { (void)(max * Decimal::fromInt64(2)); }), rt::kErrOverflow);
  EXPECT_EQ(raisedNumber([&] { (void)(max / dec("0,5")); }), rt::kErrOverflow);
  // The exact sum lies halfway between ...335 and ...336. The even neighbour is ...336, which no
  // longer fits in 96 bits.
  EXPECT_EQ(raisedNumber([&] { (void)(max + dec("0,5")); }), rt::kErrOverflow);  // rounds up past max
  EXPECT_EQ(raisedNumber([&] { (void)Decimal::parse(u"79228162514264337593543950336", kComma); }),
            rt::kErrOverflow);
  EXPECT_EQ(raisedNumber([&] { (void)Decimal::parse(u"1E+29", kComma); }), rt::kErrOverflow);
  EXPECT_EQ(raisedNumber([&] { (void)Decimal::parse(u"1E+99999999", kComma); }), rt::kErrOverflow);
  EXPECT_EQ(raisedNumber([&] { (void)(one / Decimal()); }), rt::kErrDivisionByZero);
  EXPECT_EQ(raisedNumber([&] { (void)Decimal::wholeQuotient(one, Decimal()); }), rt::kErrDivisionByZero);
  // A scale of 29 is one past the largest, 28.
  EXPECT_EQ(raisedNumber([&] { (void)Decimal::fromParts(1, 0, 0, 29, false); }), rt::kErrOverflow);
  // Worked from left to right, the sum comes back to the maximum without ever passing it.
  EXPECT_EQ(raisedNumber([&] { (void)(max - one + one); }), 0);
}

TEST(Decimal, RoundingTruncationAndWholeQuotient) {
  EXPECT_EQ(str(dec("2,345").rounded(2)), QStringLiteral("2,34"));
  EXPECT_EQ(str(dec("2,355").rounded(2)), QStringLiteral("2,36"));
  EXPECT_EQ(str(dec("2,5").rounded(0)), QStringLiteral("2"));
  EXPECT_EQ(str(dec("-3,5").rounded(0)), QStringLiteral("-4"));
  EXPECT_EQ(str(dec("-2,7").truncated()), QStringLiteral("-2"));
  EXPECT_EQ(str(dec("-0,7").truncated()), QStringLiteral("0"));
  EXPECT_EQ(str(Decimal::wholeQuotient(dec("7"), dec("2"))), QStringLiteral("3"));
  // The whole quotient is cut toward zero: -3,5 gives -3, not -4.
  EXPECT_EQ(str(Decimal::wholeQuotient(dec("-7"), dec("2"))), QStringLiteral("-3"));
  // exact: a quotient just below 1 that the 28-decimal division would round up to 1
  EXPECT_EQ(str(Decimal::wholeQuotient(dec("79228162514264337593543950334"),
                                       dec("79228162514264337593543950335"))),
            QStringLiteral("0"));
}

TEST(Decimal, ComparesByValue) {
  EXPECT_EQ(dec("2,50"), dec("2,5"));
  EXPECT_EQ(dec("2,50").normalized().scale(), 1);
  EXPECT_LT(dec("-1"), Decimal());
  EXPECT_LT(dec("-2"), dec("-1,5"));
  EXPECT_GT(dec("0,0000000000000000000000000001"), Decimal());
  EXPECT_EQ(-Decimal(), Decimal());
  // Equality by value need not reveal a negative zero, so the sign is asked for separately.
  EXPECT_FALSE((-Decimal()).isNegative());
  EXPECT_DOUBLE_EQ(dec("-1234,5").toDouble(), -1234.5);
  // The magnitude of INT64_MIN does not fit in an int64_t, so it cannot be had by negating the
  // argument in that type.
  EXPECT_EQ(Decimal::fromInt64(INT64_MIN).toString(kComma), QStringLiteral("-9223372036854775808"));
}
}  // namespace decimal_test
