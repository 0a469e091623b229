// The plain batches of the saves (BEGIN TRAN, INSERT ... VALUES rows of literals, COMMIT),
// read in one scan into bound texts and the places of their literals. What qualifies is what
// the fast INSERT of the conversion takes, split where the statement splitter splits; the
// bound texts and values are the ones convertBatch gives.
#include "platform/db/sqlite/TSqlDialectPrivate.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db::sqlite {

using namespace db::tsql;
using dialect::Converter;

namespace {

// Where the next quote stands from `j` on (-1: none): a row's texts are most of its length,
// searched eight characters at a time.
[[gnu::always_inline]] inline int nextQuote(const char16_t* s, int j, int n) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi16(short(u'\''));
  for (; j + 8 <= n; j += 8) {
    const int m = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + j)), quote));
    if (m) return j + __builtin_ctz(unsigned(m)) / 2;
  }
#endif
  for (; j < n; ++j)
    if (s[j] == u'\'') return j;
  return -1;
}

// A number's digits from `i` on, with at most one point: their sum as a whole number and the
// point's place in the number (-1: none); returns where the digits end.
[[gnu::always_inline]] inline int sumDigits(const char16_t* s, int i, int n, uint64_t& sum, int& dot) {
  sum = uint64_t(s[i] - u'0');
  int j = i + 1;
  for (; j < n && s[j] >= u'0' && s[j] <= u'9'; ++j) sum = sum * 10 + uint64_t(s[j] - u'0');
  dot = -1;
  if (j < n && s[j] == u'.') {
    dot = j - i;
    ++j;
    for (; j < n && s[j] >= u'0' && s[j] <= u'9'; ++j) sum = sum * 10 + uint64_t(s[j] - u'0');
  }
  return j;
}

}  // namespace

struct PlainInsertBatch::Head {
  Converter::InsertShape shape;
};

// The batch's tokens one at a time: nothing of the whole batch is kept.
struct PlainInsertBatch::Stream {
  explicit Stream(QStringView text) : scanner(text), s(reinterpret_cast<const char16_t*>(text.data())), n(int(text.size())) {
    next();
  }
  void next() {
    if (more) last = t.pos + t.len;
    quoteInside = -1;
    numberRead = false;
    more = simple() || scanner.next(t);
    at = more ? t.pos + t.len : n;
  }
  void resumeAt(int pos) {
    scanner.resumeAt(pos);
    at = pos;
  }
  bool is(TokType type) const { return more && t.type == type; }
  bool isWord(uint16_t kw) const { return more && t.type == TokType::Word && t.kw == kw; }

  // The tokens a row of values is made of (blanks and line breaks, a quoted text, a whole or
  // decimal number, a comma, a bracket) and the INSERT that starts a row, read here as the
  // scanner reads them: a row of some forty values would otherwise go through the scanner's
  // general cases once a token. Anything else is left to the scanner, from the same place.
  [[gnu::always_inline]] bool simple() {
    int i = at;
    bool nl = false;
    for (; i < n; ++i) {
      if (s[i] == u'\r' || s[i] == u'\n') nl = true;
      else if (s[i] != u' ' && s[i] != u'\t') break;
    }
    if (i >= n) return false;
    const char16_t c = s[i];
    int end;
    TokType type;
    if (c == u'\'') {
      int j = i + 1;
      bool doubled = false;
      for (;;) {
        j = nextQuote(s, j, n);
        if (j < 0) return false;  // left open: the scanner reports it
        if (j + 1 < n && s[j + 1] == u'\'') {
          doubled = true;
          j += 2;
          continue;
        }
        break;
      }
      type = TokType::String;
      end = j + 1;
      quoteInside = doubled ? 1 : 0;
    } else if (c >= u'0' && c <= u'9') {
      // Its digits are summed on the way, for the literal's value.
      uint64_t sum;
      int dot;
      const int j = sumDigits(s, i, n, sum, dot);
      // An exponent or a hexadecimal number is the scanner's.
      if (j < n && (s[j] == u'e' || s[j] == u'E' || s[j] == u'x' || s[j] == u'X')) return false;
      type = TokType::Number;
      end = j;
      numberRead = true;
      digits = sum;
      point = dot;
    } else if (c == u',') {
      type = TokType::Comma;
      end = i + 1;
    } else if (c == u'(') {
      type = TokType::LParen;
      end = i + 1;
    } else if (c == u')') {
      type = TokType::RParen;
      end = i + 1;
    } else if (c == u'I' && i + 6 < n && s[i + 6] == u' ' && QStringView(s + i, 6) == u"INSERT") {
      type = TokType::Word;  // every row of a save starts so
      end = i + 6;
    } else {
      return false;
    }
    t.type = type;
    t.sp = i > at;
    t.nl = nl;
    t.kw = type == TokType::Word ? uint16_t(K_INSERT) : uint16_t(K_NONE);
    t.pos = i;
    t.len = end - i;
    scanner.resumeAt(end);
    return true;
  }

  Scanner scanner;
  const char16_t* s;
  int n;
  int at = 0;  // where the scanner goes on
  Token t;
  bool more = false;
  int last = 0;  // the end of the token before t
  int8_t quoteInside = -1;  // a quoted text t read here: whether a doubled quote is in it
  // A number t read here: its digits as one whole (exact up to 18 of them) and where its
  // point stands in it (-1: none).
  bool numberRead = false;
  uint64_t digits = 0;
  int point = -1;
};

namespace {

// A word at the start of a line that the splitter takes as a statement of its own, wherever
// it stands; such a batch is left to the conversion.
bool splitsHere(const Token& t) {
  return t.nl && t.type == TokType::Word && (t.kw == K_GO || isEngineStatementKeyword(t.kw));
}

bool startsNext(const Token& t) {
  return t.type == TokType::Semicolon ||
         (t.type == TokType::Word && (t.kw == K_INSERT || t.kw == K_UPDATE || t.kw == K_BEGIN || t.kw == K_COMMIT));
}

// A table's or column's name in a plain UPDATE: a bracketed name or a word that is no keyword
// of a statement or of the language.
bool plainName(const Token& t) {
  return t.type == TokType::Bracket ||
         (t.type == TokType::Word && !kwReserved(t.kw) && !isStatementKeyword(t.kw) && !splitsHere(t));
}

bool comparison(QStringView op) {
  return op == u"=" || op == u"<>" || op == u"!=" || op == u"<" || op == u">" || op == u"<=" || op == u">=";
}

}  // namespace

void PlainInsertBatch::forget() {
  heads_.clear();
  updateShapes_.clear();
}

QStringView PlainInsertBatch::chars(const Literal& l) const {
  return l.kind == Literal::Date ? QStringView(dates_).mid(l.pos, l.len) : src_.mid(l.pos, l.len);
}

rt::Value PlainInsertBatch::value(const Literal& l) const {
  switch (l.kind) {
    case Literal::Integer: return rt::Value(l.integer);
    case Literal::Real: return rt::Value(l.real);
    default: {
      QString text = chars(l).toString();
      if (l.doubledQuotes) text.replace(QLatin1String("''"), QLatin1String("'"));
      return rt::Value(std::move(text));
    }
  }
}

bool PlainInsertBatch::read(const QString& batch, const ColumnTypeLookup& lookup) {
  return readPrefix(batch, lookup) && rest_ < 0;
}

// The splitter starts afresh at every statement, and a statement keyword after a whole INSERT
// ... VALUES row, a BEGIN TRAN or a COMMIT always starts the next one: what follows such a place
// converts alone exactly as it does within the whole batch.
bool PlainInsertBatch::readPrefix(const QString& batch, const ColumnTypeLookup& lookup) {
  src_ = batch;
  batch_ = &batch;
  items_.clear();
  literals_.clear();
  bound_.clear();
  dates_.resize(0);
  rest_ = -1;
  Stream in(batch);
  // The end of the last token read before the statement at hand: the blanks and comments
  // after it stay with the rest, so its first token reads as it does in the whole batch.
  int boundary = 0;
  const auto stop = [&] {
    if (items_.empty()) return false;
    rest_ = boundary;
    return true;
  };
  while (in.more) {
    if (in.t.type == TokType::Semicolon) {
      boundary = in.t.pos + in.t.len;
      in.next();
      continue;
    }
    const int literalsBefore = int(literals_.size());
    bool ok = false;
    const bool insert = in.isWord(K_INSERT);
    if (insert) ok = readInsert(in, lookup);
    else if (in.isWord(K_UPDATE)) ok = readUpdate(in, lookup);
    else if (in.isWord(K_BEGIN) || in.isWord(K_COMMIT)) ok = readTransaction(in);
    else if (in.t.type == TokType::Word && isStatementKeyword(in.t.kw)) return stop();
    else return false;
    if (!ok) {
      literals_.resize(size_t(literalsBefore));
      return stop();
    }
    boundary = in.last;
    if (in.more && !startsNext(in.t)) {
      if (in.t.type == TokType::Word && isStatementKeyword(in.t.kw)) return stop();
      return false;
    }
  }
  return in.scanner.error().isEmpty() && !items_.empty();
}

// [DISTRIBUTED] TRAN|TRANSACTION [name] after BEGIN; [TRAN|TRANSACTION|WORK] [name] after COMMIT.
bool PlainInsertBatch::readTransaction(Stream& in) {
  const bool begin = in.t.kw == K_BEGIN;
  in.next();
  if (begin) {
    if (in.isWord(K_DISTRIBUTED)) in.next();
    if (!in.isWord(K_TRAN) && !in.isWord(K_TRANSACTION)) return false;
    in.next();
  } else if (in.isWord(K_TRAN) || in.isWord(K_TRANSACTION) || in.isWord(K_WORK)) {
    in.next();
  }
  if ((in.is(TokType::Word) || in.is(TokType::Bracket)) && !kwReserved(in.t.kw)) {
    if (splitsHere(in.t)) return false;
    in.next();
  }
  Item item;
  item.kind = begin ? Statement::Kind::Begin : Statement::Kind::Commit;
  items_.push_back(item);
  return true;
}

PlainInsertBatch::Head* PlainInsertBatch::headFor(const ColumnTypeLookup& lookup) {
  const Token& first = head_.front();
  const Token& values = head_.back();
  const QStringView source = src_.mid(first.pos, values.pos + values.len - first.pos);
  const int tokens = int(head_.size());
  for (const auto& h : heads_)
    if (h->shape.tokens == tokens && h->shape.source == source) return h.get();
  auto head = std::make_shared<Head>();
  if (!Converter(*batch_, head_, lookup, false).plainInsertHead(0, head->shape) || head->shape.tokens != tokens)
    return nullptr;
  if (heads_.size() >= 32) heads_.clear();
  heads_.push_back(head);
  return head.get();
}

// A head read before, written the same at `pos` and ending there (VALUES not glued to what
// follows): its tokens need no reading again.
PlainInsertBatch::Head* PlainInsertBatch::knownHeadAt(int pos) {
  for (const auto& h : heads_) {
    const QString& source = h->shape.source;
    const qsizetype end = pos + source.size();
    if (end > src_.size() || std::memcmp(src_.data() + pos, source.constData(), size_t(source.size()) * sizeof(QChar)) != 0)
      continue;
    if (end < src_.size()) {
      const char16_t next = src_[end].unicode();
      const bool glued = next < 0x80 ? (next >= u'0' && next <= u'9') || (next >= u'A' && next <= u'Z') ||
                                           (next >= u'a' && next <= u'z') || next == u'_' || next == u'@' ||
                                           next == u'$' || next == u'#'
                                     : QChar(next).isLetterOrNumber() || QChar(next).isMark() || QChar::isSurrogate(next);
      if (glued) continue;
    }
    return h.get();
  }
  return nullptr;
}

void PlainInsertBatch::growText(size_t size) { text_.resize(2 * size); }

// The INSERT's head: a known one skipped, a new one read up to VALUES outside brackets and kept.
PlainInsertBatch::Head* PlainInsertBatch::readHead(Stream& in, const ColumnTypeLookup& lookup) {
  Head* head = knownHeadAt(in.t.pos);
  if (head) {
    in.resumeAt(in.t.pos + int(head->shape.source.size()));
  } else {
    // The head, up to VALUES outside brackets.
    head_.clear();
    head_.push_back(in.t);
    in.next();
    int depth = 0;
    for (; in.more; in.next()) {
      const Token& k = in.t;
      if (k.type == TokType::Semicolon) return nullptr;
      if (depth == 0 && k.type == TokType::Word && (k.kw == K_VALUES || splitsHere(k) || isStatementKeyword(k.kw)))
        break;
      if (k.type == TokType::LParen) ++depth;
      else if (k.type == TokType::RParen) --depth;
      head_.push_back(k);
    }
    if (!in.isWord(K_VALUES)) return nullptr;
    head_.push_back(in.t);
    head = headFor(lookup);
  }
  return head;
}

// A number literal of the row: false when it has no bound form.
bool PlainInsertBatch::readNumber(const Stream& in, Literal& l) {
  return readNumber(in.t.pos, in.t.len, in.numberRead, in.digits, in.point, l);
}

// `summed`: the number's `sum` of digits and the place of its `dot` (-1: none) were taken as it
// was read (digits and at most one point).
bool PlainInsertBatch::readNumber(int pos, int len, bool summed, uint64_t sum, int dot, Literal& l) {
  const struct {
    int pos, len;
  } v{pos, len};
  // A short whole or decimal number, as numberLiteralValue reads it, without a value of its
  // own: up to 15 digits the decimal is its digits over a power of ten, both exact doubles,
  // and the one division rounds as reading the text does.
  int64_t digits = 0;
  int count = 0, point = -1;
  bool plain = v.len <= 18;
  if (summed) {
    digits = int64_t(sum);
    point = dot;
    count = point < 0 ? v.len : v.len - 1;
  }
  for (int k = 0; plain && !summed && k < v.len; ++k) {
    const char16_t d = src_[v.pos + k].unicode();
    if (d == u'.' && point < 0) {
      point = k;
    } else if (d >= u'0' && d <= u'9') {
      digits = digits * 10 + (d - u'0');
      ++count;
    } else {
      plain = false;
    }
  }
  static constexpr double kTenPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  rt::Value number;
  if (plain && point < 0) {
    l.kind = Literal::Integer;
    l.integer = digits;
  } else if (plain && count <= 15) {
    l.kind = Literal::Real;
    l.real = double(digits) / kTenPowers[v.len - 1 - point];
  } else if (!numberLiteralValue(src_.mid(v.pos, v.len), number)) {
    return false;
  } else if (number.kind() == rt::Value::Kind::Double) {
    l.kind = Literal::Real;
    l.real = number.doubleValue();
  } else {
    l.kind = Literal::Integer;
    l.integer = number.intValue();
  }
  return true;
}

// The INSERTs of one shape write one bound text: kept once.
void PlainInsertBatch::keepBound(Item& item, size_t written) {
  const Item* previous = nullptr;
  for (auto it = items_.rbegin(); it != items_.rend() && !previous; ++it)
    if (it->kind == Statement::Kind::Plain) previous = &*it;
  if (previous && size_t(previous->boundLength) == written &&
      std::memcmp(bound_.data() + previous->bound, text_.data(), written * sizeof(char16_t)) == 0) {
    item.bound = previous->bound;
  } else {
    item.bound = int(bound_.size());
    bound_.append(text_.data(), written);
  }
  item.boundLength = int(written);
  items_.push_back(item);
}

// A quoted text of the row, its body at `pos`, in column `col`: kept as a text, or as the
// stored form of a date for a date column. `doubled`: whether a doubled quote is in it (-1:
// not known yet). False for a date column's text that is no date (the conversion reports it).
bool PlainInsertBatch::textLiteral(int pos, int len, int doubled, size_t col, Head& head,
                                   const ColumnTypeLookup& lookup) {
  Converter::InsertShape& shape = head.shape;
  Literal l;
  l.pos = pos;
  l.len = len;
  const QStringView body = src_.mid(pos, len);
  // The column's type is looked up at its first text, once for the head: most texts are not
  // dates, and a text column then needs no date check per row.
  int8_t* isDate = col < size_t(shape.columns.size()) ? &shape.dateColumn[col] : nullptr;
  if (isDate && *isDate < 0)
    *isDate = Converter(*batch_, head_, lookup, false).dateColumn(shape.table, shape.columns[qsizetype(col)]) ? 1 : 0;
  if (isDate && *isDate == 1) {
    if (!Converter::storedDate(body, stored_)) return false;
    // A text that looks like no date comes back empty and stays a text.
    if (!stored_.isEmpty()) {
      l.kind = Literal::Date;
      l.pos = int(dates_.size());
      l.len = int(stored_.size());
      dates_ += stored_;
    }
  }
  if (l.kind == Literal::Text) l.doubledQuotes = doubled < 0 ? body.contains(u'\'') : doubled == 1;
  literals_.push_back(l);
  return true;
}

// One row of values from its "(" (the token at hand) to its ")", when it holds nothing but
// quoted texts, whole or decimal numbers (a sign before them), NULL, commas and blanks: read
// straight from the characters, a value at a time, written as the tokens would write it; the
// stream then stands after the ")". Anything else (a comment, an N text, an exponent, another
// word) is left to the reading by tokens: false, nothing of the row kept.
[[gnu::flatten]] bool PlainInsertBatch::readRowFast(Stream& in, Head& head, const ColumnTypeLookup& lookup, size_t& written) {
  const char16_t* s = in.s;
  const int n = in.n;
  const size_t literalsBefore = literals_.size();
  const qsizetype datesBefore = dates_.size();
  const size_t writtenBefore = written;
  const auto undo = [&] {
    literals_.resize(literalsBefore);
    dates_.resize(datesBefore);
    written = writtenBefore;
    return false;
  };
  // A value writes at most eight characters (blanks, a sign, a marker or NULL, a comma): room
  // for them is made before each.
  char16_t* w = text_.data() + written;
  const auto room = [&] {
    const size_t at = size_t(w - text_.data());
    if (at + 16 > text_.size()) [[unlikely]] {
      growText(at + 16);
      w = text_.data() + at;
    }
  };
  const int open = in.t.pos;
  room();
  if (in.t.sp) *w++ = u' ';
  *w++ = u'(';
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  int i = open + 1;
  size_t col = 0;
  for (;;) {
    room();
    int from = i;
    while (i < n && blank(s[i])) ++i;
    if (i >= n) return undo();
    bool sp = i > from;
    char16_t c = s[i];
    if (c == u'-' || c == u'+') {
      if (i + 1 < n && (s[i + 1] == u'-' || s[i + 1] == u'=')) return undo();
      if (sp) *w++ = u' ';
      *w++ = c;
      from = ++i;
      while (i < n && blank(s[i])) ++i;
      if (i >= n || s[i] < u'0' || s[i] > u'9') return undo();
      sp = i > from;
      c = s[i];
    }
    if (c == u'\'') {
      int j = i + 1;
      bool doubled = false;
      for (;;) {
        j = nextQuote(s, j, n);
        if (j < 0) return undo();
        if (j + 1 < n && s[j + 1] == u'\'') {
          doubled = true;
          j += 2;
          continue;
        }
        break;
      }
      if (!textLiteral(i + 1, j - i - 1, doubled ? 1 : 0, col, head, lookup)) return undo();
      i = j + 1;
    } else if (c >= u'0' && c <= u'9') {
      uint64_t sum;
      int dot;
      const int j = sumDigits(s, i, n, sum, dot);
      Literal l;
      if (!readNumber(i, j - i, true, sum, dot, l)) return undo();
      literals_.push_back(l);
      i = j;
    } else if (c == u'N' && i + 4 <= n && QStringView(s + i, 4) == u"NULL") {
      if (sp) *w++ = u' ';
      std::copy_n(u"NULL", 4, w);
      w += 4;
      i += 4;
      sp = false;
      c = 0;
    } else {
      return undo();
    }
    if (c) {
      if (sp) *w++ = u' ';
      *w++ = u'?';
    }
    ++col;
    // What follows a value: a comma and the next, or the row's end. A value glued to a word
    // (12abc, NULLx) or to anything else is the tokens' to read.
    from = i;
    while (i < n && blank(s[i])) ++i;
    if (i >= n) return undo();
    sp = i > from;
    if (s[i] == u',') {
      if (sp) *w++ = u' ';
      *w++ = u',';
      ++i;
      continue;
    }
    if (s[i] != u')') return undo();
    if (sp) *w++ = u' ';
    *w++ = u')';
    break;
  }
  written = size_t(w - text_.data());
  // The stream goes on after the ")", as after reading it as a token.
  in.t.type = TokType::RParen;
  in.t.pos = i;
  in.t.len = 1;
  in.t.kw = K_NONE;
  in.resumeAt(i + 1);
  in.next();
  return true;
}

// Flattened: a row of a save is some twenty tokens, each a few calls deep otherwise.
[[gnu::flatten]] bool PlainInsertBatch::readInsert(Stream& in, const ColumnTypeLookup& lookup) {
  Head* head = readHead(in, lookup);
  if (!head) return false;
  Converter::InsertShape& shape = head->shape;
  in.next();

  Item item;
  item.firstLiteral = int(literals_.size());
  // The bound text is written by hand into a buffer kept from row to row (and batch to batch):
  // a row writes a few characters per value, and a string's append checks and ends each one.
  size_t written = size_t(shape.written.size());
  if (text_.size() < written + 64) text_.resize(written + 64);
  std::copy_n(reinterpret_cast<const char16_t*>(shape.written.utf16()), written, text_.data());
  const auto room = [&](size_t more) {
    if (written + more > text_.size()) [[unlikely]]
      growText(written + more);
  };
  const auto write = [&](char16_t c) {
    room(2);
    char16_t* w = text_.data() + written;
    if (in.t.sp) *w++ = u' ';
    *w++ = c;
    written = size_t(w - text_.data());
  };
  while (true) {
    if (!in.is(TokType::LParen)) return false;
    if (readRowFast(in, *head, lookup, written)) {
      if (in.is(TokType::Comma)) {
        write(u',');
        in.next();
        continue;
      }
      break;
    }
    write(u'(');
    in.next();
    size_t col = 0;
    while (true) {
      if (!in.more) return false;
      const Token& v = in.t;
      if (v.type == TokType::String || v.type == TokType::NString) {
        const int open = v.type == TokType::NString ? 2 : 1;
        if (!textLiteral(v.pos + open, v.len - open - 1, in.quoteInside, col, *head, lookup))
          return false;  // the conversion reports it
        write(u'?');
      } else if (v.type == TokType::Number) {
        Literal l;
        if (!readNumber(in, l)) return false;  // no bound form
        literals_.push_back(l);
        write(u'?');
      } else if (v.type == TokType::Word && v.kw == K_NULL) {
        room(size_t(v.len) + 1);
        if (v.sp) text_[written++] = u' ';
        std::copy_n(reinterpret_cast<const char16_t*>(src_.data()) + v.pos, size_t(v.len), text_.data() + written);
        written += size_t(v.len);
      } else if (v.type == TokType::Op && v.len == 1 && (src_[v.pos] == u'-' || src_[v.pos] == u'+')) {
        write(src_[v.pos].unicode());
        in.next();
        if (!in.is(TokType::Number)) return false;
        continue;  // the number is read next, in the same column
      } else {
        return false;
      }
      in.next();
      ++col;
      if (in.is(TokType::Comma)) {
        write(u',');
        in.next();
        continue;
      }
      break;
    }
    if (!in.is(TokType::RParen)) return false;
    write(u')');
    in.next();
    if (in.is(TokType::Comma)) {
      write(u',');
      in.next();
      continue;
    }
    break;
  }
  item.literalCount = int(literals_.size()) - item.firstLiteral;
  if (item.literalCount == 0 || item.literalCount > 999) return false;
  keepBound(item, written);
  return true;
}

// UPDATE t SET c = v[, ...] WHERE c op v [AND ...], each condition also as (c IS NULL OR c op v),
// each v a quoted text, a number (a sign before it) or, set, NULL, blanks alone between the
// words: the statement as the conversion writes it, a text stored into or compared with a date
// column in the stored form. A shape (the statement with its values left out) serves once the
// conversion of its first statement gave that same text; any other UPDATE is left to the
// conversion, from its start.
bool PlainInsertBatch::readUpdate(Stream& in, const ColumnTypeLookup& lookup) {
  const int start = in.t.pos;
  QString& out = updateText_;
  QString& shape = updateShape_;
  out.resize(0);
  shape.resize(0);
  int end = start;
  // A value stands in the shape as the mark of its kind (a text, a date, a number).
  const auto put = [&](QStringView text, char16_t mark) {
    if (in.t.sp && !out.isEmpty()) {
      out += u' ';
      shape += u' ';
    }
    out += text;
    if (mark) shape += QChar(mark);
    else shape += text;
  };
  const auto blanksBefore = [&] {
    for (int k = end; k < in.t.pos; ++k)
      if (src_[k] != u' ' && src_[k] != u'\t' && src_[k] != u'\r' && src_[k] != u'\n') return false;
    return true;
  };
  // A token taken: only blanks between it and the one before.
  const auto take = [&](char16_t mark = 0) {
    if (!blanksBefore()) return false;
    put(src_.mid(in.t.pos, in.t.len), mark);
    end = in.t.pos + in.t.len;
    in.next();
    return true;
  };
  const auto op = [&](bool any) {
    return in.is(TokType::Op) && (any ? comparison(src_.mid(in.t.pos, in.t.len)) : src_.mid(in.t.pos, in.t.len) == u"=");
  };
  QString table;
  // A value for `column`: a text of a date column in its stored form.
  const auto value = [&](QStringView column, bool nullable) {
    if (in.is(TokType::String)) {
      const QStringView body = src_.mid(in.t.pos + 1, in.t.len - 2);
      const QString name = column.front() == u'[' ? column.mid(1, column.size() - 2).toString() : column.toString();
      if (Converter(*batch_, head_, lookup, false).dateColumn(table, name)) {
        if (!Converter::storedDate(body, stored_)) return false;  // the conversion reports it
        if (!stored_.isEmpty()) {
          if (!blanksBefore()) return false;
          put(QString(u'\'' + stored_ + u'\''), 0xE001);
          end = in.t.pos + in.t.len;
          in.next();
          return true;
        }
      }
      // A text kept as written: one a date column would read as a date (or a blank one) has a
      // mark of its own, so that its shape serves it only where the conversion kept such a text.
      return take(body.trimmed().isEmpty() || looksLikeDate(body) ? 0xE004 : 0xE000);
    }
    if (in.is(TokType::Op) && in.t.len == 1 && (src_[in.t.pos] == u'-' || src_[in.t.pos] == u'+') && !take())
      return false;
    // A number by the type the server gives it (digits alone within an int, or more).
    if (in.is(TokType::Number)) {
      const QStringView digits = src_.mid(in.t.pos, in.t.len);
      bool whole = digits.size() <= 9;
      for (QChar d : digits) whole = whole && d.isDigit();
      return take(whole ? 0xE002 : 0xE003);
    }
    return nullable && in.isWord(K_NULL) && take();
  };
  if (!take() || !plainName(in.t)) return false;
  table = in.t.type == TokType::Bracket ? src_.mid(in.t.pos + 1, in.t.len - 2).toString() : src_.mid(in.t.pos, in.t.len).toString();
  if (!take() || !in.isWord(K_SET) || !take()) return false;
  for (;;) {
    if (!plainName(in.t)) return false;
    const QStringView column = src_.mid(in.t.pos, in.t.len);
    if (!take() || !op(false) || !take() || !value(column, true)) return false;
    if (!in.is(TokType::Comma)) break;
    if (!take()) return false;
  }
  if (!in.isWord(K_WHERE) || !take()) return false;
  for (;;) {
    const bool grouped = in.is(TokType::LParen);
    if (grouped) {
      // (c IS NULL OR c op v)
      if (!take() || !plainName(in.t)) return false;
      const QStringView column = src_.mid(in.t.pos, in.t.len);
      if (!take() || !in.isWord(K_IS) || !take() || !in.isWord(K_NULL) || !take() || !in.isWord(K_OR) || !take() ||
          !plainName(in.t) || src_.mid(in.t.pos, in.t.len) != column || !take() || !op(true) || !take() ||
          !value(column, false) || !in.is(TokType::RParen) || !take())
        return false;
    } else {
      if (!plainName(in.t)) return false;
      const QStringView column = src_.mid(in.t.pos, in.t.len);
      if (!take() || !op(true) || !take() || !value(column, false)) return false;
    }
    if (!in.isWord(K_AND)) break;
    if (!take()) return false;
  }
  if (in.more && !startsNext(in.t) && !(in.t.type == TokType::Word && isStatementKeyword(in.t.kw))) return false;
  // The conversion of the shape's first statement: its own text, nothing bound.
  auto known = std::find_if(updateShapes_.begin(), updateShapes_.end(), [&](const auto& s) { return s.first == shape; });
  if (known == updateShapes_.end()) {
    const Conversion alone = convertBatch(src_.mid(start, end - start).toString(), lookup);
    const bool same = alone.ok && alone.statements.size() == 1 && alone.statements.first().kind == Statement::Kind::Plain &&
                      alone.statements.first().values.isEmpty() && alone.statements.first().text == out;
    if (updateShapes_.size() >= 32) updateShapes_.clear();
    updateShapes_.emplace_back(shape, same);
    known = updateShapes_.end() - 1;
  }
  if (!known->second) return false;
  Item item;
  item.firstLiteral = int(literals_.size());
  item.bound = int(bound_.size());
  item.boundLength = int(out.size());
  bound_.append(reinterpret_cast<const char16_t*>(out.utf16()), size_t(out.size()));
  items_.push_back(item);
  return true;
}

}  // namespace db::sqlite
