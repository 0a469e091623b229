#include "platform/runtime/Value.h"

namespace rt {

bool Value::isNumeric() const {
  switch (kind()) {
    case Kind::Integer: case Kind::Long: case Kind::LongLong: case Kind::Double: case Kind::Currency:
      return true;
    default:
      return false;
  }
}

int64_t Value::intValue() const {
  switch (kind()) {
    case Kind::Integer: return std::get<int16_t>(data_);
    case Kind::Long: return std::get<int32_t>(data_);
    case Kind::LongLong: return std::get<int64_t>(data_);
    case Kind::Boolean: return std::get<bool>(data_) ? -1 : 0;
    default: return 0;
  }
}

QString Value::debugString() const {
  switch (kind()) {
    case Kind::Empty: return QStringLiteral("Empty");
    case Kind::Null: return QStringLiteral("Null");
    case Kind::Boolean: return boolValue() ? QStringLiteral("Boolean(True)") : QStringLiteral("Boolean(False)");
    case Kind::Integer: case Kind::Long: case Kind::LongLong:
      return QStringLiteral("Integer(%1)").arg(intValue());
    case Kind::Double: return QStringLiteral("Double(%1)").arg(doubleValue(), 0, 'g', 17);
    case Kind::Currency: return QStringLiteral("Currency(%1)").arg(moneyValue().toPlainString());
    case Kind::Date: return QStringLiteral("Date(%1)").arg(dateValue().toString(Qt::ISODate));
    case Kind::Text: return QStringLiteral("Text(\"%1\")").arg(textValue());
    case Kind::Bytes: return QStringLiteral("Bytes(%1)").arg(bytesValue().size());
  }
  return {};
}

}  // namespace rt
