/*
 * Cuts SQL text into tokens and groups the tokens into batches and statements by keywords alone,
 * without a syntax tree. Scanner::next yields a token at a time with its position, its length, its
 * keyword id and whether a blank or a line break came before it. tokenize gathers them for the
 * splitters, while firstWord and touchesSchema scan only as far as they need. Positions refer to
 * the text that was scanned, so later calls must be given that same text. The keyword tables are
 * built on first use and then only read.
 */
#include "platform/db/TSqlTokenizer.h"

#include "platform/db/TSqlDate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace db::tsql {

namespace {

// The name views a string literal made by the macro below, so it lives as long as the program.
struct KwEntry {
  std::string_view name;
  uint16_t id;
  bool reserved;
};

// One macro line yields both the text and the K_ id of a keyword, so the two cannot drift apart.
// The vector must not change once built: KwHashTable keeps pointers to its elements.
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
    // Indexed by id; an id without an entry stays false.
    for (const KwEntry& e : keywordTable()) r[e.id] = e.reserved;
    return r;
  }();
  return table;
}

// Classes of the ASCII characters, so that the hot loops test one table entry.
enum : uint8_t { CBlank = 1, CIdentStart = 2, CIdentPart = 4, CKeyword = 8 };

// The keyword class is narrower than the identifier class: digits, '#', '@' and '$' may stand
// inside a name but rule a word out as a keyword, so "COL1" is never looked up. '@' does not start
// a name because variables have a branch of their own in the scanner.
constexpr std::array<uint8_t, 128> kAscii = [] {
  std::array<uint8_t, 128> t{};
  for (char c : {' ', '\t', '\r', '\n', '\f', '\v'}) t[size_t(c)] = CBlank;
  for (int c = 'a'; c <= 'z'; ++c) t[size_t(c)] = CIdentStart | CIdentPart | CKeyword;
  for (int c = 'A'; c <= 'Z'; ++c) t[size_t(c)] = CIdentStart | CIdentPart | CKeyword;
  for (int c = '0'; c <= '9'; ++c) t[size_t(c)] = CIdentPart;
  t[size_t('_')] = CIdentStart | CIdentPart | CKeyword;
  t[size_t('#')] = CIdentStart | CIdentPart;
  t[size_t('@')] = CIdentPart;
  t[size_t('$')] = CIdentPart;
  return t;
}();

inline bool isIdentStart(char16_t c) {
  if (c < 0x80) return kAscii[c] & CIdentStart;
  // A character outside the basic plane arrives as two units. Its first half is taken as a letter
  // without looking at the second.
  return QChar(c).isLetter() || QChar::isHighSurrogate(c);
}

inline bool isIdentPart(char16_t c) {
  if (c < 0x80) return kAscii[c] & CIdentPart;
  // Marks are accepted so that a letter followed by a combining accent stays within one word.
  return QChar(c).isLetterOrNumber() || QChar(c).isMark() || QChar::isSurrogate(c);
}

inline bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Spaces outside ASCII, such as the no-break space, part tokens just as an ordinary blank does.
inline bool isBlank(char16_t c) {
  if (c < 0x80) return kAscii[c] & CBlank;
  return c == 0xA0 || QChar(c).isSpace();
}

}  // namespace

// The bound is tested first, as the id is used as an index.
bool kwReserved(uint16_t kw) { return kw < K__LAST && reservedTable()[kw]; }

namespace {

// FNV-1a over the bytes. Scanner::next repeats this calculation inline while it reads a word, so
// the start value and the multiplier must stay alike in both places, or its lookups would miss
// keywords that are in the table.
inline uint32_t keyHash(std::string_view k) {
  uint32_t h = 2166136261u;
  for (char c : k) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

// Open addressing over the upper-case names: one probe for most words.
struct KwHashTable {
  // A power of two, so that "& (kSize - 1)" can stand for the remainder. It must also stay above
  // the number of keywords, since the probing loops stop only at an empty slot.
  static constexpr uint32_t kSize = 1024;
  std::array<const KwEntry*, kSize> entries{};
  KwHashTable() {
    for (const KwEntry& e : keywordTable()) {
      // A taken slot sends the name on to the next one, going round from the last slot to the
      // first; keywordOfKey walks the same way.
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

namespace {

// Sizes the key buffers and is the length above which no lookup is made. A longer keyword added to
// the list would not be recognised until this number grows with it.
constexpr int kLongestKeyword = 17;  // CURRENT_TIMESTAMP

// Only for characters already known to be ASCII, since the result is narrowed to one byte: 'a'
// (97) becomes 'A' (65).
inline char upperAscii(char16_t c) { return char(c >= 'a' && c <= 'z' ? c - 32 : c); }

// The keyword of an upper-case key of letters and "_" and its hash.
uint16_t keywordOfKey(std::string_view key, uint32_t hash) {
  const KwHashTable& t = kwHash();
  uint32_t i = hash & (KwHashTable::kSize - 1);
  // Equal slots do not mean equal names, so the text is compared as well. The first empty slot
  // proves that the word is not in the table.
  while (const KwEntry* e = t.entries[i]) {
    if (e->name == key) return e->id;
    i = (i + 1) & (KwHashTable::kSize - 1);
  }
  return K_NONE;
}

// The index after the block comment opened at i; -1 when it is left open. The server nests
// block comments. nl is set when the comment spans a line break.
int blockCommentEnd(const char16_t* s, int n, int i, bool& nl) {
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
      // A line break inside the comment counts as one before the next token, which matters to the
      // rules for GO.
      if (s[j] == '\r' || s[j] == '\n') nl = true;
      ++j;
    }
  }
  return depth > 0 ? -1 : j;
}

// The index after the hexadecimal number "0x..." at i.
int hexEnd(const char16_t* s, int n, int i) {
  // Digits are not required: "0x" alone is already a token of two characters.
  int j = i + 2;
  while (j < n && (isDigit(s[j]) || (s[j] >= 'a' && s[j] <= 'f') || (s[j] >= 'A' && s[j] <= 'F'))) ++j;
  return j;
}

// The index after the number at i: digits, a fraction, an exponent when digits follow its sign.
int numberEnd(const char16_t* s, int n, int i) {
  int j = i;
  while (j < n && isDigit(s[j])) ++j;
  // Digits are needed on one side of the point only, so "1." and ".5" are both whole numbers.
  if (j < n && s[j] == '.') {
    ++j;
    while (j < n && isDigit(s[j])) ++j;
  }
  if (j < n && (s[j] == 'e' || s[j] == 'E')) {
    // Looks ahead with an index of its own, so an "e" without digits is not swallowed: "1e5" is
    // one number, but "1exy" gives the number 1 and then the word "exy".
    int k = j + 1;
    if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < n && isDigit(s[k])) {
      j = k;
      while (j < n && isDigit(s[j])) ++j;
    }
  }
  return j;
}

}  // namespace

uint16_t keywordOf(QStringView word) {
  const qsizetype n = word.size();
  // Too short or too long a word is settled here, which also keeps the loop below within the
  // buffer.
  if (n < 2 || n > kLongestKeyword) return K_NONE;
  char buf[kLongestKeyword];
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = word[i].unicode();
    if (c >= 0x80 || !(kAscii[c] & CKeyword)) return K_NONE;
    buf[i] = upperAscii(c);
  }
  const std::string_view key(buf, size_t(n));
  return keywordOfKey(key, keyHash(key));
}

// False means the end of the text or a comment left open, and error() tells which. A quote left
// open still yields its token, up to the end of the text, with the error set; the call after it
// returns false.
bool Scanner::next(Token& out) {
  const char16_t* s = reinterpret_cast<const char16_t*>(s_.data());
  const int n = int(s_.size());
  bool sp = false;
  bool nl = false;
  int i = i_;
  // Fills the token and moves the scanner past it. sp and nl are taken by reference, so they carry
  // what was skipped on the way to this token.
  auto give = [&](TokType type, int start, int end, bool lookKeyword = true) {
    out.type = type;
    out.sp = sp;
    out.nl = nl;
    out.pos = start;
    out.len = end - start;
    out.kw = lookKeyword && type == TokType::Word ? keywordOf(s_.mid(start, end - start)) : uint16_t(K_NONE);
    i_ = end;
    return true;
  };
  auto quoted = [&](char16_t close, int from) -> int {
    // Returns the index after the closing character; a doubled closing character is kept inside.
    int j = from;
    while (j < n) {
      // A doubled closing character is stepped over as a pair. In 'it''s' the middle two quotes
      // are skipped together and the last one closes the text.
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
  // A quoted text, bracketed name or quoted name from `start`; left open, it runs to the end.
  auto quotedToken = [&](TokType type, char16_t close, int start, int from, const char* open) {
    const int e = quoted(close, from);
    if (e >= 0) return give(type, start, e);
    error_ = QString::fromUtf8(open);
    return give(type, start, n);
  };

  while (i < n) {
    const char16_t c = s[i];
    if (isBlank(c)) {
      sp = true;
      if (c == '\r' || c == '\n') nl = true;
      ++i;
      continue;
    }
    // Counts as a blank. The line break is left for the next round of the loop, which sets nl
    // there.
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      sp = true;
      i += 2;
      while (i < n && s[i] != '\r' && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const int j = blockCommentEnd(s, n, i, nl);
      if (j < 0) {
        error_ = QStringLiteral("Comentario sin cerrar");
        // Moving to the end makes a further call return false as well, instead of reading the same
        // comment again.
        i_ = n;
        return false;
      }
      sp = true;
      i = j;
      continue;
    }
    if (c == '\'') return quotedToken(TokType::String, '\'', i, i + 1, "Texto entre comillas sin cerrar");
    // Must come before the test for words, or the N would be read as a name followed by a separate
    // text. An N with anything between it and the quote stays a word.
    if ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')
      return quotedToken(TokType::NString, '\'', i, i + 2, "Texto entre comillas sin cerrar");
    if (c == '[') return quotedToken(TokType::Bracket, ']', i, i + 1, "Nombre entre corchetes sin cerrar");
    if (c == '"') return quotedToken(TokType::DQuote, '"', i, i + 1, "Nombre entre comillas dobles sin cerrar");
    // Must come before the test for numbers, which would read "0x1F" as the number 0 and the word
    // "x1F".
    if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
      return give(TokType::Hex, i, hexEnd(s, n, i));
    }
    if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(s[i + 1]))) {
      return give(TokType::Number, i, numberEnd(s, n, i));
    }
    if (c == '@') {
      int j = i + 1;
      // Takes a second '@' for names such as @@ROWCOUNT.
      if (j < n && s[j] == '@') ++j;
      while (j < n && isIdentPart(s[j])) ++j;
      return give(TokType::Var, i, j);
    }
    if (c == '#' && i + 1 < n && isDigit(s[i + 1])) {
      // "#dd/mm/yyyy#" is a date; "#name" stays a (temporary table) name.
      int j = i + 1;
      while (j < n && j - i < 32 && s[j] != '#' && s[j] != '\r' && s[j] != '\n') ++j;
      SrvDateTime d;
      // Without a closing '#' within the limit, or when the text between is no valid date, nothing
      // is consumed and the word branch below reads a name such as "#1tmp".
      if (j < n && s[j] == '#' && parseDateLiteral(s_.mid(i + 1, j - i - 1), d)) return give(TokType::HashDate, i, j + 1);
    }
    if (isIdentStart(c)) {
      int j = i + 1;
      while (j < n && s[j] < 0x80 && (kAscii[s[j]] & CIdentPart)) ++j;
      // The loop before this one passes over the ASCII part quickly; this one takes the remainder
      // of a word from its first other character on.
      bool plain = true;  // a word with other than ASCII characters is no keyword
      while (j < n && isIdentPart(s[j])) {
        plain = plain && s[j] < 0x80;
        ++j;
      }
      // Stores the token with no keyword. The loop below then checks, upper-cases and hashes the
      // letters in a single pass, so keywordOf is not needed here.
      give(TokType::Word, i, j, false);
      const int len = j - i;
      if (plain && c < 0x80 && len >= 2 && len <= kLongestKeyword) {
        char key[kLongestKeyword];
        uint32_t h = 2166136261u;
        for (int k = 0; k < len; ++k) {
          const char16_t d = s[i + k];
          // The word is already complete as a name, so a digit or '#' in it ends the search and
          // not the token.
          if (!(kAscii[d] & CKeyword)) return true;
          key[k] = upperAscii(d);
          h = (h ^ uint8_t(key[k])) * 16777619u;
        }
        out.kw = keywordOfKey(std::string_view(key, size_t(len)), h);
      }
      return true;
    }
    switch (c) {
      case '(': return give(TokType::LParen, i, i + 1);
      case ')': return give(TokType::RParen, i, i + 1);
      case ',': return give(TokType::Comma, i, i + 1);
      case ';': return give(TokType::Semicolon, i, i + 1);
      case '.': return give(TokType::Dot, i, i + 1);
      default: break;
    }
    // Operators: two-character forms first.
    if (i + 1 < n) {
      // Taken together, so that "<>" or "!<" reaches a reader as one operator and not as two.
      const char16_t d = s[i + 1];
      if ((c == '<' && (d == '=' || d == '>')) || (c == '>' && d == '=') ||
          (c == '!' && (d == '=' || d == '<' || d == '>')) || (c == '|' && d == '|'))
        return give(TokType::Op, i, i + 2);
    }
    // Any character without a rule of its own becomes a token of length one, so the scanner always
    // moves forward.
    return give(TokType::Op, i, i + 1);
  }
  i_ = n;
  return false;
}

// Adds to what `out` already holds. On failure the tokens read before the error stay in it, among
// them a quote that was left open; splitBatches relies on that.
bool tokenize(QStringView text, std::vector<Token>& out, QString& error) {
  out.reserve(out.size() + size_t(text.size() / 4) + 4);
  Scanner sc(text);
  Token t;
  while (sc.next(t)) out.push_back(t);
  if (sc.error().isEmpty()) return true;
  error = sc.error();
  return false;
}

// Undoes the doubling that the scanner left in place: [a]]b] gives a]b. Other words are returned
// unchanged.
QString nameOf(QStringView s) {
  // As the token reads: a bracket or quote token's text is its opening character to its last.
  if (!s.isEmpty() && s.front() == u'[')
    return s.mid(1, s.size() - 2).toString().replace(QLatin1String("]]"), QLatin1String("]"));
  if (!s.isEmpty() && s.front() == u'"')
    return s.mid(1, s.size() - 2).toString().replace(QLatin1String("\"\""), QLatin1String("\""));
  return s.toString();
}

QStringView firstWord(QStringView text) {
  Scanner sc(text);
  Token t;
  while (sc.next(t)) {
    // Leading parentheses are passed over, so "((SELECT 1))" gives SELECT. If something other than
    // a word comes first, the answer is empty.
    if (t.type == TokType::LParen) continue;
    return t.type == TokType::Word ? sc.text(t) : QStringView();
  }
  return {};
}

// Works on tokens and not on lines, so a GO inside a text or a comment separates nothing. The
// views returned point into `text`.
QList<QStringView> splitBatches(QStringView text) {
  std::vector<Token> toks;
  QString error;
  tokenize(text, toks, error);  // an open quote or comment runs to the end: the last batch holds it
  QList<QStringView> out;
  int from = 0;
  bool any = false;
  for (size_t i = 0; i < toks.size(); ++i) {
    const Token& t = toks[i];
    // GO has to be the only token on its line. "GO 5" is therefore no separator here, while
    // Splitter takes the count as part of the GO.
    const bool alone = (i == 0 || t.nl) && (i + 1 == toks.size() || toks[i + 1].nl);
    if (t.type == TokType::Word && t.kw == K_GO && alone) {
      // A stretch without tokens gives no batch, so two GO lines in a row, or one at the very
      // start, add nothing.
      if (any) out << text.mid(from, t.pos - from);
      from = t.pos + t.len;
      any = false;
      continue;
    }
    any = true;
  }
  if (any) out << text.mid(from);
  return out;
}

// Looks at words anywhere and not just at the head of a statement, so it may say true for a
// harmless use of one of them. Texts, comments and bracketed names do not count, as they yield no
// word tokens.
bool touchesSchema(QStringView text) {
  Scanner sc(text);
  Token t;
  while (sc.next(t)) {
    if (t.type != TokType::Word) continue;
    if (t.kw == K_CREATE || t.kw == K_ALTER || t.kw == K_DROP) return true;
    if (sc.text(t).compare(QLatin1String("sp_rename"), Qt::CaseInsensitive) == 0) return true;
  }
  return !sc.error().isEmpty();  // a text that does not scan may hold anything
}

// ----------------------------------------------------------------------------------------------
// Statements

bool isStatementKeyword(uint16_t k) {
  // These words may start a statement; whether one does so at its place is decided by
  // Splitter::continues. WITH is not among them, so a WITH that follows an unfinished statement
  // stays part of it.
  switch (k) {
    case K_SELECT: case K_INSERT: case K_UPDATE: case K_DELETE: case K_BEGIN: case K_COMMIT:
    case K_ROLLBACK: case K_IF: case K_CREATE: case K_DROP: case K_ALTER: case K_SET: case K_EXEC:
    case K_EXECUTE: case K_DECLARE: case K_TRUNCATE: case K_MERGE: case K_PRINT: case K_GRANT:
    case K_REVOKE: case K_DENY: case K_USE: case K_WHILE: case K_RAISERROR: case K_RETURN:
    case K_SAVE: case K_OPEN: case K_FETCH: case K_CLOSE: case K_DEALLOCATE: case K_DBCC:
    case K_BACKUP: case K_RESTORE: case K_KILL: case K_CHECKPOINT: case K_WAITFOR: case K_BULK:
    case K_BREAK: case K_CONTINUE: case K_GOTO:
      return true;
    default:
      return false;
  }
}

// SQLite's own statements, as texts sent through its ODBC driver write them: a statement of
// their own only at the start of a line.
bool isEngineStatementKeyword(uint16_t k) {
  switch (k) {
    case K_PRAGMA: case K_SAVEPOINT: case K_RELEASE: case K_VACUUM: case K_ANALYZE: case K_ATTACH:
    case K_DETACH: case K_REINDEX:
      return true;
    default:
      return false;
  }
}

namespace {

// Finds the statements in a single pass. `start` is the first token of the open statement, or -1
// between two, and the ranges are half open. A semicolon that ends a statement belongs to no
// range. The tokens are held by reference and must outlive the object.
class Splitter {
 public:
  explicit Splitter(const std::vector<Token>& t) : t_(t) {}

  std::vector<StatementRange> run() {
    std::vector<StatementRange> out;
    const int n = int(t_.size());
    int start = -1;
    int depth = 0;
    int caseDepth = 0;
    for (int i = 0; i < n; ++i) {
      const Token& tk = t_[size_t(i)];
      const uint16_t k = tk.type == TokType::Word ? tk.kw : uint16_t(K_NONE);
      if (start < 0) {
        if (tk.type == TokType::Semicolon) continue;
        start = i;
        // Every statement starts level, so an unclosed parenthesis in one that was ended cannot
        // hide the start of the next.
        depth = caseDepth = 0;
        begin(k);
        if (k == K_GO) {  // GO stands alone, with an optional count
          int e = i + 1;
          // A number on the next line belongs to the next statement, not to GO.
          if (e < n && t_[size_t(e)].type == TokType::Number && !t_[size_t(e)].nl) ++e;
          out.push_back({start, e});
          start = -1;
          // The loop's own step then goes on to the token after the GO and its count.
          i = e - 1;
        }
        continue;
      }
      if (trigger_ && !triggerDone_) {
        // A trigger takes every statement of its body: SQLite's BEGIN ... END, or the rest of
        // the batch for the server's form without one.
        if (k == K_GO && tk.nl) {
          out.push_back({start, i});
          start = -1;
          --i;
          continue;
        }
        // An END closes an open CASE before it closes a block. For "BEGIN ... CASE ... END ...
        // END" the first END brings bodyCase_ back to 0, and the second brings body_ to 0 and ends
        // the trigger. Without a BEGIN nothing sets triggerDone_, so the statement runs on to a GO
        // line or the end.
        if (k == K_BEGIN) {
          ++body_;
        } else if (body_ > 0 && k == K_CASE) {
          ++bodyCase_;
        } else if (body_ > 0 && k == K_END) {
          if (bodyCase_ > 0) --bodyCase_;
          else if (--body_ == 0) triggerDone_ = true;
        }
        continue;
      }
      // A statement can end only outside parentheses and CASE, which keeps the SELECT of a
      // subquery with the statement around it.
      if (depth == 0 && caseDepth == 0) {
        if (tk.type == TokType::Semicolon) {
          out.push_back({start, i});
          start = -1;
          continue;
        }
        // A GO in the middle of a line is taken as an ordinary name.
        const bool go = k == K_GO && tk.nl;
        if (go || (isStatementKeyword(k) && !continues(k, i)) || engineStatement(tk, i)) {
          out.push_back({start, i});
          start = -1;
          --i;  // this token starts the next statement
          continue;
        }
        // Comes after the test above, so continues() sees the state before this word. In "INSERT
        // INTO t SELECT 1 SELECT 2" the first SELECT is the source and sets sawSource_; the second
        // then starts a new statement.
        track(k);
      }
      if (tk.type == TokType::LParen) ++depth;
      else if (tk.type == TokType::RParen) {
        // A surplus ")" is ignored; a negative depth would stop all further splitting.
        if (depth > 0) --depth;
      } else if (k == K_CASE) ++caseDepth;
      else if (k == K_END && caseDepth > 0) --caseDepth;
    }
    // The last statement needs no semicolon.
    if (start >= 0) out.push_back({start, n});
    return out;
  }

 private:
  // Where an IF stands. The first statement keyword after the condition opens Body1, ELSE leads to
  // AfterElse, and the next statement keyword opens Body2. So "IF @a = 1 UPDATE t SET x = 1 ELSE
  // DELETE FROM t" is a single range.
  enum IfPhase { NoIf, Cond, Body1, AfterElse, Body2 };

  // Resets everything for a new range, whereas sub() alone starts a branch inside an IF and leaves
  // the IF phase and the trigger state as they are.
  void begin(uint16_t head) {
    ifPhase_ = head == K_IF ? Cond : NoIf;
    trigger_ = triggerDone_ = false;
    body_ = bodyCase_ = 0;
    sub(head);
  }

  void sub(uint16_t head) {
    head_ = head;
    sawSource_ = sawSet_ = sawAction_ = sawSelect_ = sawMain_ = sawTable_ = view_ = false;
  }

  // Looks back one token only. Comments yield no tokens, so they do not come between "ON" and
  // "DELETE".
  uint16_t prevKw(int i) const {
    if (i == 0) return K_NONE;
    const Token& p = t_[size_t(i - 1)];
    return p.type == TokType::Word ? p.kw : uint16_t(K_NONE);
  }

  bool engineStatement(const Token& tk, int i) const {
    if (!tk.nl || tk.type != TokType::Word || !isEngineStatementKeyword(tk.kw)) return false;
    // An operator, comma or dot just before shows that an expression or a list goes on, so the
    // word is a name there even at the start of a line. Token i - 1 exists, as this is asked only
    // inside an open statement.
    const TokType prev = t_[size_t(i - 1)].type;
    return prev != TokType::Op && prev != TokType::Comma && prev != TokType::Dot;
  }

  // A statement keyword that belongs to the statement being read.
  bool continues(uint16_t k, int i) {
    // The condition's own subqueries stand in parentheses and do not come here, as in IF EXISTS
    // (SELECT ...). When a branch is a BEGIN block, only the BEGIN joins the IF; the statements
    // inside get ranges of their own.
    if (ifPhase_ == Cond || ifPhase_ == AfterElse) {
      ifPhase_ = ifPhase_ == Cond ? Body1 : Body2;
      sub(k);
      return true;
    }
    const uint16_t prev = prevKw(i);
    // Permissions are named by statement keywords, as in "GRANT SELECT, UPDATE ON t". Only the few
    // words excluded here end such a statement without a semicolon or GO.
    if (head_ == K_GRANT || head_ == K_REVOKE || head_ == K_DENY) return k != K_GRANT && k != K_REVOKE && k != K_DENY && k != K_BEGIN && k != K_COMMIT && k != K_ROLLBACK && k != K_IF;
    switch (k) {
      case K_SELECT:
        if (prev == K_UNION || prev == K_ALL || prev == K_EXCEPT || prev == K_INTERSECT) return true;
        // The queries that define the names stand in parentheses, so the first SELECT seen here is
        // the main one.
        if (head_ == K_WITH && !sawMain_) return true;
        if (head_ == K_INSERT && !sawSource_) return true;
        if ((head_ == K_CREATE || head_ == K_ALTER) && view_ && !sawSelect_) return true;  // VIEW v AS SELECT
        return false;
      case K_SET:
        // An UPDATE owns its first SET; a second one is a statement of its own.
        if (head_ == K_UPDATE && !sawSet_) return true;
        if (prev == K_DELETE || prev == K_UPDATE) return true;  // ON DELETE SET NULL
        if (head_ == K_ALTER && !sawAction_) return true;
        return false;
      case K_INSERT:
      case K_UPDATE:
      case K_DELETE:
        if (head_ == K_WITH && !sawMain_) return true;
        return prev == K_ON;  // ON DELETE CASCADE
      case K_EXEC:
      case K_EXECUTE:
        // For INSERT INTO t EXEC p, where the procedure's rows are the source.
        return head_ == K_INSERT && !sawSource_;
      case K_DROP:
      case K_ALTER:
        // "ALTER TABLE t DROP COLUMN c" keeps its DROP, but after that action another DROP starts
        // a new statement.
        return head_ == K_ALTER && !sawAction_;
      default:
        return false;
    }
  }

  // Notes what the current statement has already had, for continues() to judge the next keyword.
  // Tokens that are no keywords pass here too, because any token after the head uses up the place
  // where VIEW or TRIGGER is looked for.
  void track(uint16_t k) {
    if (k == K_ELSE && ifPhase_ == Body1) {
      ifPhase_ = AfterElse;
      return;
    }
    switch (head_) {
      case K_INSERT:
        // DEFAULT stands for "INSERT INTO t DEFAULT VALUES", which has no other source.
        if (k == K_VALUES || k == K_SELECT || k == K_EXEC || k == K_EXECUTE || k == K_DEFAULT) sawSource_ = true;
        break;
      case K_UPDATE:
        if (k == K_SET) sawSet_ = true;
        break;
      case K_ALTER:
        if (!sawTable_ && k == K_VIEW) view_ = sawAction_ = true;
        if (k == K_ADD || k == K_DROP || k == K_SET || k == K_WITH || k == K_CHECK || k == K_NOCHECK ||
            (k == K_ALTER && sawTable_))
          sawAction_ = true;
        if (k == K_SELECT) sawSelect_ = true;
        sawTable_ = true;
        break;
      case K_CREATE:
        if (!sawTable_ && k == K_VIEW) view_ = true;
        if (!sawTable_ && k == K_TRIGGER) trigger_ = true;
        if (k == K_SELECT) sawSelect_ = true;
        sawTable_ = true;
        break;
      case K_WITH:
        if (k == K_SELECT || k == K_INSERT || k == K_UPDATE || k == K_DELETE) sawMain_ = true;
        break;
      default:
        break;
    }
  }

  const std::vector<Token>& t_;
  IfPhase ifPhase_ = NoIf;
  uint16_t head_ = K_NONE;
  bool sawSource_ = false, sawSet_ = false, sawAction_ = false, sawSelect_ = false, sawMain_ = false;
  bool sawTable_ = false;  // the word after the head has been read
  bool view_ = false;      // CREATE / ALTER VIEW: its SELECT belongs to it
  bool trigger_ = false, triggerDone_ = false;
  int body_ = 0, bodyCase_ = 0;  // BEGIN ... END and CASE ... END levels of a trigger's body
};

}  // namespace

std::vector<StatementRange> splitStatements(const std::vector<Token>& tokens) { return Splitter(tokens).run(); }

// Runs from the start of the first token to the end of the last: comments between them are kept,
// those before and after are not.
QStringView statementText(QStringView text, const std::vector<Token>& tokens, StatementRange r) {
  if (r.e <= r.b) return {};
  const Token& first = tokens[size_t(r.b)];
  const Token& last = tokens[size_t(r.e - 1)];
  return text.mid(first.pos, last.pos + last.len - first.pos);
}

TransactionStatement transactionStatementOf(QStringView text, const std::vector<Token>& tokens,
                                            StatementRange r, bool bareBegin) {
  while (r.e > r.b && tokens[size_t(r.e - 1)].type == TokType::Semicolon) --r.e;
  // Semicolons at the end have been dropped, so the counts below see only the statement's words.
  if (r.e <= r.b || tokens[size_t(r.b)].type != TokType::Word) return TransactionStatement::None;
  auto word = [&](int i) -> QStringView {
    return i < r.e && tokens[size_t(i)].type == TokType::Word ? text.mid(tokens[size_t(i)].pos, tokens[size_t(i)].len)
                                                              : QStringView();
  };
  auto is = [](QStringView w, const char* k) { return w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
  const uint16_t first = tokens[size_t(r.b)].kw;
  const int n = r.e - r.b;
  QStringView second = word(r.b + 1);
  // A second token that is neither a word nor a bracketed name, such as an operator or a variable,
  // rules out a transaction statement.
  if (n > 1 && second.isEmpty() && tokens[size_t(r.b + 1)].type != TokType::Bracket)
    return TransactionStatement::None;
  // In BEGIN DISTRIBUTED TRAN the deciding word stands one place further on.
  if (first == K_BEGIN && is(second, "DISTRIBUTED")) second = word(r.b + 2);
  const bool tranWord = is(second, "TRAN") || is(second, "TRANSACTION") || is(second, "WORK");
  switch (first) {
    case K_BEGIN:
      // A BEGIN alone opens a block for the server but a transaction for SQLite, and bareBegin
      // tells which reading applies.
      if (tranWord || (n == 1 && bareBegin)) return TransactionStatement::Begin;
      if (bareBegin && (is(second, "DEFERRED") || is(second, "IMMEDIATE") || is(second, "EXCLUSIVE")))
        return TransactionStatement::Begin;
      return TransactionStatement::None;
    case K_COMMIT:
      return TransactionStatement::Commit;
    case K_END:
      // END is SQLite's other word for COMMIT; for the server it closes a block.
      return bareBegin && (n == 1 || tranWord) ? TransactionStatement::Commit : TransactionStatement::None;
    case K_ROLLBACK:
      for (int i = r.b + 1; i < r.e; ++i)
        if (is(word(i), "TO")) return TransactionStatement::None;  // back to a savepoint
      return TransactionStatement::Rollback;
    case K_SAVE:
      return tranWord ? TransactionStatement::Save : TransactionStatement::None;
    case K_SET:
      // Covers SET TRANSACTION ISOLATION LEVEL; any other SET leaves the transaction alone.
      return is(second, "TRANSACTION") ? TransactionStatement::Isolation : TransactionStatement::None;
    default:
      return TransactionStatement::None;
  }
}

}  // namespace db::tsql
