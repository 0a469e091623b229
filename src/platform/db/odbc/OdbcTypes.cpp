#include "platform/db/odbc/OdbcTypes.h"

#include "platform/db/ResultSet.h"
#include "platform/db/ServerTypes.h"
#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>
#include <limits>
#include <sql.h>
#include <sqlext.h>

namespace db::odbc {

namespace {

using tsql::kLongText;
using tsql::kLongWide;

bool isLongSize(qint64 size) { return size <= 0 || size >= (qint64(1) << 30); }

}  // namespace

FieldFacts fieldFacts(const SqlColumnFacts& c, DriverKind driver) {
  const QString typeName = c.typeName.trimmed().toLower();
  const qint64 size = c.columnSize;
  if (driver == DriverKind::SQLite && !typeName.isEmpty()) {
    // As the SQLite engine reads the same declaration.
    QString declared = typeName;
    if (!declared.contains(QLatin1Char('('))) {
      if ((declared.contains(QLatin1String("char")) || declared.contains(QLatin1String("binary"))) && size > 0 &&
          !isLongSize(size))
        declared += QStringLiteral("(%1)").arg(size);
      else if ((declared == QLatin1String("decimal") || declared == QLatin1String("numeric")) && size > 0)
        declared += QStringLiteral("(%1,%2)").arg(size).arg(c.decimalDigits);
    }
    const TypeInfo t = typeFromDeclared(declared);
    FieldFacts f;
    f.type = t.type;
    f.definedSize = t.definedSize;
    f.declaredType = declared;
    return f;
  }

  const int sqlType = c.sqlType;
  const bool money = typeName == QLatin1String("money") || typeName == QLatin1String("smallmoney");
  FieldFacts f;
  const int textSize = isLongSize(size) ? kLongText : static_cast<int>(size);
  switch (sqlType) {
    case SQL_CHAR: f.type = adChar; f.definedSize = textSize; break;
    case SQL_VARCHAR:
      if (isLongSize(size)) { f.type = adLongVarChar; f.definedSize = kLongText; }
      else { f.type = adVarChar; f.definedSize = textSize; }
      break;
    case SQL_LONGVARCHAR: f.type = adLongVarChar; f.definedSize = kLongText; break;
    case SQL_WCHAR: f.type = adWChar; f.definedSize = textSize; break;
    case SQL_WVARCHAR:
      if (isLongSize(size)) { f.type = adLongVarWChar; f.definedSize = kLongWide; }
      else { f.type = adVarWChar; f.definedSize = textSize; }
      break;
    case SQL_WLONGVARCHAR: f.type = adLongVarWChar; f.definedSize = kLongWide; break;
    case SQL_DECIMAL:
    case SQL_NUMERIC: {
      // money comes as decimal(19,4) and smallmoney as decimal(10,4); the type name tells them
      // from a declared decimal when the driver gives one.
      const bool namedDecimal = typeName.startsWith(QLatin1String("decimal")) || typeName.startsWith(QLatin1String("numeric"));
      const bool looksMoney = !namedDecimal && c.decimalDigits == 4 && (size == 19 || size == 10);
      const bool small = typeName == QLatin1String("smallmoney") || (typeName.isEmpty() && size == 10);
      if (money || looksMoney) { f.type = adCurrency; f.definedSize = small ? 4 : 8; }
      else { f.type = adNumeric; f.definedSize = 19; }
      break;
    }
    case SQL_INTEGER: f.type = adInteger; f.definedSize = 4; break;
    case SQL_SMALLINT: f.type = adSmallInt; f.definedSize = 2; break;
    case SQL_TINYINT: f.type = adUnsignedTinyInt; f.definedSize = 1; break;
    case SQL_BIGINT: f.type = adBigInt; f.definedSize = 8; break;
    case SQL_BIT: f.type = adBoolean; f.definedSize = 2; break;
    case SQL_REAL: f.type = adSingle; f.definedSize = 4; break;
    case SQL_FLOAT:
    case SQL_DOUBLE: f.type = adDouble; f.definedSize = 8; break;
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATETIME: f.type = adDBTimeStamp; f.definedSize = 16; break;
    case SQL_TYPE_DATE: f.type = adDBDate; f.definedSize = 6; break;
    case SQL_TYPE_TIME: f.type = adDBTime; f.definedSize = 6; break;
    case SQL_BINARY: f.type = adBinary; f.definedSize = textSize; break;
    case SQL_VARBINARY:
      if (isLongSize(size)) { f.type = adLongVarBinary; f.definedSize = kLongText; }
      else { f.type = adVarBinary; f.definedSize = textSize; }
      break;
    case SQL_LONGVARBINARY: f.type = adLongVarBinary; f.definedSize = kLongText; break;
    case SQL_GUID: f.type = adGUID; f.definedSize = 16; break;
    default: f.type = adVariant; f.definedSize = size > 0 && size < kLongText ? static_cast<int>(size) : 0; break;
  }

  // The declared form, as the schema writes it.
  QString declared = typeName;
  if (!declared.isEmpty() && !declared.contains(QLatin1Char('('))) {
    switch (f.type) {
      case adChar: case adVarChar: case adWChar: case adVarWChar: case adBinary: case adVarBinary:
        if (size > 0) declared += QStringLiteral("(%1)").arg(size);
        break;
      case adLongVarChar: case adLongVarWChar: case adLongVarBinary:
        if (typeName.startsWith(QLatin1String("var")) || typeName.startsWith(QLatin1String("nvar")))
          declared += QStringLiteral("(max)");
        break;
      case adNumeric:
        if (size > 0) declared += QStringLiteral("(%1,%2)").arg(size).arg(c.decimalDigits);
        break;
      default: break;
    }
  }
  f.declaredType = declared;
  return f;
}

ValueClass valueClassOf(int fieldType) {
  switch (fieldType) {
    case adSmallInt: case adInteger: case adTinyInt: case adUnsignedTinyInt: case adUnsignedSmallInt:
    case adUnsignedInt: case adBigInt: case adUnsignedBigInt:
      return ValueClass::Integer;
    case adBoolean: return ValueClass::Boolean;
    case adSingle: case adDouble: return ValueClass::Double;
    case adCurrency: return ValueClass::Money;
    case adNumeric: case adDecimal: return ValueClass::Decimal;
    case adDBTimeStamp: case adDate: case adFileTime: case adDBFileTime: return ValueClass::Timestamp;
    case adDBDate: return ValueClass::Date;
    case adDBTime: return ValueClass::Time;
    case adBinary: case adVarBinary: case adLongVarBinary: return ValueClass::Binary;
    case adGUID: return ValueClass::Guid;
    default: return ValueClass::Text;
  }
}

rt::Value integerValue(qint64 v, int fieldType) {
  const bool small = fieldType == adSmallInt || fieldType == adTinyInt || fieldType == adUnsignedTinyInt;
  if (small && v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max())
    return rt::Value(static_cast<int16_t>(v));
  if (fieldType != adBigInt && fieldType != adUnsignedBigInt && v >= std::numeric_limits<int32_t>::min() &&
      v <= std::numeric_limits<int32_t>::max())
    return rt::Value(static_cast<int32_t>(v));
  return rt::Value(static_cast<int64_t>(v));
}

std::optional<rt::Money> moneyFromText(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?([eE][+-]?\\d+)?$"));
  const QString t = text.trimmed();
  const QRegularExpressionMatch m = re.match(t);
  if (!m.hasMatch()) return std::nullopt;
  const QString whole = m.captured(2);
  const QString frac = m.captured(3);
  if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
  const bool negative = m.captured(1) == QLatin1String("-");
  if (!m.captured(4).isEmpty()) {  // an exponent: the driver wrote a double
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    try {
      return rt::Money::fromDouble(d);
    } catch (const rt::RuntimeError&) {
      return std::nullopt;
    }
  }
  __int128 raw = 0;
  const __int128 limit = static_cast<__int128>(std::numeric_limits<int64_t>::max()) + 1;
  for (QChar c : whole) {
    raw = raw * 10 + (c.unicode() - '0');
    if (raw > limit * 10) return std::nullopt;  // far out already; stops the growth
  }
  for (int i = 0; i < 4; ++i) raw = raw * 10 + (i < frac.size() ? frac[i].unicode() - '0' : 0);
  if (frac.size() > 4) {
    const int next = frac[4].unicode() - '0';
    bool restNonZero = false;
    for (qsizetype i = 5; i < frac.size(); ++i)
      if (frac[i] != QLatin1Char('0')) { restNonZero = true; break; }
    if (next > 5 || (next == 5 && (restNonZero || (raw % 2) != 0))) raw += 1;
  }
  if (negative) raw = -raw;
  if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min()) return std::nullopt;
  return rt::Money::fromRaw(static_cast<int64_t>(raw));
}

std::optional<QDateTime> timestampFromText(const QString& text) {
  static const QRegularExpression re(QStringLiteral(
      "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d+))?)?)?$"));
  const QRegularExpressionMatch m = re.match(text.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (!d.isValid()) return std::nullopt;
  QTime t(0, 0);
  if (!m.captured(4).isEmpty()) {
    const QString frac = (m.captured(7) + QStringLiteral("000")).left(3);
    t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt(),
              frac.toInt());
    if (!t.isValid()) return std::nullopt;
  }
  return QDateTime(d, t);
}

QDateTime timeOfDay(const QTime& t) { return QDateTime(QDate(1899, 12, 30), t); }

rt::Value valueFromText(const QString& text, int fieldType) {
  const QString t = text.trimmed();
  switch (valueClassOf(fieldType)) {
    case ValueClass::Integer: {
      bool ok = false;
      const qint64 v = t.toLongLong(&ok);
      if (ok) return integerValue(v, fieldType);
      const double d = t.toDouble(&ok);
      if (ok) return rt::Value(d);
      return rt::Value(text);
    }
    case ValueClass::Boolean: {
      if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return rt::Value(true);
      if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return rt::Value(false);
      bool ok = false;
      const double d = t.toDouble(&ok);
      if (ok) return rt::Value(d != 0);
      return rt::Value(text);
    }
    case ValueClass::Double:
    case ValueClass::Decimal: {
      bool ok = false;
      const double d = t.toDouble(&ok);
      return ok ? rt::Value(d) : rt::Value(text);
    }
    case ValueClass::Money: {
      if (const auto m = moneyFromText(t)) return rt::Value(*m);
      return rt::Value(text);
    }
    case ValueClass::Timestamp:
    case ValueClass::Date: {
      if (const auto d = timestampFromText(t)) return rt::Value(*d);
      return rt::Value(text);
    }
    case ValueClass::Time: {
      static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d+))?)?$"));
      const QRegularExpressionMatch m = re.match(t);
      if (m.hasMatch()) {
        const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                         (m.captured(4) + QStringLiteral("000")).left(3).toInt());
        if (time.isValid()) return rt::Value(timeOfDay(time));
      }
      if (const auto d = timestampFromText(t)) return rt::Value(timeOfDay(d->time()));
      return rt::Value(text);
    }
    case ValueClass::Guid: {
      if (!t.isEmpty() && !t.startsWith(QLatin1Char('{'))) return rt::Value(QLatin1Char('{') + t.toUpper() + QLatin1Char('}'));
      return rt::Value(t.toUpper());
    }
    case ValueClass::Binary:
    case ValueClass::Text:
      break;
  }
  return rt::Value(text);
}

}  // namespace db::odbc
