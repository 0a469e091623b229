#include "platform/db/FieldText.h"

#include "platform/runtime/Conversions.h"

namespace db {

QString fieldText(const Recordset& rs, const QString& name, Blanks blanks, Absent absent) {
  if (absent != Absent::Raises && !rs.hasField(name)) return QString();
  if (absent == Absent::Empty && rs.EOF()) return QString();
  const QString text = rt::toText(rs.value(name));
  return blanks == Blanks::Trimmed ? rt::Trim(text) : text;
}

QString fieldText(const Recordset& rs, const char* name, Blanks blanks, Absent absent) {
  return fieldText(rs, QString::fromLatin1(name), blanks, absent);
}

}  // namespace db
