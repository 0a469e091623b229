/*
 * Checks rt::Money, an amount held as a 64-bit count of ten-thousandths, mostly by comparing that
 * raw count so no formatting or binary fraction hides an error. Results that need more than four
 * decimals go to the nearest count, exact halves to the even one, and results outside the 64-bit
 * range raise a RuntimeError.
 */
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <utility>

namespace money_test {
using rt::Money;

// 0.03125 is exactly 312.5 ten-thousandths and goes down to 312, while 0.09375 is 937.5 and goes
// up to 938.
TEST(Money, RoundsHalfToEven) {
  struct Case { double in; int64_t raw; };
  const Case cases[] = {
      // exact halves in binary go to the even neighbour; others to the nearest
      {0.125, 1250}, {0.03125, 312}, {0.09375, 938}, {-0.03125, -312}, {-0.09375, -938},
      {82.64462809917355, 826446}, {1e-9, 0}, {100.0 / 1.21, 826446}, {0.00014999999, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Money::fromDouble(c.in).raw(), c.raw) << c.in;
}

TEST(Money, RoundedDigitsHalfToEven) {
  EXPECT_EQ(Money::fromRaw(1250).rounded(2).raw(), 1200);   // 0,125 -> 0,12
  EXPECT_EQ(Money::fromRaw(1350).rounded(2).raw(), 1400);   // 0,135 -> 0,14
  EXPECT_EQ(Money::fromRaw(-1250).rounded(2).raw(), -1200);
  // One ten-thousandth above the half is no tie, so it goes up.
  EXPECT_EQ(Money::fromRaw(1251).rounded(2).raw(), 1300);
  EXPECT_EQ(Money::fromRaw(25000).rounded(0).raw(), 20000);  // 2,5 -> 2
  EXPECT_EQ(Money::fromRaw(35000).rounded(0).raw(), 40000);
}

TEST(Money, ExactArithmeticAndOverflow) {
  // Neither 0.1 nor 0.2 is exact in binary, but each becomes a whole count on entry, 1000 and
  // 2000, so the sum is exact.
  Money a = Money::fromDouble(0.1), b = Money::fromDouble(0.2);
  EXPECT_EQ((a + b).raw(), 3000);
  // The product of two raw counts carries the scale twice: 30000 * 15000 / 10000 = 45000.
  EXPECT_EQ((Money::fromUnits(3) * Money::fromDouble(1.5)).raw(), 45000);
  EXPECT_EQ((Money::fromRaw(1) * Money::fromRaw(5000)).raw(), 0);   // 0,00005 -> 0 (even)
  EXPECT_EQ((Money::fromRaw(3) * Money::fromRaw(5000)).raw(), 2);   // 0,00015 -> 0,0002
  EXPECT_THROW(Money::max() + Money::fromRaw(1), rt::RuntimeError);
  EXPECT_THROW(Money::min() - Money::fromRaw(1), rt::RuntimeError);
  // The minimum has no positive counterpart in 64 bits.
  EXPECT_THROW(-Money::min(), rt::RuntimeError);
  EXPECT_THROW(Money::max() * Money::fromUnits(2), rt::RuntimeError);
  EXPECT_THROW(Money::fromDouble(1e300), rt::RuntimeError);
  EXPECT_THROW(Money::fromUnits(1) / 0.0, rt::RuntimeError);
  // EXPECT_THROW looks only at the type; reading the error number takes a catch.
  try {
    (void)(Money::max() + Money::max());
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), rt::kErrOverflow);
  }
}

TEST(Money, ProductsWithDoublesInOrderWritten) {
  Money m = Money::fromUnits(100);
  // The left side multiplies first, to 2100, and then divides by 100.
  EXPECT_EQ((m * 21.0 / 100.0).raw(), (m * 0.21).raw());
  EXPECT_EQ((m / 1.21).raw(), 826446);
  EXPECT_EQ(Money::fromRaw(-826446).toPlainString(), QStringLiteral("-82.6446"));
}

// A factor of up to four decimals counts as the decimal it was typed as: 1.19 x 1.125 is exactly
// 1.33875, a true half that goes to the even 1.3388.
TEST(Money, TimesATypedFactorRoundsTheDecimalProduct) {
  struct Caso {
    const char* importe;
    double factor;
    int divisor;
    const char* resultado;
  };
  const Caso casos[] = {
      {"1.19", 1.125, 1, "1.3388"},      // 1,33875: binary 1,33874999... would give 1,3387
      {"1.17", 1.125, 1, "1.3162"},      // 1,31625: the even digit stays
      {"-1.19", 1.125, 1, "-1.3388"},
      {"2.97", 2.5, 100, "0.0742"},      // 0,07425 to the even, binary would round up
      {"1.19", 1.1251, 1, "1.3389"},     // not on a half: as the binary product
      {"100", 1.0 / 3, 1, "33.3333"},    // more than four decimals: worked in double
      {"100", 1.0 / 3, 100, "0.3333"},
  };
  for (const Caso& c : casos) {
    const Money m = Money::fromDouble(QString::fromLatin1(c.importe).toDouble());
    EXPECT_EQ(m.timesTyped(c.factor, c.divisor).toPlainString(),
              Money::fromDouble(QString::fromLatin1(c.resultado).toDouble()).toPlainString())
        << c.importe << " x " << c.factor;
  }
  EXPECT_THROW((void)Money::max().timesTyped(2), rt::RuntimeError);
}

// The sign must survive a whole part of zero, as in -0.0001.
TEST(Money, PlainTextAtTheEdges) {
  const std::pair<int64_t, const char*> casos[] = {
      {0, "0.0000"},          {1, "0.0001"},          {-1, "-0.0001"}, {10000, "1.0000"},
      {-10000, "-1.0000"},    {1020300, "102.0300"},  {INT64_MAX, "922337203685477.5807"},
      {INT64_MIN, "-922337203685477.5808"},
  };
  for (const auto& [raw, texto] : casos) EXPECT_EQ(Money::fromRaw(raw).toPlainString(), QLatin1String(texto)) << raw;
}
}  // namespace money_test
