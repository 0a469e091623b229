#pragma once
// What the article-line stages of the stored voucher load share: the one writer of a row's
// cells (plain regional number texts, flags "-1"/"0") and the null-safe reads of a stored field.

#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"

#include <QString>

#include <cmath>

namespace voucher::carga {

inline bool iguales(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A stored field: Null, or a column the row lacks (the purchase twins carry fewer), as Null.
inline rt::Value valor(const db::Recordset& rs, const char* nombre) {
  const QString n = QLatin1String(nombre);
  return rs.hasField(n) ? rs.value(n) : rt::Value::null();
}
inline bool esNulo(const db::Recordset& rs, const char* nombre) { return valor(rs, nombre).isNull(); }
// Its text as the helper library's null-safe value gives it, and trimmed.
inline QString texto(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty);
}
inline QString recortado(const db::Recordset& rs, const char* nombre) { return texto(rs, nombre).trimmed(); }
// Its value as a number where a step computes with it: Null raises 94, a text that is no number 13.
inline double numero(const db::Recordset& rs, const char* nombre) { return rt::CDbl(valor(rs, nombre)); }
// A stored amount through the helper library's currency reading (Null and empty read 0).
inline rt::Money moneda(const db::Recordset& rs, const char* nombre) {
  return helper::utiles().TextoACurrency(texto(rs, nombre));
}

// A number's plain text, as a cell holds it ("12,5" under the regional format).
inline QString textoNumero(double v) { return rt::CStr(rt::Value(v)).trimmed(); }
inline QString textoMoneda(rt::Money v) { return rt::CStr(rt::Value(v)).trimmed(); }

// a / b, a zero divisor raising 11 as the old runtime did (never an "inf" cell).
inline double divide(double a, double b) {
  if (b == 0) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
  return a / b;
}

// The share of a stored line's totals a row brings: a stored total is for the source's whole
// quantity, a row loaded with only what is left of it (part already applied) shows that part.
// 1 when the row brings the whole line or the line has no quantity.
inline double parteTraida(const db::Recordset& linea, double traida) {
  const double entera = esNulo(linea, "Cantidad") ? 0.0 : std::abs(numero(linea, "Cantidad"));
  traida = std::abs(traida);
  return entera != 0 && traida != entera ? traida / entera : 1.0;
}

// The row being loaded: every cell a stage writes goes through here.
class FilaArticulo {
 public:
  FilaArticulo(ui::FlexGrid& g, int fila) : g_(g), fila_(fila) {}
  int fila() const { return fila_; }
  ui::FlexGrid& grilla() { return g_; }

  QString operator[](int col) const { return g_.TextMatrix(fila_, col); }
  QString recortada(int col) const { return g_.TextMatrix(fila_, col).trimmed(); }
  double comoDouble(int col) const { return helper::utiles().TextoADouble(g_.TextMatrix(fila_, col)); }
  rt::Money comoMoneda(int col) const { return helper::utiles().TextoACurrency(g_.TextMatrix(fila_, col)); }

  void pon(int col, const QString& t) { g_.setTextMatrix(fila_, col, t); }
  void ponNumero(int col, double v) { pon(col, textoNumero(v)); }
  void ponMoneda(int col, rt::Money v) { pon(col, textoMoneda(v)); }
  void ponBandera(int col, bool si) { pon(col, si ? QStringLiteral("-1") : QStringLiteral("0")); }

 private:
  ui::FlexGrid& g_;
  int fila_;
};

}  // namespace voucher::carga
