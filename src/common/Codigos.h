#pragma once
// "This code is one of these": a text against the program's fixed codes (voucher types, letters,
// modes, tags, table and column names), case aside (the codes are ASCII).
//
// A file takes the flavour it compares with by a using-declaration (`using common::es;`,
// `using common::sinBlancos::es;` or `using common::sinEspacios::es;`), so its calls read
// `es(tc, "FC")`, `es(tc, {"FC", "NC"})`.

#include <QString>

#include <initializer_list>

namespace common {

bool es(const QString& texto, const char* codigo);
bool es(const QString& texto, std::initializer_list<const char*> codigos);

// The same when the blanks around the text do not count (a code read from a fixed-width column
// or typed in a box).
namespace sinBlancos {
bool es(const QString& texto, const char* codigo);
bool es(const QString& texto, std::initializer_list<const char*> codigos);
}  // namespace sinBlancos

// The same when only the spaces around the text do not count, as rt::Trim cuts them (a tab or a
// line break is part of the text).
namespace sinEspacios {
bool es(const QString& texto, const char* codigo);
bool es(const QString& texto, std::initializer_list<const char*> codigos);
}  // namespace sinEspacios

}  // namespace common
