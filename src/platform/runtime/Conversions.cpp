#include "platform/runtime/Conversions.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace rt {

namespace {

// ---------------------------------------------------------------------------------------
// An exact decimal: digits x 10^exp10. Numbers read from text and Doubles at 15 significant
// digits pass through it, so rounding to decimals works on the value as written.
struct Digits {
  bool neg = false;
  std::string digits;  // no leading or trailing zeros; empty is zero
  int exp10 = 0;

  bool isZero() const { return digits.empty(); }

  void normalize() {
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
      digits.clear();
      exp10 = 0;
      neg = false;
      return;
    }
    digits.erase(0, lead);
    size_t last = digits.find_last_not_of('0');
    exp10 += static_cast<int>(digits.size() - 1 - last);
    digits.erase(last + 1);
  }

  // Decimal exponent of the first digit (1234 -> 3).
  int magnitude() const { return static_cast<int>(digits.size()) - 1 + exp10; }
};

constexpr int kExponentCap = 100000;  // beyond any Double; keeps the arithmetic in int

Digits digitsFromInt(int64_t v) {
  Digits d;
  d.neg = v < 0;
  unsigned long long a = d.neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  d.digits = std::to_string(a);
  d.normalize();
  return d;
}

Digits digitsFromMoney(Money m) {
  __int128 raw = m.raw();
  Digits d;
  d.neg = raw < 0;
  if (d.neg) raw = -raw;
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(raw % 10)));
    raw /= 10;
  } while (raw > 0);
  d.digits = s;
  d.exp10 = -4;
  d.normalize();
  return d;
}

// The Double at 15 significant digits, as the old runtime showed and formatted it.
Digits digitsFromDouble(double v) {
  Digits d;
  if (v == 0 || !std::isfinite(v)) return d;
  d.neg = v < 0;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string s(buf, res.ptr);
  size_t e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp = std::stoi(s.substr(e + 1));
  for (char c : mant)
    if (c != '.') d.digits += c;
  d.exp10 = exp - 14;
  d.normalize();
  return d;
}

double digitsToDouble(const Digits& d) {
  if (d.isZero()) return 0;
  if (d.magnitude() > 400) raiseOverflow();
  if (d.magnitude() < -400) return 0;
  std::string s = d.digits + "e" + std::to_string(d.exp10);
  double v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    if (d.magnitude() > 0) raiseOverflow();
    return 0;
  }
  if (!std::isfinite(v)) raiseOverflow();
  return d.neg ? -v : v;
}

enum class Rounding { HalfEven, HalfAway };

// The digits of |value| x 10^decimals rounded to an integer (no leading zeros; "" for zero).
std::string roundedScaled(const Digits& d, int decimals, Rounding mode) {
  if (d.isZero()) return {};
  const long shift = static_cast<long>(d.exp10) + decimals;
  if (shift >= 0) return d.digits + std::string(static_cast<size_t>(shift), '0');
  const size_t drop = static_cast<size_t>(-shift);
  std::string all = d.digits;
  if (all.size() < drop + 1) all.insert(0, drop + 1 - all.size(), '0');
  std::string kept = all.substr(0, all.size() - drop);
  const std::string dropped = all.substr(all.size() - drop);
  bool up = false;
  if (dropped[0] > '5') {
    up = true;
  } else if (dropped[0] == '5') {
    const bool restZero = dropped.find_first_not_of('0', 1) == std::string::npos;
    if (!restZero || mode == Rounding::HalfAway) up = true;
    else up = ((kept.back() - '0') % 2) != 0;
  }
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i < 0) kept.insert(kept.begin(), '1');
    else ++kept[i];
  }
  size_t lead = kept.find_first_not_of('0');
  return lead == std::string::npos ? std::string() : kept.substr(lead);
}

// Half-to-even integer of value x 10^decimals, or nothing when it leaves int64.
std::optional<int64_t> scaledInteger(const Digits& d, int decimals) {
  if (d.isZero()) return 0;
  if (d.magnitude() + decimals > 19) return std::nullopt;
  const std::string s = roundedScaled(d, decimals, Rounding::HalfEven);
  __int128 v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  if (d.neg) v = -v;
  if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min()) return std::nullopt;
  return static_cast<int64_t>(v);
}

// ---------------------------------------------------------------------------------------
// Text to number.

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0xA0); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexDigitValue(QChar c) {
  if (isAsciiDigit(c)) return c.unicode() - '0';
  if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
  return -1;
}

// "&H" / "&O" / "&" integer from text[i] (on the "&"); as the old runtime typed them, up to 16
// bits wraps as an Integer and up to 32 bits as a Long. Returns false when nothing follows.
bool readRadixInteger(const QString& text, qsizetype& i, int64_t& out, bool& overflow) {
  qsizetype j = i + 1;
  int radix = 8;
  if (j < text.size() && (text[j] == u'H' || text[j] == u'h')) { radix = 16; ++j; }
  else if (j < text.size() && (text[j] == u'O' || text[j] == u'o')) ++j;
  else if (!(j < text.size() && isAsciiDigit(text[j]))) return false;
  uint64_t v = 0;
  bool any = false;
  overflow = false;
  while (j < text.size()) {
    int dv = hexDigitValue(text[j]);
    if (dv < 0 || dv >= radix) break;
    any = true;
    if (v > (0xFFFFFFFFull)) overflow = true;
    else v = v * radix + dv;
    ++j;
  }
  if (v > 0xFFFFFFFFull) overflow = true;
  i = j;
  if (!any) { out = 0; return true; }
  if (v <= 0xFFFF) out = static_cast<int16_t>(static_cast<uint16_t>(v));
  else out = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

// A number in the regional format; see the header. Returns false when the text is not one.
// `overflow` is set for a radix integer too large for a Long.
bool parseRegional(const QString& text, Digits& out, bool* radixOverflow = nullptr) {
  const Regional& r = regional();
  const QChar dec = r.decimalSeparator, th = r.thousandsSeparator;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto skipBlanks = [&] { while (i < n && isBlank(text[i])) ++i; };

  bool neg = false, sign = false, paren = false, currency = false;
  skipBlanks();
  for (;;) {
    if (i >= n) break;
    const QChar c = text[i];
    if ((c == u'+' || c == u'-') && !sign && !paren) { sign = true; neg = c == u'-'; }
    else if (c == u'(' && !paren && !sign) paren = true;
    else if (c == u'$' && !currency) currency = true;
    else break;
    ++i;
    skipBlanks();
  }

  Digits d;
  if (i < n && text[i] == u'&') {
    int64_t v = 0;
    bool ovf = false;
    if (!readRadixInteger(text, i, v, ovf)) return false;
    if (ovf) {
      if (radixOverflow) *radixOverflow = true;
      return false;
    }
    d = digitsFromInt(v);
  } else {
    bool any = false, seenDec = false;
    long exp = 0;
    while (i < n) {
      const QChar c = text[i];
      if (isAsciiDigit(c)) {
        d.digits += static_cast<char>(c.unicode());
        if (seenDec) --exp;
        any = true;
      } else if (c == dec && !seenDec) {
        seenDec = true;
      } else if (c == th && any && !seenDec && th != dec) {
        // grouping is not checked, as the old runtime did not check it
      } else {
        break;
      }
      ++i;
    }
    if (!any) return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
      qsizetype j = i + 1;
      bool eneg = false;
      if (j < n && (text[j] == u'+' || text[j] == u'-')) { eneg = text[j] == u'-'; ++j; }
      if (!(j < n && isAsciiDigit(text[j]))) return false;
      long e = 0;
      while (j < n && isAsciiDigit(text[j])) {
        if (e < kExponentCap) e = e * 10 + (text[j].unicode() - '0');
        ++j;
      }
      exp += eneg ? -e : e;
      i = j;
    }
    if (exp > kExponentCap) exp = kExponentCap;
    if (exp < -kExponentCap) exp = -kExponentCap;
    d.exp10 = static_cast<int>(exp);
  }

  skipBlanks();
  bool closed = false;
  for (;;) {
    if (i >= n) break;
    const QChar c = text[i];
    if ((c == u'+' || c == u'-') && !sign && !paren) { sign = true; neg = c == u'-'; }
    else if (c == u'$' && !currency) currency = true;
    else if (c == u')' && paren && !closed) closed = true;
    else break;
    ++i;
    skipBlanks();
  }
  if (i != n) return false;
  if (paren && !closed) return false;
  d.neg = d.neg != (neg || paren);
  d.normalize();
  out = d;
  return true;
}

// The common case read without the general parser: an optional "-", ASCII digits (at most 18)
// and at most one regional decimal separator, nothing else. Anything else is left to
// parseRegional, whose reading of these texts is the same.
struct PlainNumber {
  bool neg = false;
  uint64_t mantissa = 0;  // the digits as one integer
  int decimals = 0;       // digits after the separator
};

std::optional<PlainNumber> plainNumber(const QString& text) {
  const QChar dec = regional().decimalSeparator;
  const qsizetype n = text.size();
  PlainNumber p;
  qsizetype i = 0;
  if (n > 0 && text[0] == u'-') { p.neg = true; ++i; }
  int count = 0;
  bool seenDec = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (isAsciiDigit(c)) {
      if (++count > 18) return std::nullopt;
      p.mantissa = p.mantissa * 10 + static_cast<uint64_t>(c.unicode() - '0');
      if (seenDec) ++p.decimals;
    } else if (c == dec && !seenDec) {
      seenDec = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  return p;
}

Digits textNumberOrRaise(const QString& text) {
  Digits d;
  bool ovf = false;
  if (!parseRegional(text, d, &ovf)) {
    if (ovf) raiseOverflow();
    raiseTypeMismatch();
  }
  return d;
}

// ---------------------------------------------------------------------------------------
// Dates.

constexpr int64_t kMsPerDay = 86400000;
const QDate& zero() {
  static const QDate z(1899, 12, 30);
  return z;
}

bool yearInRange(int y) { return y >= 100 && y <= 9999; }

int windowYear(int y) {
  if (y >= 0 && y <= 29) return 2000 + y;
  if (y >= 30 && y <= 99) return 1900 + y;
  return y;
}

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Milliseconds from the zero date, read naively from the date and the time of day.
int64_t totalMs(const QDateTime& dt) {
  return zero().daysTo(dt.date()) * kMsPerDay + dt.time().msecsSinceStartOfDay();
}

QDateTime fromTotalMs(int64_t ms) {
  const int64_t days = floorDiv(ms, kMsPerDay);
  const int64_t rest = ms - days * kMsPerDay;
  return QDateTime(zero().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest)));
}

// The patterns for one date separator: year first, day (or month) first, a time alone.
struct DatePatterns {
  QChar separator;
  QRegularExpression yearFirst, dayFirst, timeOnly;
};

const DatePatterns& datePatterns() {
  static const QString timeRe = QStringLiteral(
      "(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,9}))?)?\\s*([aApP]\\.?\\s*[mM]\\.?)?");
  static DatePatterns p;
  const QChar sep = regional().dateSeparator;
  if (p.separator != sep || !p.timeOnly.isValid() || p.timeOnly.pattern().isEmpty()) {
    // The regional date separator and the usual ones.
    const QString cls = QStringLiteral("[/\\-") + QRegularExpression::escape(QString(sep)) + QStringLiteral("]");
    p.separator = sep;
    p.yearFirst.setPattern(QStringLiteral("^(\\d{4})(") + cls +
                           QStringLiteral(")(\\d{1,2})\\2(\\d{1,2})(?:(?:\\s+|T)") + timeRe +
                           QStringLiteral(")?$"));
    p.dayFirst.setPattern(QStringLiteral("^(\\d{1,2})(") + cls +
                          QStringLiteral(")(\\d{1,2})\\2(\\d{4}|\\d{2})(?:\\s+") + timeRe +
                          QStringLiteral(")?$"));
    p.timeOnly.setPattern(QStringLiteral("^") + timeRe + QStringLiteral("$"));
  }
  return p;
}

bool makeTime(int h, int m, int s, int ms, const QString& ampm, QTime& out) {
  if (!ampm.isEmpty()) {
    if (h < 1 || h > 12) return false;
    const bool pm = ampm.at(0).toLower() == u'p';
    if (h == 12) h = 0;
    if (pm) h += 12;
  }
  if (h > 23 || m > 59 || s > 59) return false;
  out = QTime(h, m, s, ms);
  return out.isValid();
}

bool parseDateText(const QString& input, QDateTime& out) {
  const QString text = input.trimmed();
  if (text.isEmpty()) return false;
  const DatePatterns& pats = datePatterns();

  auto timeFrom = [](const QRegularExpressionMatch& m, int first, QTime& t) {
    if (!m.hasCaptured(first)) { t = QTime(0, 0); return true; }
    const int ms = m.hasCaptured(first + 3)
                       ? (m.captured(first + 3) + QStringLiteral("00")).left(3).toInt()
                       : 0;
    QString ampm = m.captured(first + 4);
    ampm.remove(QLatin1Char('.'));
    ampm.remove(QLatin1Char(' '));
    return makeTime(m.captured(first).toInt(), m.captured(first + 1).toInt(),
                    m.hasCaptured(first + 2) ? m.captured(first + 2).toInt() : 0, ms, ampm, t);
  };

  // Year first: ISO and "yyyy/mm/dd".
  {
    const auto m = pats.yearFirst.match(text);
    if (m.hasMatch()) {
      const int y = m.captured(1).toInt();
      const QDate d(y, m.captured(3).toInt(), m.captured(4).toInt());
      QTime t;
      if (!yearInRange(y) || !d.isValid() || !timeFrom(m, 5, t)) return false;
      out = QDateTime(d, t);
      return true;
    }
  }
  // Day first (or month first where the regional format says so).
  {
    const auto m = pats.dayFirst.match(text);
    if (m.hasMatch()) {
      int a = m.captured(1).toInt(), b = m.captured(3).toInt();
      const QString ys = m.captured(4);
      int y = ys.toInt();
      if (ys.size() == 2) y = windowYear(y);
      const int day = regional().dayFirst ? a : b;
      const int month = regional().dayFirst ? b : a;
      const QDate d(y, month, day);
      QTime t;
      if (!yearInRange(y) || !d.isValid() || !timeFrom(m, 5, t)) return false;
      out = QDateTime(d, t);
      return true;
    }
  }
  // A time alone.
  {
    const auto m = pats.timeOnly.match(text);
    if (m.hasMatch()) {
      QTime t;
      if (!timeFrom(m, 1, t)) return false;
      out = QDateTime(zero(), t);
      return true;
    }
  }
  return false;
}

const QDateTime& validDateOrRaise(const Value& v) {
  if (!v.dateValue().isValid()) raiseTypeMismatch();
  return v.dateValue();
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString dateText(const QDate& d) {
  const Regional& r = regional();
  const QString sep(r.dateSeparator);
  const QString first = two(r.dayFirst ? d.day() : d.month());
  const QString second = two(r.dayFirst ? d.month() : d.day());
  return first + sep + second + sep + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString timeText(const QTime& t) {
  return two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
}

QString dateTimeText(const QDateTime& dt) {
  const QTime t = dt.time();
  if (dt.date() == zero()) return timeText(t);
  const bool hasTime = t.hour() != 0 || t.minute() != 0 || t.second() != 0;
  return hasTime ? dateText(dt.date()) + QLatin1Char(' ') + timeText(t) : dateText(dt.date());
}

// ---------------------------------------------------------------------------------------
// Number to text.

// Plain decimal text of the digits: fixed notation, `sep` as decimal mark.
QString fixedText(const Digits& d, QChar sep, bool leadingZero) {
  QString s;
  if (d.exp10 >= 0) {
    s = QString::fromLatin1(d.digits.c_str()) + QString(d.exp10, QLatin1Char('0'));
  } else {
    const int len = static_cast<int>(d.digits.size());
    const int point = len + d.exp10;
    const QString all = QString::fromLatin1(d.digits.c_str());
    if (point > 0) s = all.left(point) + sep + all.mid(point);
    else s = (leadingZero ? QStringLiteral("0") : QString()) + sep + QString(-point, QLatin1Char('0')) + all;
  }
  return s;
}

// A Double as CStr (leadingZero true, regional separator) or Str (point, no zero) wrote it.
QString doubleText(double v, QChar sep, bool leadingZero) {
  if (std::isnan(v)) return QStringLiteral("-1") + sep + QStringLiteral("#IND");
  if (std::isinf(v)) return (v < 0 ? QStringLiteral("-1") : QStringLiteral("1")) + sep + QStringLiteral("#INF");
  // A whole number below 15 digits (a quantity, a count) reads as its digits: the fifteen
  // significant digits hold it exactly.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return QString::number(static_cast<qint64>(v));
  const Digits d = digitsFromDouble(v);
  if (d.isZero()) return QStringLiteral("0");
  const int mag = d.magnitude();
  QString body;
  if (mag >= 15 || mag < -4) {
    const QString all = QString::fromLatin1(d.digits.c_str());
    body = all.left(1);
    if (all.size() > 1) body += sep + all.mid(1);
    body += QStringLiteral("E") + (mag < 0 ? QLatin1Char('-') : QLatin1Char('+')) + two(std::abs(mag));
  } else {
    body = fixedText(d, sep, leadingZero);
  }
  return d.neg ? QLatin1Char('-') + body : body;
}

// Written straight from the ten-thousandths: amounts are formatted for every cell a grid
// walk writes, and the digit-string route allocated several times per amount.
QString moneyText(Money m) {
  const int64_t raw = m.raw();
  if (raw == 0) return QStringLiteral("0");
  uint64_t a = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  uint64_t entero = a / uint64_t(Money::kScale);
  unsigned fraccion = unsigned(a % uint64_t(Money::kScale));
  QChar buf[32];
  int n = 0;
  if (raw < 0) buf[n++] = QLatin1Char('-');
  char inv[24];
  int k = 0;
  do {
    inv[k++] = char('0' + entero % 10);
    entero /= 10;
  } while (entero > 0);
  while (k > 0) buf[n++] = QLatin1Char(inv[--k]);
  if (fraccion != 0) {
    buf[n++] = regional().decimalSeparator;
    int cifras = 4;
    while (fraccion % 10 == 0) {
      fraccion /= 10;
      --cifras;
    }
    for (int i = cifras - 1; i >= 0; --i) {
      buf[n + i] = QLatin1Char(char('0' + fraccion % 10));
      fraccion /= 10;
    }
    n += cifras;
  }
  return QString(buf, n);
}

int64_t roundHalfEven(double v) {
  const double fl = std::floor(v);
  const double diff = v - fl;
  double r;
  if (diff > 0.5) r = fl + 1;
  else if (diff < 0.5) r = fl;
  else r = std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
  if (!(r < 9223372036854775808.0 && r >= -9223372036854775808.0)) raiseOverflow();
  return static_cast<int64_t>(r);
}

// The integer kinds, Boolean, Double, Currency, Date and Text rounded half to even.
int64_t roundedInteger(const Value& v, int64_t lo, int64_t hi) {
  int64_t r = 0;
  switch (v.kind()) {
    case Value::Kind::Empty: r = 0; break;
    case Value::Kind::Null: raiseInvalidUseOfNull();
    case Value::Kind::Boolean: case Value::Kind::Integer: case Value::Kind::Long: case Value::Kind::LongLong:
      r = v.intValue();
      break;
    case Value::Kind::Double:
      if (!std::isfinite(v.doubleValue())) raiseOverflow();
      r = roundHalfEven(v.doubleValue());
      break;
    case Value::Kind::Currency: {
      Money m = v.moneyValue().rounded(0);
      r = m.raw() / Money::kScale;
      break;
    }
    case Value::Kind::Date: r = roundHalfEven(dateToSerial(validDateOrRaise(v))); break;
    case Value::Kind::Text: {
      auto s = scaledInteger(textNumberOrRaise(v.textValue()), 0);
      if (!s) raiseOverflow();
      r = *s;
      break;
    }
    case Value::Kind::Bytes: raiseTypeMismatch();
  }
  if (r < lo || r > hi) raiseOverflow();
  return r;
}

Value nullAsEmpty(const Value& v) { return v.isNull() ? Value() : v; }

}  // namespace

// ---- Conversions of a value ----

namespace {

// Most doubles a voucher writes are amounts of four decimals or fewer: such a double is the
// nearest one to its decimal (of at most 15 digits), so its fifteen digits are that decimal's and
// it is written as the amount is, without working them out.
QString doubleCStr(double v) {
  if (std::fabs(v) < 1e11) {
    const double diezmilesimos = std::nearbyint(v * 10000.0);
    if (diezmilesimos / 10000.0 == v) return moneyText(Money::fromRaw(static_cast<int64_t>(diezmilesimos)));
  }
  return doubleText(v, regional().decimalSeparator, true);
}

}  // namespace

QString CStr(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: return QString();
    case Value::Kind::Null: raiseInvalidUseOfNull();
    case Value::Kind::Boolean: return v.boolValue() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case Value::Kind::Integer: case Value::Kind::Long: case Value::Kind::LongLong:
      return QString::number(v.intValue());
    case Value::Kind::Double: return doubleCStr(v.doubleValue());
    case Value::Kind::Currency: return moneyText(v.moneyValue());
    case Value::Kind::Date: return dateTimeText(validDateOrRaise(v));
    case Value::Kind::Text: return v.textValue();
    case Value::Kind::Bytes: return fromCp1252(v.bytesValue());
  }
  return QString();
}

double CDbl(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: return 0;
    case Value::Kind::Null: raiseInvalidUseOfNull();
    case Value::Kind::Boolean: case Value::Kind::Integer: case Value::Kind::Long: case Value::Kind::LongLong:
      return static_cast<double>(v.intValue());
    case Value::Kind::Double: return v.doubleValue();
    case Value::Kind::Currency: return v.moneyValue().toDouble();
    case Value::Kind::Date: return dateToSerial(validDateOrRaise(v));
    case Value::Kind::Text: return CDblText(v.textValue());
    case Value::Kind::Bytes: raiseTypeMismatch();
  }
  return 0;
}

double CDblText(const QString& text) {
  // Up to 2^53 and 10^22 both are exact Doubles, and their quotient is rounded once: the
  // same Double the decimal text reads as.
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (const auto p = plainNumber(text); p && p->mantissa <= (uint64_t{1} << 53)) {
    if (p->mantissa == 0) return 0;
    const double m = static_cast<double>(p->mantissa) / kPow10[p->decimals];
    return p->neg ? -m : m;
  }
  return digitsToDouble(textNumberOrRaise(text));
}

Money CCur(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: return Money();
    case Value::Kind::Null: raiseInvalidUseOfNull();
    case Value::Kind::Boolean: case Value::Kind::Integer: case Value::Kind::Long: case Value::Kind::LongLong:
      return Money::fromUnits(v.intValue());
    case Value::Kind::Double: return Money::fromDouble(v.doubleValue());
    case Value::Kind::Currency: return v.moneyValue();
    case Value::Kind::Date: return Money::fromDouble(dateToSerial(validDateOrRaise(v)));
    case Value::Kind::Text: return CCurText(v.textValue());
    case Value::Kind::Bytes: raiseTypeMismatch();
  }
  return Money();
}

Money CCurText(const QString& text) {
  if (const auto p = plainNumber(text); p && p->decimals <= 4) {
    static constexpr int64_t kScale[] = {10000, 1000, 100, 10, 1};
    const unsigned __int128 raw = static_cast<unsigned __int128>(p->mantissa) * kScale[p->decimals];
    if (raw <= static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max())) {
      const int64_t r = static_cast<int64_t>(raw);
      return Money::fromRaw(p->neg ? -r : r);
    }
  }
  auto raw = scaledInteger(textNumberOrRaise(text), 4);
  if (!raw) raiseOverflow();
  return Money::fromRaw(*raw);
}

Money CCurOfText(double v) {
  if (!std::isfinite(v)) raiseTypeMismatch();  // "-1,#IND" and "1,#INF" are no numbers
  // A whole Double within Currency's range is written with all its digits.
  if (v == std::trunc(v) && std::fabs(v) <= 922337203685477.0) return Money::fromRaw(static_cast<int64_t>(v) * 10000);
  auto raw = scaledInteger(digitsFromDouble(v), 4);
  if (!raw) raiseOverflow();
  return Money::fromRaw(*raw);
}

int32_t CLng(const Value& v) {
  return static_cast<int32_t>(roundedInteger(v, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max()));
}

int16_t CInt(const Value& v) {
  return static_cast<int16_t>(roundedInteger(v, std::numeric_limits<int16_t>::min(),
                                             std::numeric_limits<int16_t>::max()));
}

bool CBool(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: return false;
    case Value::Kind::Null: raiseInvalidUseOfNull();
    case Value::Kind::Boolean: return v.boolValue();
    case Value::Kind::Integer: case Value::Kind::Long: case Value::Kind::LongLong: return v.intValue() != 0;
    case Value::Kind::Double: return v.doubleValue() != 0;
    case Value::Kind::Currency: return !v.moneyValue().isZero();
    case Value::Kind::Date: return dateToSerial(validDateOrRaise(v)) != 0;
    case Value::Kind::Text: {
      const QString t = v.textValue().trimmed();
      if (t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0 ||
          t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
      if (t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0 ||
          t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
      return !textNumberOrRaise(t).isZero();
    }
    case Value::Kind::Bytes: raiseTypeMismatch();
  }
  return false;
}

QDateTime CDate(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: return QDateTime(zero(), QTime(0, 0));
    case Value::Kind::Null: raiseInvalidUseOfNull();
    case Value::Kind::Boolean: case Value::Kind::Integer: case Value::Kind::Long: case Value::Kind::LongLong:
      return serialToDate(static_cast<double>(v.intValue()));
    case Value::Kind::Double: return serialToDate(v.doubleValue());
    case Value::Kind::Currency: return serialToDate(v.moneyValue().toDouble());
    case Value::Kind::Date: return validDateOrRaise(v);
    case Value::Kind::Text: {
      QDateTime d;
      if (!parseDateText(v.textValue(), d)) raiseTypeMismatch();
      return d;
    }
    case Value::Kind::Bytes: raiseTypeMismatch();
  }
  return QDateTime();
}

QString toText(const Value& v) { return CStr(nullAsEmpty(v)); }
double toDouble(const Value& v) { return CDbl(nullAsEmpty(v)); }
Money toMoney(const Value& v) { return CCur(nullAsEmpty(v)); }
int32_t toLong(const Value& v) { return CLng(nullAsEmpty(v)); }
bool toBool(const Value& v) { return CBool(nullAsEmpty(v)); }
QDateTime toDate(const Value& v) { return CDate(nullAsEmpty(v)); }

bool IsNumeric(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: case Value::Kind::Boolean: case Value::Kind::Integer: case Value::Kind::Long:
    case Value::Kind::LongLong: case Value::Kind::Double: case Value::Kind::Currency:
      return true;
    case Value::Kind::Text: {
      // A number too large for a Double is not numeric either.
      Digits d;
      if (!parseRegional(v.textValue(), d)) return false;
      if (d.isZero() || d.magnitude() < 300) return true;
      try {
        digitsToDouble(d);
        return true;
      } catch (const RuntimeError&) {
        return false;
      }
    }
    default:
      return false;
  }
}

bool IsDate(const Value& v) {
  if (v.isDate()) return v.dateValue().isValid();
  if (v.isText()) {
    QDateTime d;
    return parseDateText(v.textValue(), d);
  }
  return false;
}

double Val(const QString& text) {
  // Plain whole numbers (quantities, sequences) are read at once: up to 15 digits are exact.
  if (const qsizetype largo = text.size(); largo > 0 && largo <= 15) {
    int64_t v = 0;
    bool digitos = true;
    for (const QChar c : text) {
      if (c < u'0' || c > u'9') {
        digitos = false;
        break;
      }
      v = v * 10 + (c.unicode() - u'0');
    }
    if (digitos) return static_cast<double>(v);
  }
  QString s;
  s.reserve(text.size());
  for (QChar c : text)
    if (c != u' ' && c != u'\t' && c != u'\n') s.append(c);
  const qsizetype n = s.size();
  qsizetype i = 0;
  bool neg = false;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) { neg = s[i] == u'-'; ++i; }
  if (i < n && s[i] == u'&') {
    int64_t v = 0;
    bool ovf = false;
    if (!readRadixInteger(s, i, v, ovf)) return 0;
    if (ovf) raiseOverflow();
    return neg ? -static_cast<double>(v) : static_cast<double>(v);
  }
  Digits d;
  bool seenPoint = false;
  long exp = 0;
  while (i < n) {
    const QChar c = s[i];
    if (isAsciiDigit(c)) {
      d.digits += static_cast<char>(c.unicode());
      if (seenPoint) --exp;
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (i < n && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
    qsizetype j = i + 1;
    bool eneg = false;
    if (j < n && (s[j] == u'+' || s[j] == u'-')) { eneg = s[j] == u'-'; ++j; }
    long e = 0;
    while (j < n && isAsciiDigit(s[j])) {
      if (e < kExponentCap) e = e * 10 + (s[j].unicode() - '0');
      ++j;
    }
    exp += eneg ? -e : e;
  }
  if (exp > kExponentCap) exp = kExponentCap;
  if (exp < -kExponentCap) exp = -kExponentCap;
  d.exp10 = static_cast<int>(exp);
  d.normalize();
  const double v = digitsToDouble(d);
  return neg ? -v : v;
}

QString Str(double number) {
  const QString t = doubleText(number, QLatin1Char('.'), false);
  return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

// ---- Dates ----

QDate zeroDate() { return zero(); }

double dateToSerial(const QDateTime& d) {
  const double days = static_cast<double>(zero().daysTo(d.date()));
  const double frac = d.time().msecsSinceStartOfDay() / static_cast<double>(kMsPerDay);
  return days >= 0 ? days + frac : days - frac;
}

QDateTime serialToDate(double serial) {
  // 01/01/0100 and the end of 31/12/9999
  if (!std::isfinite(serial) || serial <= -657435.0 || serial >= 2958466.0) raiseOverflow();
  double days = std::trunc(serial);
  int64_t ms = std::llround(std::fabs(serial - days) * kMsPerDay);
  if (ms >= kMsPerDay) {
    ms = 0;
    days += serial < 0 ? -1 : 1;
  }
  const QDate d = zero().addDays(static_cast<qint64>(days));
  if (!yearInRange(d.year())) raiseOverflow();
  return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDateTime timeValue(const QTime& t) { return QDateTime(zero(), t); }

QDate DateSerial(int year, int month, int day) {
  const int64_t y = windowYear(year);
  const int64_t months = y * 12 + (month - 1);
  const int64_t ny = floorDiv(months, 12);
  const int nm = static_cast<int>(months - ny * 12) + 1;
  if (ny < 1 || ny > 9999) raiseInvalidProcedureCall();
  const QDate d = QDate(static_cast<int>(ny), nm, 1).addDays(static_cast<qint64>(day) - 1);
  if (!d.isValid() || !yearInRange(d.year())) raiseInvalidProcedureCall();
  return d;
}

QDateTime DateAdd(const QString& interval, double number, const Value& date) {
  const QDateTime d = CDate(date);
  if (!std::isfinite(number) || std::fabs(number) > 1e12) raiseInvalidProcedureCall();
  const int64_t n = roundHalfEven(number);
  const QString iv = interval.toLower();
  QDateTime r;
  auto byMonths = [&](int64_t months) {
    if (std::llabs(months) > 12 * 10000) raiseInvalidProcedureCall();
    return QDateTime(d.date().addMonths(static_cast<int>(months)), d.time());
  };
  auto byMs = [&](int64_t unit) {
    if (std::llabs(n) > (int64_t(4000000) * kMsPerDay) / unit) raiseInvalidProcedureCall();
    return fromTotalMs(totalMs(d) + n * unit);
  };
  if (iv == u"yyyy") r = byMonths(n * 12);
  else if (iv == u"q") r = byMonths(n * 3);
  else if (iv == u"m") r = byMonths(n);
  else if (iv == u"d" || iv == u"y" || iv == u"w") r = byMs(kMsPerDay);
  else if (iv == u"ww") r = byMs(7 * kMsPerDay);
  else if (iv == u"h") r = byMs(3600000);
  else if (iv == u"n") r = byMs(60000);
  else if (iv == u"s") r = byMs(1000);
  else raiseInvalidProcedureCall();
  if (!r.date().isValid() || !yearInRange(r.date().year())) raiseInvalidProcedureCall();
  return r;
}

int64_t DateDiff(const QString& interval, const Value& date1, const Value& date2) {
  const QDateTime a = CDate(date1), b = CDate(date2);
  const QString iv = interval.toLower();
  const QDate da = a.date(), db = b.date();
  if (iv == u"yyyy") return db.year() - da.year();
  if (iv == u"q") return (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
  if (iv == u"m") return (db.year() * 12 + db.month()) - (da.year() * 12 + da.month());
  if (iv == u"d" || iv == u"y") return da.daysTo(db);
  if (iv == u"w") return da.daysTo(db) / 7;
  if (iv == u"ww") {
    // Sundays crossed: the weeks between the Sundays that start each date's week.
    const QDate sa = da.addDays(-(da.dayOfWeek() % 7)), sb = db.addDays(-(db.dayOfWeek() % 7));
    return sa.daysTo(sb) / 7;
  }
  const int64_t ma = totalMs(a), mb = totalMs(b);
  if (iv == u"h") return floorDiv(mb, 3600000) - floorDiv(ma, 3600000);
  if (iv == u"n") return floorDiv(mb, 60000) - floorDiv(ma, 60000);
  if (iv == u"s") return floorDiv(mb, 1000) - floorDiv(ma, 1000);
  raiseInvalidProcedureCall();
}

int Year(const Value& date) { return CDate(date).date().year(); }
int Month(const Value& date) { return CDate(date).date().month(); }
int Day(const Value& date) { return CDate(date).date().day(); }
int Hour(const Value& date) { return CDate(date).time().hour(); }
int Minute(const Value& date) { return CDate(date).time().minute(); }
int Second(const Value& date) { return CDate(date).time().second(); }
int Weekday(const Value& date) { return CDate(date).date().dayOfWeek() % 7 + 1; }

// ---- Text ----

QString LTrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  return s.mid(i);
}

QString RTrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

QString Trim(const QString& s) {
  // Most texts trimmed (cells, codes, settings) have no blank at either end: the text itself.
  if (s.isEmpty() || (s.front() != u' ' && s.back() != u' ')) return s;
  qsizetype i = 0, n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  while (i < n && s[i] == u' ') ++i;
  return s.mid(i, n - i);
}
QString UCase(const QString& s) { return s.toUpper(); }
QString LCase(const QString& s) { return s.toLower(); }
int Len(const QString& s) { return static_cast<int>(s.size()); }

QString Left(const QString& s, int length) {
  if (length < 0) raiseInvalidProcedureCall();
  return s.left(length);
}

QString Right(const QString& s, int length) {
  if (length < 0) raiseInvalidProcedureCall();
  return s.right(length);
}

QString Mid(const QString& s, int start) {
  if (start < 1) raiseInvalidProcedureCall();
  return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length) {
  if (start < 1 || length < 0) raiseInvalidProcedureCall();
  return start > s.size() ? QString() : s.mid(start - 1, length);
}

int InStr(const QString& s, const QString& find) { return InStr(1, s, find); }

int InStr(int start, const QString& s, const QString& find, CompareMethod compare) {
  if (start < 1) raiseInvalidProcedureCall();
  if (s.isEmpty() || start > s.size()) return 0;
  if (find.isEmpty()) return start;
  const auto cs = compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
  return static_cast<int>(s.indexOf(find, start - 1, cs)) + 1;
}

int InStrRev(const QString& s, const QString& find, int start, CompareMethod compare) {
  if (start == 0 || start < -1) raiseInvalidProcedureCall();
  if (start == -1) start = static_cast<int>(s.size());
  if (s.isEmpty() || start > s.size()) return 0;
  if (find.isEmpty()) return start;
  const auto cs = compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
  const QString head = s.left(start);
  return static_cast<int>(head.lastIndexOf(find, -1, cs)) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& replacement, int start, int count,
                CompareMethod compare) {
  if (start < 1 || count < -1) raiseInvalidProcedureCall();
  if (start > s.size()) return QString();
  const QString src = s.mid(start - 1);
  if (find.isEmpty() || count == 0) return src;
  const auto cs = compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
  QString out;
  qsizetype pos = 0;
  int done = 0;
  while (count == -1 || done < count) {
    const qsizetype at = src.indexOf(find, pos, cs);
    if (at < 0) break;
    out += QStringView(src).mid(pos, at - pos);
    out += replacement;
    pos = at + find.size();
    ++done;
  }
  out += QStringView(src).mid(pos);
  return out;
}

QString Space(int n) {
  if (n < 0) raiseInvalidProcedureCall();
  return QString(n, QLatin1Char(' '));
}

QString String(int n, QChar ch) {
  if (n < 0) raiseInvalidProcedureCall();
  return QString(n, ch);
}

QString String(int n, const QString& ch) {
  if (ch.isEmpty()) raiseInvalidProcedureCall();
  return String(n, ch.at(0));
}

QString Chr(int code) {
  if (code < 0 || code > 255) raiseInvalidProcedureCall();
  return QString(cp1252ToChar(static_cast<unsigned char>(code)));
}

int Asc(const QString& s) {
  if (s.isEmpty()) raiseInvalidProcedureCall();
  return charToCp1252(s.at(0));
}

QString RellenaIzquierda(const QString& text, int width) {
  if (text.size() >= width) return text;
  return QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString RellenaDerecha(const QString& text, int width) {
  if (width <= 0) return QString();
  if (text.size() >= width) return text.left(width);
  return text + QString(width - text.size(), QLatin1Char(' '));
}

// ---- Format ----

namespace {

struct Token {
  enum Type { Zero, Hash, Point, Comma, Percent, Literal } type;
  QString text;
};

// Splits a pattern at ";" outside quotes and escapes.
QStringList splitSections(const QString& p) {
  QStringList out;
  QString cur;
  bool quoted = false;
  for (qsizetype i = 0; i < p.size(); ++i) {
    const QChar c = p[i];
    if (c == u'"') quoted = !quoted;
    if (!quoted && c == u'\\' && i + 1 < p.size()) {
      cur += c;
      cur += p[++i];
      continue;
    }
    if (!quoted && c == u';') {
      out << cur;
      cur.clear();
      continue;
    }
    cur += c;
  }
  out << cur;
  return out;
}

std::vector<Token> numberTokens(const QString& p) {
  std::vector<Token> t;
  bool point = false;
  for (qsizetype i = 0; i < p.size(); ++i) {
    const QChar c = p[i];
    if (c == u'"') {
      qsizetype j = p.indexOf(QLatin1Char('"'), i + 1);
      if (j < 0) j = p.size();
      t.push_back({Token::Literal, p.mid(i + 1, j - i - 1)});
      i = j;
    } else if (c == u'\\') {
      if (i + 1 < p.size()) t.push_back({Token::Literal, QString(p[++i])});
    } else if (c == u'0') {
      t.push_back({Token::Zero, {}});
    } else if (c == u'#') {
      t.push_back({Token::Hash, {}});
    } else if (c == u'.' && !point) {
      point = true;
      t.push_back({Token::Point, {}});
    } else if (c == u',') {
      t.push_back({Token::Comma, {}});
    } else if (c == u'%') {
      t.push_back({Token::Percent, {}});
    } else {
      t.push_back({Token::Literal, QString(c)});
    }
  }
  return t;
}

bool isPlaceholder(const Token& t) { return t.type == Token::Zero || t.type == Token::Hash; }

QString groupThousands(const QString& digits, QChar sep) {
  QString out;
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return out;
}

QString formatSection(Digits d, const QString& section, bool minus) {
  const Regional& r = regional();
  std::vector<Token> toks = numberTokens(section);
  size_t pointAt = toks.size();
  for (size_t i = 0; i < toks.size(); ++i)
    if (toks[i].type == Token::Point) { pointAt = i; break; }

  // Integer part: placeholders, grouping and scaling commas.
  int firstPh = -1, lastPh = -1, firstZero = -1;
  for (size_t i = 0; i < pointAt; ++i) {
    if (!isPlaceholder(toks[i])) continue;
    if (firstPh < 0) firstPh = static_cast<int>(i);
    lastPh = static_cast<int>(i);
    if (firstZero < 0 && toks[i].type == Token::Zero) firstZero = static_cast<int>(i);
  }
  bool grouping = false;
  int scale = 0, percent = 0;
  for (size_t i = 0; i < toks.size(); ++i) {
    if (toks[i].type == Token::Percent) ++percent;
    if (toks[i].type != Token::Comma || i >= pointAt) continue;
    if (firstPh >= 0 && static_cast<int>(i) > firstPh && static_cast<int>(i) < lastPh) grouping = true;
    else if (lastPh >= 0 && static_cast<int>(i) > lastPh) ++scale;
  }
  int minInt = 0;
  if (firstZero >= 0)
    for (int i = firstZero; i <= lastPh; ++i)
      if (isPlaceholder(toks[i])) ++minInt;
  int maxDec = 0, minDec = 0;
  for (size_t i = pointAt + 1; i < toks.size(); ++i) {
    if (!isPlaceholder(toks[i])) continue;
    ++maxDec;
    if (toks[i].type == Token::Zero) minDec = maxDec;
  }

  if (!d.isZero()) d.exp10 += 2 * percent - 3 * scale;
  const std::string scaled = roundedScaled(d, maxDec, Rounding::HalfAway);
  std::string intDigits, fracDigits;
  if (static_cast<int>(scaled.size()) > maxDec) {
    intDigits = scaled.substr(0, scaled.size() - maxDec);
    fracDigits = scaled.substr(scaled.size() - maxDec);
  } else {
    fracDigits = std::string(maxDec - scaled.size(), '0') + scaled;
  }
  if (scaled.empty()) minus = false;  // nothing left to be negative
  while (static_cast<int>(fracDigits.size()) > minDec && fracDigits.back() == '0') fracDigits.pop_back();
  QString ints = QString::fromLatin1(intDigits.c_str());
  if (ints.size() < minInt) ints = QString(minInt - ints.size(), QLatin1Char('0')) + ints;

  // Integer placeholders take their digits from the right; the leftmost takes what is left.
  std::vector<QString> pieces(toks.size());
  if (firstPh >= 0) {
    if (grouping) {
      pieces[firstPh] = groupThousands(ints, r.thousandsSeparator);
    } else {
      qsizetype left = ints.size();
      for (int i = lastPh; i >= firstPh; --i) {
        if (!isPlaceholder(toks[i])) continue;
        if (i == firstPh) {
          pieces[i] = ints.left(left);
        } else if (left > 0) {
          pieces[i] = ints.mid(left - 1, 1);
          --left;
        }
      }
    }
  }
  QString out;
  if (minus) out += QLatin1Char('-');
  int fracIndex = 0;
  for (size_t i = 0; i < toks.size(); ++i) {
    const Token& t = toks[i];
    const bool inInt = i < pointAt;
    switch (t.type) {
      case Token::Zero: case Token::Hash:
        if (inInt) {
          out += pieces[i];
        } else {
          if (fracIndex < static_cast<int>(fracDigits.size())) out += QLatin1Char(fracDigits[fracIndex]);
          ++fracIndex;
        }
        break;
      case Token::Point:
        if (firstPh < 0) out += ints;  // no integer placeholder: the digits stand before the point
        out += r.decimalSeparator;
        break;
      case Token::Comma: break;
      case Token::Percent: out += QLatin1Char('%'); break;
      case Token::Literal:
        // With grouping, literals between integer digits would split the groups; they go after.
        if (!(grouping && inInt && static_cast<int>(i) > firstPh && static_cast<int>(i) < lastPh)) out += t.text;
        break;
    }
  }
  return out;
}

QString formatNumber(const Digits& d, const QString& pattern) {
  const QStringList sections = splitSections(pattern);
  if (d.isZero() && sections.size() >= 3 && !sections[2].isEmpty()) return formatSection(d, sections[2], false);
  if (d.neg && sections.size() >= 2 && !sections[1].isEmpty()) {
    Digits a = d;
    a.neg = false;
    return formatSection(a, sections[1], false);
  }
  Digits a = d;
  a.neg = false;
  return formatSection(a, sections[0], d.neg);
}

// Whether the pattern holds a date or time part outside quoted texts.
bool isDatePattern(const QString& p) {
  bool quoted = false;
  for (qsizetype i = 0; i < p.size(); ++i) {
    const QChar c = p[i];
    if (c == u'"') { quoted = !quoted; continue; }
    if (quoted) continue;
    if (c == u'\\') { ++i; continue; }
    switch (c.toLower().unicode()) {
      case 'd': case 'm': case 'y': case 'h': case 'n': case 's': case 'w': case 'q': return true;
      default: break;
    }
  }
  return false;
}

const char* const kDayShort[] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
const char* const kDayLong[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
const char* const kMonthShort[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                   "jul", "ago", "sep", "oct", "nov", "dic"};
const char* const kMonthLong[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
                                  "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};

QString formatDate(const QDateTime& dt, const QString& p) {
  struct Part { QChar letter; int count; QString literal; };
  std::vector<Part> parts;
  bool twelveHour = false;
  for (qsizetype i = 0; i < p.size();) {
    const QChar c = p[i];
    const QChar lc = c.toLower();
    if (c == u'"') {
      qsizetype j = p.indexOf(QLatin1Char('"'), i + 1);
      if (j < 0) j = p.size();
      parts.push_back({QChar(), 0, p.mid(i + 1, j - i - 1)});
      i = j + 1;
    } else if (c == u'\\') {
      if (i + 1 < p.size()) parts.push_back({QChar(), 0, QString(p[i + 1])});
      i += 2;
    } else if (p.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
      parts.push_back({QLatin1Char('a'), 5, p.mid(i, 5)});
      twelveHour = true;
      i += 5;
    } else if (p.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
      parts.push_back({QLatin1Char('a'), 3, p.mid(i, 3)});
      twelveHour = true;
      i += 3;
    } else if (lc == u'd' || lc == u'm' || lc == u'y' || lc == u'h' || lc == u'n' || lc == u's') {
      qsizetype j = i;
      while (j < p.size() && p[j].toLower() == lc) ++j;
      parts.push_back({lc, static_cast<int>(j - i), {}});
      i = j;
    } else if (c == u'/') {
      parts.push_back({QChar(), 0, QString(regional().dateSeparator)});
      ++i;
    } else {
      parts.push_back({QChar(), 0, QString(c)});
      ++i;
    }
  }
  // "m" next to hours or seconds is minutes.
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].letter != u'm' || parts[i].count > 2) continue;
    bool minute = false;
    for (int k = static_cast<int>(i) - 1; k >= 0; --k)
      if (!parts[k].letter.isNull()) { minute = parts[k].letter == u'h'; break; }
    if (!minute)
      for (size_t k = i + 1; k < parts.size(); ++k)
        if (!parts[k].letter.isNull()) { minute = parts[k].letter == u's'; break; }
    if (minute) parts[i].letter = QLatin1Char('n');
  }
  const QDate d = dt.date();
  const QTime t = dt.time();
  QString out;
  for (const Part& part : parts) {
    const int n = part.count;
    switch (part.letter.unicode()) {
      case 0: out += part.literal; break;
      case 'd':
        if (n == 1) out += QString::number(d.day());
        else if (n == 2) out += two(d.day());
        else if (n == 3) out += QString::fromUtf8(kDayShort[d.dayOfWeek() % 7]);
        else if (n == 4) out += QString::fromUtf8(kDayLong[d.dayOfWeek() % 7]);
        else out += dateText(d);
        break;
      case 'm':
        if (n == 1) out += QString::number(d.month());
        else if (n == 2) out += two(d.month());
        else if (n == 3) out += QString::fromUtf8(kMonthShort[d.month() - 1]);
        else out += QString::fromUtf8(kMonthLong[d.month() - 1]);
        break;
      case 'y':
        if (n == 1) out += QString::number(d.dayOfYear());
        else if (n == 2) out += two(d.year() % 100);
        else out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        break;
      case 'h': {
        int h = t.hour();
        if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
        out += n == 1 ? QString::number(h) : two(h);
        break;
      }
      case 'n': out += n == 1 ? QString::number(t.minute()) : two(t.minute()); break;
      case 's': out += n == 1 ? QString::number(t.second()) : two(t.second()); break;
      case 'a': {
        const bool pm = t.hour() >= 12;
        const QString& lit = part.literal;
        if (n == 5) out += pm ? lit.mid(3, 2) : lit.left(2);
        else out += pm ? lit.mid(2, 1) : lit.left(1);
        break;
      }
      default: break;
    }
  }
  return out;
}

QString namedPattern(const QString& p, bool& general) {
  general = false;
  const QString l = p.trimmed().toLower();
  if (l == u"general number" || l == u"general date") { general = true; return {}; }
  if (l == u"fixed") return QStringLiteral("0.00");
  if (l == u"standard") return QStringLiteral("#,##0.00");
  if (l == u"percent") return QStringLiteral("0.00%");
  if (l == u"short date") return QStringLiteral("ddddd");
  if (l == u"long date") return QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy");
  if (l == u"short time") return QStringLiteral("hh:nn");
  if (l == u"long time") return QStringLiteral("hh:nn:ss");
  return p;
}

// The plain amount patterns ("0.00", "#,##0.00", "############0.0000", "0."): placeholders
// ending in a single zero before the point, zeros after it, nothing else. An amount is written
// in them straight from its ten-thousandths, as formatSection would write it.
struct PlainAmountPattern {
  bool plain = false;
  bool grouping = false;
  bool point = false;
  int decimals = 0;
};

PlainAmountPattern plainAmountPattern(const QString& p) {
  PlainAmountPattern r;
  const qsizetype n = p.size();
  qsizetype i = 0;
  bool placeholder = false;
  for (; i < n && (p[i] == u'#' || p[i] == u','); ++i) {
    if (p[i] == u'#') placeholder = true;
    else if (placeholder) r.grouping = true;  // a comma between placeholders
  }
  if (i >= n || p[i] != u'0') return r;
  ++i;
  if (i < n) {
    if (p[i] != u'.') return r;
    r.point = true;
    for (++i; i < n; ++i) {
      if (p[i] != u'0') return r;
      ++r.decimals;
    }
  }
  r.plain = true;
  return r;
}

QString formatPlainAmount(Money m, const PlainAmountPattern& f) {
  const Regional& reg = regional();
  const int64_t raw = m.raw();
  uint64_t a = raw < 0 ? 0ULL - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  // Rounded half away from zero to the pattern's decimals, as formatSection rounds.
  if (f.decimals < 4) {
    uint64_t unit = 1;
    for (int k = f.decimals; k < 4; ++k) unit *= 10;
    a = (a / unit + (a % unit >= unit / 2 ? 1 : 0)) * unit;
  }
  const uint64_t whole = a / static_cast<uint64_t>(Money::kScale);
  const uint64_t frac = a % static_cast<uint64_t>(Money::kScale);
  QString out;
  out.reserve(32);
  if (raw < 0 && a != 0) out += QLatin1Char('-');
  const QString ints = QString::number(whole);
  if (f.grouping) out += groupThousands(ints, reg.thousandsSeparator);
  else out += ints;
  if (!f.point) return out;
  out += reg.decimalSeparator;
  char fracDigits[4] = {char('0' + frac / 1000), char('0' + frac / 100 % 10), char('0' + frac / 10 % 10), char('0' + frac % 10)};
  for (int k = 0; k < f.decimals; ++k) out += QLatin1Char(k < 4 ? fracDigits[k] : '0');
  return out;
}

}  // namespace

QString Format(const Value& v, const QString& patternIn) {
  if (v.kind() == Value::Kind::Currency) {
    // A voucher's amounts come in the same one or two patterns: the last one's reading is kept.
    static thread_local QString ultimo;
    static thread_local PlainAmountPattern leido;
    if (patternIn != ultimo) {
      leido = plainAmountPattern(patternIn);
      ultimo = patternIn;
    }
    if (leido.plain) return formatPlainAmount(v.moneyValue(), leido);
  }
  bool general = false;
  const QString pattern = namedPattern(patternIn, general);
  if (v.isNull()) {
    const QStringList s = splitSections(pattern);
    return s.size() >= 4 ? formatSection(Digits(), s[3], false) : QString();
  }
  if (v.isEmpty()) return QString();
  if (general || pattern.isEmpty()) return CStr(v);
  const bool datePattern = isDatePattern(pattern);
  switch (v.kind()) {
    case Value::Kind::Date:
      return datePattern ? formatDate(validDateOrRaise(v), pattern)
                         : formatNumber(digitsFromDouble(dateToSerial(validDateOrRaise(v))), pattern);
    case Value::Kind::Text: {
      Digits d;
      if (parseRegional(v.textValue(), d))
        return datePattern ? formatDate(serialToDate(digitsToDouble(d)), pattern) : formatNumber(d, pattern);
      QDateTime dt;
      if (datePattern && parseDateText(v.textValue(), dt)) return formatDate(dt, pattern);
      return v.textValue();
    }
    case Value::Kind::Bytes: return CStr(v);
    case Value::Kind::Double:
      if (datePattern) return formatDate(serialToDate(v.doubleValue()), pattern);
      return formatNumber(digitsFromDouble(v.doubleValue()), pattern);
    case Value::Kind::Currency:
      if (datePattern) return formatDate(serialToDate(v.moneyValue().toDouble()), pattern);
      return formatNumber(digitsFromMoney(v.moneyValue()), pattern);
    default:  // Boolean and the integer kinds
      if (datePattern) return formatDate(serialToDate(static_cast<double>(v.intValue())), pattern);
      return formatNumber(digitsFromInt(v.intValue()), pattern);
  }
}

}  // namespace rt
