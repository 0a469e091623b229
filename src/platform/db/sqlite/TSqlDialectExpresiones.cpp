// Expressions: operators, comparisons and predicates, CASE, function calls and date literals.
#include "platform/db/sqlite/TSqlDialectPrivate.h"

#include <algorithm>

namespace db::sqlite::dialect {

// A blank text counts as a date here because storedDate turns it into the server's zero date.
bool Converter::dateCandidate(const Node& n) const {
  if (!isString(n)) return false;
  const QStringView s = stringBody(n);
  return s.trimmed().isEmpty() || looksLikeDate(s);
}

// The reserve covers the 19 characters of "yyyy-mm-dd hh:mm:ss" plus the two quotes, so the usual
// value is built with one allocation.
QString Converter::quotedDate(const SrvDateTime& d) {
  QString s;
  s.reserve(21);
  s += u'\'';
  s += canonicalDateTime(d);
  s += u'\'';
  return s;
}

namespace {

// "yyyy-mm-dd" or "yyyy-mm-ddThh:mm:ss" (or a blank for the T), the form the saves write, when
// it is a valid date: its stored form is the same text, read as parseDateLiteral reads it,
// without building the date. Anything else (other forms, out of range) is left to the parser.
bool storedIsoDate(QStringView body, QString& out) {
  const qsizetype n = body.size();
  // Only the two exact lengths qualify: 10 for a date alone, 19 for a date with time. This check
  // also keeps every fixed index used below inside the text.
  if (n != 10 && n != 19) return false;
  const char16_t* c = reinterpret_cast<const char16_t*>(body.data());
  // Accepts only the digits 0 to 9, so a sign or a blank inside a field makes the whole form fail
  // instead of being read as a shorter number.
  auto num = [&](int from, int count, int& v) {
    v = 0;
    for (int k = from; k < from + count; ++k) {
      if (c[k] < u'0' || c[k] > u'9') return false;
      v = v * 10 + (c[k] - u'0');
    }
    return true;
  };
  int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
  if (!num(0, 4, y) || c[4] != u'-' || !num(5, 2, m) || c[7] != u'-' || !num(8, 2, d)) return false;
  if (n == 19 && (!(c[10] == u'T' || c[10] == u' ') || !num(11, 2, hh) || c[13] != u':' || !num(14, 2, mi) ||
                  c[16] != u':' || !num(17, 2, ss)))
    return false;
  // The month must be checked before the next test, which uses m - 1 as an index into kDays. Years
  // before 1753 are not refused here, just left to the parser.
  if (y < 1753 || m < 1 || m > 12 || d < 1 || hh > 23 || mi > 59 || ss > 59) return false;
  // February holds 29 so that a leap day passes the table; the leap rule in the next test then
  // decides. 2000-02-29 is accepted (2000 % 400 == 0), while 1900-02-29 is not (divisible by 100
  // but not by 400).
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d > kDays[m - 1] || (m == 2 && d == 29 && !(y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)))) return false;
  // out is first touched here, after every check has passed, so a false return leaves the caller's
  // text as it was.
  out.resize(19);
  char16_t* w = reinterpret_cast<char16_t*>(out.data());
  std::copy(c, c + 10, w);
  if (n == 19) {
    std::copy(c + 10, c + 19, w + 10);
  } else {
    // Nine characters that follow the ten of the date: "2024-01-15" is stored as "2024-01-15
    // 00:00:00", the same length as a value written with its time.
    const char16_t medianoche[9] = {u' ', u'0', u'0', u':', u'0', u'0', u':', u'0', u'0'};
    std::copy(medianoche, medianoche + 9, w + 10);
  }
  // Turns the T of "2024-01-15T08:30:00" into the blank of the stored form. It has to come after
  // the copies, which bring the T along.
  w[10] = u' ';
  return true;
}

}  // namespace

// Has three outcomes. True with a filled out is a date in stored form; true with an empty out
// means the text is no date and must stay as written; false means it looks like a date but cannot
// be parsed. Callers have to check both the result and out.
bool Converter::storedDate(QStringView body, QString& out) {
  if (storedIsoDate(body, out)) return true;
  // An empty out is the signal for "not a date", so anything the caller left in it has to go
  // before the later returns.
  out.clear();
  if (body.trimmed().isEmpty()) {
    out = canonicalDateTime(serverZeroDate());
    return true;
  }
  if (!looksLikeDate(body)) return true;
  SrvDateTime d;
  if (!parseDateLiteral(body, d)) return false;
  out = canonicalDateTime(d);
  return true;
}

// Rewrites a quoted text in place to its stored form, keeping the spacing before it. A text that
// is no date stays untouched, and one that only looks like a date stops the conversion with an
// error.
void Converter::dateLiteral(Node& n) const {
  if (!isString(n)) return;
  QString stored;
  if (!storedDate(stringBody(n), stored)) fail(QStringLiteral("Fecha no válida ('%1')").arg(stringValue(n)));
  if (!stored.isEmpty()) n = makeRaw(u'\'' + stored + u'\'', n.sp);
}

void Converter::dateLiteralIn(Nodes& v) const {
  // Only a literal that is the whole operand is a date. In a longer expression a quoted text may
  // be just a piece to join, so it is left alone.
  if (v.size() == 1) dateLiteral(v[0]);
}

// Tells whether a value compared with a number must go through __num. Text always does. An unknown
// kind does too, except for a column when there is no lookup: nothing can tell its type then, so
// it stays as written.
bool Converter::needsNumWrap(const Info& i) const {
  if (i.kind == EK_Text) return true;
  if (i.kind == EK_Unknown) return !(i.column && !hasLookup());
  return false;
}

// The order is float, then numeric, then everything else. On a tie the first argument wins, so two
// types of the lowest rank, such as int and bigint, give back a.
QString Converter::widerNumberType(const QString& a, const QString& b) {
  auto rank = [](const QString& t) { return t == QLatin1String("float") ? 2 : t == QLatin1String("numeric") ? 1 : 0; };
  return rank(a) >= rank(b) ? a : b;
}

// The server's type of a number literal: digits alone are an int (a numeric past its range),
// a decimal point makes a numeric, an exponent a float.
QString Converter::numberLiteralType(const Nodes& v) const {
  // Starts at the narrowest type and only widens, so a list or expression with several numbers
  // gets the type that holds them all. Tokens that are not numbers, a leading minus among them, do
  // not count.
  QString type = QStringLiteral("int");
  for (const Node& n : v) {
    if (!isTok(n, TokType::Number)) continue;
    const QStringView s = text(n);
    QString t = QStringLiteral("int");
    // The exponent is tested before the point, so 1.5e3 is a float and not a numeric. For digits
    // alone, the length test comes before toLongLong, which returns 0 on overflow and would make a
    // very long number look like an int: 2147483647 is an int, 2147483648 a numeric.
    if (s.contains(u'e') || s.contains(u'E')) t = QStringLiteral("float");
    else if (s.contains(u'.')) t = QStringLiteral("numeric");
    else if (s.size() > 10 || s.toLongLong() > 2147483647LL) t = QStringLiteral("numeric");
    type = widerNumberType(type, t);
  }
  return type;
}

// Replaces v with one node of number kind, for example __num(CODE, 'int', 'varchar'): the value,
// the type to convert to and the type it comes from. An empty v is left empty.
void Converter::wrapNum(Nodes& v, const Info& vi, const QString& target) const {
  if (v.empty()) return;
  // The server names the text's own type in its message.
  QString source = QStringLiteral("varchar");
  if (v.size() == 1 && isTok(v[0], TokType::NString)) source = QStringLiteral("nvarchar");
  if (vi.column) {
    // A column's declared type decides the source name, so nvarchar and nchar columns are reported
    // as nvarchar. If the type cannot be resolved, varchar stays.
    const QString declared = resolveType(vi.qualifier, vi.name).trimmed().toLower();
    if (declared.startsWith(u'n')) source = QStringLiteral("nvarchar");
  }
  // The blank before the value moves to the whole call; left on the first node it would be written
  // after the opening parenthesis.
  const bool sp = v[0].sp;
  v[0].sp = false;
  Nodes kids;
  kids.push_back(makeRaw(QStringLiteral("__num("), false));
  append(kids, std::move(v));
  kids.push_back(makeRaw(QStringLiteral(", '%1', '%2')").arg(target, source), false));
  v.clear();
  v.push_back(makeSeq(std::move(kids), sp, EK_Num));
}

// Works like wrapNum for a function with one argument: v ends up as a single node of the given
// kind, and the leading blank moves in front of the function name.
void Converter::wrapCall(Nodes& v, const QString& fn, EK type) const {
  if (v.empty()) return;
  const bool sp = v[0].sp;
  v[0].sp = false;
  Nodes kids;
  kids.push_back(makeRaw(fn + u'(', false));
  append(kids, std::move(v));
  kids.push_back(makeRaw(QStringLiteral(")"), false));
  v.clear();
  v.push_back(makeSeq(std::move(kids), sp, type));
}

void Converter::addCollate(Nodes& v) const {
  if (v.empty()) return;
  // COLLATE binds tighter than the binary operators in SQLite: in A || B COLLATE X it would apply
  // to B alone. Anything that is not a single unit therefore gets parentheses first.
  if (!isPrimary(v)) {
    const bool sp = v[0].sp;
    v[0].sp = false;
    Node g = makeGroup(std::move(v), sp);
    v.clear();
    v.push_back(std::move(g));
  }
  v.push_back(makeRaw(QStringLiteral("COLLATE ") + QLatin1String(kServerCollation), true));
}

// Settles a column's pending kind only when the other side is a literal whose meaning depends on
// it. Comparisons between columns skip the type lookup.
void Converter::resolveAgainst(Info& col, const Info& other, const Nodes& otherNodes) const {
  if (!col.pending || !other.literal) return;
  // A quoted text is a date against a date column and a number against a number column.
  if (other.kind == EK_Num || (other.kind == EK_Text && otherNodes.size() == 1 && isString(otherNodes[0]))) resolve(col);
}

// Names the type that a quoted text takes when it meets this number. An empty result means "do not
// convert". Expressions and columns of unknown type count as float.
QString Converter::numberTypeOf(const Info& i) const {
  if (!i.column) return QStringLiteral("float");
  const tsql::ServerType* t = typeOf(resolveType(i.qualifier, i.name));
  if (!t) return QStringLiteral("float");
  using tsql::TypeId;
  switch (t->id) {
    case TypeId::Bit: return QString();  // 'True' and 'False' are bits to the server
    case TypeId::Int: case TypeId::SmallInt: case TypeId::TinyInt: case TypeId::BigInt: return QLatin1String(t->name);
    case TypeId::Decimal: return QStringLiteral("numeric");
    case TypeId::Money: case TypeId::SmallMoney: return QLatin1String(t->name);
    default: return QStringLiteral("float");
  }
}

// True for a number on one side and a single quoted text on the other, as in QTY = '5'. Bit
// columns are excluded through the empty result of numberTypeOf.
bool Converter::numberAgainstText(const Info& num, const Info& other, const Nodes& otherNodes) const {
  return num.kind == EK_Num && other.literal && other.kind == EK_Text && otherNodes.size() == 1 && isString(otherNodes[0]) &&
         !numberTypeOf(num).isEmpty();
}

void Converter::applyCompare(Nodes& l, Info& li, Nodes& r, Info& ri) const {
  // Both sides are settled before the tests below, which choose by kind. With a pending kind, a
  // date column would not be seen as one and its literal would keep its written form.
  resolveAgainst(li, ri, r);
  resolveAgainst(ri, li, l);
  // At most one branch applies, and dates come first. With a date column, FECHA = '2024-01-15'
  // becomes FECHA = '2024-01-15 00:00:00'. With a text column, CODE = 5 wraps CODE. With an int
  // column, QTY = '5' wraps the '5'. The last branch adds a collation when neither side is a
  // column, since SQLite would otherwise take the collation from a column; one COLLATE on the left
  // is enough for the comparison.
  if (li.kind == EK_Date && ri.literal && ri.kind == EK_Text) dateLiteralIn(r);
  else if (ri.kind == EK_Date && li.literal && li.kind == EK_Text) dateLiteralIn(l);
  else if (ri.literal && ri.kind == EK_Num && needsNumWrap(li)) wrapNum(l, li, numberLiteralType(r));
  else if (li.literal && li.kind == EK_Num && needsNumWrap(ri)) wrapNum(r, ri, numberLiteralType(l));
  else if (numberAgainstText(li, ri, r)) wrapNum(r, ri, numberTypeOf(li));
  else if (numberAgainstText(ri, li, l)) wrapNum(l, li, numberTypeOf(ri));
  else if (!li.column && !ri.column && plainKind(li.kind) && plainKind(ri.kind) && !hasCollate(l) && !hasCollate(r))
    addCollate(l);
}

// Converts one piece between connectives. It looks for the first comparison operator or predicate
// keyword at this level; nested groups are single nodes, so operators inside them are not seen.
// The pieces on both sides are converted as operands and put back in their written order.
Nodes Converter::convertPredicate(Nodes seg, Info* info) {
  const int n = int(seg.size());
  int k = -1;
  for (int i = 0; i < n && k < 0; ++i) {
    const Node& x = seg[size_t(i)];
    if (x.kind == Node::Tok && tk(x).type == TokType::Op) {
      const QStringView s = text(x);
      if (s == QLatin1String("=") || s == QLatin1String("<>") || s == QLatin1String("!=") || s == QLatin1String("<") ||
          s == QLatin1String(">") || s == QLatin1String("<=") || s == QLatin1String(">=") || s == QLatin1String("!<") ||
          s == QLatin1String("!>"))
        k = i;
    } else {
      const uint16_t w = kw(x);
      if (w == K_BETWEEN || w == K_IN || w == K_LIKE || w == K_IS) k = i;
    }
  }
  // Without an operator the piece is a plain value. Only this path fills info; a predicate leaves
  // the caller's Info as it was.
  if (k < 0) {
    Info i = convertOperand(seg);
    if (info) *info = i;
    return seg;
  }
  const uint16_t w = kw(seg[size_t(k)]);
  // kk is where the predicate's words start: for A NOT IN (1) it points at NOT, so the left
  // operand ends before NOT and the word goes back out with IN.
  const int kk = (k > 0 && isKw(seg[size_t(k - 1)], K_NOT)) ? k - 1 : k;
  Nodes out;
  if (w == K_NONE) {  // comparison
    // The pieces are cut from the back, so the indexes of those further left stay valid. The other
    // branches follow the same order.
    Nodes r = take(seg, k + 1, n);
    Node op = std::move(seg[size_t(k)]);
    Nodes l = take(seg, 0, k);
    Info li = convertOperand(l), ri = convertOperand(r);
    applyCompare(l, li, r, ri);
    append(out, std::move(l));
    out.push_back(std::move(op));
    append(out, std::move(r));
    return out;
  }
  if (w == K_BETWEEN) {
    // This AND belongs to the BETWEEN; convertExpr keeps it inside the piece instead of splitting
    // there.
    int a = findKw(seg, K_AND, k + 1);
    if (a < 0) fail(QStringLiteral("BETWEEN sin AND"));
    Nodes hi = take(seg, a + 1, n);
    Node andNode = std::move(seg[size_t(a)]);
    Nodes lo = take(seg, k + 1, a);
    Nodes mid = take(seg, kk, k + 1);
    Nodes l = take(seg, 0, kk);
    Info li = convertOperand(l), loi = convertOperand(lo), hii = convertOperand(hi);
    resolveAgainst(li, loi, lo);
    resolveAgainst(li, hii, hi);
    // Each bound is handled on its own, so a literal on one side is converted even if the other is
    // a column or a call.
    if (li.kind == EK_Date) {
      if (loi.literal) dateLiteralIn(lo);
      if (hii.literal) dateLiteralIn(hi);
    } else if ((loi.kind == EK_Date || hii.kind == EK_Date) && li.literal) {
      // The roles are reversed in '2024-01-15' BETWEEN DESDE AND HASTA: the bounds are dates and
      // the left side is the text to convert.
      dateLiteralIn(l);
    } else if (loi.literal && loi.kind == EK_Num && hii.literal && hii.kind == EK_Num && needsNumWrap(li)) {
      // The left side is wrapped once for both bounds, so it takes the wider type: BETWEEN 1 AND
      // 2.5 converts it as numeric.
      wrapNum(l, li, widerNumberType(numberLiteralType(lo), numberLiteralType(hi)));
    } else if (numberAgainstText(li, loi, lo) || numberAgainstText(li, hii, hi)) {
      // The two tests are repeated one by one because only one of the bounds may be a quoted text.
      if (numberAgainstText(li, loi, lo)) wrapNum(lo, loi, numberTypeOf(li));
      if (numberAgainstText(li, hii, hi)) wrapNum(hi, hii, numberTypeOf(li));
    } else if (!li.column && plainKind(li.kind) && !loi.column && plainKind(loi.kind) && !hasCollate(l)) {
      // SQLite evaluates BETWEEN as two comparisons with the same left operand, so a collation
      // there governs both bounds.
      addCollate(l);
    }
    append(out, std::move(l));
    append(out, std::move(mid));
    append(out, std::move(lo));
    out.push_back(std::move(andNode));
    append(out, std::move(hi));
    return out;
  }
  if (w == K_IN) {
    // rest starts at IN itself, so rest[0] is the keyword and rest[1] the list. The values of the
    // list were already converted by convertNested; what follows only fits them to the left side.
    Nodes rest = take(seg, k, n);
    Nodes mid = take(seg, kk, k);
    Nodes l = take(seg, 0, kk);
    Info li = convertOperand(l);
    if (rest.size() >= 2 && isGroup(rest[1]) && !startsQuery(rest[1].kids)) {
      Node& g = rest[1];
      resolve(li);
      // allNum holds only while every item is a lone number literal, and an empty list starts as
      // false. anyText is set by any item that is not a lone value of number kind.
      bool allNum = !g.kids.empty();
      bool anyText = false;
      QString numType = QStringLiteral("int");
      for (size_t i = 0; i < g.kids.size(); ++i) {
        Node& x = g.kids[i];
        if (isTok(x, TokType::Comma)) continue;
        // single means that the item is one node between commas or the ends of the list. An item
        // of several nodes is an expression and its parts must not be converted separately.
        const bool single = (i + 1 >= g.kids.size() || isTok(g.kids[i + 1], TokType::Comma)) &&
                            (i == 0 || isTok(g.kids[i - 1], TokType::Comma));
        // The date is rewritten before infoOfNode reads the node, so the info describes what will
        // be written.
        if (li.kind == EK_Date && single) dateLiteral(x);
        Info xi = infoOfNode(x);
        // Quoted texts in the list of a number column convert to its type.
        if (single && xi.literal && xi.kind == EK_Text && isString(x) && li.kind == EK_Num) {
          const QString type = numberTypeOf(li);
          if (!type.isEmpty()) {
            // wrapNum works on a list of nodes, so the item is moved out into a list of one and
            // its wrapped form is moved back to the same place.
            Nodes one{std::move(x)};
            wrapNum(one, xi, type);
            x = std::move(one[0]);
            allNum = false;
            continue;
          }
        }
        if (!(single && xi.literal && xi.kind == EK_Num)) allNum = false;
        else numType = widerNumberType(numType, numberLiteralType(Nodes{x}));
        if (!single || xi.kind != EK_Num) anyText = true;
      }
      // With a text column, CODE IN (1, 2.5) becomes __num(CODE, 'numeric', 'varchar') IN (1,
      // 2.5): one conversion on the left, in the widest type of the list.
      if (allNum && needsNumWrap(li)) wrapNum(l, li, numType);
      else if (anyText && !li.column && plainKind(li.kind) && !hasCollate(l)) addCollate(l);
    }
    append(out, std::move(l));
    append(out, std::move(mid));
    append(out, std::move(rest));
    return out;
  }
  if (w == K_LIKE) {
    int esc = findKw(seg, K_ESCAPE, k + 1);
    // ESCAPE and what follows are cut off first, so the pattern taken next ends just before them.
    // The tail is written back as it came.
    Nodes tail = esc >= 0 ? take(seg, esc, n) : Nodes();
    Nodes pat = take(seg, k + 1, int(seg.size()));
    Nodes mid = take(seg, kk, k + 1);
    Nodes l = take(seg, 0, kk);
    // Both sides are converted only for their + operators: a pattern such as '%' + 'A' must become
    // a join with ||. No date or number conversion is applied around LIKE.
    convertOperand(l);
    convertOperand(pat);
    append(out, std::move(l));
    append(out, std::move(mid));
    append(out, std::move(pat));
    append(out, std::move(tail));
    return out;
  }
  // IS [NOT] NULL
  Nodes rest = take(seg, k, n);
  // Cut at k and not at kk, because here the NOT comes after IS and is already part of rest.
  Nodes l = take(seg, 0, k);
  convertOperand(l);
  append(out, std::move(l));
  append(out, std::move(rest));
  return out;
}

// On the server these operators share one precedence level and run from left to right, so an
// operand is split at all of them together. The multiplying operators are left out and stay inside
// their part: A + B * C splits into A and B * C.
bool Converter::isAdditive(const Node& n) const {
  return isOp(n, "+") || isOp(n, "-") || isOp(n, "&") || isOp(n, "|") || isOp(n, "^");
}

// Builds (a || b). Each side that is not a single unit gets its own parentheses because || binds
// tighter than arithmetic in SQLite, and the outer pair keeps the join whole wherever it is
// placed. Both lists must hold at least one node.
Node Converter::joinTexts(Nodes a, Nodes b) const {
  const bool sp = a.empty() ? false : a[0].sp;
  auto wrap = [&](Nodes& x) {
    if (!isPrimary(x)) {
      x[0].sp = false;
      Node g = makeGroup(std::move(x), false);
      x.clear();
      x.push_back(std::move(g));
    }
  };
  a[0].sp = false;
  wrap(a);
  wrap(b);
  // Set after wrap, which may have replaced the first node with a group that has no blank before
  // it.
  b[0].sp = true;
  Nodes kids;
  kids.push_back(makeRaw(QStringLiteral("("), false));
  append(kids, std::move(a));
  kids.push_back(makeRaw(QStringLiteral("||"), true));
  append(kids, std::move(b));
  kids.push_back(makeRaw(QStringLiteral(")"), false));
  return makeSeq(std::move(kids), sp, EK_Text);
}

// Used for a + whose operand kinds do not settle whether it adds or joins. As arguments of __add
// the two sides need no parentheses. Both lists must be non-empty.
Node Converter::addCall(Nodes a, Nodes b, EK type) const {
  const bool sp = a[0].sp;
  a[0].sp = false;
  Nodes kids;
  kids.push_back(makeRaw(QStringLiteral("__add("), false));
  append(kids, std::move(a));
  kids.push_back(makeRaw(QStringLiteral(","), false));
  b[0].sp = true;
  append(kids, std::move(b));
  kids.push_back(makeRaw(QStringLiteral(")"), false));
  return makeSeq(std::move(kids), sp, type);
}

// Gives each + its meaning in SQLite, where + only adds. The operand is split at its additive
// operators and joined again from the left, choosing for each + between plain +, || and __add by
// the kinds on both sides. Returns what is known of the result.
Info Converter::convertOperand(Nodes& v) {
  std::vector<int> ops;
  bool anyPlus = false;
  for (int i = 1; i < int(v.size()); ++i) {
    // An operator counts only if an operand ends just before it. In A - -1 the second minus is a
    // sign and stays with the 1; the loop starts at 1 because a leading operator is a sign as
    // well.
    if (isAdditive(v[size_t(i)]) && endsOperand(v[size_t(i - 1)])) {
      ops.push_back(i);
      anyPlus = anyPlus || isOp(v[size_t(i)], "+");
    }
  }
  // Without a + nothing has to be rewritten: the nodes stay as they are and any additive operator
  // makes the result a number.
  if (!anyPlus) {
    if (ops.empty()) return infoOf(v);
    Info r;
    r.kind = EK_Num;
    return r;
  }
  std::vector<Nodes> parts;
  Nodes opNodes;
  int b = 0;
  for (int o : ops) {
    Nodes p;
    for (int i = b; i < o; ++i) p.push_back(std::move(v[size_t(i)]));
    parts.push_back(std::move(p));
    opNodes.push_back(std::move(v[size_t(o)]));
    b = o + 1;
  }
  {
    Nodes p;
    for (int i = b; i < int(v.size()); ++i) p.push_back(std::move(v[size_t(i)]));
    parts.push_back(std::move(p));
  }
  for (const Nodes& p : parts)
    if (p.empty()) fail(QStringLiteral("Expresión incompleta"));
  Nodes acc = std::move(parts[0]);
  Info ai = infoOf(acc);
  // The kind has to be settled here, since a pending column would send the + to __add instead of a
  // plain sum or join.
  resolve(ai);
  for (size_t j = 0; j < opNodes.size(); ++j) {
    Node& op = opNodes[j];
    Nodes& p = parts[j + 1];
    Info pi = infoOf(p);
    resolve(pi);
    if (isOp(op, "+")) {
      // The kind of everything to the left decides each step: in 1 + 2 + 'x' the first + stays
      // plain and the second gives __add(1 + 2, 'x'). With a NULL on either side the plain +
      // stays, because it yields NULL whatever the other side is.
      if (ai.kind == EK_Null || pi.kind == EK_Null || (ai.kind == EK_Num && pi.kind == EK_Num)) {
        acc.push_back(std::move(op));
        append(acc, std::move(p));
        ai.kind = (ai.kind == EK_Null || pi.kind == EK_Null) ? EK_Null : EK_Num;
      } else if (ai.kind == EK_Text && pi.kind == EK_Text) {
        Node j2 = joinTexts(std::move(acc), std::move(p));
        acc.clear();
        acc.push_back(std::move(j2));
        ai.kind = EK_Text;
      } else {
        const EK type = (ai.kind == EK_Num || pi.kind == EK_Num) ? EK_Num : EK_Unknown;
        Node call = addCall(std::move(acc), std::move(p), type);
        acc.clear();
        acc.push_back(std::move(call));
        ai.kind = type;
      }
    } else {
      if (isOp(op, "^")) fail(QStringLiteral("Operador ^ no soportado en SQLite"));
      acc.push_back(std::move(op));
      append(acc, std::move(p));
      ai.kind = EK_Num;
    }
    // What has been built is an expression, so later steps and callers must not look up a column
    // type or treat it as a literal.
    ai.column = ai.literal = false;
  }
  v = std::move(acc);
  return ai;
}

// Converts nested parts first, so that groups and calls already carry their kind when the operands
// around them are examined. The rest is split at AND, OR and leading NOT, and each piece goes
// through convertPredicate.
Nodes Converter::convertExpr(Nodes in, Info* info) {
  // Most values are one token or one call: nothing to split.
  if (in.size() == 1 && in[0].kind == Node::Tok) {
    if (info) *info = infoOfNode(in[0]);
    return in;
  }
  convertNested(in);
  // A function name with its group is the whole expression, and convertNested has already
  // rewritten it.
  if (in.size() == 2 && in[1].kind == Node::Group && isFunctionName(in[0])) {
    if (info) *info = infoOf(in);
    return in;
  }
  Nodes out;
  out.reserve(in.size());
  Nodes seg;
  seg.reserve(in.size());
  bool between = false;
  int connectives = 0;
  for (Node& n : in) {
    const uint16_t k = kw(n);
    bool conn = false;
    if (k == K_BETWEEN) between = true;
    if (k == K_AND) {
      // The first AND after BETWEEN separates its bounds and stays in the piece. In A BETWEEN 1
      // AND 2 AND B = 3 it clears the flag, so the second AND splits.
      if (between) between = false;
      else conn = true;
    } else if (k == K_OR) {
      conn = true;
    } else if (k == K_NOT && seg.empty()) {
      // NOT is a connective only at the start of a piece. Later, as in A NOT IN (1), it belongs to
      // the predicate and convertPredicate needs to see it.
      conn = true;
    }
    if (conn) {
      if (!seg.empty()) append(out, convertPredicate(std::move(seg), nullptr));
      seg.clear();
      out.push_back(std::move(n));
      ++connectives;
    } else {
      seg.push_back(std::move(n));
    }
  }
  Info last;
  if (!seg.empty()) append(out, convertPredicate(std::move(seg), &last));
  // With connectives the result is a condition, so the kind of its last piece would mislead the
  // caller and an empty Info is given.
  if (info) *info = connectives == 0 ? last : Info{};
  return out;
}

void Converter::convertList(Node& g) {
  std::vector<Nodes> items;
  Nodes commas;
  splitCommas(std::move(g.kids), items, commas);
  // Each item is converted on its own, so a kind or a BETWEEN in one item cannot affect the next.
  for (Nodes& it : items) it = convertExpr(std::move(it));
  g.kids = joinCommas(std::move(items), std::move(commas));
}

// Converts each region between the keywords and derives the kind of the whole CASE from its THEN
// and ELSE values. NULL branches do not count: THEN 'A' ELSE NULL is text, while THEN 'A' ELSE 1
// is mixed and therefore unknown.
void Converter::convertCase(Node& c) {
  // kids: CASE ... END; regions between CASE / WHEN / THEN / ELSE / END
  Nodes out;
  Nodes region;
  EK result = EK_Unknown;
  bool resultSet = false, mixed = false;
  uint16_t regionKw = K_CASE;
  auto flush = [&]() {
    Info inf;
    if (!region.empty()) {
      Nodes conv = convertExpr(std::move(region), &inf);
      if (regionKw == K_THEN || regionKw == K_ELSE) {
        if (inf.kind != EK_Null) {
          if (!resultSet) {
            result = inf.kind;
            resultSet = true;
          } else if (result != inf.kind) {
            mixed = true;
          }
        }
      }
      append(out, std::move(conv));
    }
    region.clear();
  };
  for (Node& n : c.kids) {
    const uint16_t k = kw(n);
    if (k == K_CASE || k == K_WHEN || k == K_THEN || k == K_ELSE || k == K_END) {
      // flush must run before regionKw changes, because it judges the region just ended by the
      // keyword that opened it.
      flush();
      regionKw = k;
      out.push_back(std::move(n));
    } else {
      region.push_back(std::move(n));
    }
  }
  flush();
  c.kids = std::move(out);
  c.etype = mixed ? EK_Unknown : result;
}

// Converts the CASE nodes and groups at this level, and deeper ones through the calls it makes.
// Nodes are rewritten in place and v keeps its size, so the index and the references stay valid.
void Converter::convertNested(Nodes& v) {
  for (int i = 0; i < int(v.size()); ++i) {
    Node& n = v[size_t(i)];
    if (n.kind == Node::Case) {
      convertCase(n);
    } else if (n.kind == Node::Group) {
      if (startsQuery(n.kids)) {
        convertQuery(n.kids);
        n.etype = EK_Unknown;
      } else if (i > 0 && isFunctionName(v[size_t(i - 1)]) && v[size_t(i - 1)].kind == Node::Tok) {
        convertCall(v, i - 1, i);
      } else if (i > 0 && (isKw(v[size_t(i - 1)], K_IN) || isKw(v[size_t(i - 1)], K_VALUES))) {
        // The lists of IN and VALUES are handled as lists even with one item, so they get no kind
        // of their own as a parenthesised value does.
        convertList(n);
      } else {
        bool comma = false;
        for (const Node& k : n.kids) comma = comma || isTok(k, TokType::Comma);
        if (comma) {
          convertList(n);
        } else {
          Info inf;
          n.kids = convertExpr(std::move(n.kids), &inf);
          resolve(inf);
          // The group's kind is recorded so that a + outside can choose its form: in ('A') + 'B'
          // the first side is known to be text.
          n.etype = inf.kind;
        }
      }
    }
  }
}

// Returns the type as lower-case text with its length or precision, for example varchar(20), ready
// to be quoted as an argument. Binary types and types without a server name are refused.
QString Converter::typeSpec(const Nodes& a) const {
  if (a.empty() || !(isName(a[0]) || isTok(a[0], TokType::Word))) fail(QStringLiteral("Tipo de dato esperado"));
  QString type = nameText(a[0]).toLower();
  if (a.size() >= 2) {
    if (!isGroup(a[1]) || a.size() > 2) fail(QStringLiteral("Tipo de dato no reconocido"));
    // A length, a precision and scale, or MAX: anything else (a quoted text) is no type, and
    // written into the type's text it would take the statement's texts with it.
    for (const Node& k : a[1].kids)
      if (!isTok(k, TokType::Number) && !isTok(k, TokType::Comma) && !isKw(k, K_MAX))
        fail(QStringLiteral("Tipo de dato no reconocido"));
    type += u'(';
    for (const Node& k : a[1].kids) type += emitAll(Nodes{k});
    type += u')';
  }
  const tsql::ServerType* t = typeOf(type);
  if (!t || !t->serverName || t->kind == tsql::TypeKind::Binary || t->kind == tsql::TypeKind::Other)
    fail(QStringLiteral("Tipo no soportado en la conversión (%1)").arg(type));
  return type;
}

QString Converter::datePartName(const Nodes& a) const {
  // The part may be a bare word or a quoted text; either way it is one node and is compared in
  // lower case.
  if (a.size() != 1 || !(a[0].kind == Node::Tok && (tk(a[0]).type == TokType::Word || isString(a[0]))))
    fail(QStringLiteral("Parte de fecha esperada"));
  const QString p = (isString(a[0]) ? stringValue(a[0]) : nameText(a[0])).toLower();
  const tsql::DatePart part = tsql::datePartOf(p);
  if (part != tsql::DatePart::None) return QLatin1String(tsql::datePartName(part));
  // Ends the function without a return value, so it relies on fail never coming back, as do the
  // other checks here that go on to use what they tested.
  fail(QStringLiteral("Parte de fecha no soportada (%1)").arg(p));
}

const ServerFunction* Converter::functionOf(const Node& fn) const {
  // Keyword ids index the table once; other names are looked up by name.
  static const std::vector<const ServerFunction*> byKeyword = [] {
    std::vector<const ServerFunction*> v(K__LAST, nullptr);
    for (const ServerFunction& f : serverFunctions()) {
      const uint16_t k = keywordOf(QString::fromLatin1(f.name));
      if (k != K_NONE) v[k] = &f;
    }
    return v;
  }();
  // A word with a keyword id but no entry in the function table gives null here; there is no
  // second search by name.
  if (fn.kind == Node::Tok && tk(fn).type == TokType::Word && tk(fn).kw != K_NONE) return byKeyword[tk(fn).kw];
  return findServerFunction(fn.kind == Node::Tok ? text(fn) : QStringView(fn.raw));
}

EK Converter::resultKind(const ServerFunction* f) {
  // Unknown also covers functions whose kind follows their arguments; convertCall works that out
  // once the arguments are converted.
  if (!f) return EK_Unknown;
  switch (f->result) {
    case FunctionResult::Text: return EK_Text;
    case FunctionResult::Number: return EK_Num;
    case FunctionResult::Date: return EK_Date;
    default: return EK_Unknown;
  }
}

bool Converter::mustRewrite(const ServerFunction* f) {
  if (!f || f->rewrite == FunctionRewrite::None) return false;
  // A FirstKnown function has a new name to write only when it has a sqliteName.
  return f->rewrite != FunctionRewrite::FirstKnown || f->sqliteName;
}

int Converter::decimalScale(const Nodes& a) const {
  const bool signedNumber = a.size() == 2 && (isOp(a[0], "-") || isOp(a[0], "+")) && isTok(a[1], TokType::Number);
  if ((a.size() == 1 && isTok(a[0], TokType::Number)) || signedNumber) {
    const QStringView s = text(a.back());
    if (s.contains(u'e') || s.contains(u'E')) return -1;
    const qsizetype dot = s.indexOf(u'.');
    return dot < 0 ? -1 : int(s.size() - dot - 1);
  }
  Info i = infoOf(a);
  if (!i.column) return -1;
  const tsql::DeclaredType t = tsql::parseDeclaredType(resolveType(i.qualifier, i.name));
  if (!t.type) return -1;
  using tsql::TypeId;
  if (t.type->id == TypeId::Money || t.type->id == TypeId::SmallMoney) return 4;
  if (t.type->id == TypeId::Decimal) return t.scale < 0 ? 0 : t.scale;
  return -1;
}

bool Converter::integerColumn(const Nodes& a) const {
  // Skips a leading DISTINCT or ALL, so AVG(DISTINCT QTY) is still recognised as an average over
  // the column.
  const int b = a.size() >= 2 && (isKw(a[0], K_DISTINCT) || isKw(a[0], K_ALL)) ? 1 : 0;
  Info i = infoOf(a, b, int(a.size()));
  if (!i.column) return false;
  const tsql::ServerType* t = typeOf(resolveType(i.qualifier, i.name));
  if (!t) return false;
  using tsql::TypeId;
  return t->id == TypeId::Int || t->id == TypeId::SmallInt || t->id == TypeId::TinyInt || t->id == TypeId::BigInt;
}

// Refuses CAST(5 AS date) and the like with the server's error. Only a number literal, with or
// without a sign, is caught; columns and expressions pass.
void Converter::refuseNumberCast(const QString& type, const Nodes& x) const {
  const qsizetype open = type.indexOf(u'(');
  // The length is dropped for the comparison, so datetime2(3) is matched as datetime2.
  const QString base = open < 0 ? type : type.left(open);
  static const char* const refused[] = {"date", "datetime2", "time", "datetimeoffset", "uniqueidentifier", "xml"};
  bool refuses = false;
  for (const char* r : refused) refuses = refuses || base == QLatin1String(r);
  if (!refuses) return;
  const bool signedNumber = x.size() == 2 && (isOp(x[0], "-") || isOp(x[0], "+")) && isTok(x[1], TokType::Number);
  if (!(x.size() == 1 && isTok(x[0], TokType::Number)) && !signedNumber) return;
  throw Failure{QStringLiteral("No se permite la conversión explícita del tipo de datos %1 a %2.").arg(numberLiteralType(x), base),
                529};
}

// Rewrites the call in place: fn receives the new name and g the new arguments. v is never resized
// here, so both references hold and the loop in convertNested can go on.
void Converter::convertCall(Nodes& v, int fi, int gi) {
  Node& fn = v[size_t(fi)];
  Node& g = v[size_t(gi)];
  const ServerFunction* f = functionOf(fn);
  const QString fname = fn.kind == Node::Tok ? text(fn).toString() : fn.raw;
  std::vector<Nodes> args;
  Nodes commas;
  if (!g.kids.empty()) splitCommas(std::move(g.kids), args, commas);
  g.kids.clear();
  // Starts at a chosen argument because the first one may be a type or a date part. Those words
  // are no expressions and are read by typeSpec or datePartName instead.
  auto convertArgs = [&](size_t from, std::vector<Info>* infos) {
    for (size_t j = from; j < args.size(); ++j) {
      Info inf;
      args[j] = convertExpr(std::move(args[j]), &inf);
      if (infos) infos->push_back(inf);
    }
  };
  const FunctionRewrite rewrite = f ? f->rewrite : FunctionRewrite::None;
  // The helpers of converted texts are no server names either.
  if (((f && f->name[0] == '_') || rewrite == FunctionRewrite::NotServer) && !schema_)
    throw Failure{QStringLiteral("'%1' no es un nombre de función integrada reconocido.").arg(fname), native::kUnknownFunction};
  if (rewrite == FunctionRewrite::Unsupported)
    fail(QStringLiteral("La función %1 no está soportada en SQLite").arg(fname.toUpper()));
  // A single empty argument is what an empty pair of parentheses can leave after splitting; it
  // counts as none.
  const size_t argCount = args.size() == 1 && args[0].empty() ? 0 : args.size();
  // Functions of the Fixed rewrite check their own arguments further down, and a negative minArgs
  // turns the count check off.
  if (f && rewrite != FunctionRewrite::Fixed && rewrite != FunctionRewrite::NotServer && f->minArgs >= 0 &&
      (argCount < size_t(f->minArgs) || argCount > size_t(f->maxArgs))) {
    // The server's own words: 174 for one count, 189 for a range.
    if (f->minArgs == f->maxArgs)
      throw Failure{QStringLiteral("La función %1 requiere %2 argumentos.").arg(fname.toLower()).arg(f->minArgs), 174};
    throw Failure{QStringLiteral("La función %1 requiere entre %2 y %3 argumentos.").arg(fname.toLower()).arg(f->minArgs).arg(f->maxArgs),
                  189};
  }
  auto written = [&]() { return makeRaw(QLatin1String(f->writtenName()), fn.sp); };
  EK type = resultKind(f);
  switch (rewrite) {
    case FunctionRewrite::Convert: {
      // The first two arguments are read without a test, so the function's minArgs must guarantee
      // that both exist. CONVERT(varchar(10), X) gets 'varchar(10)' as a quoted text in first
      // place; a third argument stays where it is.
      const QString ts = typeSpec(args[0]);
      type = kindOfType(ts);
      convertArgs(1, nullptr);
      refuseNumberCast(ts, args[1]);
      args[0] = Nodes{makeRaw(sqlQuote(ts), false)};
      fn = written();
      break;
    }
    case FunctionRewrite::Cast: {
      const int as = findKw(args[0], K_AS);
      if (as < 0) fail(QStringLiteral("CAST sin AS"));
      // The type is cut off first, so AS still has the same index when the value before it is
      // taken. The two then swap places: CAST(X AS int) passes 'int' first and X second, the order
      // CONVERT already has.
      Nodes typeNodes = take(args[0], as + 1, int(args[0].size()));
      const QString ts = typeSpec(typeNodes);
      type = kindOfType(ts);
      Nodes x = take(args[0], 0, as);
      x = convertExpr(std::move(x));
      refuseNumberCast(ts, x);
      if (!x.empty()) x[0].sp = true;
      args.clear();
      commas.clear();
      args.push_back(Nodes{makeRaw(sqlQuote(ts), false)});
      args.push_back(std::move(x));
      fn = written();
      break;
    }
    case FunctionRewrite::DatePart: {
      const bool sp0 = args[0].empty() ? false : args[0][0].sp;
      args[0] = Nodes{makeRaw(sqlQuote(datePartName(args[0])), sp0)};
      convertArgs(1, nullptr);
      fn = written();
      break;
    }
    case FunctionRewrite::None:
    case FunctionRewrite::NotServer:    // in a schema text: as written
    case FunctionRewrite::Unsupported:  // refused above
    case FunctionRewrite::FirstKnown: {
      std::vector<Info> infos;
      convertArgs(0, &infos);
      if (f && f->result == FunctionResult::FirstKnownArgument) {
        type = EK_Unknown;
        for (Info& i : infos) {
          // The first argument with a known kind gives the call its kind, so ISNULL(NULL, 'A') is
          // text. Columns are resolved on the way, and the loop stops as soon as a kind is found.
          resolve(i);
          if (i.kind != EK_Unknown && i.kind != EK_Null) {
            type = i.kind;
            break;
          }
        }
      }
      // AVG of an integer column is an integer on the server (the sum divided, fraction dropped).
      if (f && qstrcmp(f->name, "avg") == 0 && args.size() == 1 && integerColumn(args[0]))
        fn = makeRaw(QStringLiteral("__avgint"), fn.sp);
      // POWER, DEGREES and RADIANS of a decimal keep its scale on the server (POWER(2.5, 2)
      // is 6.3): the body rounds to the scale it is given.
      const bool keepsType = f && (qstrcmp(f->name, "degrees") == 0 || qstrcmp(f->name, "radians") == 0);
      if (f && ((qstrcmp(f->name, "power") == 0 && args.size() == 2) || (keepsType && args.size() == 1))) {
        const int scale = decimalScale(args[0]);
        // The scale goes in as an extra last argument with its comma: POWER(2.5, 2) becomes
        // POWER(2.5, 2, 1). Zero counts as a scale; only -1 leaves the call as written.
        if (scale >= 0) {
          commas.push_back(makeRaw(QStringLiteral(","), false));
          args.push_back(Nodes{makeRaw(QString::number(scale), true)});
        }
      }
      // Past this point f is not null, since a missing function has the None rewrite and leaves
      // here.
      if (rewrite != FunctionRewrite::FirstKnown) break;
      if (f->sqliteName) fn = written();
      // ISNULL(FECHA, '01/01/1900'): the other texts stand for dates too.
      if (type == EK_Date)
        for (Nodes& a : args)
          if (a.size() == 1 && dateCandidate(a[0])) dateLiteral(a[0]);
      break;
    }
    case FunctionRewrite::Length: {
      convertArgs(0, nullptr);
      fn = written();
      Node inner = makeGroup(std::move(args[0]), false);
      // The server's LEN ignores trailing blanks, so the argument is wrapped in rtrim before it is
      // measured. The group is filled directly and the function returns, because the argument has
      // been moved out.
      g.kids.push_back(makeRaw(QStringLiteral("rtrim"), false));
      g.kids.push_back(std::move(inner));
      g.etype = type;
      return;
    }
    case FunctionRewrite::Fixed: {
      if (!(args.empty() || (args.size() == 1 && args[0].empty())))
        fail(QStringLiteral("%1 no lleva argumentos").arg(fname.toUpper()));
      fn = written();
      // fixedArguments is written as it stands between the parentheses; an empty text leaves them
      // empty.
      if (*f->fixedArguments) {
        g.kids.push_back(makeRaw(QLatin1String(f->fixedArguments), false));
        g.spClose = false;
      }
      g.etype = type;
      return;
    }
    case FunctionRewrite::Rename:
      convertArgs(0, nullptr);
      fn = written();
      break;
    case FunctionRewrite::Left:
      convertArgs(0, nullptr);
      fn = written();
      // Inserts the start position: LEFT(X, 3) passes X, 1, 3. The extra comma goes in with it so
      // that commas and arguments still match.
      args.insert(args.begin() + 1, Nodes{makeRaw(QStringLiteral("1"), true)});
      commas.insert(commas.begin(), makeRaw(QStringLiteral(","), false));
      break;
  }
  // An empty item would otherwise be joined as if it were an argument.
  if (args.size() == 1 && args[0].empty()) args.clear();
  g.kids = joinCommas(std::move(args), std::move(commas));
  // Recorded on the group so that the code around the call, such as a + or a comparison, can tell
  // what the function returns.
  g.etype = type;
}

}  // namespace db::sqlite::dialect
