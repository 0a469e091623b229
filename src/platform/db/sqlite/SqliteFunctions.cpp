#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/db/sqlite/SqliteFunctionHelpers.h"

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

using namespace fn;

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
