#pragma once
// Whether a value is one of a short list: voucher types against a fixed list ("FC", "FC-C",
// "TK"...). Texts compare without regard to letter case, numbers by value, a number and a text
// that reads as that number alike; Null equals nothing. A list handed on as the first element of
// another list is searched the same. Nothing raises: an empty list gives false.

#include "platform/runtime/Value.h"

#include <QList>

namespace lookup {

bool ExisteEnArreglo(const rt::Value& Valor, const QList<rt::Value>& Lista);
// The list inside a list: its element 0 is the one searched.
bool ExisteEnArreglo(const rt::Value& Valor, const QList<QList<rt::Value>>& Lista);

}  // namespace lookup
