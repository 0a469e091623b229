#include "platform/db/FieldText.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Conversions.h"

#include <array>
#include <cstring>
#include <cstdint>

namespace db {

namespace {

QString conBlancos(const QString& text, Blanks blanks) { return blanks == Blanks::Trimmed ? rt::Trim(text) : text; }

QString textoEn(const Recordset& rs, int i, Blanks blanks) {
  // Nearly every field is a text or a Null: answered as toText answers them, without the copy of
  // the value it makes first.
  const rt::Value& v = rs.value(i);
  if (v.isText()) return conBlancos(v.textValue(), blanks);
  return conBlancos(v.isNull() ? QString() : rt::toText(v), blanks);
}

}  // namespace

QString fieldText(const Recordset& rs, int index, Blanks blanks) { return index < 0 ? QString() : textoEn(rs, index, blanks); }

QString fieldText(const Recordset& rs, const QString& name, Blanks blanks, Absent absent) {
  // The column is found once: asking whether it is there and then for its value looked twice.
  int i = -1;
  if (absent != Absent::Raises) {
    i = rs.fieldIndex(name);
    if (i < 0) return QString();
    if (absent == Absent::Empty && rs.EOF()) return QString();
  }
  return i >= 0 ? textoEn(rs, i, blanks) : conBlancos(rt::toText(rs.value(name)), blanks);
}

QString fieldText(const Recordset& rs, const char* name, Blanks blanks, Absent absent) {
  // Names come as literals, asked line after line: each is made a text once. A slot is taken
  // by its address and trusted only while it holds the same characters.
  struct Nombre {
    const char* address = nullptr;
    QByteArray bytes;
    QString text;
    // Where the name was found last, in a column list held here: a list still shared with it
    // is that list unchanged (a changed one is a copy of its own).
    QVector<Column> lista;
    int indice = -1;
  };
  // Literals lie packed side by side: the address is mixed before it picks a slot, and there
  // are slots enough for the names a whole voucher line asks for.
  thread_local std::array<Nombre, 256> nombres;
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(name);
  Nombre& n = nombres[((a * 0x9E3779B97F4A7C15ULL) >> 56) & 255];
  if (n.address != name || std::strcmp(n.bytes.constData(), name) != 0) {
    n.address = name;
    n.bytes = QByteArray(name);
    n.text = QString::fromLatin1(name);
    n.lista = {};
    n.indice = -1;
  }
  // The field's place: as found last when the row comes from that same list, else looked up
  // (-1 when closed or absent).
  const QVector<Column>& columnas = rs.columnList();
  int i = -1;
  if (n.indice >= 0 && columnas.constData() == n.lista.constData() && columnas.size() == n.lista.size() &&
      rs.State() != adStateClosed) {
    i = n.indice;
  } else {
    i = rs.fieldIndex(n.text);
    if (i >= 0) {
      n.lista = columnas;
      n.indice = i;
    }
  }
  if (absent != Absent::Raises) {
    if (i < 0) return QString();
    if (absent == Absent::Empty && rs.EOF()) return QString();
    return textoEn(rs, i, blanks);
  }
  // Not there: the recordset raises as for the name.
  if (i < 0) return fieldText(rs, n.text, blanks, absent);
  return textoEn(rs, i, blanks);
}

}  // namespace db
