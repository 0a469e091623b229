#include "platform/runtime/Money.h"

#include "platform/runtime/RuntimeError.h"

#include <cfenv>
#include <cmath>

namespace rt {

namespace {

// Half-to-even rounding of a double to an integer, raising when it leaves int64.
int64_t roundHalfEvenToInt64(double v) {
  if (!std::isfinite(v)) raiseOverflow();
  double r = std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
  if (std::fegetround() != FE_TONEAREST) {
    double fl = std::floor(v);
    double diff = v - fl;
    if (diff > 0.5) r = fl + 1;
    else if (diff < 0.5) r = fl;
    else r = std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
  }
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) raiseOverflow();
  return static_cast<int64_t>(r);
}

// Divide a 128-bit value by a positive divisor, rounding half to even.
__int128 divRoundHalfEven(__int128 num, __int128 den) {
  __int128 q = num / den;
  __int128 rem = num % den;
  if (rem == 0) return q;
  __int128 twice = (rem < 0 ? -rem : rem) * 2;
  bool neg = num < 0;
  if (twice > den || (twice == den && (q % 2 != 0))) q += neg ? -1 : 1;
  return q;
}

int64_t checked(__int128 v) {
  if (v > INT64_MAX || v < INT64_MIN) raiseOverflow();
  return static_cast<int64_t>(v);
}

}  // namespace

Money Money::fromUnits(int64_t units) {
  int64_t r;
  if (__builtin_mul_overflow(units, kScale, &r)) raiseOverflow();
  return fromRaw(r);
}

Money Money::fromDouble(double value) {
  // Scaled in double and rounded half to even, as the old runtime converted to currency.
  return fromRaw(roundHalfEvenToInt64(value * kScale));
}

Money Money::rounded(int digits) const {
  if (digits >= 4) return *this;
  if (digits < 0) digits = 0;
  int64_t unit = 1;
  for (int i = digits; i < 4; ++i) unit *= 10;
  __int128 q = divRoundHalfEven(raw_, unit);
  return fromRaw(checked(q * unit));
}

Money Money::abs() const { return raw_ < 0 ? -*this : *this; }

Money Money::operator-() const {
  if (raw_ == INT64_MIN) raiseOverflow();
  return fromRaw(-raw_);
}

Money Money::operator+(Money o) const {
  int64_t r;
  if (__builtin_add_overflow(raw_, o.raw_, &r)) raiseOverflow();
  return fromRaw(r);
}

Money Money::operator-(Money o) const {
  int64_t r;
  if (__builtin_sub_overflow(raw_, o.raw_, &r)) raiseOverflow();
  return fromRaw(r);
}

Money Money::operator*(Money o) const {
  __int128 p = static_cast<__int128>(raw_) * o.raw_;
  return fromRaw(checked(divRoundHalfEven(p, kScale)));
}

Money Money::operator*(double factor) const { return fromDouble(toDouble() * factor); }

Money Money::timesTyped(double factor, int divisor) const {
  const auto binario = [&] { return fromDouble(toDouble() * factor / divisor); };
  const double escalado = factor * kScale;
  const double entero = std::nearbyint(escalado);
  if (divisor <= 0 || std::fabs(escalado - entero) > 1e-6 || std::fabs(entero) > 1e12) return binario();
  const __int128 q = divRoundHalfEven(static_cast<__int128>(raw_) * static_cast<int64_t>(entero),
                                      static_cast<__int128>(kScale) * divisor);
  if (q > INT64_MAX || q < INT64_MIN) return binario();
  return fromRaw(static_cast<int64_t>(q));
}

Money Money::operator/(double divisor) const {
  if (divisor == 0) throw RuntimeError(kErrDivisionByZero, QStringLiteral("División por cero"));
  return fromDouble(toDouble() / divisor);
}

double Money::operator/(Money o) const {
  if (o.raw_ == 0) throw RuntimeError(kErrDivisionByZero, QStringLiteral("División por cero"));
  return static_cast<double>(raw_) / static_cast<double>(o.raw_);
}

QString Money::toPlainString() const {
  __int128 v = raw_;
  bool neg = v < 0;
  if (neg) v = -v;
  auto units = static_cast<unsigned long long>(v / kScale);
  auto frac = static_cast<unsigned>(v % kScale);
  // Digits written straight into a buffer: QString::arg costs more than the number itself.
  char buf[32];
  char* const fin = buf + sizeof buf;
  char* p = fin;
  for (int i = 0; i < 4; ++i) {
    *--p = static_cast<char>('0' + frac % 10);
    frac /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (neg) *--p = '-';
  return QString::fromLatin1(p, fin - p);
}

}  // namespace rt
