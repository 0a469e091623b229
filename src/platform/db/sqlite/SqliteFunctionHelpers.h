#pragma once
// What the server functions' files share: text folding and the server's text comparison, the
// arguments read as the server reads them and the failures it gives; and the conversion and
// date functions (SqliteDateFunctions.cpp) the table of SqliteFunctions.cpp names.
#include "platform/db/sqlite/SqliteFunctions.h"

#include "platform/db/ServerTypes.h"
#include "platform/db/TSqlDate.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <QChar>
#include <QString>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace db::sqlite::fn {

using tsql::SrvDateTime;

// ---- characters --------------------------------------------------------------------------------

inline char32_t decodeUtf8(const unsigned char*& p, const unsigned char* e) {
  const unsigned c = *p++;
  if (c < 0x80) return c;
  int extra;
  char32_t cp;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0xFFFD;
  }
  while (extra-- > 0) {
    if (p >= e || (*p & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (*p++ & 0x3F);
  }
  return cp;
}

inline char32_t fold(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return QChar::toCaseFolded(c);
}

inline char32_t baseLetterSlow(char32_t c) {
  char32_t cur = c;
  for (int guard = 0; guard < 4; ++guard) {
    if (QChar::decompositionTag(cur) != QChar::Canonical) break;
    const QString d = QChar::decomposition(cur);
    if (d.isEmpty()) break;
    cur = (d.size() > 1 && d.at(0).isHighSurrogate()) ? QChar::surrogateToUcs4(d.at(0), d.at(1)) : d.at(0).unicode();
  }
  return cur;
}

// The letter without its accent ("á" -> "a", "Ñ" -> "N").
inline char32_t baseLetter(char32_t c) {
  if (c < 0xC0) return c;
  static const std::array<char32_t, 0x250 - 0xC0> table = [] {
    std::array<char32_t, 0x250 - 0xC0> t{};
    for (char32_t x = 0xC0; x < 0x250; ++x) t[x - 0xC0] = baseLetterSlow(x);
    return t;
  }();
  if (c < 0x250) return table[c - 0xC0];
  return baseLetterSlow(c);
}

// The server's text comparison: case-insensitive, trailing blanks ignored. Accent-sensitive
// compares accented letters right after their base letter ("a" < "á" < "b"). Without
// `passEqualStart` every character is walked from the first (its tests compare the two ways).
inline int serverCompare(const unsigned char* a, int la, const unsigned char* b, int lb, bool accentSensitive,
                         bool passEqualStart = true) {
  while (la > 0 && a[la - 1] == ' ') --la;
  while (lb > 0 && b[lb - 1] == ' ') --lb;
  // Index keys share long equal beginnings (codes padded with blanks): the bytes the two have
  // alike are passed eight at a time, back to where a character starts on both sides. Equal
  // characters decide nothing in the first pass; the second starts from the beginning again.
  int same = 0;
  const int shorter = passEqualStart ? (la < lb ? la : lb) : 0;
  while (same + 8 <= shorter) {
    uint64_t x, y;
    std::memcpy(&x, a + same, 8);
    std::memcpy(&y, b + same, 8);
    if (x != y) {
      // Straight to the first byte that differs (the lowest on a little-endian machine).
      if constexpr (std::endian::native == std::endian::little) same += std::countr_zero(x ^ y) / 8;
      break;
    }
    same += 8;
  }
  while (same < shorter && a[same] == b[same]) ++same;
  while (same > 0 && ((same < la && (a[same] & 0xC0) == 0x80) || (same < lb && (b[same] & 0xC0) == 0x80))) --same;
  const unsigned char* pa = a + same;
  const unsigned char* pb = b + same;
  const unsigned char* ea = a + la;
  const unsigned char* eb = b + lb;
  bool nonAscii = false;
  while (pa < ea && pb < eb) {
    const unsigned ca = *pa, cb = *pb;
    if (ca < 0x80 && cb < 0x80) {
      ++pa;
      ++pb;
      if (ca == cb) continue;
      const unsigned fa = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
      const unsigned fb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
      if (fa != fb) return fa < fb ? -1 : 1;
      continue;
    }
    nonAscii = true;
    const char32_t xa = fold(baseLetter(decodeUtf8(pa, ea)));
    const char32_t xb = fold(baseLetter(decodeUtf8(pb, eb)));
    if (xa != xb) return xa < xb ? -1 : 1;
  }
  if (pa < ea) return 1;
  if (pb < eb) return -1;
  if (!accentSensitive || !nonAscii) return 0;
  pa = a;
  pb = b;
  while (pa < ea && pb < eb) {
    const char32_t xa = fold(decodeUtf8(pa, ea));
    const char32_t xb = fold(decodeUtf8(pb, eb));
    if (xa != xb) return xa < xb ? -1 : 1;
  }
  return 0;
}

inline int collateCI(void*, int la, const void* a, int lb, const void* b) {
  return serverCompare(static_cast<const unsigned char*>(a), la, static_cast<const unsigned char*>(b), lb, true);
}

inline int collateCIAI(void*, int la, const void* a, int lb, const void* b) {
  return serverCompare(static_cast<const unsigned char*>(a), la, static_cast<const unsigned char*>(b), lb, false);
}

// ---- values ------------------------------------------------------------------------------------

inline QString argText(sqlite3_value* v) {
  const unsigned char* s = sqlite3_value_text(v);
  return QString::fromUtf8(reinterpret_cast<const char*>(s), sqlite3_value_bytes(v));
}

inline void resultText(sqlite3_context* ctx, const QString& s) {
  const QByteArray u = s.toUtf8();
  sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

inline void resultError(sqlite3_context* ctx, const QString& message) {
  const QByteArray u = message.toUtf8();
  sqlite3_result_error(ctx, u.constData(), int(u.size()));
}

// A failure the server gives in the same place, with its number (SqliteErrors.h).
inline void serverFail(sqlite3_context* ctx, int native, const QString& description) {
  resultError(ctx, serverFunctionError(native, description));
}

inline void invalidFloatingPoint(sqlite3_context* ctx) {
  serverFail(ctx, 3623, QStringLiteral("Se produjo una operación de punto flotante no válida."));
}

inline bool anyNull(int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
  return false;
}

enum class Num { None, Int, Real };

// A text read as a number the way the server converts it: blanks around, an optional sign,
// digits with an optional decimal point and exponent; an empty text is 0.
inline Num parseNumber(const char* s, int n, int64_t& i, double& d) {
  int b = 0, e = n;
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  if (b == e) {
    i = 0;
    return Num::Int;
  }
  int p = b;
  if (s[p] == '+' || s[p] == '-') ++p;
  int digits = 0;
  while (p < e && s[p] >= '0' && s[p] <= '9') {
    ++p;
    ++digits;
  }
  bool real = false;
  if (p < e && s[p] == '.') {
    real = true;
    ++p;
    while (p < e && s[p] >= '0' && s[p] <= '9') {
      ++p;
      ++digits;
    }
  }
  if (digits == 0) return Num::None;
  if (p < e && (s[p] == 'e' || s[p] == 'E')) {
    real = true;
    ++p;
    if (p < e && (s[p] == '+' || s[p] == '-')) ++p;
    const int expStart = p;
    while (p < e && s[p] >= '0' && s[p] <= '9') ++p;
    if (p == expStart) return Num::None;
  }
  if (p != e) return Num::None;
  const char* start = s + b + (s[b] == '+' ? 1 : 0);
  if (!real) {
    auto r = std::from_chars(start, s + e, i);
    if (r.ec == std::errc() && r.ptr == s + e) return Num::Int;
  }
  auto r = std::from_chars(start, s + e, d);
  if (r.ec != std::errc() || r.ptr != s + e) return Num::None;
  return Num::Real;
}

// The value as a number: Num::None when it is a text that holds none.
inline Num numberOf(sqlite3_value* v, int64_t& i, double& d) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      i = sqlite3_value_int64(v);
      return Num::Int;
    case SQLITE_FLOAT:
      d = sqlite3_value_double(v);
      return Num::Real;
    case SQLITE_TEXT: {
      const char* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
      return parseNumber(s, sqlite3_value_bytes(v), i, d);
    }
    default:
      return Num::None;
  }
}

inline QString numberText(double d) {
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
  return QString::number(d, 'g', 15);
}

inline QString valueText(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_FLOAT) return numberText(sqlite3_value_double(v));
  return argText(v);
}

inline bool valueToDate(sqlite3_value* v, SrvDateTime& out, int style = -1) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      out = tsql::fromServerDays(sqlite3_value_double(v));
      return out.isValid();
    case SQLITE_TEXT:
      return tsql::parseDateValue(argText(v), out, style);
    default:
      return false;
  }
}

inline QString conversionFailed(sqlite3_value* v, const char* target) {
  return QStringLiteral("Error de conversión del valor '%1' a %2").arg(valueText(v), QLatin1String(target));
}

// Halves away from zero, as the server rounds its exact types: a value like 2.675, held in
// binary as 2.67499999..., stands for the decimal half and rounds up.
inline double roundAway(double x, int digits) {
  const double f = std::pow(10.0, digits);
  const double y = x * f;
  const double frac = std::fabs(y - std::trunc(y));
  if (std::fabs(frac - 0.5) <= std::max(1.0, std::fabs(y)) * 1e-11) return (std::trunc(y) + (y < 0 ? -1.0 : 1.0)) / f;
  return std::round(y) / f;
}

// ---- conversions and dates (SqliteDateFunctions.cpp) ----

using Part = tsql::DatePart;

void convertFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void dateaddFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void datediffFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void datepartFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void datenameFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);
template <Part P>
void partFn(sqlite3_context* ctx, int, sqlite3_value** argv);
void soloFechaFn(sqlite3_context* ctx, int, sqlite3_value** argv);
void isdateFn(sqlite3_context* ctx, int, sqlite3_value** argv);
void trancountFn(sqlite3_context* ctx, int, sqlite3_value**);

}  // namespace db::sqlite::fn
