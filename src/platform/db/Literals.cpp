#include "platform/db/Literals.h"

#include "platform/runtime/RuntimeError.h"

#include <QLocale>
#include <cmath>

namespace db {

QString textLiteral(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('\'');
  for (QChar c : text) {
    if (c == QLatin1Char('\'')) out += QLatin1String("''");
    else if (c.unicode() != 0) out += c;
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

QString numberLiteral(double value) {
  if (!std::isfinite(value)) rt::raiseOverflow(QStringLiteral("numberLiteral"));
  if (value == 0) return QStringLiteral("0");  // also for -0
  // Shortest text that reads back as the same double; a plain decimal when that is short.
  QString shortest = QString::number(value, 'g', QLocale::FloatingPointShortest);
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
  QString text = value.toPlainString();
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text;
}

}  // namespace db
