#pragma once
// What the article-row stages of a source's load share (not for other folders): the null-safe
// reads of a stored field and the plain text of a number as a cell holds it.

#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <QString>
#include <optional>

namespace voucher::origen {

// A stored field, a column the row lacks as Null.
inline rt::Value valor(const db::Recordset& rs, const char* nombre) {
  const QString n = QLatin1String(nombre);
  return rs.hasField(n) ? rs.value(n) : rt::Value::null();
}
inline bool esNulo(const db::Recordset& rs, const char* nombre) { return valor(rs, nombre).isNull(); }
inline QString texto(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty);
}
inline QString recortado(const db::Recordset& rs, const char* nombre) { return texto(rs, nombre).trimmed(); }
// A yes/no field: nothing for Null or an empty text, else its truth.
inline std::optional<bool> bandera(const db::Recordset& rs, const char* nombre) {
  const rt::Value v = valor(rs, nombre);
  if (v.isNull() || rt::toText(v).trimmed().isEmpty()) return std::nullopt;
  return rt::CBool(v);
}
inline QString textoBandera(bool si) { return si ? QStringLiteral("-1") : QStringLiteral("0"); }
// A number's plain text, as a cell holds it ("12,5" under the regional format).
inline QString textoNumero(double v) { return rt::CStr(rt::Value(v)).trimmed(); }
inline QString textoMoneda(rt::Money v) { return rt::CStr(rt::Value(v)).trimmed(); }
inline rt::Money moneda(const QString& t) { return helper::utiles().TextoACurrency(t); }

}  // namespace voucher::origen
