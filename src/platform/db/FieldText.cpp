#include "platform/db/FieldText.h"

#include "platform/runtime/Conversions.h"

namespace db {

QString fieldText(const Recordset& rs, const QString& name, Blanks blanks, Absent absent) {
  // The column is found once: asking whether it is there and then for its value looked twice.
  int i = -1;
  if (absent != Absent::Raises) {
    i = rs.fieldIndex(name);
    if (i < 0) return QString();
    if (absent == Absent::Empty && rs.EOF()) return QString();
  }
  const QString text = rt::toText(i >= 0 ? rs.value(i) : rs.value(name));
  return blanks == Blanks::Trimmed ? rt::Trim(text) : text;
}

QString fieldText(const Recordset& rs, const char* name, Blanks blanks, Absent absent) {
  return fieldText(rs, QString::fromLatin1(name), blanks, absent);
}

}  // namespace db
