/*
 * Looks for a value element by element and stops at the first match; the nested overload searches
 * the first inner list by the same equality rule.
 */
#include "lookup/ExisteEnArreglo.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

namespace lookup {

namespace {

bool esNumero(const rt::Value& v) { return v.isNumeric() || v.kind() == rt::Value::Kind::Boolean; }

bool iguales(const rt::Value& a, const rt::Value& b) {
  if (a.isNull() || b.isNull()) return false;
  try {
    if (a.isText() && b.isText()) return a.textValue().compare(b.textValue(), Qt::CaseInsensitive) == 0;
    // One numeric side is enough to compare by value: number 5 matches text "5", while 5 against
    // "FC" stops at IsNumeric, before CDbl could raise.
    if (esNumero(a) || esNumero(b)) {
      if (!rt::IsNumeric(a) || !rt::IsNumeric(b)) return false;
      return rt::CDbl(a) == rt::CDbl(b);
    }
    return rt::toText(a).compare(rt::toText(b), Qt::CaseInsensitive) == 0;
  } catch (const rt::RuntimeError&) {
    return false;  // an element that cannot be compared
  }
}

}  // namespace

bool ExisteEnArreglo(const rt::Value& Valor, const QList<rt::Value>& Lista) {
  for (const rt::Value& elemento : Lista)
    if (iguales(Valor, elemento)) return true;
  return false;
}

bool ExisteEnArreglo(const rt::Value& Valor, const QList<QList<rt::Value>>& Lista) {
  return !Lista.isEmpty() && ExisteEnArreglo(Valor, Lista.first());
}

}  // namespace lookup
