/*
 * Reads date texts into SrvDateTime and writes them out again. The public readers are filters and
 * settings around one parse(), which picks the form from the number of leading digits and the
 * character after them, then hands the rest to the time reader. A form is accepted only when it
 * uses up the whole text. The date may already be stored when the time after it turns out wrong,
 * so the output means something only after a true result. The writers work from the date and the
 * seconds since midnight.
 */
#include "platform/db/TSqlDate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace db::tsql {

namespace {

// A cursor over a view it does not own. Past the end peek() gives 0, so take() of a separator
// simply fails there.
struct Scan {
  QStringView s;
  qsizetype i = 0;

  bool atEnd() const { return i >= s.size(); }
  char16_t peek() const { return i < s.size() ? s[i].unicode() : 0; }
  // Reads 1..maxDigits digits; returns the count read.
  int digits(int maxDigits, int& value) {
    int count = 0;
    value = 0;
    // Stops at maxDigits even when more digits follow; the surplus digit then fails the caller's
    // next test. In "2024-011-05" the month reads 01 and the '1' after it is not the '-' expected.
    while (count < maxDigits && i < s.size() && s[i].unicode() >= '0' && s[i].unicode() <= '9') {
      value = value * 10 + (s[i].unicode() - '0');
      ++i;
      ++count;
    }
    return count;
  }
  bool take(char16_t c) {
    if (peek() == c) {
      ++i;
      return true;
    }
    return false;
  }
};

// Two-digit years turn at 50: 49 is 2049 and 50 is 1950. A year written with four digits is kept.
int fullYear(int y, int digitCount) {
  if (digitCount == 2) return y < 50 ? 2000 + y : 1900 + y;
  return y;
}

bool makeDate(int y, int m, int d, SrvDateTime& out) {
  // 1753 is the first year the server's datetime holds. QDate then refuses days that do not exist,
  // such as 31 February.
  if (y < 1753 || y > 9999) return false;
  QDate date(y, m, d);
  if (!date.isValid()) return false;
  out.date = date;
  return true;
}

// "hh:mm[:ss[.fff]]"
bool readTime(Scan& sc, SrvDateTime& out) {
  int h = 0, mi = 0, ss = 0, ms = 0;
  // The hour may have one digit, but minutes and seconds need two: "9:05" is read, "9:5" is not.
  if (sc.digits(2, h) == 0) return false;
  if (!sc.take(':')) return false;
  if (sc.digits(2, mi) != 2) return false;
  if (sc.take(':')) {
    if (sc.digits(2, ss) != 2) return false;
    if (sc.take('.')) {
      int f = 0;
      int n = sc.digits(7, f);
      if (n == 0) return false;
      // Brings the fraction to exactly three digits, cutting and not rounding: ".1239" gives 123
      // and ".5" gives 500.
      while (n > 3) {
        f /= 10;
        --n;
      }
      while (n < 3) {
        f *= 10;
        ++n;
      }
      ms = f;
    }
  }
  // Checked before anything is stored, so "24:00" is refused and leaves the output's time as it
  // was.
  if (h > 23 || mi > 59 || ss > 59) return false;
  out.secs = h * 3600 + mi * 60 + ss;
  out.msecs = ms;
  return true;
}

bool readOptionalTime(Scan& sc, SrvDateTime& out, bool allowT) {
  // Midnight is set first, so a date alone does not keep a time left in the caller's struct.
  out.secs = 0;
  out.msecs = 0;
  if (sc.atEnd()) return true;
  if (sc.take(' ') || (allowT && (sc.take('T') || sc.take('t')))) {
    while (sc.take(' ')) {
    }
    if (!readTime(sc, out)) return false;
  }
  return sc.atEnd();
}

QStringView trimmed(QStringView v) { return v.trimmed(); }

bool parse(QStringView text, SrvDateTime& out, bool lenientSeparators, bool monthFirst) {
  QStringView v = trimmed(text);
  if (v.isEmpty() || v[0].unicode() < '0' || v[0].unicode() > '9') return false;
  Scan sc{v};
  int a = 0;
  int na = sc.digits(8, a);
  const char16_t sep = sc.peek();
  // 20240506 splits by division into 2024, 5 and 6. Eight digits followed by anything other than a
  // blank or the end match none of the later forms either.
  if (na == 8 && (sc.atEnd() || sep == ' ')) {  // yyyymmdd
    if (!makeDate(a / 10000, (a / 100) % 100, a % 100, out)) return false;
    return readOptionalTime(sc, out, false);
  }
  if (na == 4 && sep == '-') {  // yyyy-mm-dd
    sc.take('-');
    int m = 0, d = 0;
    if (sc.digits(2, m) == 0 || !sc.take('-') || sc.digits(2, d) == 0) return false;
    if (!makeDate(a, m, d, out)) return false;
    return readOptionalTime(sc, out, true);
  }
  if (na <= 2 && sep == ':') {  // a time alone
    // Starts again from the first character, because the digits already read are the hour that
    // readTime wants.
    Scan t{v};
    out.date = QDate(1900, 1, 1);
    if (!readTime(t, out)) return false;
    return t.atEnd();
  }
  if (na <= 2 && (sep == '/' || (lenientSeparators && (sep == '-' || sep == '.')))) {
    sc.take(sep);
    int b = 0, y = 0;
    // The second separator must equal the first, so "5/6-2024" is refused.
    if (sc.digits(2, b) == 0 || !sc.take(sep)) return false;
    int ny = sc.digits(4, y);
    if (ny != 2 && ny != 4) return false;
    // "05/06/2024" is 5 June, or 6 May when monthFirst is set. The forms that start with the year
    // do not look at this flag.
    const int day = monthFirst ? b : a;
    const int month = monthFirst ? a : b;
    if (!makeDate(fullYear(y, ny), month, day, out)) return false;
    return readOptionalTime(sc, out, false);
  }
  return false;
}

// Writes the last two digits with a leading zero: 7 becomes "07".
void two(QString& s, int v) {
  s += QChar(u'0' + (v / 10) % 10);
  s += QChar(u'0' + v % 10);
}

void four(QString& s, int v) {
  s += QChar(u'0' + (v / 1000) % 10);
  s += QChar(u'0' + (v / 100) % 10);
  two(s, v % 100);
}

}  // namespace

// Strict about separators: "5/6/2024" is a date here, while "5-6-2024" and "5.6.2024" are read
// only by parseDateValue.
bool parseDateLiteral(QStringView text, SrvDateTime& out) { return parse(text, out, false, false); }

bool looksLikeDate(QStringView text) {
  // The shortest form accepted is a time such as "9:05", four characters.
  if (text.size() < 4 || text.size() > 32) return false;
  const char16_t c = text[0].unicode();
  if (c < '0' || c > '9') return false;
  // Separated forms, or eight digits (yyyymmdd) maybe followed by a time.
  int digits = 0;
  // May say yes to a text that is no date, since "1.5 kg" passes at its point; parse() has the
  // last word. "20240506 10:00" stops at the blank with eight digits counted and passes too.
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == '/' || u == '-' || u == ':' || u == '.') return true;
    if (u < '0' || u > '9') break;
    ++digits;
  }
  return digits == 8;
}

bool parseStoredDate(QStringView text, SrvDateTime& out) {
  // Comes first because it also makes positions 4 and 7 exist. "2024-05-06 10:00" has 16
  // characters and is refused, though parse() alone would take it.
  if (text.size() != 10 && text.size() < 19) return false;
  if (text[4] != u'-' || text[7] != u'-') return false;
  if (text.size() > 10 && text[10] != u' ' && text[10] != u'T') return false;
  return parse(text, out, false, false);
}

bool parseDateValue(QStringView text, SrvDateTime& out, int style) {
  const bool monthFirst = style == 1 || style == 101 || style == 10 || style == 110;
  return parse(text, out, true, monthFirst);
}

SrvDateTime fromServerDays(double days) {
  SrvDateTime v;
  // floor() keeps the fraction positive before 1900: -0.25 is day -1 plus 0.75, that is 1899-12-31
  // 18:00.
  const double whole = std::floor(days);
  double frac = days - whole;
  v.date = QDate(1900, 1, 1).addDays(qint64(whole));
  long long ms = std::llround(frac * 86400000.0);
  // Rounding can fill the day: 0.9999999999 gives 86400000 ms, which is midnight of the next day
  // and not second 86400.
  if (ms >= 86400000LL) {
    v.date = v.date.addDays(1);
    ms -= 86400000LL;
  }
  v.secs = int(ms / 1000);
  v.msecs = int(ms % 1000);
  return v;
}

// Milliseconds are dropped, as the stored form has no place for them.
QString canonicalDateTime(const SrvDateTime& v) {
  // Written in place: every date a save stores passes here.
  int y = 0, m = 0, d = 0;
  v.date.getDate(&y, &m, &d);
  const int hh = v.secs / 3600, mi = (v.secs / 60) % 60, ss = v.secs % 60;
  // The buffer starts without content, so the array below must fill all 19 places.
  QString s(19, Qt::Uninitialized);
  char16_t* w = reinterpret_cast<char16_t*>(s.data());
  auto digit = [](int n) { return char16_t(u'0' + n % 10); };
  const char16_t text[19] = {digit(y / 1000), digit(y / 100), digit(y / 10), digit(y), u'-',
                             digit(m / 10),   digit(m),       u'-',          digit(d / 10),
                             digit(d),        u' ',           digit(hh / 10), digit(hh),
                             u':',            digit(mi / 10), digit(mi),     u':',
                             digit(ss / 10),  digit(ss)};
  std::copy(std::begin(text), std::end(text), w);
  return s;
}

QString formatDateStyle(const SrvDateTime& v, int style) {
  const int y = v.date.year(), m = v.date.month(), d = v.date.day();
  const int hh = v.secs / 3600, mi = (v.secs / 60) % 60, ss = v.secs % 60;
  QString s;
  auto date = [&](int first, int second, int third, int thirdWidth, QChar sep) {
    two(s, first);
    s += sep;
    two(s, second);
    s += sep;
    if (thirdWidth == 4) four(s, third);
    else two(s, third % 100);
  };
  // A null separator is left out altogether, which is how style 112 gives "20240506".
  auto ymd = [&](int yearWidth, QChar sep) {
    if (yearWidth == 4) four(s, y);
    else two(s, y % 100);
    if (!sep.isNull()) s += sep;
    two(s, m);
    if (!sep.isNull()) s += sep;
    two(s, d);
  };
  auto time = [&] {
    two(s, hh);
    s += u':';
    two(s, mi);
    s += u':';
    two(s, ss);
  };
  auto millis = [&] {
    s += u'.';
    s += QChar(u'0' + v.msecs / 100);
    two(s, v.msecs % 100);
  };
  switch (style) {
    case 0:
    case 100: {
      static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
      // Day and hour are padded with a blank and not a zero: 6 May 2024 at 9:05 gives "May  6 2024
      // 9:05AM". Hours 0 and 12 both show as 12.
      s += QLatin1String(months[m - 1]);
      s += u' ';
      s += d < 10 ? QStringLiteral(" %1").arg(d) : QString::number(d);
      s += u' ';
      four(s, y);
      s += u' ';
      const int h12 = hh % 12 == 0 ? 12 : hh % 12;
      s += h12 < 10 ? QStringLiteral(" %1").arg(h12) : QString::number(h12);
      s += u':';
      two(s, mi);
      s += hh < 12 ? QLatin1String("AM") : QLatin1String("PM");
      return s;
    }
    case 1: date(m, d, y, 2, u'/'); return s;
    case 101: date(m, d, y, 4, u'/'); return s;
    case 2: ymd(2, u'.'); return s;
    case 102: ymd(4, u'.'); return s;
    case 3: date(d, m, y, 2, u'/'); return s;
    case 103: date(d, m, y, 4, u'/'); return s;
    case 4: date(d, m, y, 2, u'.'); return s;
    case 104: date(d, m, y, 4, u'.'); return s;
    case 5: date(d, m, y, 2, u'-'); return s;
    case 105: date(d, m, y, 4, u'-'); return s;
    case 8:
    case 108: time(); return s;
    case 10: date(m, d, y, 2, u'-'); return s;
    case 110: date(m, d, y, 4, u'-'); return s;
    case 11: ymd(2, u'/'); return s;
    case 111: ymd(4, u'/'); return s;
    case 12: ymd(2, QChar()); return s;
    case 112: ymd(4, QChar()); return s;
    case 23: ymd(4, u'-'); return s;
    case 20:
    case 120: ymd(4, u'-'); s += u' '; time(); return s;
    case 21:
    case 121: ymd(4, u'-'); s += u' '; time(); millis(); return s;
    // Milliseconds are written only when there are some, unlike style 121, which has them even as
    // ".000".
    case 126: ymd(4, u'-'); s += u'T'; time(); if (v.msecs) millis(); return s;
    default: return QString();
  }
}

// The same moment that fromServerDays gives for day number 0.
SrvDateTime serverZeroDate() {
  SrvDateTime v;
  v.date = QDate(1900, 1, 1);
  return v;
}

}  // namespace db::tsql
