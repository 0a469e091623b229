// Conversion of the server dialect into SQLite's. The text is tokenized once, split into
// statements, and each statement is built into a small tree (parenthesised groups and CASE ...
// END as nodes) that the rules rewrite; the tree is then written back. Tokens that no rule
// touches are written exactly as they stand in the source.
#include "platform/db/sqlite/TSqlDialectPrivate.h"

#include "platform/db/Literals.h"

#include <QFileInfo>

#include <climits>
#include <utility>

namespace db::sqlite::dialect {

// Leaves the loop of rules by exception. run() catches Failure and turns it into
// Conversion::error, so callers need no error return of their own.
void fail(const QString& what) { throw Failure{what}; }

// Unlike fail(), this also carries the server's own error number, which run() copies to
// Conversion::nativeError so that the caller sees the same refusal the server would give.
[[noreturn]] void failNearKeyword(QStringView keyword) {
  throw Failure{QStringLiteral("Sintaxis incorrecta cerca de la palabra clave '%1'.").arg(keyword.toString().toUpper()),
                native::kSyntaxNearKeyword};
}

// The text must already be SQLite's: writeNode copies it as it stands, and finalize does not look
// inside a Raw node, except for a collation name that follows COLLATE.
Node makeRaw(const QString& text, bool sp) {
  Node n;
  n.kind = Node::Raw;
  n.raw = text;
  n.sp = sp;
  return n;
}

// Binds several nodes into one without adding parentheses. The type given here is what infoOfNode
// later answers for the whole, so a rule that knows its result's type should pass it.
Node makeSeq(Nodes kids, bool sp, EK type) {
  Node n;
  n.kind = Node::Seq;
  n.kids = std::move(kids);
  n.sp = sp;
  n.etype = type;
  return n;
}

Node makeGroup(Nodes kids, bool sp) {
  Node n;
  n.kind = Node::Group;
  n.kids = std::move(kids);
  n.sp = sp;
  return n;
}

// The nodes are moved, so the source list keeps its length but holds emptied nodes and is not to
// be read afterwards.
void append(Nodes& to, Nodes&& from) {
  for (Node& n : from) to.push_back(std::move(n));
}

// Cuts the half-open range [b, e) out of v. Later nodes move down by e - b: take(v, 2, 5) on eight
// nodes leaves five, and the node once at 5 is now at 2. Indexes held past b must be adjusted.
Nodes take(Nodes& v, int b, int e) {
  Nodes out;
  out.reserve(size_t(e - b));
  for (int i = b; i < e; ++i) out.push_back(std::move(v[size_t(i)]));
  v.erase(v.begin() + b, v.begin() + e);
  return out;
}

// Inserts before index at, the counterpart of take(): after Nodes p = take(v, 2, 5), a put at 2
// restores the old order. Indexes from at onwards grow by the size of the part.
void put(Nodes& v, int at, Nodes&& part) {
  v.insert(v.begin() + at, std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
}

// Drops the width before the search, so "varchar(20)" is looked up as "varchar". The answer is
// null for a type the table does not know, and typeKind then reports Other.
const tsql::ServerType* typeOf(QStringView declared) {
  declared = declared.trimmed();
  const qsizetype p = declared.indexOf(u'(');
  if (p >= 0) declared = declared.left(p).trimmed();
  return tsql::findServerType(declared);
}

tsql::TypeKind typeKind(QStringView declared) {
  const tsql::ServerType* t = typeOf(declared);
  return t ? t->kind : tsql::TypeKind::Other;
}

// Types that are neither text, date nor number end as unknown, the same as a column whose type was
// not found.
EK kindOfType(const QString& declared) {
  if (declared.isEmpty()) return EK_Unknown;
  switch (typeKind(declared)) {
    case tsql::TypeKind::Text: return EK_Text;
    case tsql::TypeKind::Date: return EK_Date;
    case tsql::TypeKind::Number: return EK_Num;
    default: return EK_Unknown;
  }
}

QString sqlQuote(const QString& text) { return db::textLiteral(text); }

namespace {

const char* const kHints[] = {"NOLOCK", "READUNCOMMITTED", "UPDLOCK", "ROWLOCK", "HOLDLOCK", "NOWAIT",
                              "READPAST", "TABLOCK", "TABLOCKX", "PAGLOCK", "XLOCK", "SERIALIZABLE",
                              "REPEATABLEREAD", "READCOMMITTED", "READCOMMITTEDLOCK", "NOEXPAND",
                              "FORCESEEK", "FORCESCAN", "KEEPIDENTITY", "KEEPDEFAULTS",
                              "IGNORE_CONSTRAINTS", "IGNORE_TRIGGERS", "FASTFIRSTROW"};

}  // namespace

bool isHintWord(QStringView w) {
  for (const char* h : kHints)
    if (w.compare(QLatin1String(h), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Gives K_NONE for anything but a bare word, so a bracketed [order] does not count as the keyword
// ORDER.
uint16_t Converter::kw(const Node& n) const {
  return (n.kind == Node::Tok && tk(n).type == TokType::Word) ? tk(n).kw : uint16_t(K_NONE);
}

bool Converter::isOp(const Node& n, const char* op) const {
  return n.kind == Node::Tok && tk(n).type == TokType::Op && text(n) == QLatin1String(op);
}

// Quoting lifts the reservation: [select] is a name while select is not. Raw nodes are refused
// here; callers that accept rewritten names use isNameOrRaw.
bool Converter::isName(const Node& n) const {
  if (n.kind != Node::Tok) return false;
  const Token& t = tk(n);
  if (t.type == TokType::Bracket || t.type == TokType::DQuote) return true;
  return t.type == TokType::Word && !kwReserved(t.kw);
}

// LEFT and RIGHT are reserved because of the joins, yet they also name string functions, so they
// are let through. Callers must check for the group that follows to tell LEFT(x, 2) from LEFT
// JOIN.
bool Converter::isFunctionName(const Node& n) const {
  if (n.kind == Node::Raw) return true;
  if (n.kind != Node::Tok || tk(n).type != TokType::Word) return false;
  const uint16_t k = tk(n).kw;
  return !kwReserved(k) || k == K_LEFT || k == K_RIGHT;
}

QString Converter::nameText(const Node& n) const {
  if (n.kind == Node::Raw) return n.raw;
  return tsql::nameOf(text(n));
}

// The node must be a string token: the N prefix and one character at each end are cut off
// unchecked. Doubled quotes stay doubled, and the view points into the source text.
QStringView Converter::stringBody(const Node& n) const {
  QStringView s = text(n);
  if (tk(n).type == TokType::NString) s = s.mid(1);
  return s.mid(1, s.size() - 2);
}

// Undoes the doubling as well: N'it''s' has the body it''s and the value it's.
QString Converter::stringValue(const Node& n) const {
  const QStringView body = stringBody(n);
  QString v = body.toString();
  if (body.contains(u'\'')) v.replace(QLatin1String("''"), QLatin1String("'"));
  return v;
}

// Tells whether an operand is complete at this node, which separates a binary minus from a sign:
// true for the a in "a - 1", false for the SELECT in "SELECT -1". Groups, CASE and rewritten nodes
// count as complete.
bool Converter::endsOperand(const Node& n) const {
  if (n.kind != Node::Tok) return true;
  const Token& t = tk(n);
  switch (t.type) {
    case TokType::Word: return !kwReserved(t.kw) || t.kw == K_NULL || t.kw == K_CURRENT_TIMESTAMP;
    case TokType::Bracket: case TokType::DQuote: case TokType::String: case TokType::NString:
    case TokType::Number: case TokType::Hex: case TokType::HashDate: case TokType::Var:
      return true;
    default: return false;
  }
}

// Returns the index just past a dotted name and leaves its final part in last. For a.b.c starting
// at 0 that is 5 and "c". When no name starts at i, it returns i and leaves last untouched, so
// callers compare the two indexes.
int Converter::readNameChain(const Nodes& v, int i, QString& last) const {
  const int n = int(v.size());
  if (i >= n || !isNameOrRaw(v[size_t(i)])) return i;
  last = nameText(v[size_t(i)]);
  ++i;
  // A dot is taken only together with a name behind it, so a trailing dot stays outside the chain.
  while (i + 1 < n && isTok(v[size_t(i)], TokType::Dot) && isNameOrRaw(v[size_t(i + 1)])) {
    last = nameText(v[size_t(i + 1)]);
    i += 2;
  }
  return i;
}

// Gives one item more than there are commas, with an empty item for an empty list or between two
// commas. Commas inside parentheses are not seen, since they sit within a Group node.
void Converter::splitCommas(Nodes&& v, std::vector<Nodes>& items, Nodes& commas) const {
  items.reserve(8);
  items.emplace_back();
  for (Node& n : v) {
    if (isTok(n, TokType::Comma)) {
      commas.push_back(std::move(n));
      items.emplace_back();
    } else {
      items.back().push_back(std::move(n));
    }
  }
}

// Reuses the original comma nodes, so their spacing survives. A rule may add items: once the old
// commas run out, plain ones are made. Surplus commas are dropped when items were removed.
Nodes Converter::joinCommas(std::vector<Nodes>&& items, Nodes&& commas) const {
  Nodes out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(i - 1 < commas.size() ? std::move(commas[i - 1]) : makeRaw(QStringLiteral(","), false));
    append(out, std::move(items[i]));
  }
  return out;
}

// Looks at this level only, not inside groups or CASE nodes, so a FROM in a subquery is not
// mistaken for the outer one. A negative to means the end of the list.
int Converter::findKw(const Nodes& v, uint16_t k, int from, int to) const {
  if (to < 0) to = int(v.size());
  for (int i = from; i < to; ++i)
    if (isKw(v[size_t(i)], k)) return i;
  return -1;
}

// The caller's lookup comes first and the tables noted in localTypes_ second, under upper-case
// keys. An empty column asks for the list of column names instead of a type, as ColumnTypeLookup
// does.
QString Converter::columnType(const QString& table, const QString& column) const {
  if (table.isEmpty()) return QString();
  if (lookup_) {
    QString t = lookup_(table, column);
    if (!t.isEmpty()) return t;
  }
  auto it = localTypes_.constFind(table.toUpper());
  if (it == localTypes_.constEnd()) return QString();
  if (column.isEmpty()) return localColumns_.value(table.toUpper()).join(u',');
  return it->value(column.toUpper());
}

// Scopes are searched from the innermost outwards, so a subquery's alias hides an outer one of the
// same name. An alias that matches ends the search even if its column type is unknown; a qualifier
// that matches no alias is tried as a table name.
QString Converter::resolveType(const QString& qualifier, const QString& column) const {
  if (!hasLookup()) return QString();
  if (!qualifier.isEmpty()) {
    for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
      for (const ScopeEntry& e : *s)
        if (e.alias.compare(qualifier, Qt::CaseInsensitive) == 0) return columnType(e.table, column);
    return columnType(qualifier, column);
  }
  // Without a qualifier the first table that knows the column wins, again from the innermost scope
  // outwards.
  for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
    for (const ScopeEntry& e : *s) {
      QString t = columnType(e.table, column);
      if (!t.isEmpty()) return t;
    }
  return QString();
}

// Only notes the name. The type search is put off until resolve(), so expressions whose type
// nobody asks for cost no lookup; until then kind says nothing about the column.
Info Converter::columnInfo(const QString& qualifier, const QString& column) const {
  Info r;
  r.column = true;
  r.pending = true;
  r.qualifier = qualifier;
  r.name = column;
  return r;
}

// Clears pending before the search, so a column of unknown type is looked up once per Info and not
// again.
void Converter::resolve(Info& i) const {
  if (!i.pending) return;
  i.pending = false;
  i.kind = kindOfType(resolveType(i.qualifier, i.name));
}

bool Converter::isOutputClause(const Nodes& v, int i) const {
  return i + 1 < int(v.size()) && isKw(v[size_t(i)], K_OUTPUT) &&
         (isWord(v[size_t(i + 1)], "INSERTED") || isWord(v[size_t(i + 1)], "DELETED"));
}

bool Converter::isWord(const Node& n, const char* w) const {
  return n.kind == Node::Tok && tk(n).type == TokType::Word && text(n).compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

// Nodes other than tokens answer with the type their builder stored in etype. A bare or quoted
// name gives a pending column, which the caller must resolve() before trusting its kind.
Info Converter::infoOfNode(const Node& n) const {
  Info r;
  if (n.kind != Node::Tok) {
    r.kind = n.etype;
    return r;
  }
  const Token& t = tk(n);
  switch (t.type) {
    case TokType::String:
    case TokType::NString:
      r.kind = EK_Text;
      r.literal = true;
      return r;
    case TokType::Number:
    case TokType::Hex:
      r.kind = EK_Num;
      r.literal = true;
      return r;
    case TokType::HashDate:
      r.kind = EK_Date;
      r.literal = true;
      return r;
    case TokType::Var:
      r.kind = EK_Num;
      return r;
    case TokType::Word:
      if (t.kw == K_NULL) {
        r.kind = EK_Null;
        r.literal = true;
        return r;
      }
      if (t.kw == K_CURRENT_TIMESTAMP) {
        r.kind = EK_Date;
        return r;
      }
      if (kwReserved(t.kw)) return r;
      return columnInfo(QString(), nameText(n));
    case TokType::Bracket:
    case TokType::DQuote:
      return columnInfo(QString(), nameText(n));
    default:
      return r;
  }
}

// Judges the range [b, e) by its shape; a negative e means the end. Forms it does not recognise
// give an unknown kind, so callers must be ready for that answer.
Info Converter::infoOf(const Nodes& v, int b, int e) const {
  if (e < 0) e = int(v.size());
  Info r;
  const int n = e - b;
  if (n <= 0) return r;
  if (n == 1) return infoOfNode(v[size_t(b)]);
  if (n == 2) {
    if (isGroup(v[size_t(b + 1)]) && isFunctionName(v[size_t(b)])) {
      r.kind = v[size_t(b + 1)].etype;
      return r;
    }
    if (isOp(v[size_t(b)], "-") || isOp(v[size_t(b)], "+")) {
      // A signed number keeps its literal mark, so -5 is still a literal. For a signed column or
      // group only the number kind is reported.
      Info x = infoOfNode(v[size_t(b + 1)]);
      if (x.kind == EK_Num) return x;
      r.kind = EK_Num;
      return r;
    }
  }
  // COLLATE does not change the type, so the two last nodes are left out and the rest is judged
  // again.
  if (n >= 3 && isKw(v[size_t(e - 2)], K_COLLATE)) return infoOf(v, b, e - 2);
  if (n == 3 && isNameOrRaw(v[size_t(b)]) && isTok(v[size_t(b + 1)], TokType::Dot) && isName(v[size_t(b + 2)]))
    return columnInfo(nameText(v[size_t(b)]), nameText(v[size_t(b + 2)]));
  // For owner.table.column the first part plays no role: the table becomes the qualifier, as in
  // the three-node form.
  if (n == 5 && isNameOrRaw(v[size_t(b)]) && isTok(v[size_t(b + 1)], TokType::Dot) && isName(v[size_t(b + 2)]) &&
      isTok(v[size_t(b + 3)], TokType::Dot) && isName(v[size_t(b + 4)]))
    return columnInfo(nameText(v[size_t(b + 2)]), nameText(v[size_t(b + 4)]));
  // Only operators that must yield numbers are proof here. A "+" may also join texts, so it
  // decides nothing.
  for (int i = b; i < e; ++i) {
    const Node& x = v[size_t(i)];
    if (isOp(x, "*") || isOp(x, "/") || isOp(x, "%")) {
      r.kind = EK_Num;
      return r;
    }
  }
  return r;
}

// Tells whether the nodes hold together without added parentheses: one node, a call, or a dotted
// name. "a.b" passes, with names at even and dots at odd places; "a + b" fails because "+" is no
// dot. An empty list is not primary.
bool Converter::isPrimary(const Nodes& v) const {
  if (v.size() == 1) return true;
  if (v.size() == 2 && isGroup(v[1]) && isFunctionName(v[0])) return true;
  if (v.size() % 2 == 1) {
    for (size_t i = 0; i < v.size(); ++i) {
      if (i % 2 == 0 ? !isNameOrRaw(v[i]) : !isTok(v[i], TokType::Dot)) return false;
    }
    return true;
  }
  return false;
}

// Open groups and CASEs wait on a stack, and a finished one moves into the list of the node around
// it. Tree nodes keep the index of their token in tok, so the source text stays reachable.
Nodes Converter::build(int b, int e) const {
  Nodes root;
  root.reserve(size_t(e - b));
  std::vector<Node> stack;
  // Must be asked anew for each node, since opening or closing a level changes the list that
  // receives it.
  auto top = [&]() -> Nodes& { return stack.empty() ? root : stack.back().kids; };
  for (int i = b; i < e; ++i) {
    const Token& t = t_[size_t(i)];
    if (t.type == TokType::LParen) {
      Node g;
      g.kind = Node::Group;
      g.sp = t.sp;
      g.tok = i;
      stack.push_back(std::move(g));
    } else if (t.type == TokType::RParen) {
      // A CASE still open inside the parentheses also fails here, because only the innermost open
      // node may be closed.
      if (stack.empty() || stack.back().kind != Node::Group) fail(QStringLiteral("Paréntesis sin pareja"));
      Node g = std::move(stack.back());
      stack.pop_back();
      g.spClose = t.sp;
      top().push_back(std::move(g));
    } else if (t.type == TokType::Word && t.kw == K_CASE) {
      Node c;
      c.kind = Node::Case;
      c.sp = t.sp;
      Node kwNode;
      kwNode.tok = i;
      c.kids.push_back(std::move(kwNode));
      // The CASE word and its END become the first and last kids, so writeNode can write the node
      // out by walking its kids, with nothing to add around them.
      stack.push_back(std::move(c));
    } else if (t.type == TokType::Word && t.kw == K_END && !stack.empty() && stack.back().kind == Node::Case) {
      Node kwNode;
      kwNode.tok = i;
      kwNode.sp = t.sp;
      stack.back().kids.push_back(std::move(kwNode));
      Node c = std::move(stack.back());
      stack.pop_back();
      top().push_back(std::move(c));
    } else {
      Node n;
      n.tok = i;
      n.sp = t.sp;
      top().push_back(std::move(n));
    }
  }
  if (!stack.empty())
    fail(stack.back().kind == Node::Case ? QStringLiteral("CASE sin END") : QStringLiteral("Paréntesis sin pareja"));
  return root;
}

bool Converter::isDbo(const Node& n) const {
  if (n.kind != Node::Tok) return false;
  if (tk(n).type == TokType::Word) return tk(n).kw == K_DBO;
  if (tk(n).type == TokType::DQuote) return text(n).compare(QLatin1String("\"dbo\""), Qt::CaseInsensitive) == 0;
  return tk(n).type == TokType::Bracket && text(n).compare(QLatin1String("[dbo]"), Qt::CaseInsensitive) == 0;
}

// True only if the whole group reads as hints, because clean() deletes the group: one unknown word
// keeps it. INDEX takes its argument along, either as INDEX(name) or as INDEX = name.
bool Converter::isHintGroup(const Node& g) const {
  if (g.kids.empty()) return false;
  for (size_t i = 0; i < g.kids.size(); ++i) {
    const Node& k = g.kids[i];
    if (isTok(k, TokType::Comma)) continue;
    if (isKw(k, K_INDEX)) {
      if (i + 1 < g.kids.size() && isGroup(g.kids[i + 1])) {
        ++i;
        continue;
      }
      if (i + 2 < g.kids.size() && isOp(g.kids[i + 1], "=")) {
        i += 2;
        continue;
      }
      return false;
    }
    if (k.kind == Node::Tok && tk(k).type == TokType::Word && isHintWord(text(k))) continue;
    return false;
  }
  return true;
}

// A database named before ".dbo." is the connection's own (its file, the file's name, or "main");
// any other cannot be reached from the embedded engine, and reading the own table instead
// would answer for the wrong database.
void Converter::checkOwnDatabase(const Node& n) const {
  if (!lookup_) return;
  // An empty table with this column name asks the lookup for the connection's own file. If that is
  // not known, the name cannot be judged and is accepted.
  const QString own = lookup_(QString(), QLatin1String(kOwnDatabase));
  if (own.isEmpty()) return;
  QString name = text(n).toString();
  if (name.startsWith(u'[') && name.endsWith(u']')) name = name.mid(1, name.size() - 2);
  const QString file = QFileInfo(own).fileName();
  const QString base = QFileInfo(own).completeBaseName();
  // With the file /data/ventas.db the accepted names are that path, ventas.db, ventas and main, in
  // any case.
  for (const QString& ok : {own, file, base, QStringLiteral("main")})
    if (name.compare(ok, Qt::CaseInsensitive) == 0) return;
  fail(QStringLiteral("La base ") + name + QStringLiteral(" no es la de la conexión: no se puede leer desde SQLite"));
}

// Removes what SQLite has no use for: the dbo owner, database names and locking hints. Erasing
// shifts the list, so each branch moves i so that the loop goes on with the node after the gap.
void Converter::clean(Nodes& v) const {
  for (Node& n : v)
    if (n.kind == Node::Group || n.kind == Node::Case) clean(n.kids);
  for (int i = 0; i < int(v.size()); ++i) {
    Node& n = v[size_t(i)];
    const int sz = int(v.size());
    if (isDbo(n) && i + 2 < sz && isTok(v[size_t(i + 1)], TokType::Dot) && isName(v[size_t(i + 2)])) {
      const bool dbBefore = i >= 2 && isTok(v[size_t(i - 1)], TokType::Dot) && isName(v[size_t(i - 2)]);
      if (dbBefore) {
        // A further dot before the database name means a four-part name, whose first part is a
        // linked server.
        if (i >= 3 && isTok(v[size_t(i - 3)], TokType::Dot)) fail(QStringLiteral("Nombre de servidor vinculado no soportado en SQLite"));
        checkOwnDatabase(v[size_t(i - 2)]);
        // For base.dbo.T the list becomes main.T: the database is renamed, then dbo and its dot
        // go.
        v[size_t(i - 2)] = makeRaw(QStringLiteral("main"), v[size_t(i - 2)].sp);
        v.erase(v.begin() + i, v.begin() + i + 2);  // "dbo" and its dot; the dot before stays
        i -= 1;
      } else {
        // The name takes over the space that stood before dbo; otherwise "FROM dbo.T" would be
        // written as "FROMT".
        const bool sp = n.sp;
        v.erase(v.begin() + i, v.begin() + i + 2);
        v[size_t(i)].sp = sp;
        --i;
      }
      continue;
    }
    // db..table
    if (isName(n) && i + 3 < sz && isTok(v[size_t(i + 1)], TokType::Dot) && isTok(v[size_t(i + 2)], TokType::Dot) &&
        isName(v[size_t(i + 3)])) {
      // base..T becomes main.T: one of the two dots goes, as SQLite accepts no empty owner.
      v[size_t(i)] = makeRaw(QStringLiteral("main"), n.sp);
      v.erase(v.begin() + i + 2);
      continue;
    }
    if (isKw(n, K_WITH) && i + 1 < sz && isGroup(v[size_t(i + 1)]) && isHintGroup(v[size_t(i + 1)])) {
      v.erase(v.begin() + i, v.begin() + i + 2);
      --i;
      continue;
    }
    // "FROM T (NOLOCK)": the old form without WITH.
    if (isGroup(n) && i > 0 && isName(v[size_t(i - 1)]) && isHintGroup(n) && n.kids.size() == 1) {
      v.erase(v.begin() + i);
      --i;
      continue;
    }
  }
}

void Converter::emitTok(const Node& n, QString& out) const {
  const Token& t = tk(n);
  const QStringView s = text(n);
  switch (t.type) {
    case TokType::NString:
      out += s.mid(1);
      return;
    case TokType::Bracket:
      if (s.contains(QLatin1String("]]"))) {
        // SQLite ends a bracketed name at the first "]" and knows no doubled form, so [a]]b] is
        // written as "a]b" in double quotes.
        QString inner = nameText(n);
        inner.replace(u'"', QLatin1String("\"\""));
        out += u'"' + inner + u'"';
      } else {
        out += s;
      }
      return;
    case TokType::DQuote: {
      // SQLite may read a double-quoted name that matches no column as a text, which would hide a
      // wrong name. Brackets prevent that; only names that contain brackets themselves stay as
      // they were.
      const QString inner = nameText(n);
      if (inner.contains(u']') || inner.contains(u'[')) out += s;
      else out += u'[' + inner + u']';
      return;
    }
    case TokType::HashDate: {
      SrvDateTime d;
      parseDateLiteral(s.mid(1, s.size() - 2), d);
      out += quotedDate(d);
      return;
    }
    case TokType::Hex: {
      QStringView digits = s.mid(2);
      out += QLatin1String("X'");
      // A blob literal needs whole bytes, so an odd count gets a leading zero: 0xABC becomes
      // X'0ABC'.
      if (digits.size() % 2) out += u'0';
      out += digits;
      out += u'\'';
      return;
    }
    default:
      out += s;
      return;
  }
}

void Converter::writeNode(const Node& n, QString& out) const {
  if (n.sp && !out.isEmpty() && !out.endsWith(u' ')) out += u' ';
  switch (n.kind) {
    case Node::Tok: {
      const qsizetype at = out.size();
      emitTok(n, out);
      keepApart(out, at);
      break;
    }
    case Node::Raw: {
      const qsizetype at = out.size();
      out += n.raw;
      keepApart(out, at);
      break;
    }
    case Node::Group:
      out += u'(';
      for (const Node& k : n.kids) writeNode(k, out);
      if (n.spClose) out += u' ';
      out += u')';
      break;
    case Node::Case:
    case Node::Seq:
      for (const Node& k : n.kids) writeNode(k, out);
      break;
  }
}

// Two quotes that meet would read as one escaped quote: 'a'N'b' loses its N and would become the
// single text 'a''b'. at is where the new piece starts, and a blank goes in there.
void Converter::keepApart(QString& out, qsizetype at) {
  if (at <= 0 || at >= out.size()) return;
  const QChar a = out[at - 1], b = out[at];
  if (a == b && (a == u'\'' || a == u'"')) out.insert(at, u' ');
}

QString Converter::emitAll(const Nodes& v) const {
  QString out;
  out.reserve(int(v.size()) * 8 + 16);
  for (const Node& n : v) writeNode(n, out);
  return out.trimmed();
}

// Its results map to themselves, so a name that was already converted may pass through again.
QString Converter::mapCollation(const QString& name) const {
  const QString u = name.toUpper();
  if (u == QLatin1String("BINARY") || u == QLatin1String("NOCASE") || u == QLatin1String("RTRIM")) return u;
  if (u == QLatin1String(kServerCollation) || u == QLatin1String(kServerCollationAI)) return u;
  if (u == QLatin1String("DATABASE_DEFAULT")) return QLatin1String(kServerCollation);
  if (u.contains(QLatin1String("_BIN"))) return QStringLiteral("BINARY");
  if (u.contains(QLatin1String("_CS"))) return QStringLiteral("BINARY");
  // Must come before the plain _CI test, which would also match and lose the accent rule:
  // Modern_Spanish_CI_AI gives SRVCIAI, Modern_Spanish_CI_AS gives SRVCI.
  if (u.contains(QLatin1String("_CI_AI"))) return QLatin1String(kServerCollationAI);
  if (u.contains(QLatin1String("_CI"))) return QLatin1String(kServerCollation);
  fail(QStringLiteral("Intercalación no soportada en SQLite (%1)").arg(name));
}

// Replaces what is left of the server's words, variables and operators, and fails on those without
// an SQLite form. Raw nodes are passed over, so what other rules wrote is not converted twice.
void Converter::finalize(Nodes& v) {
  for (int i = 0; i < int(v.size()); ++i) {
    Node& n = v[size_t(i)];
    if (n.kind == Node::Group || n.kind == Node::Case || n.kind == Node::Seq) {
      finalize(n.kids);
      continue;
    }
    if (n.kind != Node::Tok) continue;
    const Token& t = tk(n);
    switch (t.type) {
      case TokType::Word: {
        if (text(n).startsWith(u'#')) fail(QStringLiteral("Tablas temporales (#) no soportadas en SQLite"));
        // TRUE and FALSE are no server literals but names: SQLite must not read them as 1 and 0.
        if (t.kw == K_NONE && (text(n).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                               text(n).compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)) {
          n = makeRaw(u'[' + text(n).toString() + u']', n.sp);
          break;
        }
        if (t.kw == K_CURRENT_TIMESTAMP) {
          // SQLite's own CURRENT_TIMESTAMP is in UTC, while the server's is local time.
          n = makeRaw(QStringLiteral("datetime('now','localtime')"), n.sp);
        } else if (t.kw == K_COLLATE && i + 1 < int(v.size()) && isNameOrRaw(v[size_t(i + 1)])) {
          Node& c = v[size_t(i + 1)];
          c = makeRaw(mapCollation(nameText(c)), c.sp);
          // Steps over the collation name, which is final now.
          ++i;
        } else if (t.kw != K_NONE && i + 1 < int(v.size()) && isGroup(v[size_t(i + 1)]) && mustRewrite(functionOf(n))) {
          convertCall(v, i, i + 1);
        }
        break;
      }
      case TokType::Var: {
        const QStringView s = text(n);
        if (s.compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) == 0)
          n = makeRaw(QStringLiteral("last_insert_rowid()"), n.sp);
        else if (s.compare(QLatin1String("@@ROWCOUNT"), Qt::CaseInsensitive) == 0)
          n = makeRaw(QStringLiteral("changes()"), n.sp);
        else if (s.compare(QLatin1String("@@TRANCOUNT"), Qt::CaseInsensitive) == 0)
          n = makeRaw(QStringLiteral("__trancount()"), n.sp);
        else if (s.compare(QLatin1String("@@VERSION"), Qt::CaseInsensitive) == 0)
          n = makeRaw(QStringLiteral("sqlite_version()"), n.sp);
        else
          fail(QStringLiteral("Variables (%1) no soportadas en SQLite").arg(s.toString()));
        break;
      }
      case TokType::Op: {
        const QStringView s = text(n);
        if (s == QLatin1String("!<")) n = makeRaw(QStringLiteral(">="), n.sp);
        else if (s == QLatin1String("!>")) n = makeRaw(QStringLiteral("<="), n.sp);
        else if (s == QLatin1String("^")) fail(QStringLiteral("Operador ^ no soportado en SQLite"));
        else {
          static const char* ok[] = {"+", "-", "*", "/", "%", "=", "<", ">", "<=", ">=", "<>", "!=", "||", "&", "|", "~"};
          bool known = false;
          for (const char* o : ok) known = known || s == QLatin1String(o);
          if (!known) fail(QStringLiteral("Carácter no válido fuera de comillas (%1)").arg(s.toString()));
        }
        break;
      }
      default:
        break;
    }
  }
}

// Tokenizes the whole batch once and converts its pieces in order with a single Converter, so what
// it notes from one statement can serve the later ones.
Conversion run(const QString& text, const ColumnTypeLookup& lookup, bool schema) {
  Conversion c;
  std::vector<Token> toks;
  QString error;
  if (!tokenize(text, toks, error)) {
    c.ok = false;
    c.error = error + QStringLiteral(". Sentencia: ") + text.trimmed();
    return c;
  }
  const std::vector<Piece> pieces = splitStatements(toks);
  Converter conv(text, toks, lookup, schema);
  try {
    for (const Piece& p : pieces) conv.convertPiece(p, c.statements);
  } catch (const Failure& f) {
    c.ok = false;
    c.error = f.what;
    c.nativeError = f.native;
    // Pieces before the failing one have already added their statements; they are dropped so that
    // no half of a batch can run.
    c.statements.clear();
  }
  return c;
}

}  // namespace db::sqlite::dialect

namespace db::sqlite {

Conversion convertBatch(const QString& serverText, const ColumnTypeLookup& lookup) {
  return dialect::run(serverText, lookup, false);
}

// With no lookup given, column types can only come from the tables the Converter has noted in
// localTypes_.
Conversion convertSchema(const QString& serverText) { return dialect::run(serverText, ColumnTypeLookup(), true); }

}  // namespace db::sqlite
