#include "platform/db/Literals.h"

#include "platform/runtime/RuntimeError.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace db {

namespace {

// Most texts have nothing to double or drop: copied whole, not a character at a time.
bool needsNoChange(QStringView text) {
  for (const QChar c : text) {
    if (c == QLatin1Char('\'') || c.unicode() == 0) return false;
  }
  return true;
}

void put(QString& out, QStringView s) { out += s; }
void put(std::u16string& out, QStringView s) { out.append(reinterpret_cast<const char16_t*>(s.utf16()), s.size()); }
void put(QString& out, char16_t c) { out += QChar(c); }
void put(std::u16string& out, char16_t c) { out.push_back(c); }
void put(QString& out, QLatin1StringView s) { out += s; }
void put(std::u16string& out, QLatin1StringView s) {
  const size_t from = out.size();
  out.resize(from + static_cast<size_t>(s.size()));
  std::transform(s.begin(), s.end(), out.begin() + static_cast<std::ptrdiff_t>(from),
                 [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
}

// A caller's buffer grows as it does for any append; only a text of its own is sized at once.
template <class Out>
void putTextLiteral(Out& out, QStringView text) {
  put(out, u'\'');
  if (needsNoChange(text)) {
    put(out, text);
  } else {
    for (const QChar c : text) {
      if (c == QLatin1Char('\'')) put(out, QLatin1StringView("''"));
      else if (c.unicode() != 0) put(out, c.unicode());
    }
  }
  put(out, u'\'');
}

// The amount's ten-thousandths, trailing zero decimals dropped, written from the digits at once
// at the end of `buf`; returns where the text starts.
template <class Char>
Char* moneyDigits(rt::Money value, Char (&buf)[32]) {
  Char* p = buf + 32;
  const int64_t raw = value.raw();
  const uint64_t v = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  uint64_t frac = v % 10000;
  uint64_t ent = v / 10000;
  if (frac != 0) {
    int digitos = 4;
    while (frac % 10 == 0) {
      frac /= 10;
      --digitos;
    }
    for (int i = 0; i < digitos; ++i) {
      *--p = static_cast<Char>('0' + frac % 10);
      frac /= 10;
    }
    *--p = '.';
  }
  do {
    *--p = static_cast<Char>('0' + ent % 10);
    ent /= 10;
  } while (ent != 0);
  if (raw < 0) *--p = '-';
  return p;
}

void putNumberLiteral(QString& out, rt::Money value) {
  char buf[32];
  const char* p = moneyDigits(value, buf);
  put(out, QLatin1StringView(p, buf + sizeof buf - p));
}

// A statement's text of thousands of numbers: the digits made as its own characters.
void putNumberLiteral(std::u16string& out, rt::Money value) {
  char16_t buf[32];
  const char16_t* p = moneyDigits(value, buf);
  out.append(p, static_cast<size_t>(buf + 32 - p));
}

}  // namespace

QString textLiteral(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  putTextLiteral(out, text);
  return out;
}

QString likeContainsLiteral(const QString& text) {
  QString patron = QStringLiteral("%");
  for (const QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('[') || c == QLatin1Char('\\')) patron += QLatin1Char('\\');
    patron += c;
  }
  patron += QLatin1Char('%');
  return textLiteral(patron) + QStringLiteral(" ESCAPE '\\'");
}

void appendTextLiteral(QString& out, QStringView text) { putTextLiteral(out, text); }
void appendTextLiteral(std::u16string& out, QStringView text) { putTextLiteral(out, text); }

QString dateLiteral(const QDateTime& dateTime) {
  if (!dateTime.isValid()) rt::raiseTypeMismatch(QStringLiteral("dateLiteral"));
  return QLatin1Char('\'') + dateTime.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
         QLatin1Char('\'');
}

QString dateLiteral(const QDate& date) {
  if (!date.isValid()) rt::raiseTypeMismatch(QStringLiteral("dateLiteral"));
  return QLatin1Char('\'') + date.toString(QStringLiteral("yyyy-MM-dd")) +
         QLatin1String("T00:00:00'");
}

namespace {

// Significant digits of a 'g' text: its mantissa's digits without the leading zeros.
int significantDigits(const QString& text) {
  int digits = 0;
  for (QChar c : text) {
    if (c == QLatin1Char('e')) break;
    if (c.isDigit() && (digits > 0 || c != QLatin1Char('0'))) ++digits;
  }
  return digits;
}

// "d.ddde-05" as a plain decimal: the point moved in the text, so the value stays exactly the same.
QString plainDecimal(const QString& exponentForm) {
  const qsizetype e = exponentForm.indexOf(QLatin1Char('e'));
  QString mantissa = exponentForm.left(e);
  const int exponent = exponentForm.mid(e + 1).toInt();
  QString sign;
  if (mantissa.startsWith(QLatin1Char('-'))) {
    sign = QStringLiteral("-");
    mantissa.remove(0, 1);
  }
  mantissa.remove(QLatin1Char('.'));
  const qsizetype before = exponent + 1;  // digits before the point
  QString out;
  if (before <= 0) out = QStringLiteral("0.") + QString(-before, QLatin1Char('0')) + mantissa;
  else if (before >= mantissa.size()) out = mantissa + QString(before - mantissa.size(), QLatin1Char('0'));
  else out = mantissa.left(before) + QLatin1Char('.') + mantissa.mid(before);
  return sign + out;
}

}  // namespace

QString numberLiteral(double value) {
  if (!std::isfinite(value)) rt::raiseOverflow(QStringLiteral("numberLiteral"));
  if (value == 0) return QStringLiteral("0");  // also for -0
  // Shortest text that reads back as the same double; a plain decimal when that is short.
  QString shortest = QString::number(value, 'g', QLocale::FloatingPointShortest);
  if (significantDigits(shortest) >= 15) {
    // SQLite reads some 15- and 16-digit texts one unit in the last place off; 17 digits put the
    // text close enough to the double that its reading lands on it.
    const QString full = QString::number(value, 'g', 17);
    const double magnitude = std::fabs(value);
    if (full.contains(QLatin1Char('e')) && magnitude >= 1e-12 && magnitude < 1e21) return plainDecimal(full);
    return full;
  }
  if (!shortest.contains(QLatin1Char('e'))) return shortest;
  double magnitude = std::fabs(value);
  if (magnitude >= 1e-12 && magnitude < 1e21) {
    QString fixed = QString::number(value, 'f', 20);
    while (fixed.endsWith(QLatin1Char('0'))) fixed.chop(1);
    if (fixed.endsWith(QLatin1Char('.'))) fixed.chop(1);
    if (fixed.toDouble() == value) return fixed;
  }
  return shortest;  // "1e+30": an approximate-number literal on both engines
}

QString numberLiteral(int value) { return QString::number(value); }
QString numberLiteral(int64_t value) { return QString::number(value); }

QString numberLiteral(rt::Money value) {
  // Exact: the count of ten-thousandths, trailing zero decimals dropped.
  char buf[32];
  const char* p = moneyDigits(value, buf);
  return QString::fromLatin1(p, buf + sizeof buf - p);
}

void appendNumberLiteral(QString& out, rt::Money value) { putNumberLiteral(out, value); }
void appendNumberLiteral(std::u16string& out, rt::Money value) { putNumberLiteral(out, value); }

bool isDateLiteral(QStringView text) {
  if (text.size() < 3 || text.front() != QLatin1Char('\'') || text.back() != QLatin1Char('\'')) return false;
  bool digit = false;
  for (const QChar c : text.mid(1, text.size() - 2)) {
    if (c.unicode() >= '0' && c.unicode() <= '9') digit = true;
    else if (!QStringView(u"-/:. T").contains(c)) return false;
  }
  return digit;
}

}  // namespace db
