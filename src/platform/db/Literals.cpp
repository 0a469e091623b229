#include "platform/db/Literals.h"

#include "platform/runtime/RuntimeError.h"

#include <QLocale>
#include <cmath>

namespace db {

QString textLiteral(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('\'');
  // Most texts have nothing to double or drop: copied whole, not a character at a time.
  bool limpio = true;
  for (const QChar c : text) {
    if (c == QLatin1Char('\'') || c.unicode() == 0) {
      limpio = false;
      break;
    }
  }
  if (limpio) {
    out += text;
  } else {
    for (QChar c : text) {
      if (c == QLatin1Char('\'')) out += QLatin1String("''");
      else if (c.unicode() != 0) out += c;
    }
  }
  out += QLatin1Char('\'');
  return out;
}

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
  // Exact: the count of ten-thousandths, trailing zero decimals dropped. Written from the digits
  // at once: a save writes thousands of them.
  char buf[32];
  char* const fin = buf + sizeof buf;
  char* p = fin;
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
      *--p = static_cast<char>('0' + frac % 10);
      frac /= 10;
    }
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + ent % 10);
    ent /= 10;
  } while (ent != 0);
  if (raw < 0) *--p = '-';
  return QString::fromLatin1(p, fin - p);
}

}  // namespace db
