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
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace db::sqlite {

namespace {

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

char32_t baseLetterSlow(char32_t c) {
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
// compares accented letters right after their base letter ("a" < "á" < "b").
int serverCompare(const unsigned char* a, int la, const unsigned char* b, int lb, bool accentSensitive) {
  while (la > 0 && a[la - 1] == ' ') --la;
  while (lb > 0 && b[lb - 1] == ' ') --lb;
  const unsigned char* pa = a;
  const unsigned char* pb = b;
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

int collateCI(void*, int la, const void* a, int lb, const void* b) {
  return serverCompare(static_cast<const unsigned char*>(a), la, static_cast<const unsigned char*>(b), lb, true);
}

int collateCIAI(void*, int la, const void* a, int lb, const void* b) {
  return serverCompare(static_cast<const unsigned char*>(a), la, static_cast<const unsigned char*>(b), lb, false);
}

// ---- values ------------------------------------------------------------------------------------

QString argText(sqlite3_value* v) {
  const unsigned char* s = sqlite3_value_text(v);
  return QString::fromUtf8(reinterpret_cast<const char*>(s), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
  const QByteArray u = s.toUtf8();
  sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context* ctx, const QString& message) {
  const QByteArray u = message.toUtf8();
  sqlite3_result_error(ctx, u.constData(), int(u.size()));
}

// A failure the server gives in the same place, with its number (SqliteErrors.h).
void serverFail(sqlite3_context* ctx, int native, const QString& description) {
  resultError(ctx, serverFunctionError(native, description));
}

void invalidFloatingPoint(sqlite3_context* ctx) {
  serverFail(ctx, 3623, QStringLiteral("Se produjo una operación de punto flotante no válida."));
}

bool anyNull(int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
  return false;
}

enum class Num { None, Int, Real };

// A text read as a number the way the server converts it: blanks around, an optional sign,
// digits with an optional decimal point and exponent; an empty text is 0.
Num parseNumber(const char* s, int n, int64_t& i, double& d) {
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
Num numberOf(sqlite3_value* v, int64_t& i, double& d) {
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

QString numberText(double d) {
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
  return QString::number(d, 'g', 15);
}

QString valueText(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_FLOAT) return numberText(sqlite3_value_double(v));
  return argText(v);
}

bool valueToDate(sqlite3_value* v, SrvDateTime& out, int style = -1) {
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

QString conversionFailed(sqlite3_value* v, const char* target) {
  return QStringLiteral("Error de conversión del valor '%1' a %2").arg(valueText(v), QLatin1String(target));
}

// Halves away from zero, as the server rounds its exact types: a value like 2.675, held in
// binary as 2.67499999..., stands for the decimal half and rounds up.
double roundAway(double x, int digits) {
  const double f = std::pow(10.0, digits);
  const double y = x * f;
  const double frac = std::fabs(y - std::trunc(y));
  if (std::fabs(frac - 0.5) <= std::max(1.0, std::fabs(y)) * 1e-11) return (std::trunc(y) + (y < 0 ? -1.0 : 1.0)) / f;
  return std::round(y) / f;
}

// ---- like --------------------------------------------------------------------------------------

struct LikeTok {
  enum Kind : uint8_t { Lit, One, Any, Class } kind = Lit;
  char32_t c = 0;
  bool negated = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;
};

struct LikePattern {
  std::string source;
  char32_t escape = 0;
  std::vector<LikeTok> toks;
};

std::vector<char32_t> decodeAll(const unsigned char* s, int n) {
  std::vector<char32_t> out;
  out.reserve(size_t(n));
  const unsigned char* e = s + n;
  while (s < e) out.push_back(decodeUtf8(s, e));
  return out;
}

void compileLike(LikePattern& p) {
  const std::vector<char32_t> cps =
      decodeAll(reinterpret_cast<const unsigned char*>(p.source.data()), int(p.source.size()));
  const size_t n = cps.size();
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = cps[i];
    LikeTok t;
    if (p.escape && c == p.escape && i + 1 < n) {
      t.c = fold(cps[++i]);
    } else if (c == '%') {
      if (!p.toks.empty() && p.toks.back().kind == LikeTok::Any) continue;
      t.kind = LikeTok::Any;
    } else if (c == '_') {
      t.kind = LikeTok::One;
    } else if (c == '[') {
      size_t k = i + 1;
      while (k < n && cps[k] != ']') ++k;
      if (k >= n || k == i + 1) {
        t.c = '[';
      } else {
        t.kind = LikeTok::Class;
        size_t j = i + 1;
        if (cps[j] == '^' && k > j + 1) {
          t.negated = true;
          ++j;
        }
        for (; j < k; ++j) {
          const char32_t lo = fold(cps[j]);
          if (j + 2 < k && cps[j + 1] == '-') {
            t.ranges.push_back({lo, fold(cps[j + 2])});
            j += 2;
          } else {
            t.ranges.push_back({lo, lo});
          }
        }
        i = k;
      }
    } else {
      t.c = fold(c);
    }
    p.toks.push_back(std::move(t));
  }
}

inline bool matchOne(const LikeTok& t, char32_t c) {
  switch (t.kind) {
    case LikeTok::Lit: return t.c == c;
    case LikeTok::One: return true;
    case LikeTok::Class: {
      bool in = false;
      for (const auto& r : t.ranges)
        if (c >= r.first && c <= r.second) {
          in = true;
          break;
        }
      return in != t.negated;
    }
    case LikeTok::Any: return false;
  }
  return false;
}

bool likeMatch(const std::vector<LikeTok>& pat, const char32_t* v, size_t n) {
  size_t p = 0, s = 0;
  size_t starP = SIZE_MAX, starS = 0;
  const size_t np = pat.size();
  while (s < n) {
    if (p < np && pat[p].kind == LikeTok::Any) {
      starP = p++;
      starS = s;
    } else if (p < np && matchOne(pat[p], v[s])) {
      ++p;
      ++s;
    } else if (starP != SIZE_MAX) {
      p = starP + 1;
      s = ++starS;
    } else {
      return false;
    }
  }
  while (p < np && pat[p].kind == LikeTok::Any) ++p;
  return p == np;
}

void deleteLikePattern(void* p) { delete static_cast<LikePattern*>(p); }

void likeFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  char32_t escape = 0;
  if (argc == 3) {
    const unsigned char* e = sqlite3_value_text(argv[2]);
    const int en = sqlite3_value_bytes(argv[2]);
    const std::vector<char32_t> cps = decodeAll(e, en);
    if (cps.size() != 1) {
      sqlite3_result_error(ctx, "ESCAPE debe ser un solo carácter", -1);
      return;
    }
    escape = cps[0];
  }
  const char* ps = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int pn = sqlite3_value_bytes(argv[0]);
  auto* pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
  if (!pat || pat->escape != escape || pat->source.size() != size_t(pn) || std::memcmp(pat->source.data(), ps, size_t(pn)) != 0) {
    pat = new LikePattern;
    pat->source.assign(ps, size_t(pn));
    pat->escape = escape;
    compileLike(*pat);
    sqlite3_set_auxdata(ctx, 0, pat, deleteLikePattern);
    pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pat) {  // not kept (the pattern is not a constant): compile for this call only
      LikePattern local;
      local.source.assign(ps, size_t(pn));
      local.escape = escape;
      compileLike(local);
      const unsigned char* vs = sqlite3_value_text(argv[1]);
      std::vector<char32_t> val = decodeAll(vs, sqlite3_value_bytes(argv[1]));
      for (char32_t& c : val) c = fold(c);
      bool m = likeMatch(local.toks, val.data(), val.size());
      size_t n = val.size();
      while (!m && n > 0 && val[n - 1] == ' ') {
        while (n > 0 && val[n - 1] == ' ') --n;
        m = likeMatch(local.toks, val.data(), n);
      }
      sqlite3_result_int(ctx, m ? 1 : 0);
      return;
    }
  }
  thread_local std::vector<char32_t> val;
  val.clear();
  const unsigned char* vs = sqlite3_value_text(argv[1]);
  const unsigned char* ve = vs + sqlite3_value_bytes(argv[1]);
  while (vs < ve) val.push_back(fold(decodeUtf8(vs, ve)));
  bool m = likeMatch(pat->toks, val.data(), val.size());
  // Trailing blanks of the value do not count.
  size_t n = val.size();
  if (!m && n > 0 && val[n - 1] == ' ') {
    while (n > 0 && val[n - 1] == ' ') --n;
    m = likeMatch(pat->toks, val.data(), n);
  }
  sqlite3_result_int(ctx, m ? 1 : 0);
}

// ---- texts -------------------------------------------------------------------------------------

void charindexFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString needle = valueText(argv[0]);
  const QString hay = valueText(argv[1]);
  qsizetype start = 0;
  if (argc == 3) start = qsizetype(sqlite3_value_int64(argv[2])) - 1;
  if (start < 0) start = 0;
  if (needle.isEmpty() || start >= hay.size()) {
    sqlite3_result_int(ctx, 0);
    return;
  }
  const qsizetype at = hay.indexOf(needle, start, Qt::CaseInsensitive);
  sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

void rightFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  const qint64 n = sqlite3_value_int64(argv[1]);
  if (n < 0) {
    sqlite3_result_error(ctx, "Longitud no válida en RIGHT", -1);
    return;
  }
  const QString s = valueText(argv[0]);
  resultText(ctx, n >= s.size() ? s : s.right(qsizetype(n)));
}

bool isAscii(const unsigned char* s, int n) {
  for (int i = 0; i < n; ++i)
    if (s[i] >= 0x80) return false;
  return true;
}

template <bool Upper>
void caseFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const unsigned char* s = sqlite3_value_text(argv[0]);
  const int n = sqlite3_value_bytes(argv[0]);
  if (isAscii(s, n)) {
    std::string out(reinterpret_cast<const char*>(s), size_t(n));
    for (char& c : out) {
      if (Upper && c >= 'a' && c <= 'z') c = char(c - 32);
      if (!Upper && c >= 'A' && c <= 'Z') c = char(c + 32);
    }
    sqlite3_result_text(ctx, out.data(), n, SQLITE_TRANSIENT);
    return;
  }
  const QString q = QString::fromUtf8(reinterpret_cast<const char*>(s), n);
  resultText(ctx, Upper ? q.toUpper() : q.toLower());
}

void replaceFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  QString s = valueText(argv[0]);
  const QString find = valueText(argv[1]);
  if (find.isEmpty()) {
    resultText(ctx, s);
    return;
  }
  s.replace(find, valueText(argv[2]), Qt::CaseInsensitive);
  resultText(ctx, s);
}

// REPLICATE and SPACE: a text repeated n times; a negative count gives NULL, as the server does.
void repeatedText(sqlite3_context* ctx, const QString& text, qint64 n) {
  if (n < 0) {
    sqlite3_result_null(ctx);
    return;
  }
  if (n > 1000000) {
    sqlite3_result_error_toobig(ctx);
    return;
  }
  resultText(ctx, text.repeated(qsizetype(n)));
}

void replicateFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  repeatedText(ctx, valueText(argv[0]), sqlite3_value_int64(argv[1]));
}

void spaceFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  repeatedText(ctx, QStringLiteral(" "), sqlite3_value_int64(argv[0]));
}

void reverseFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const std::vector<char32_t> cps = decodeAll(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]));
  QString out;
  for (auto it = cps.rbegin(); it != cps.rend(); ++it) out += QString::fromUcs4(&*it, 1);
  resultText(ctx, out);
}

void stuffFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(3, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString s = valueText(argv[0]);
  const qint64 start = sqlite3_value_int64(argv[1]);
  const qint64 len = sqlite3_value_int64(argv[2]);
  if (start < 1 || start > s.size() || len < 0) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString ins = sqlite3_value_type(argv[3]) == SQLITE_NULL ? QString() : valueText(argv[3]);
  QString out = s;
  out.replace(qsizetype(start - 1), qsizetype(std::min<qint64>(len, s.size() - start + 1)), ins);
  resultText(ctx, out);
}

void concatFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  QString out;
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) != SQLITE_NULL) out += valueText(argv[i]);
  resultText(ctx, out);
}

void asciiFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const unsigned char* s = sqlite3_value_text(argv[0]);
  const int n = sqlite3_value_bytes(argv[0]);
  if (n == 0) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_int64(ctx, decodeUtf8(s, s + n));
}

void isnumericFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  int64_t i;
  double d;
  const int t = sqlite3_value_type(argv[0]);
  if (t == SQLITE_NULL) {
    sqlite3_result_int(ctx, 0);
    return;
  }
  if (t == SQLITE_TEXT && sqlite3_value_bytes(argv[0]) == 0) {
    sqlite3_result_int(ctx, 0);
    return;
  }
  sqlite3_result_int(ctx, numberOf(argv[0], i, d) != Num::None ? 1 : 0);
}

void strFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  int64_t i;
  double d;
  const Num k = numberOf(argv[0], i, d);
  if (k == Num::None) {
    resultError(ctx, conversionFailed(argv[0], "número"));
    return;
  }
  const double x = k == Num::Int ? double(i) : d;
  const int len = argc > 1 ? int(sqlite3_value_int64(argv[1])) : 10;
  int dec = argc > 2 ? int(sqlite3_value_int64(argv[2])) : 0;
  if (len <= 0) {
    sqlite3_result_null(ctx);
    return;
  }
  dec = std::clamp(dec, 0, 16);
  QString s = QString::number(roundAway(x, dec), 'f', dec);
  if (s.size() > len) {
    // The server first drops decimals, then shows asterisks.
    const QString whole = QString::number(roundAway(x, 0), 'f', 0);
    if (whole.size() > len) s = QString(len, u'*');
    else s = QString::number(roundAway(x, std::max(0, len - int(whole.size()) - 1)), 'f', std::max(0, len - int(whole.size()) - 1));
  }
  resultText(ctx, s.rightJustified(len, u' '));
}

// ROUND(x[, digits[, truncate]]): an integer stays an integer.
void roundFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  int64_t i;
  double d;
  const Num k = numberOf(argv[0], i, d);
  if (k == Num::None) {
    resultError(ctx, conversionFailed(argv[0], "número"));
    return;
  }
  const int digits = argc > 1 ? int(std::clamp<sqlite3_int64>(sqlite3_value_int64(argv[1]), -18, 18)) : 0;
  const bool truncate = argc > 2 && sqlite3_value_int64(argv[2]) != 0;
  if (k == Num::Int && digits >= 0) {
    sqlite3_result_int64(ctx, i);
    return;
  }
  const double x = k == Num::Int ? double(i) : d;
  const double f = std::pow(10.0, digits);
  const double r = truncate ? std::trunc(x * f) / f : roundAway(x, digits);
  if (k == Num::Int && std::fabs(r) < 9.2e18) sqlite3_result_int64(ctx, int64_t(r));
  else sqlite3_result_double(ctx, r);
}

// ---- numbers the server's way: SQLite's functions of the same names differ ----------------------

// The argument as a float, as the server converts it for its float functions.
bool floatArg(sqlite3_context* ctx, sqlite3_value* v, double& x) {
  int64_t i;
  double d;
  const Num k = numberOf(v, i, d);
  if (k == Num::None) {
    serverFail(ctx, 8114, QStringLiteral("Error al convertir el tipo de datos varchar a float."));
    return false;
  }
  x = k == Num::Int ? double(i) : d;
  return true;
}

void floatResult(sqlite3_context* ctx, double r) {
  if (!std::isfinite(r)) invalidFloatingPoint(ctx);
  else sqlite3_result_double(ctx, r);
}

// LOG(x) is the natural logarithm; LOG(x, base) the logarithm of x in that base (SQLite's log
// is base 10 and takes the base first).
void logFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  double x, base = 0;
  if (!floatArg(ctx, argv[0], x) || (argc > 1 && !floatArg(ctx, argv[1], base))) return;
  if (x <= 0 || (argc > 1 && (base <= 0 || base == 1))) {
    invalidFloatingPoint(ctx);
    return;
  }
  floatResult(ctx, argc > 1 ? std::log(x) / std::log(base) : std::log(x));
}

void log10Fn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  double x;
  if (!floatArg(ctx, argv[0], x)) return;
  if (x <= 0) {
    invalidFloatingPoint(ctx);
    return;
  }
  floatResult(ctx, std::log10(x));
}

// SQRT, EXP, ACOS, ASIN: outside their domain the server fails where SQLite gives NULL.
template <double (*F)(double)>
void floatFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  double x;
  if (!floatArg(ctx, argv[0], x)) return;
  floatResult(ctx, F(x));
}

double sqrtOf(double x) { return std::sqrt(x); }
double expOf(double x) { return std::exp(x); }
double acosOf(double x) { return std::acos(x); }
double asinOf(double x) { return std::asin(x); }

// POWER, DEGREES and RADIANS give the type of their (first) argument: an integer stays an
// integer, its fraction dropped (POWER(2, -1) is 0, RADIANS(1) is 0).
void integerOrFloat(sqlite3_context* ctx, bool integer, double r) {
  if (!std::isfinite(r)) {
    invalidFloatingPoint(ctx);
    return;
  }
  if (!integer) {
    sqlite3_result_double(ctx, r);
    return;
  }
  const double t = std::trunc(r);
  if (t < -2147483648.0 || t > 2147483647.0) {
    serverFail(ctx, 232, QStringLiteral("Error de desbordamiento aritmético para el tipo int, valor = %1.").arg(t, 0, 'f', 6));
    return;
  }
  sqlite3_result_int64(ctx, int64_t(t));
}

void powerFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  double x, y;
  if (!floatArg(ctx, argv[0], x) || !floatArg(ctx, argv[1], y)) return;
  const double r = std::pow(x, y);
  // A third argument, written by the conversion: the scale of a decimal first argument.
  if (argc > 2 && std::isfinite(r)) {
    sqlite3_result_double(ctx, roundAway(r, int(std::clamp<sqlite3_int64>(sqlite3_value_int64(argv[2]), 0, 18))));
    return;
  }
  integerOrFloat(ctx, sqlite3_value_type(argv[0]) == SQLITE_INTEGER, r);
}

template <bool ToDegrees>
void angleFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  double x;
  if (!floatArg(ctx, argv[0], x)) return;
  const double r = ToDegrees ? x * 180.0 / M_PI : x * M_PI / 180.0;
  if (argc > 1) {  // the scale of a decimal argument, written by the conversion
    sqlite3_result_double(ctx, roundAway(r, int(std::clamp<sqlite3_int64>(sqlite3_value_int64(argv[1]), 0, 18))));
    return;
  }
  integerOrFloat(ctx, sqlite3_value_type(argv[0]) == SQLITE_INTEGER, r);
}

// ABS and SIGN: an integer stays an integer; a text that is no number fails as on the server
// (SQLite's own give 0 or NULL for it).
template <bool Sign>
void absSignFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  int64_t i;
  double d;
  const Num k = numberOf(argv[0], i, d);
  if (k == Num::None) {
    serverFail(ctx, 8114, QStringLiteral("Error al convertir el tipo de datos varchar a float."));
    return;
  }
  if (k == Num::Int) {
    if (Sign) {
      sqlite3_result_int64(ctx, i > 0 ? 1 : i < 0 ? -1 : 0);
    } else if (i == std::numeric_limits<int64_t>::min()) {
      serverFail(ctx, 8115, QStringLiteral("Error de desbordamiento aritmético al convertir expression al tipo de datos bigint."));
    } else {
      sqlite3_result_int64(ctx, i < 0 ? -i : i);
    }
    return;
  }
  sqlite3_result_double(ctx, Sign ? (d > 0 ? 1.0 : d < 0 ? -1.0 : 0.0) : std::fabs(d));
}

// AVG of integers: the sum divided by the count, the fraction dropped, as the server's AVG
// over an integer column.
struct AvgInt {
  int64_t sum = 0;
  int64_t count = 0;
  bool overflow = false;
};

void avgIntStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* a = static_cast<AvgInt*>(sqlite3_aggregate_context(ctx, sizeof(AvgInt)));
  if (!a || sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
  int64_t i;
  double d;
  const Num k = numberOf(argv[0], i, d);
  if (k != Num::Int) i = int64_t(k == Num::Real ? std::trunc(d) : 0);
  if (__builtin_add_overflow(a->sum, i, &a->sum)) a->overflow = true;
  ++a->count;
}

void avgIntFinal(sqlite3_context* ctx) {
  auto* a = static_cast<AvgInt*>(sqlite3_aggregate_context(ctx, 0));
  if (!a || a->count == 0) {
    sqlite3_result_null(ctx);
    return;
  }
  if (a->overflow) {
    serverFail(ctx, 8115, QStringLiteral("Error de desbordamiento aritmético al convertir expression al tipo de datos bigint."));
    return;
  }
  sqlite3_result_int64(ctx, a->sum / a->count);
}

// ---- characters by code ----------------------------------------------------------------------

// The code as an integer, as CHAR and NCHAR convert their argument.
bool codeArg(sqlite3_context* ctx, sqlite3_value* v, int64_t& code) {
  double d;
  const Num k = numberOf(v, code, d);
  if (k == Num::None || (k == Num::Real && sqlite3_value_type(v) == SQLITE_TEXT)) {
    serverFail(ctx, 245, QStringLiteral("Error de conversión al convertir el valor varchar '%1' al tipo de datos int.").arg(valueText(v)));
    return false;
  }
  if (k == Num::Real) code = int64_t(std::trunc(d));
  return true;
}

// CHAR(n): the character of code n in the server's code page (Windows-1252); NULL outside 0-255.
void charFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  static const char16_t k1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  int64_t code;
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (!codeArg(ctx, argv[0], code)) return;
  if (code < 0 || code > 255) {
    sqlite3_result_null(ctx);
    return;
  }
  const char16_t c = code >= 0x80 && code < 0xA0 ? k1252[code - 0x80] : char16_t(code);
  resultText(ctx, QString(QChar(c)));
}

// NCHAR(n): the Unicode character n; NULL outside 0-65535.
void ncharFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  int64_t code;
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (!codeArg(ctx, argv[0], code)) return;
  if (code < 0 || code > 0xFFFF) {
    sqlite3_result_null(ctx);
    return;
  }
  resultText(ctx, QString(QChar(char16_t(code))));
}

// PATINDEX(pattern, value): where the pattern first matches, with LIKE's rules; 0 when nowhere.
void patindexFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  LikePattern p;
  p.source.assign(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), size_t(sqlite3_value_bytes(argv[0])));
  compileLike(p);
  const bool anywhere = !p.toks.empty() && p.toks.front().kind == LikeTok::Any;
  if (anywhere) p.toks.erase(p.toks.begin());
  std::vector<char32_t> val = decodeAll(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]));
  for (char32_t& c : val) c = fold(c);
  for (size_t i = 0; i < val.size(); ++i) {
    if (likeMatch(p.toks, val.data() + i, val.size() - i)) {
      sqlite3_result_int64(ctx, int64_t(i + 1));
      return;
    }
    if (!anywhere) break;
  }
  sqlite3_result_int(ctx, 0);
}

void newidFn(sqlite3_context* ctx, int, sqlite3_value**) {
  resultText(ctx, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

// ---- "+" and comparisons -------------------------------------------------------------------------

void addFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int ta = sqlite3_value_type(argv[0]);
  const int tb = sqlite3_value_type(argv[1]);
  if (ta == SQLITE_NULL || tb == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if ((ta == SQLITE_TEXT || ta == SQLITE_BLOB) && (tb == SQLITE_TEXT || tb == SQLITE_BLOB)) {
    const int na = sqlite3_value_bytes(argv[0]);
    const int nb = sqlite3_value_bytes(argv[1]);
    std::string out;
    out.reserve(size_t(na + nb));
    out.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), size_t(na));
    out.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), size_t(nb));
    sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
    return;
  }
  int64_t ia = 0, ib = 0;
  double da = 0, db = 0;
  const Num ka = numberOf(argv[0], ia, da);
  const Num kb = numberOf(argv[1], ib, db);
  if (ka == Num::None || kb == Num::None) {
    // A date text plus a number adds days, as the server adds to a date.
    sqlite3_value* dateArg = ka == Num::None ? argv[0] : argv[1];
    const bool otherNumeric = ka == Num::None ? kb != Num::None : ka != Num::None;
    SrvDateTime dt;
    if (otherNumeric && sqlite3_value_type(dateArg) == SQLITE_TEXT && tsql::parseStoredDate(argText(dateArg), dt)) {
      const double days = ka == Num::None ? (kb == Num::Int ? double(ib) : db) : (ka == Num::Int ? double(ia) : da);
      const double whole = std::floor(days);
      qint64 secs = qint64(dt.secs) + qint64(std::llround((days - whole) * 86400.0));
      dt.date = dt.date.addDays(qint64(whole) + secs / 86400);
      dt.secs = int(secs % 86400);
      resultText(ctx, tsql::canonicalDateTime(dt));
      return;
    }
    // The text converts to the other side's type, as the server converts it.
    sqlite3_value* text = ka == Num::None ? argv[0] : argv[1];
    const Num other = ka == Num::None ? kb : ka;
    if (other == Num::Int)
      serverFail(ctx, 245, QStringLiteral("Error de conversión al convertir el valor varchar '%1' al tipo de datos int.").arg(valueText(text)));
    else if (other == Num::Real)
      serverFail(ctx, 8114, QStringLiteral("Error al convertir el tipo de datos varchar a numeric."));
    else
      resultError(ctx, conversionFailed(text, "número"));
    return;
  }
  if (ka == Num::Int && kb == Num::Int) {
    int64_t r;
    if (!__builtin_add_overflow(ia, ib, &r)) {
      sqlite3_result_int64(ctx, r);
      return;
    }
    sqlite3_result_error(ctx, "Desbordamiento aritmético", -1);
    return;
  }
  sqlite3_result_double(ctx, (ka == Num::Int ? double(ia) : da) + (kb == Num::Int ? double(ib) : db));
}

// __num(x[, type[, source]]): x compared with a number literal of the server type `type`
// ("int", "numeric", "float"). A text converts as the server converts it to that type, and one
// that does not convert fails with the server's error (245, 248 or 8114) naming `source`, the
// text's own type. Without a type (texts written before it was passed) a text that is no
// number is NULL.
void numFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  int64_t i = 0;
  double d = 0;
  const Num k = numberOf(argv[0], i, d);
  if (argc > 1 && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
    const QString target = argText(argv[1]);
    const QString source = argc > 2 ? argText(argv[2]) : QStringLiteral("varchar");
    const QString text = argText(argv[0]);
    const bool integer = target == QLatin1String("int") || target == QLatin1String("bigint") ||
                         target == QLatin1String("smallint") || target == QLatin1String("tinyint");
    if (integer) {
      if (k != Num::Int) {
        serverFail(ctx, 245, QStringLiteral("Error de conversión al convertir el valor %1 '%2' al tipo de datos %3.").arg(source, text, target));
        return;
      }
      const bool fits = target == QLatin1String("bigint") ||
                        (target == QLatin1String("int") && i >= -2147483648LL && i <= 2147483647LL) ||
                        (target == QLatin1String("smallint") && i >= -32768 && i <= 32767) ||
                        (target == QLatin1String("tinyint") && i >= 0 && i <= 255);
      if (!fits) {
        serverFail(ctx, 248, QStringLiteral("La conversión del valor %1 '%2' ha desbordado una columna %3.").arg(source, text, target));
        return;
      }
    } else {
      const bool numeric = target == QLatin1String("numeric");
      const bool refused = k == Num::None || (numeric && (text.trimmed().isEmpty() || text.contains(u'e') || text.contains(u'E')));
      if (refused) {
        serverFail(ctx, 8114, QStringLiteral("Error al convertir el tipo de datos %1 a %2.").arg(source, target));
        return;
      }
    }
  }
  switch (k) {
    case Num::Int: sqlite3_result_int64(ctx, i); return;
    case Num::Real: sqlite3_result_double(ctx, d); return;
    case Num::None: sqlite3_result_null(ctx); return;
  }
}

// ---- CONVERT / CAST ------------------------------------------------------------------------------

// The stored form, with the milliseconds when there are any ("2006-12-12 15:50:59.997").
QString storedDateTime(const SrvDateTime& dt) {
  QString s = tsql::canonicalDateTime(dt);
  if (dt.msecs != 0) s += QStringLiteral(".%1").arg(dt.msecs, 3, 10, QLatin1Char('0'));
  return s;
}

// The server's datetime keeps time in steps of 1/300 second (.000, .003, .007).
void roundToDatetimeTicks(SrvDateTime& dt) {
  const int ticks = int(std::lround(dt.msecs * 0.3));
  dt.msecs = int(std::lround(ticks / 0.3));
  if (dt.msecs >= 1000) {
    dt.msecs -= 1000;
    if (++dt.secs >= 86400) {
      dt.secs -= 86400;
      dt.date = dt.date.addDays(1);
    }
  }
}

// A GUID as the server reads one: 8-4-4-4-12 hexadecimal digits, optionally in braces.
bool guidText(const QString& text, QString& out) {
  QString t = text.trimmed();
  if (t.startsWith(u'{') && t.endsWith(u'}')) t = t.mid(1, t.size() - 2);
  if (t.size() != 36) return false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != u'-') return false;
    } else if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'))) {
      return false;
    }
  }
  out = t.toUpper();
  return true;
}

// The server's failures of CONVERT / CAST, by the type converted to.
void notInteger(sqlite3_context* ctx, sqlite3_value* v, const char* type) {
  serverFail(ctx, 245, QStringLiteral("Error de conversión al convertir el valor varchar '%1' al tipo de datos %2.")
                           .arg(valueText(v), QLatin1String(type)));
}

void integerOverflow(sqlite3_context* ctx, sqlite3_value* v, const char* type) {
  if (sqlite3_value_type(v) == SQLITE_TEXT)
    serverFail(ctx, 248, QStringLiteral("La conversión del valor varchar '%1' ha desbordado una columna %2.")
                             .arg(valueText(v), QLatin1String(type)));
  else
    serverFail(ctx, 8115, QStringLiteral("Error de desbordamiento aritmético al convertir expression al tipo de datos %1.")
                              .arg(QLatin1String(type)));
}

void notNumber(sqlite3_context* ctx, const char* type) {
  serverFail(ctx, 8114, QStringLiteral("Error al convertir el tipo de datos varchar a %1.").arg(QLatin1String(type)));
}

void notDate(sqlite3_context* ctx) {
  serverFail(ctx, 241, QStringLiteral("Error de conversión al convertir la fecha y/u hora a partir de una cadena de caracteres."));
}

void convertFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const tsql::DeclaredType type = tsql::parseDeclaredType(argText(argv[0]));
  sqlite3_value* v = argv[1];
  const int style = (argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL) ? int(sqlite3_value_int64(argv[2])) : -1;
  if (sqlite3_value_type(v) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  using tsql::TypeId;
  const tsql::ServerType* t = type.type && type.type->serverName ? type.type : nullptr;
  const tsql::TypeKind kind = t ? t->kind : tsql::TypeKind::Other;
  const TypeId id = t ? t->id : TypeId::SqlVariant;
  const bool max = type.length == tsql::DeclaredType::kMax;
  int64_t i = 0;
  double d = 0;
  // No number converts to these: the server refuses the cast itself.
  const bool numberRefused = id == TypeId::Date || id == TypeId::DateTime2 || id == TypeId::Time ||
                             id == TypeId::DateTimeOffset || id == TypeId::UniqueIdentifier || id == TypeId::Xml;
  const int vt = sqlite3_value_type(v);
  if (t && numberRefused && (vt == SQLITE_INTEGER || vt == SQLITE_FLOAT)) {
    const int64_t n = sqlite3_value_int64(v);
    const char* from = vt == SQLITE_FLOAT ? "float" : (n < -2147483648LL || n > 2147483647LL) ? "bigint" : "int";
    serverFail(ctx, 529, QStringLiteral("No se permite la conversión explícita del tipo de datos %1 a %2.")
                             .arg(QLatin1String(from), QLatin1String(t->name)));
    return;
  }
  if (id == TypeId::UniqueIdentifier) {
    QString guid;
    if (!guidText(valueText(v), guid)) {
      serverFail(ctx, 8169, QStringLiteral("Error de conversión al convertir una cadena de caracteres en uniqueidentifier."));
      return;
    }
    resultText(ctx, guid);
    return;
  }
  if (kind == tsql::TypeKind::Text) {
    QString out;
    SrvDateTime dt;
    if (style >= 0 && sqlite3_value_type(v) == SQLITE_TEXT && tsql::parseStoredDate(argText(v), dt)) {
      out = tsql::formatDateStyle(dt, style);
      if (out.isEmpty()) {
        resultError(ctx, QStringLiteral("Estilo de fecha no soportado (%1)").arg(style));
        return;
      }
    } else {
      out = valueText(v);
    }
    // Without a length the server gives 30 characters; the long types and uniqueidentifier
    // keep the value whole.
    int len = max || !t->sized ? -1 : type.length;
    if (len < 0 && !max && t->sized) len = 30;
    if (id == TypeId::SysName) len = t->size;
    if (len >= 0 && out.size() > len) out.truncate(len);
    if (len >= 0 && (id == TypeId::Char || id == TypeId::NChar)) out = out.leftJustified(len, u' ');
    resultText(ctx, out);
    return;
  }
  const bool integer = id == TypeId::Int || id == TypeId::SmallInt || id == TypeId::TinyInt ||
                       id == TypeId::BigInt || id == TypeId::Bit;
  if (kind == tsql::TypeKind::Number && integer) {
    const Num k = numberOf(v, i, d);
    if (k == Num::None) {
      const QString text = valueText(v).trimmed().toLower();
      if (id == TypeId::Bit && (text == QLatin1String("true") || text == QLatin1String("false"))) {
        sqlite3_result_int(ctx, text == QLatin1String("true") ? 1 : 0);
        return;
      }
      notInteger(ctx, v, t->name);
      return;
    }
    if (k == Num::Real) {
      if (sqlite3_value_type(v) == SQLITE_TEXT && id != TypeId::Bit) {
        notInteger(ctx, v, t->name);  // the server reads no decimals into an int
        return;
      }
      if (!std::isfinite(d) || std::fabs(d) > 9.2e18) {
        integerOverflow(ctx, v, t->name);
        return;
      }
      i = int64_t(std::trunc(d));
      if (id == TypeId::Bit && d != 0) i = 1;
    }
    if (id == TypeId::Bit) {
      sqlite3_result_int(ctx, i != 0 ? 1 : 0);
      return;
    }
    const int64_t lo = id == TypeId::TinyInt ? 0 : id == TypeId::SmallInt ? -32768 : id == TypeId::BigInt ? std::numeric_limits<int64_t>::min() : -2147483648LL;
    const int64_t hi = id == TypeId::TinyInt ? 255 : id == TypeId::SmallInt ? 32767 : id == TypeId::BigInt ? std::numeric_limits<int64_t>::max() : 2147483647LL;
    if (i < lo || i > hi) {
      integerOverflow(ctx, v, t->name);
      return;
    }
    sqlite3_result_int64(ctx, i);
    return;
  }
  if (kind == tsql::TypeKind::Number) {
    const Num k = numberOf(v, i, d);
    if (k == Num::None) {
      notNumber(ctx, id == TypeId::Decimal ? "numeric" : t->name);
      return;
    }
    double x = k == Num::Int ? double(i) : d;
    int scale = -1;
    if (id == TypeId::Money || id == TypeId::SmallMoney) scale = 4;
    else if (id == TypeId::Decimal) scale = type.scale < 0 ? 0 : type.scale;
    if (scale == 0) {
      if (k == Num::Int) {
        sqlite3_result_int64(ctx, i);
        return;
      }
      x = roundAway(x, 0);
      if (std::fabs(x) < 9.2e18) {
        sqlite3_result_int64(ctx, int64_t(x));
        return;
      }
    }
    if (scale > 0) x = roundAway(x, scale);
    if (k == Num::Int && scale != -1) {
      sqlite3_result_int64(ctx, i);
      return;
    }
    sqlite3_result_double(ctx, x);
    return;
  }
  if (kind == tsql::TypeKind::Date || kind == tsql::TypeKind::Time) {
    SrvDateTime dt;
    if (!valueToDate(v, dt, style)) {
      notDate(ctx);
      return;
    }
    if (id == TypeId::Date) dt.secs = 0;
    if (id == TypeId::SmallDateTime && dt.secs % 60 >= 30) {
      dt.secs += 60 - dt.secs % 60;
      if (dt.secs >= 86400) {
        dt.secs -= 86400;
        dt.date = dt.date.addDays(1);
      }
    }
    if (id == TypeId::SmallDateTime) dt.secs -= dt.secs % 60;
    if (id == TypeId::Date || id == TypeId::SmallDateTime) dt.msecs = 0;
    if (id == TypeId::DateTime) roundToDatetimeTicks(dt);
    if (id == TypeId::Time) {
      resultText(ctx, tsql::formatDateStyle(dt, 108));
      return;
    }
    resultText(ctx, storedDateTime(dt));
    return;
  }
  resultError(ctx, QStringLiteral("Tipo no soportado en la conversión (%1)").arg(argText(argv[0])));
}

// ---- dates ---------------------------------------------------------------------------------------

using Part = tsql::DatePart;

Part partOf(sqlite3_value* v) { return tsql::datePartOf(argText(v)); }

bool dateArg(sqlite3_context* ctx, sqlite3_value* v, SrvDateTime& dt) {
  if (valueToDate(v, dt)) return true;
  resultError(ctx, conversionFailed(v, "fecha"));
  return false;
}

void normalize(SrvDateTime& dt, qint64 extraMs) {
  qint64 ms = qint64(dt.secs) * 1000 + dt.msecs + extraMs;
  qint64 days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  ms -= days * 86400000;
  dt.date = dt.date.addDays(days);
  dt.secs = int(ms / 1000);
  dt.msecs = int(ms % 1000);
}

void dateaddFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  const Part part = partOf(argv[0]);
  int64_t i = 0;
  double d = 0;
  const Num k = numberOf(argv[1], i, d);
  if (k == Num::None) {
    resultError(ctx, conversionFailed(argv[1], "entero"));
    return;
  }
  const qint64 n = k == Num::Int ? i : qint64(std::trunc(d));
  SrvDateTime dt;
  if (!dateArg(ctx, argv[2], dt)) return;
  switch (part) {
    case Part::Year: dt.date = dt.date.addYears(int(n)); break;
    case Part::Quarter: dt.date = dt.date.addMonths(int(n * 3)); break;
    case Part::Month: dt.date = dt.date.addMonths(int(n)); break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: dt.date = dt.date.addDays(n); break;
    case Part::Week: dt.date = dt.date.addDays(n * 7); break;
    case Part::Hour: normalize(dt, n * 3600000); break;
    case Part::Minute: normalize(dt, n * 60000); break;
    case Part::Second: normalize(dt, n * 1000); break;
    case Part::Millisecond: normalize(dt, n); break;
    case Part::None:
      sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
      return;
  }
  if (!dt.date.isValid() || dt.date.year() < 1753 || dt.date.year() > 9999) {
    sqlite3_result_error(ctx, "Fecha fuera de rango", -1);
    return;
  }
  resultText(ctx, storedDateTime(dt));
}

void datediffFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  const Part part = partOf(argv[0]);
  SrvDateTime a, b;
  if (!dateArg(ctx, argv[1], a) || !dateArg(ctx, argv[2], b)) return;
  const qint64 days = a.date.daysTo(b.date);
  // Counts the boundaries crossed between the two, as the server does.
  qint64 r = 0;
  switch (part) {
    case Part::Year: r = b.date.year() - a.date.year(); break;
    case Part::Quarter:
      r = (b.date.year() * 4 + (b.date.month() - 1) / 3) - (a.date.year() * 4 + (a.date.month() - 1) / 3);
      break;
    case Part::Month: r = (b.date.year() * 12 + b.date.month()) - (a.date.year() * 12 + a.date.month()); break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: r = days; break;
    case Part::Week: r = (b.date.toJulianDay() + 1) / 7 - (a.date.toJulianDay() + 1) / 7; break;  // Sunday starts
    case Part::Hour: r = days * 24 + b.secs / 3600 - a.secs / 3600; break;
    case Part::Minute: r = days * 1440 + b.secs / 60 - a.secs / 60; break;
    case Part::Second: r = days * 86400 + b.secs - a.secs; break;
    case Part::Millisecond: r = (days * 86400 + b.secs - a.secs) * 1000 + b.msecs - a.msecs; break;
    case Part::None:
      sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
      return;
  }
  sqlite3_result_int64(ctx, r);
}

qint64 datePartValue(Part part, const SrvDateTime& dt, bool& ok) {
  ok = true;
  const QDate& d = dt.date;
  switch (part) {
    case Part::Year: return d.year();
    case Part::Quarter: return (d.month() - 1) / 3 + 1;
    case Part::Month: return d.month();
    case Part::DayOfYear: return d.dayOfYear();
    case Part::Day: return d.day();
    case Part::Week: {
      const int jan1 = QDate(d.year(), 1, 1).dayOfWeek();  // 1 = Monday
      return (d.dayOfYear() - 1 + (jan1 - 1)) / 7 + 1;
    }
    case Part::Weekday: return d.dayOfWeek();
    case Part::Hour: return dt.secs / 3600;
    case Part::Minute: return (dt.secs / 60) % 60;
    case Part::Second: return dt.secs % 60;
    case Part::Millisecond: return dt.msecs;
    case Part::None: break;
  }
  ok = false;
  return 0;
}

void datepartFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[1], dt)) return;
  bool ok;
  const qint64 r = datePartValue(partOf(argv[0]), dt, ok);
  if (!ok) {
    sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
    return;
  }
  sqlite3_result_int64(ctx, r);
}

void datenameFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[1], dt)) return;
  static const char* months[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                 "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  static const char* days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
  const Part part = partOf(argv[0]);
  if (part == Part::Month) {
    resultText(ctx, QString::fromUtf8(months[dt.date.month() - 1]));
    return;
  }
  if (part == Part::Weekday) {
    resultText(ctx, QString::fromUtf8(days[dt.date.dayOfWeek() - 1]));
    return;
  }
  bool ok;
  const qint64 r = datePartValue(part, dt, ok);
  if (!ok) {
    sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
    return;
  }
  resultText(ctx, QString::number(r));
}

template <Part P>
void partFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[0], dt)) return;
  bool ok;
  sqlite3_result_int64(ctx, datePartValue(P, dt, ok));
}

void soloFechaFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[0], dt)) return;
  dt.secs = 0;
  dt.msecs = 0;
  resultText(ctx, tsql::canonicalDateTime(dt));
}

void isdateFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  SrvDateTime dt;
  sqlite3_result_int(ctx, sqlite3_value_type(argv[0]) == SQLITE_TEXT && tsql::parseDateValue(argText(argv[0]), dt) ? 1 : 0);
}

void trancountFn(sqlite3_context* ctx, int, sqlite3_value**) {
  sqlite3_result_int(ctx, sqlite3_get_autocommit(sqlite3_context_db_handle(ctx)) ? 0 : 1);
}

using R = FunctionResult;
using W = FunctionRewrite;

// clang-format off

const ServerFunction kServerFunctions[] = {
    // name            args   result       rewrite         written as            body
    // conversions
    {"convert",        2, 3,  R::NamedType, W::Convert,    "__convert",          convertFn},
    {"cast",           1, 1,  R::NamedType, W::Cast,       "__convert",          nullptr},
    {"isnull",         2, 2,  R::FirstKnownArgument, W::FirstKnown, "IFNULL",    nullptr},
    {"ifnull",        -1, -1, R::FirstKnownArgument, W::NotServer,  nullptr,     nullptr},
    {"coalesce",      -1, -1, R::FirstKnownArgument, W::FirstKnown, nullptr,     nullptr},
    {"nullif",         2, 2,  R::FirstKnownArgument, W::FirstKnown, nullptr,     nullptr},
    {"max",            1, 1,  R::FirstKnownArgument, W::None,       nullptr,     nullptr},
    {"min",            1, 1,  R::FirstKnownArgument, W::None,       nullptr,     nullptr},
    {"isnumeric",      1, 1,  R::Number,    W::None,       nullptr,              isnumericFn},
    {"isdate",         1, 1,  R::Number,    W::None,       nullptr,              isdateFn},
    // texts
    {"len",            1, 1,  R::Number,    W::Length,     "length",             nullptr},
    {"substring",      3, 3,  R::Text,      W::Rename,     "substr",             nullptr},
    {"left",           2, 2,  R::Text,      W::Left,       "substr",             nullptr},
    {"right",          2, 2,  R::Text,      W::Rename,     "__right",            rightFn},
    {"charindex",      2, 3,  R::Number,    W::None,       nullptr,              charindexFn},
    {"upper",          1, 1,  R::Text,      W::None,       nullptr,              caseFn<true>},
    {"lower",          1, 1,  R::Text,      W::None,       nullptr,              caseFn<false>},
    {"replace",        3, 3,  R::Text,      W::None,       nullptr,              replaceFn},
    {"replicate",      2, 2,  R::Text,      W::None,       nullptr,              replicateFn},
    {"space",          1, 1,  R::Text,      W::None,       nullptr,              spaceFn},
    {"str",            1, 3,  R::Text,      W::None,       nullptr,              strFn},
    {"reverse",        1, 1,  R::Text,      W::None,       nullptr,              reverseFn},
    {"stuff",          4, 4,  R::Text,      W::None,       nullptr,              stuffFn},
    {"concat",        -1, -1, R::Text,      W::None,       nullptr,              concatFn},
    {"ascii",          1, 1,  R::Number,    W::None,       nullptr,              asciiFn},
    {"rtrim",         -1, -1, R::Text,      W::None,       nullptr,              nullptr},
    {"ltrim",         -1, -1, R::Text,      W::None,       nullptr,              nullptr},
    {"trim",          -1, -1, R::Text,      W::None,       nullptr,              nullptr},
    {"char",           1, 1,  R::Text,      W::None,       nullptr,              charFn},
    {"nchar",          1, 1,  R::Text,      W::None,       nullptr,              ncharFn},
    {"substr",        -1, -1, R::Text,      W::NotServer,  nullptr,              nullptr},
    {"length",        -1, -1, R::Number,    W::NotServer,  nullptr,              nullptr},
    {"unicode",        1, 1,  R::Number,    W::None,       nullptr,              nullptr},
    {"patindex",       2, 2,  R::Number,    W::None,       nullptr,              patindexFn},
    {"format",        -1, -1, R::Text,      W::Unsupported, nullptr,             nullptr},
    // numbers
    {"round",          2, 3,  R::Number,    W::None,       nullptr,              roundFn},
    {"count",         -1, -1, R::Number,    W::None,       nullptr,              nullptr},
    {"sum",           -1, -1, R::Number,    W::None,       nullptr,              nullptr},
    {"avg",            1, 1,  R::Number,    W::None,       nullptr,              nullptr},
    {"floor",         -1, -1, R::Number,    W::None,       nullptr,              nullptr},
    {"ceiling",       -1, -1, R::Number,    W::None,       nullptr,              nullptr},
    {"abs",            1, 1,  R::Number,    W::None,       nullptr,              absSignFn<false>},
    {"sign",           1, 1,  R::Number,    W::None,       nullptr,              absSignFn<true>},
    {"power",          2, 2,  R::Number,    W::None,       nullptr,              powerFn},
    {"sqrt",           1, 1,  R::Number,    W::None,       nullptr,              floatFn<sqrtOf>},
    {"exp",            1, 1,  R::Number,    W::None,       nullptr,              floatFn<expOf>},
    {"acos",           1, 1,  R::Number,    W::None,       nullptr,              floatFn<acosOf>},
    {"asin",           1, 1,  R::Number,    W::None,       nullptr,              floatFn<asinOf>},
    {"log",            1, 2,  R::Number,    W::None,       nullptr,              logFn},
    {"log10",          1, 1,  R::Number,    W::None,       nullptr,              log10Fn},
    {"degrees",        1, 1,  R::Number,    W::None,       nullptr,              angleFn<true>},
    {"radians",        1, 1,  R::Number,    W::None,       nullptr,              angleFn<false>},
    // dates
    {"getdate",        0, 0,  R::Date,      W::Fixed,      "datetime",           nullptr, true, "'now','localtime'"},
    {"sysdatetime",    0, 0,  R::Date,      W::Fixed,      "datetime",           nullptr, true, "'now','localtime'"},
    {"getutcdate",     0, 0,  R::Date,      W::Fixed,      "datetime",           nullptr, true, "'now'"},
    {"dateadd",        3, 3,  R::Date,      W::DatePart,   nullptr,              dateaddFn},
    {"datediff",       3, 3,  R::Number,    W::DatePart,   nullptr,              datediffFn},
    {"datepart",       2, 2,  R::Number,    W::DatePart,   nullptr,              datepartFn},
    {"datename",       2, 2,  R::Text,      W::DatePart,   nullptr,              datenameFn},
    {"year",           1, 1,  R::Number,    W::None,       nullptr,              partFn<Part::Year>},
    {"month",          1, 1,  R::Number,    W::None,       nullptr,              partFn<Part::Month>},
    {"day",            1, 1,  R::Number,    W::None,       nullptr,              partFn<Part::Day>},
    {"fn_solo_fecha",  1, 1,  R::Date,      W::None,       nullptr,              soloFechaFn},
    // the rest
    {"scope_identity", 0, 0,  R::Number,    W::Fixed,      "last_insert_rowid",  nullptr, true, ""},
    {"newid",          0, 0,  R::Unknown,   W::None,       nullptr,              newidFn, false},
    // helpers of the converted texts
    {"like",           2, 3,  R::Number,    W::None,       nullptr,              likeFn},
    {"__add",          2, 2,  R::Unknown,   W::None,       nullptr,              addFn},
    {"__num",          1, 3,  R::Number,    W::None,       nullptr,              numFn},
    {"__trancount",    0, 0,  R::Number,    W::None,       nullptr,              trancountFn, false},
};
// clang-format on

}  // namespace

std::span<const ServerFunction> serverFunctions() { return kServerFunctions; }

const ServerFunction* findServerFunction(QStringView name) {
  for (const ServerFunction& f : kServerFunctions)
    if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

int registerServerFunctions(sqlite3* db) {
  int rc = sqlite3_create_collation(db, kServerCollation, SQLITE_UTF8, nullptr, collateCI);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_create_collation(db, kServerCollationAI, SQLITE_UTF8, nullptr, collateCIAI);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_create_function_v2(db, "power", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, powerFn,
                                  nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const char* name : {"degrees", "radians"}) {
    rc = sqlite3_create_function_v2(db, name, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                    qstrcmp(name, "degrees") == 0 ? angleFn<true> : angleFn<false>, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  rc = sqlite3_create_function_v2(db, "__avgint", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                  nullptr, avgIntStep, avgIntFinal, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const ServerFunction& f : kServerFunctions) {
    if (!f.body) continue;
    const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS : 0);
    for (int n = f.minArgs; n <= f.maxArgs || n == -1; ++n) {
      rc = sqlite3_create_function_v2(db, f.writtenName(), n, flags, nullptr, f.body, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK || n == -1) break;
    }
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

}  // namespace db::sqlite
