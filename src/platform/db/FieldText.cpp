#include "platform/db/FieldText.h"

#include "platform/runtime/Conversions.h"

#include <array>
#include <cstdint>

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
  // Names come as literals, asked line after line: each is made a text once. A slot is taken
  // by its address and trusted only while it holds the same characters.
  struct Nombre {
    const char* address = nullptr;
    QByteArray bytes;
    QString text;
  };
  // Literals lie packed side by side: the address is mixed before it picks a slot, and there
  // are slots enough for the names a whole voucher line asks for.
  thread_local std::array<Nombre, 256> nombres;
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(name);
  Nombre& n = nombres[((a * 0x9E3779B97F4A7C15ULL) >> 56) & 255];
  if (n.address != name || n.bytes != name) {
    n.address = name;
    n.bytes = QByteArray(name);
    n.text = QString::fromLatin1(name);
  }
  return fieldText(rs, n.text, blanks, absent);
}

}  // namespace db
