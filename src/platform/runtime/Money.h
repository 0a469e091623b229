#pragma once
// Fixed-point amount: a signed 64-bit count of ten-thousandths.
// Sums and comparisons are exact; products and quotients with rates, percentages or
// quantities are worked in double in the order the caller writes them and rounded back
// half to even; Money x Money is an exact 128-bit product. Every overflow raises.

#include <QString>
#include <compare>
#include <cstdint>

namespace rt {

class Money {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Money() = default;
  // An integer number of units (pesos), not ten-thousandths.
  static Money fromUnits(int64_t units);
  static constexpr Money fromRaw(int64_t tenThousandths) { Money m; m.raw_ = tenThousandths; return m; }
  // Rounded half to even to the ten-thousandth; out of range or not finite raises.
  static Money fromDouble(double value);
  static Money max() { return fromRaw(INT64_MAX); }
  static Money min() { return fromRaw(INT64_MIN); }

  constexpr int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  bool isZero() const { return raw_ == 0; }
  bool isNegative() const { return raw_ < 0; }

  // Half to even at `digits` decimals (0..4) of the exact value.
  Money rounded(int digits) const;
  Money abs() const;

  Money operator-() const;
  Money operator+(Money o) const;
  Money operator-(Money o) const;
  Money& operator+=(Money o) { return *this = *this + o; }
  Money& operator-=(Money o) { return *this = *this - o; }

  // Exact product of two amounts, rounded half to even to the ten-thousandth.
  Money operator*(Money o) const;
  // Products and quotients with a double: worked in double, rounded back half to even.
  Money operator*(double factor) const;
  Money operator/(double divisor) const;
  // This amount times a factor typed with at most four decimals (a quantity, a percentage),
  // over `divisor` (100 for a percentage): worked on those decimals and rounded half to even
  // once, so 1,19 x 1,125 is 1,33875 and rounds to 1,3388 where the binary product reads
  // 1,33874999... and would round down. A factor with more decimals, or a product beyond an
  // amount's range, is worked in double as `toDouble() * factor / divisor`.
  Money timesTyped(double factor, int divisor = 1) const;
  // Division of two amounts as the old runtime does it: in double; a zero divisor raises.
  double operator/(Money o) const;

  constexpr auto operator<=>(const Money&) const = default;

  // Plain text with a point and four decimals ("-12.5000"); for logs and tests.
  QString toPlainString() const;

 private:
  int64_t raw_ = 0;
};

inline Money operator*(double factor, Money m) { return m * factor; }

}  // namespace rt
