#include "platform/db/sqlite/TSqlTokenizer.h"

#include "platform/db/sqlite/TSqlDate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace db::sqlite::tsql {

namespace {

struct KwEntry {
  std::string_view name;
  uint16_t id;
  bool reserved;
};

const std::vector<KwEntry>& keywordTable() {
  static const std::vector<KwEntry> table = [] {
    std::vector<KwEntry> t = {
#define TSQL_KW_ENTRY(name, reserved) {#name, K_##name, reserved != 0},
        TSQL_KEYWORDS(TSQL_KW_ENTRY)
#undef TSQL_KW_ENTRY
    };
    std::sort(t.begin(), t.end(), [](const KwEntry& a, const KwEntry& b) { return a.name < b.name; });
    return t;
  }();
  return table;
}

const std::array<bool, K__LAST>& reservedTable() {
  static const std::array<bool, K__LAST> table = [] {
    std::array<bool, K__LAST> r{};
    for (const KwEntry& e : keywordTable()) r[e.id] = e.reserved;
    return r;
  }();
  return table;
}

inline bool isIdentStart(char16_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '#';
  return QChar(c).isLetter() || QChar::isHighSurrogate(c);
}

inline bool isIdentPart(char16_t c) {
  if (c < 0x80)
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '#' || c == '@' || c == '$';
  return QChar(c).isLetterOrNumber() || QChar(c).isMark() || QChar::isSurrogate(c);
}

inline bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

inline bool isBlank(char16_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == 0xA0 ||
         (c > 0x7F && QChar(c).isSpace());
}

}  // namespace

bool kwReserved(uint16_t kw) { return kw < K__LAST && reservedTable()[kw]; }

namespace {

inline uint32_t keyHash(std::string_view k) {
  uint32_t h = 2166136261u;
  for (char c : k) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

// Open addressing over the upper-case names: one probe for most words.
struct KwHashTable {
  static constexpr uint32_t kSize = 1024;
  std::array<const KwEntry*, kSize> entries{};
  KwHashTable() {
    for (const KwEntry& e : keywordTable()) {
      uint32_t i = keyHash(e.name) & (kSize - 1);
      while (entries[i]) i = (i + 1) & (kSize - 1);
      entries[i] = &e;
    }
  }
};

const KwHashTable& kwHash() {
  static const KwHashTable table;
  return table;
}

}  // namespace

uint16_t keywordOf(QStringView word) {
  const qsizetype n = word.size();
  if (n < 2 || n > 17) return K_NONE;  // CURRENT_TIMESTAMP is the longest
  char buf[17];
  for (qsizetype i = 0; i < n; ++i) {
    char16_t c = word[i].unicode();
    if (c >= 'a' && c <= 'z') c = char16_t(c - 32);
    else if (!((c >= 'A' && c <= 'Z') || c == '_')) return K_NONE;
    buf[i] = char(c);
  }
  const std::string_view key(buf, size_t(n));
  const KwHashTable& t = kwHash();
  uint32_t i = keyHash(key) & (KwHashTable::kSize - 1);
  while (const KwEntry* e = t.entries[i]) {
    if (e->name == key) return e->id;
    i = (i + 1) & (KwHashTable::kSize - 1);
  }
  return K_NONE;
}

bool tokenize(QStringView text, std::vector<Token>& out, QString& error) {
  const char16_t* s = reinterpret_cast<const char16_t*>(text.data());
  const int n = int(text.size());
  out.reserve(out.size() + size_t(n / 4) + 4);
  bool sp = false;
  bool nl = false;
  int i = 0;
  auto push = [&](TokType type, int start, int end) {
    Token t;
    t.type = type;
    t.sp = sp;
    t.nl = nl;
    t.pos = start;
    t.len = end - start;
    if (type == TokType::Word) t.kw = keywordOf(text.mid(start, end - start));
    out.push_back(t);
    sp = nl = false;
  };
  auto quoted = [&](char16_t close, int from) -> int {
    // Returns the index after the closing character; a doubled closing character is kept inside.
    int j = from;
    while (j < n) {
      if (s[j] == close) {
        if (j + 1 < n && s[j + 1] == close) {
          j += 2;
          continue;
        }
        return j + 1;
      }
      ++j;
    }
    return -1;
  };

  while (i < n) {
    const char16_t c = s[i];
    if (isBlank(c)) {
      sp = true;
      if (c == '\r' || c == '\n') nl = true;
      ++i;
      continue;
    }
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      sp = true;
      i += 2;
      while (i < n && s[i] != '\r' && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      // The server nests block comments.
      int depth = 1;
      int j = i + 2;
      while (j < n && depth > 0) {
        if (s[j] == '/' && j + 1 < n && s[j + 1] == '*') {
          ++depth;
          j += 2;
        } else if (s[j] == '*' && j + 1 < n && s[j + 1] == '/') {
          --depth;
          j += 2;
        } else {
          if (s[j] == '\r' || s[j] == '\n') nl = true;
          ++j;
        }
      }
      if (depth > 0) {
        error = QStringLiteral("Comentario sin cerrar");
        return false;
      }
      sp = true;
      i = j;
      continue;
    }
    if (c == '\'') {
      int e = quoted('\'', i + 1);
      if (e < 0) {
        error = QStringLiteral("Texto entre comillas sin cerrar");
        return false;
      }
      push(TokType::String, i, e);
      i = e;
      continue;
    }
    if ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'') {
      int e = quoted('\'', i + 2);
      if (e < 0) {
        error = QStringLiteral("Texto entre comillas sin cerrar");
        return false;
      }
      push(TokType::NString, i, e);
      i = e;
      continue;
    }
    if (c == '[') {
      int e = quoted(']', i + 1);
      if (e < 0) {
        error = QStringLiteral("Nombre entre corchetes sin cerrar");
        return false;
      }
      push(TokType::Bracket, i, e);
      i = e;
      continue;
    }
    if (c == '"') {
      int e = quoted('"', i + 1);
      if (e < 0) {
        error = QStringLiteral("Nombre entre comillas dobles sin cerrar");
        return false;
      }
      push(TokType::DQuote, i, e);
      i = e;
      continue;
    }
    if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
      int j = i + 2;
      while (j < n && (isDigit(s[j]) || (s[j] >= 'a' && s[j] <= 'f') || (s[j] >= 'A' && s[j] <= 'F'))) ++j;
      push(TokType::Hex, i, j);
      i = j;
      continue;
    }
    if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(s[i + 1]))) {
      int j = i;
      while (j < n && isDigit(s[j])) ++j;
      if (j < n && s[j] == '.') {
        ++j;
        while (j < n && isDigit(s[j])) ++j;
      }
      if (j < n && (s[j] == 'e' || s[j] == 'E')) {
        int k = j + 1;
        if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
        if (k < n && isDigit(s[k])) {
          j = k;
          while (j < n && isDigit(s[j])) ++j;
        }
      }
      push(TokType::Number, i, j);
      i = j;
      continue;
    }
    if (c == '@') {
      int j = i + 1;
      if (j < n && s[j] == '@') ++j;
      while (j < n && isIdentPart(s[j])) ++j;
      push(TokType::Var, i, j);
      i = j;
      continue;
    }
    if (c == '#' && i + 1 < n && isDigit(s[i + 1])) {
      // "#dd/mm/yyyy#" is a date; "#name" stays a (temporary table) name.
      int j = i + 1;
      while (j < n && j - i < 32 && s[j] != '#' && s[j] != '\r' && s[j] != '\n') ++j;
      SrvDateTime d;
      if (j < n && s[j] == '#' && parseDateLiteral(text.mid(i + 1, j - i - 1), d)) {
        push(TokType::HashDate, i, j + 1);
        i = j + 1;
        continue;
      }
    }
    if (isIdentStart(c)) {
      int j = i + 1;
      while (j < n && isIdentPart(s[j])) ++j;
      push(TokType::Word, i, j);
      i = j;
      continue;
    }
    switch (c) {
      case '(': push(TokType::LParen, i, i + 1); ++i; continue;
      case ')': push(TokType::RParen, i, i + 1); ++i; continue;
      case ',': push(TokType::Comma, i, i + 1); ++i; continue;
      case ';': push(TokType::Semicolon, i, i + 1); ++i; continue;
      case '.': push(TokType::Dot, i, i + 1); ++i; continue;
      default: break;
    }
    // Operators: two-character forms first.
    if (i + 1 < n) {
      const char16_t d = s[i + 1];
      if ((c == '<' && (d == '=' || d == '>')) || (c == '>' && d == '=') ||
          (c == '!' && (d == '=' || d == '<' || d == '>')) || (c == '|' && d == '|')) {
        push(TokType::Op, i, i + 2);
        i += 2;
        continue;
      }
    }
    push(TokType::Op, i, i + 1);
    ++i;
  }
  return true;
}

}  // namespace db::sqlite::tsql
