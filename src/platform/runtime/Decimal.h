#pragma once
// The old runtime's decimal number: a sign, a 96-bit magnitude and a scale of 0 to 28 decimal
// places. Sums, differences and products are exact while they fit; a result with more than 28
// decimals, or one whose digits do not fit 96 bits, is rounded half to even to the most decimals
// that fit. A result beyond 79228162514264337593543950335 in magnitude raises overflow (6).

#include <QChar>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace rt {

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;
  static Decimal fromInt64(int64_t value);
  // The magnitude as three 32-bit words, least significant first; a scale outside 0..28 raises 6.
  static Decimal fromParts(uint32_t lo, uint32_t mid, uint32_t hi, int scale, bool negative);
  static Decimal max();  // 79228162514264337593543950335
  static Decimal min();  // its negative

  // A number written with `decimalSeparator` and no thousands separators: blanks around, a sign,
  // digits with at most one separator, and an exponent "E", a sign and digits. Nothing when the
  // text is no such number; a number beyond the range raises overflow; more than 28 decimals
  // are rounded half to even.
  static std::optional<Decimal> parse(QStringView text, QChar decimalSeparator);

  // Every digit the value holds, trailing zeros dropped, no thousands separators, no exponent.
  QString toString(QChar decimalSeparator) const;
  double toDouble() const;

  bool isZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
  bool isNegative() const { return negative_; }
  int scale() const { return scale_; }
  uint32_t lo() const { return lo_; }
  uint32_t mid() const { return mid_; }
  uint32_t hi() const { return hi_; }

  Decimal normalized() const;              // same value, trailing decimal zeros dropped
  Decimal rounded(int decimals) const;     // half to even, 0..28 decimals
  Decimal truncated() const;               // whole part, toward zero
  Decimal abs() const;

  Decimal operator-() const;
  Decimal operator+(const Decimal& o) const;
  Decimal operator-(const Decimal& o) const;
  Decimal operator*(const Decimal& o) const;
  // A zero divisor raises division by zero (11).
  Decimal operator/(const Decimal& o) const;
  // The exact quotient truncated toward zero; a zero divisor raises 11.
  static Decimal wholeQuotient(const Decimal& a, const Decimal& b);

  std::strong_ordering operator<=>(const Decimal& o) const;
  bool operator==(const Decimal& o) const { return (*this <=> o) == 0; }

 private:
  uint32_t lo_ = 0, mid_ = 0, hi_ = 0;
  uint8_t scale_ = 0;
  bool negative_ = false;  // never set on zero
};

}  // namespace rt
