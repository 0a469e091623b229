#include "platform/runtime/Decimal.h"

#include "platform/runtime/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace rt {

namespace {

// Unsigned integer of any size, 32-bit limbs least significant first, no leading zero limbs.
// Intermediate results (aligned sums, full products, scaled dividends) need up to ~300 bits.
class Big {
 public:
  Big() = default;
  explicit Big(unsigned __int128 v) {
    while (v != 0) {
      limbs_.push_back(static_cast<uint32_t>(v));
      v >>= 32;
    }
  }

  bool isZero() const { return limbs_.empty(); }
  bool isOdd() const { return !limbs_.empty() && (limbs_[0] & 1u); }
  bool fits96() const { return limbs_.size() <= 3; }
  unsigned __int128 toU128() const {
    unsigned __int128 v = 0;
    for (size_t i = std::min<size_t>(limbs_.size(), 4); i-- > 0;) v = (v << 32) | limbs_[i];
    return v;
  }
  size_t bitLength() const {
    if (limbs_.empty()) return 0;
    return (limbs_.size() - 1) * 32 + (32 - __builtin_clz(limbs_.back()));
  }
  bool bit(size_t i) const {
    size_t l = i / 32;
    return l < limbs_.size() && ((limbs_[l] >> (i % 32)) & 1u);
  }

  static int compare(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

  void mulSmall(uint32_t m) {
    uint64_t carry = 0;
    for (uint32_t& l : limbs_) {
      uint64_t t = static_cast<uint64_t>(l) * m + carry;
      l = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
    trim();
  }
  void addSmall(uint32_t a) {
    uint64_t carry = a;
    for (size_t i = 0; carry && i < limbs_.size(); ++i) {
      uint64_t t = static_cast<uint64_t>(limbs_[i]) + carry;
      limbs_[i] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
  }
  void mulPow10(int n) {
    for (; n >= 9; n -= 9) mulSmall(1000000000u);
    static const uint32_t p[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (n > 0) mulSmall(p[n]);
  }
  static Big pow10(int n) {
    Big b(1);
    b.mulPow10(n);
    return b;
  }

  static Big add(const Big& a, const Big& b) {
    Big r;
    size_t n = std::max(a.limbs_.size(), b.limbs_.size());
    r.limbs_.resize(n);
    uint64_t carry = 0;
    for (size_t i = 0; i < n; ++i) {
      uint64_t t = carry;
      if (i < a.limbs_.size()) t += a.limbs_[i];
      if (i < b.limbs_.size()) t += b.limbs_[i];
      r.limbs_[i] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    if (carry) r.limbs_.push_back(static_cast<uint32_t>(carry));
    return r;
  }
  // a - b, with a >= b.
  static Big sub(const Big& a, const Big& b) {
    Big r = a;
    int64_t borrow = 0;
    for (size_t i = 0; i < r.limbs_.size(); ++i) {
      int64_t t = static_cast<int64_t>(r.limbs_[i]) - borrow -
                  (i < b.limbs_.size() ? static_cast<int64_t>(b.limbs_[i]) : 0);
      borrow = t < 0 ? 1 : 0;
      if (t < 0) t += (int64_t{1} << 32);
      r.limbs_[i] = static_cast<uint32_t>(t);
    }
    r.trim();
    return r;
  }
  static Big mul(const Big& a, const Big& b) {
    Big r;
    if (a.isZero() || b.isZero()) return r;
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
      uint64_t carry = 0;
      for (size_t j = 0; j < b.limbs_.size(); ++j) {
        uint64_t t = static_cast<uint64_t>(a.limbs_[i]) * b.limbs_[j] + r.limbs_[i + j] + carry;
        r.limbs_[i + j] = static_cast<uint32_t>(t);
        carry = t >> 32;
      }
      r.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
    }
    r.trim();
    return r;
  }
  // Quotient and remainder; the divisor is not zero.
  static void divMod(const Big& a, const Big& d, Big& q, Big& r) {
    q = Big();
    r = Big();
    if (compare(a, d) < 0) {
      r = a;
      return;
    }
    if (a.limbs_.size() <= 4 && d.limbs_.size() <= 4) {
      unsigned __int128 x = a.toU128(), y = d.toU128();
      q = Big(x / y);
      r = Big(x % y);
      return;
    }
    size_t bits = a.bitLength();
    q.limbs_.assign((bits + 31) / 32, 0);
    for (size_t i = bits; i-- > 0;) {
      r.shiftLeft1();
      if (a.bit(i)) r.addSmall(1);
      if (compare(r, d) >= 0) {
        r = sub(r, d);
        q.limbs_[i / 32] |= (1u << (i % 32));
      }
    }
    q.trim();
  }

 private:
  void shiftLeft1() {
    uint32_t carry = 0;
    for (uint32_t& l : limbs_) {
      uint32_t next = l >> 31;
      l = (l << 1) | carry;
      carry = next;
    }
    if (carry) limbs_.push_back(carry);
  }
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<uint32_t> limbs_;
};

// m / 10^k rounded half to even.
Big divPow10HalfEven(const Big& m, int k) {
  if (k == 0) return m;
  Big q, r;
  Big d = Big::pow10(k);
  Big::divMod(m, d, q, r);
  Big twice = Big::add(r, r);
  int c = Big::compare(twice, d);
  if (c > 0 || (c == 0 && q.isOdd())) q.addSmall(1);
  return q;
}

struct Parts {
  bool negative;
  Big magnitude;
  int scale;
};

Parts partsOf(const Decimal& d) {
  unsigned __int128 v = (static_cast<unsigned __int128>(d.hi()) << 64) |
                        (static_cast<unsigned __int128>(d.mid()) << 32) | d.lo();
  return {d.isNegative(), Big(v), d.scale()};
}

Decimal make(bool negative, const Big& m, int scale) {
  unsigned __int128 v = m.toU128();
  return Decimal::fromParts(static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32),
                            static_cast<uint32_t>(v >> 64), scale, negative && !m.isZero());
}

// An exact value m / 10^scale (scale may exceed 28) brought into range: the fewest decimals
// dropped, one rounding half to even; raises overflow when even the whole number does not fit.
Decimal fitted(bool negative, const Big& m, int scale) {
  if (scale < 0) {
    Big scaled = m;
    scaled.mulPow10(-scale);
    if (!scaled.fits96()) raiseOverflow();
    return make(negative, scaled, 0);
  }
  for (int k = std::max(0, scale - Decimal::kMaxScale); k <= scale; ++k) {
    Big q = divPow10HalfEven(m, k);
    if (q.fits96()) return make(negative, q, scale - k);
  }
  raiseOverflow();
}

// Both magnitudes brought to the larger scale.
void aligned(const Parts& a, const Parts& b, Big& ma, Big& mb, int& scale) {
  scale = std::max(a.scale, b.scale);
  ma = a.magnitude;
  mb = b.magnitude;
  ma.mulPow10(scale - a.scale);
  mb.mulPow10(scale - b.scale);
}

[[noreturn]] void raiseDivisionByZero() {
  throw RuntimeError(kErrDivisionByZero, QStringLiteral("División por cero"));
}

}  // namespace

Decimal Decimal::fromInt64(int64_t value) {
  unsigned __int128 m = value < 0 ? static_cast<unsigned __int128>(-static_cast<__int128>(value))
                                  : static_cast<unsigned __int128>(value);
  return make(value < 0, Big(m), 0);
}

Decimal Decimal::fromParts(uint32_t lo, uint32_t mid, uint32_t hi, int scale, bool negative) {
  if (scale < 0 || scale > kMaxScale) raiseOverflow();
  Decimal d;
  d.lo_ = lo;
  d.mid_ = mid;
  d.hi_ = hi;
  d.scale_ = static_cast<uint8_t>(scale);
  d.negative_ = negative && !d.isZero();
  return d;
}

Decimal Decimal::max() { return fromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, false); }
Decimal Decimal::min() { return fromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, true); }

std::optional<Decimal> Decimal::parse(QStringView text, QChar decimalSeparator) {
  auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
  qsizetype i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  while (n > i && isBlank(text[n - 1])) --n;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  Big m;
  int digits = 0, fraction = 0;
  bool inFraction = false;
  for (; i < n; ++i) {
    QChar c = text[i];
    if (c >= u'0' && c <= u'9') {
      m.mulSmall(10);
      m.addSmall(static_cast<uint32_t>(c.unicode() - u'0'));
      ++digits;
      if (inFraction) ++fraction;
    } else if (c == decimalSeparator && !inFraction) {
      inFraction = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  long exponent = 0;
  if (i < n && (text[i] == u'E' || text[i] == u'e')) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) expNegative = text[i++] == u'-';
    int expDigits = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, ++expDigits) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i].unicode() - u'0');
    }
    if (expDigits == 0) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  if (i != n) return std::nullopt;
  if (m.isZero()) return Decimal();
  long scale = fraction - exponent;
  // Far beyond either end the digits need not be built: the value overflows or rounds to zero.
  if (scale < 0 && digits - scale > 40) raiseOverflow();
  if (scale > kMaxScale + digits + 1) return Decimal();
  return fitted(negative, m, static_cast<int>(scale));
}

QString Decimal::toString(QChar decimalSeparator) const {
  Decimal d = normalized();
  unsigned __int128 v = partsOf(d).magnitude.toU128();
  char buf[64];
  int len = 0;
  do {
    buf[len++] = static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  while (len <= d.scale_) buf[len++] = '0';  // a leading "0" before the separator
  QString out;
  out.reserve(len + 2);
  if (d.negative_) out += u'-';
  for (int p = len - 1; p >= 0; --p) {
    out += QLatin1Char(buf[p]);
    if (p == d.scale_ && p > 0) out += decimalSeparator;
  }
  return out;
}

double Decimal::toDouble() const {
  QByteArray s = toString(QLatin1Char('.')).toLatin1();
  double v = 0;
  std::from_chars(s.constData(), s.constData() + s.size(), v);
  return v;
}

Decimal Decimal::normalized() const {
  Parts p = partsOf(*this);
  unsigned __int128 v = p.magnitude.toU128();
  int scale = p.scale;
  while (scale > 0 && v != 0 && v % 10 == 0) {
    v /= 10;
    --scale;
  }
  if (v == 0) scale = 0;
  return make(p.negative, Big(v), scale);
}

Decimal Decimal::rounded(int decimals) const {
  decimals = std::clamp(decimals, 0, kMaxScale);
  if (scale_ <= decimals) return *this;
  Parts p = partsOf(*this);
  return make(p.negative, divPow10HalfEven(p.magnitude, p.scale - decimals), decimals);
}

Decimal Decimal::truncated() const {
  Parts p = partsOf(*this);
  Big q, r;
  Big::divMod(p.magnitude, Big::pow10(p.scale), q, r);
  return make(p.negative, q, 0);
}

Decimal Decimal::abs() const {
  Decimal d = *this;
  d.negative_ = false;
  return d;
}

Decimal Decimal::operator-() const {
  Decimal d = *this;
  d.negative_ = !negative_ && !isZero();
  return d;
}

Decimal Decimal::operator+(const Decimal& o) const {
  Parts a = partsOf(*this), b = partsOf(o);
  Big ma, mb;
  int scale;
  aligned(a, b, ma, mb, scale);
  if (a.negative == b.negative) return fitted(a.negative, Big::add(ma, mb), scale);
  int c = Big::compare(ma, mb);
  if (c == 0) return Decimal();
  return c > 0 ? fitted(a.negative, Big::sub(ma, mb), scale)
               : fitted(b.negative, Big::sub(mb, ma), scale);
}

Decimal Decimal::operator-(const Decimal& o) const { return *this + (-o); }

Decimal Decimal::operator*(const Decimal& o) const {
  Parts a = partsOf(*this), b = partsOf(o);
  return fitted(a.negative != b.negative, Big::mul(a.magnitude, b.magnitude), a.scale + b.scale);
}

Decimal Decimal::operator/(const Decimal& o) const {
  if (o.isZero()) raiseDivisionByZero();
  if (isZero()) return Decimal();
  Parts a = partsOf(*this), b = partsOf(o);
  bool negative = a.negative != b.negative;
  // The most decimals whose rounded quotient still fits: (ma * 10^(sb + s)) / (mb * 10^sa).
  Big den = b.magnitude;
  den.mulPow10(a.scale);
  for (int s = kMaxScale; s >= 0; --s) {
    Big num = a.magnitude;
    num.mulPow10(b.scale + s);
    Big q, r;
    Big::divMod(num, den, q, r);
    int c = Big::compare(Big::add(r, r), den);
    if (c > 0 || (c == 0 && q.isOdd())) q.addSmall(1);
    if (q.fits96()) return make(negative, q, s).normalized();
  }
  raiseOverflow();
}

Decimal Decimal::wholeQuotient(const Decimal& a, const Decimal& b) {
  if (b.isZero()) raiseDivisionByZero();
  Parts pa = partsOf(a), pb = partsOf(b);
  Big num = pa.magnitude, den = pb.magnitude;
  num.mulPow10(pb.scale);
  den.mulPow10(pa.scale);
  Big q, r;
  Big::divMod(num, den, q, r);
  return make(pa.negative != pb.negative, q, 0);
}

std::strong_ordering Decimal::operator<=>(const Decimal& o) const {
  if (negative_ != o.negative_) {
    return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  Parts a = partsOf(*this), b = partsOf(o);
  Big ma, mb;
  int scale;
  aligned(a, b, ma, mb, scale);
  int c = Big::compare(ma, mb);
  if (negative_) c = -c;
  return c < 0 ? std::strong_ordering::less
               : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

}  // namespace rt
