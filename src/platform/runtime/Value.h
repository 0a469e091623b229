#pragma once
// The variant of the old runtime: Empty, Null, Boolean, integers, Double, Currency (Money),
// Date, Text and bytes. Null is distinct from an empty text.
// Conversions to and from text in the regional format live in Conversions.h.

#include "platform/runtime/Money.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <variant>

namespace rt {

class Value {
 public:
  enum class Kind { Empty, Null, Boolean, Integer, Long, LongLong, Double, Currency, Date, Text, Bytes };

  struct NullTag {};

  Value() = default;
  static Value null() { Value v; v.data_ = NullTag{}; return v; }
  Value(bool b) : data_(b) {}
  Value(int16_t i) : data_(i) {}
  Value(int32_t i) : data_(i) {}
  Value(int64_t i) : data_(i) {}
  Value(double d) : data_(d) {}
  Value(Money m) : data_(m) {}
  Value(const QDateTime& d) : data_(d) {}
  Value(const QDate& d) : data_(QDateTime(d, QTime(0, 0))) {}
  Value(const QString& s) : data_(s) {}
  Value(QString&& s) : data_(std::move(s)) {}
  Value(const char* s) : data_(QString::fromUtf8(s)) {}
  Value(const QByteArray& b) : data_(b) {}
  Value(QByteArray&& b) : data_(std::move(b)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isEmpty() const { return kind() == Kind::Empty; }
  bool isNull() const { return kind() == Kind::Null; }
  bool isNumeric() const;  // a number kind (Boolean excluded)
  bool isText() const { return kind() == Kind::Text; }
  bool isDate() const { return kind() == Kind::Date; }

  // Raw access; the caller checks the kind first.
  bool boolValue() const { return std::get<bool>(data_); }
  int64_t intValue() const;            // any integer kind
  double doubleValue() const { return std::get<double>(data_); }
  Money moneyValue() const { return std::get<Money>(data_); }
  const QDateTime& dateValue() const { return std::get<QDateTime>(data_); }
  const QString& textValue() const { return std::get<QString>(data_); }
  const QByteArray& bytesValue() const { return std::get<QByteArray>(data_); }

  // Same kind and same content (Null equals Null); no conversion.
  bool operator==(const Value& o) const { return data_ == o.data_; }

  // Debug text: the kind and a plain rendering.
  QString debugString() const;

 private:
  std::variant<std::monostate, NullTag, bool, int16_t, int32_t, int64_t, double, Money, QDateTime,
               QString, QByteArray>
      data_;
  friend bool operator==(NullTag, NullTag) { return true; }
};

}  // namespace rt
