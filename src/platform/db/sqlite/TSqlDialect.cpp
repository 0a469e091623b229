// Conversion of the server dialect into SQLite's. The text is tokenized once, split into
// statements, and each statement is built into a small tree (parenthesised groups and CASE ...
// END as nodes) that the rules rewrite; the tree is then written back. Tokens that no rule
// touches are written exactly as they stand in the source.
#include "platform/db/sqlite/TSqlDialect.h"

#include "platform/db/Errors.h"
#include "platform/db/ServerTypes.h"
#include "platform/db/TSqlDate.h"
#include "platform/db/TSqlTokenizer.h"

#include <QHash>
#include <climits>
#include <QStringList>
#include <utility>
#include <vector>

namespace db::sqlite {

namespace {

using namespace db::tsql;

// What an expression yields, as far as the text shows.
enum EK : uint8_t { EK_Unknown = 0, EK_Text, EK_Num, EK_Date, EK_Null };

struct Node;
using Nodes = std::vector<Node>;

struct Node {
  enum Kind : uint8_t { Tok, Raw, Group, Case, Seq };
  Kind kind = Tok;
  bool sp = false;       // a blank before it
  bool spClose = false;  // a blank before the closing bracket (Group)
  EK etype = EK_Unknown; // result kind of a Group, Case or Seq once converted
  int tok = -1;          // Tok: token index
  QString raw;           // Raw: the text written
  Nodes kids;            // Group (without its brackets), Case (with CASE and END), Seq
};

struct Info {
  EK kind = EK_Unknown;
  bool column = false;   // a bare column reference (it carries its own collation)
  bool literal = false;
  bool pending = false;  // a column whose type is not looked up yet
  QString qualifier, name;
};

struct Failure {
  QString what;
  int native = 0;  // the server's number when the server refuses the text too
};

[[noreturn]] void fail(const QString& what) { throw Failure{what}; }

// What the server answers for a keyword where its grammar allows none.
[[noreturn]] void failNearKeyword(QStringView keyword) {
  throw Failure{QStringLiteral("Sintaxis incorrecta cerca de la palabra clave '%1'").arg(keyword.toString().toUpper()),
                native::kSyntaxNearKeyword};
}

Node makeRaw(const QString& text, bool sp = true) {
  Node n;
  n.kind = Node::Raw;
  n.raw = text;
  n.sp = sp;
  return n;
}

Node makeSeq(Nodes kids, bool sp, EK type = EK_Unknown) {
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

void append(Nodes& to, Nodes&& from) {
  for (Node& n : from) to.push_back(std::move(n));
}

Nodes take(Nodes& v, int b, int e) {
  Nodes out;
  out.reserve(size_t(e - b));
  for (int i = b; i < e; ++i) out.push_back(std::move(v[size_t(i)]));
  v.erase(v.begin() + b, v.begin() + e);
  return out;
}

void put(Nodes& v, int at, Nodes&& part) {
  v.insert(v.begin() + at, std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
}

// The catalogue's entry of a declared type ("varchar(20)" gives varchar's); nullptr if unknown.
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

EK kindOfType(const QString& declared) {
  if (declared.isEmpty()) return EK_Unknown;
  switch (typeKind(declared)) {
    case tsql::TypeKind::Text: return EK_Text;
    case tsql::TypeKind::Date: return EK_Date;
    case tsql::TypeKind::Number: return EK_Num;
    default: return EK_Unknown;
  }
}

QString sqlQuote(const QString& text) {
  QString s = text;
  s.replace(u'\'', QLatin1String("''"));
  return u'\'' + s + u'\'';
}

struct ScopeEntry {
  QString alias;
  QString table;  // empty: a derived table
};

// What a converted INSERT / UPDATE / DELETE looks like, for the IF rewrites.
struct Dml {
  enum Kind { None, InsertValues, InsertSelect, Update, Delete };
  Kind kind = None;
  Nodes nodes;
  int source = -1;  // index of VALUES / the SELECT of an INSERT
  int where = -1;   // index of WHERE of an UPDATE / DELETE
};

using Piece = StatementRange;

// ----------------------------------------------------------------------------------------------

const char* const kHints[] = {"NOLOCK", "READUNCOMMITTED", "UPDLOCK", "ROWLOCK", "HOLDLOCK", "NOWAIT",
                              "READPAST", "TABLOCK", "TABLOCKX", "PAGLOCK", "XLOCK", "SERIALIZABLE",
                              "REPEATABLEREAD", "READCOMMITTED", "READCOMMITTEDLOCK", "NOEXPAND",
                              "FORCESEEK", "FORCESCAN", "KEEPIDENTITY", "KEEPDEFAULTS",
                              "IGNORE_CONSTRAINTS", "IGNORE_TRIGGERS", "FASTFIRSTROW"};

bool isHintWord(QStringView w) {
  for (const char* h : kHints)
    if (w.compare(QLatin1String(h), Qt::CaseInsensitive) == 0) return true;
  return false;
}

class Converter {
 public:
  Converter(const QString& src, const std::vector<Token>& toks, const ColumnTypeLookup& lookup, bool schema)
      : src_(src), t_(toks), lookup_(lookup), schema_(schema) {}

  void convertPiece(const Piece& p, QList<Statement>& out) {
    const Token& first = t_[size_t(p.b)];
    const Token& last = t_[size_t(p.e - 1)];
    original_ = src_.mid(first.pos, last.pos + last.len - first.pos);
    try {
      convertStatement(p, out);
    } catch (const Failure& f) {
      throw Failure{f.what + QStringLiteral(". Sentencia: ") + original_, f.native};
    }
  }

 private:
  // ---- tokens and nodes --------------------------------------------------------------------

  const Token& tk(const Node& n) const { return t_[size_t(n.tok)]; }
  QStringView text(const Node& n) const { return QStringView(src_).mid(tk(n).pos, tk(n).len); }
  QStringView tokText(int i) const { return QStringView(src_).mid(t_[size_t(i)].pos, t_[size_t(i)].len); }
  bool isTok(const Node& n, TokType type) const { return n.kind == Node::Tok && tk(n).type == type; }
  uint16_t kw(const Node& n) const {
    return (n.kind == Node::Tok && tk(n).type == TokType::Word) ? tk(n).kw : uint16_t(K_NONE);
  }
  bool isKw(const Node& n, uint16_t k) const { return kw(n) == k; }
  bool isOp(const Node& n, const char* op) const {
    return n.kind == Node::Tok && tk(n).type == TokType::Op && text(n) == QLatin1String(op);
  }
  bool isGroup(const Node& n) const { return n.kind == Node::Group; }
  bool isName(const Node& n) const {
    if (n.kind != Node::Tok) return false;
    const Token& t = tk(n);
    if (t.type == TokType::Bracket || t.type == TokType::DQuote) return true;
    return t.type == TokType::Word && !kwReserved(t.kw);
  }
  bool isNameOrRaw(const Node& n) const { return isName(n) || n.kind == Node::Raw; }
  bool isString(const Node& n) const { return isTok(n, TokType::String) || isTok(n, TokType::NString); }
  bool isFunctionName(const Node& n) const {
    if (n.kind == Node::Raw) return true;
    if (n.kind != Node::Tok || tk(n).type != TokType::Word) return false;
    const uint16_t k = tk(n).kw;
    return !kwReserved(k) || k == K_LEFT || k == K_RIGHT;
  }

  QString nameText(const Node& n) const {
    if (n.kind == Node::Raw) return n.raw;
    const QStringView s = text(n);
    switch (tk(n).type) {
      case TokType::Bracket: return s.mid(1, s.size() - 2).toString().replace(QLatin1String("]]"), QLatin1String("]"));
      case TokType::DQuote: return s.mid(1, s.size() - 2).toString().replace(QLatin1String("\"\""), QLatin1String("\""));
      default: return s.toString();
    }
  }

  QStringView stringBody(const Node& n) const {
    QStringView s = text(n);
    if (tk(n).type == TokType::NString) s = s.mid(1);
    return s.mid(1, s.size() - 2);
  }

  QString stringValue(const Node& n) const {
    const QStringView body = stringBody(n);
    QString v = body.toString();
    if (body.contains(u'\'')) v.replace(QLatin1String("''"), QLatin1String("'"));
    return v;
  }

  bool endsOperand(const Node& n) const {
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

  bool startsQuery(const Nodes& v) const { return !v.empty() && (isKw(v[0], K_SELECT) || isKw(v[0], K_WITH)); }

  // Reads "name[.name...]" from i; returns the index after it, the last part in `last`.
  int readNameChain(const Nodes& v, int i, QString& last) const {
    const int n = int(v.size());
    if (i >= n || !isNameOrRaw(v[size_t(i)])) return i;
    last = nameText(v[size_t(i)]);
    ++i;
    while (i + 1 < n && isTok(v[size_t(i)], TokType::Dot) && isNameOrRaw(v[size_t(i + 1)])) {
      last = nameText(v[size_t(i + 1)]);
      i += 2;
    }
    return i;
  }

  // Splits a list at its top-level commas.
  void splitCommas(Nodes&& v, std::vector<Nodes>& items, Nodes& commas) const {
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

  Nodes joinCommas(std::vector<Nodes>&& items, Nodes&& commas) const {
    Nodes out;
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out.push_back(i - 1 < commas.size() ? std::move(commas[i - 1]) : makeRaw(QStringLiteral(","), false));
      append(out, std::move(items[i]));
    }
    return out;
  }

  int findKw(const Nodes& v, uint16_t k, int from = 0, int to = -1) const {
    if (to < 0) to = int(v.size());
    for (int i = from; i < to; ++i)
      if (isKw(v[size_t(i)], k)) return i;
    return -1;
  }

  // ---- types of columns ----------------------------------------------------------------------

  bool hasLookup() const { return bool(lookup_) || !localTypes_.isEmpty(); }

  QString columnType(const QString& table, const QString& column) const {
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

  QString resolveType(const QString& qualifier, const QString& column) const {
    if (!hasLookup()) return QString();
    if (!qualifier.isEmpty()) {
      for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
        for (const ScopeEntry& e : *s)
          if (e.alias.compare(qualifier, Qt::CaseInsensitive) == 0) return columnType(e.table, column);
      return columnType(qualifier, column);
    }
    for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
      for (const ScopeEntry& e : *s) {
        QString t = columnType(e.table, column);
        if (!t.isEmpty()) return t;
      }
    return QString();
  }

  // Column types are looked up only where a rule needs them.
  Info columnInfo(const QString& qualifier, const QString& column) const {
    Info r;
    r.column = true;
    r.pending = true;
    r.qualifier = qualifier;
    r.name = column;
    return r;
  }

  void resolve(Info& i) const {
    if (!i.pending) return;
    i.pending = false;
    i.kind = kindOfType(resolveType(i.qualifier, i.name));
  }

  // "OUTPUT inserted.x" / "OUTPUT deleted.x": a column may be named OUTPUT.
  bool isOutputClause(const Nodes& v, int i) const {
    return i + 1 < int(v.size()) && isKw(v[size_t(i)], K_OUTPUT) &&
           (isWord(v[size_t(i + 1)], "INSERTED") || isWord(v[size_t(i + 1)], "DELETED"));
  }

  bool isWord(const Node& n, const char* w) const {
    return n.kind == Node::Tok && tk(n).type == TokType::Word && text(n).compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
  }

  Info infoOfNode(const Node& n) const {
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

  Info infoOf(const Nodes& v, int b = 0, int e = -1) const {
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
        Info x = infoOfNode(v[size_t(b + 1)]);
        if (x.kind == EK_Num) return x;
        r.kind = EK_Num;
        return r;
      }
    }
    if (n >= 3 && isKw(v[size_t(e - 2)], K_COLLATE)) return infoOf(v, b, e - 2);
    if (n == 3 && isNameOrRaw(v[size_t(b)]) && isTok(v[size_t(b + 1)], TokType::Dot) && isName(v[size_t(b + 2)]))
      return columnInfo(nameText(v[size_t(b)]), nameText(v[size_t(b + 2)]));
    if (n == 5 && isNameOrRaw(v[size_t(b)]) && isTok(v[size_t(b + 1)], TokType::Dot) && isName(v[size_t(b + 2)]) &&
        isTok(v[size_t(b + 3)], TokType::Dot) && isName(v[size_t(b + 4)]))
      return columnInfo(nameText(v[size_t(b + 2)]), nameText(v[size_t(b + 4)]));
    for (int i = b; i < e; ++i) {
      const Node& x = v[size_t(i)];
      if (isOp(x, "*") || isOp(x, "/") || isOp(x, "%")) {
        r.kind = EK_Num;
        return r;
      }
    }
    return r;
  }

  bool isPrimary(const Nodes& v) const {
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

  // ---- building the tree ---------------------------------------------------------------------

  Nodes build(int b, int e) const {
    Nodes root;
    root.reserve(size_t(e - b));
    std::vector<Node> stack;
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

  bool isDbo(const Node& n) const {
    if (n.kind != Node::Tok) return false;
    if (tk(n).type == TokType::Word) return tk(n).kw == K_DBO;
    return tk(n).type == TokType::Bracket && text(n).compare(QLatin1String("[dbo]"), Qt::CaseInsensitive) == 0;
  }

  bool isHintGroup(const Node& g) const {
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

  // Owner prefixes and table hints, which SQLite has no use for.
  void clean(Nodes& v) const {
    for (Node& n : v)
      if (n.kind == Node::Group || n.kind == Node::Case) clean(n.kids);
    for (int i = 0; i < int(v.size()); ++i) {
      Node& n = v[size_t(i)];
      const int sz = int(v.size());
      if (isDbo(n) && i + 2 < sz && isTok(v[size_t(i + 1)], TokType::Dot) && isName(v[size_t(i + 2)])) {
        const bool dbBefore = i >= 2 && isTok(v[size_t(i - 1)], TokType::Dot) && isName(v[size_t(i - 2)]);
        if (dbBefore) {
          if (i >= 3 && isTok(v[size_t(i - 3)], TokType::Dot)) fail(QStringLiteral("Nombre de servidor vinculado no soportado en SQLite"));
          v[size_t(i - 2)] = makeRaw(QStringLiteral("main"), v[size_t(i - 2)].sp);
          v.erase(v.begin() + i, v.begin() + i + 2);  // "dbo" and its dot; the dot before stays
          i -= 1;
        } else {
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

  // ---- writing back --------------------------------------------------------------------------

  void emitTok(const Node& n, QString& out) const {
    const Token& t = tk(n);
    const QStringView s = text(n);
    switch (t.type) {
      case TokType::NString:
        out += s.mid(1);
        return;
      case TokType::Bracket:
        if (s.contains(QLatin1String("]]"))) {
          QString inner = nameText(n);
          inner.replace(u'"', QLatin1String("\"\""));
          out += u'"' + inner + u'"';
        } else {
          out += s;
        }
        return;
      case TokType::DQuote: {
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

  void writeNode(const Node& n, QString& out) const {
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

  // Two quoted tokens written one against the other would read as one with a doubled quote
  // inside ("'a'N'b'" would become 'a''b'): a blank keeps them two, as the server reads them.
  static void keepApart(QString& out, qsizetype at) {
    if (at <= 0 || at >= out.size()) return;
    const QChar a = out[at - 1], b = out[at];
    if (a == b && (a == u'\'' || a == u'"')) out.insert(at, u' ');
  }

  QString emitAll(const Nodes& v) const {
    QString out;
    out.reserve(int(v.size()) * 8 + 16);
    for (const Node& n : v) writeNode(n, out);
    return out.trimmed();
  }

  // ---- the last pass: names and operators outside the rules above ----------------------------

  QString mapCollation(const QString& name) const {
    const QString u = name.toUpper();
    if (u == QLatin1String("BINARY") || u == QLatin1String("NOCASE") || u == QLatin1String("RTRIM")) return u;
    if (u == QLatin1String(kServerCollation) || u == QLatin1String(kServerCollationAI)) return u;
    if (u == QLatin1String("DATABASE_DEFAULT")) return QLatin1String(kServerCollation);
    if (u.contains(QLatin1String("_BIN"))) return QStringLiteral("BINARY");
    if (u.contains(QLatin1String("_CS"))) return QStringLiteral("BINARY");
    if (u.contains(QLatin1String("_CI_AI"))) return QLatin1String(kServerCollationAI);
    if (u.contains(QLatin1String("_CI"))) return QLatin1String(kServerCollation);
    fail(QStringLiteral("Intercalación no soportada en SQLite (%1)").arg(name));
  }

  bool needsRename(uint16_t k) const {
    switch (k) {
      case K_ISNULL: case K_SUBSTRING: case K_LEN: case K_GETDATE: case K_GETUTCDATE: case K_SYSDATETIME:
      case K_CONVERT: case K_CAST: case K_DATEADD: case K_DATEDIFF: case K_DATEPART: case K_DATENAME:
      case K_LEFT: case K_RIGHT: case K_SCOPE_IDENTITY:
        return true;
      default:
        return false;
    }
  }

  void finalize(Nodes& v) {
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
          if (t.kw == K_CURRENT_TIMESTAMP) {
            n = makeRaw(QStringLiteral("datetime('now','localtime')"), n.sp);
          } else if (t.kw == K_COLLATE && i + 1 < int(v.size()) && isNameOrRaw(v[size_t(i + 1)])) {
            Node& c = v[size_t(i + 1)];
            c = makeRaw(mapCollation(nameText(c)), c.sp);
            ++i;
          } else if (needsRename(t.kw) && i + 1 < int(v.size()) && isGroup(v[size_t(i + 1)])) {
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

  // ---- expressions ---------------------------------------------------------------------------

  bool dateCandidate(const Node& n) const {
    if (!isString(n)) return false;
    const QStringView s = stringBody(n);
    return s.trimmed().isEmpty() || looksLikeDate(s);
  }

  static QString quotedDate(const SrvDateTime& d) {
    QString s;
    s.reserve(21);
    s += u'\'';
    s += canonicalDateTime(d);
    s += u'\'';
    return s;
  }

  // A quoted literal in a date context, in the stored form.
  void dateLiteral(Node& n) const {
    if (!isString(n)) return;
    const QStringView s = stringBody(n);
    if (s.trimmed().isEmpty()) {
      n = makeRaw(quotedDate(serverZeroDate()), n.sp);
      return;
    }
    if (!looksLikeDate(s)) return;
    SrvDateTime d;
    if (!parseDateLiteral(s, d)) fail(QStringLiteral("Fecha no válida ('%1')").arg(stringValue(n)));
    n = makeRaw(quotedDate(d), n.sp);
  }

  void dateLiteralIn(Nodes& v) const {
    if (v.size() == 1) dateLiteral(v[0]);
  }

  bool needsNumWrap(const Info& i) const {
    if (i.kind == EK_Text) return true;
    if (i.kind == EK_Unknown) return !(i.column && !hasLookup());
    return false;
  }

  void wrapCall(Nodes& v, const QString& fn, EK type) const {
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

  void addCollate(Nodes& v) const {
    if (v.empty()) return;
    if (!isPrimary(v)) {
      const bool sp = v[0].sp;
      v[0].sp = false;
      Node g = makeGroup(std::move(v), sp);
      v.clear();
      v.push_back(std::move(g));
    }
    v.push_back(makeRaw(QStringLiteral("COLLATE ") + QLatin1String(kServerCollation), true));
  }

  bool hasCollate(const Nodes& v) const { return v.size() >= 2 && isKw(v[v.size() - 2], K_COLLATE); }

  static bool plainKind(EK k) { return k == EK_Text || k == EK_Unknown; }

  // Resolves a column's type when the other side is a literal a rule looks at.
  void resolveAgainst(Info& col, const Info& other, const Nodes& otherNodes) const {
    if (!col.pending || !other.literal) return;
    if (other.kind == EK_Num || (other.kind == EK_Text && otherNodes.size() == 1 && dateCandidate(otherNodes[0]))) resolve(col);
  }

  void applyCompare(Nodes& l, Info& li, Nodes& r, Info& ri) const {
    resolveAgainst(li, ri, r);
    resolveAgainst(ri, li, l);
    if (li.kind == EK_Date && ri.literal && ri.kind == EK_Text) dateLiteralIn(r);
    else if (ri.kind == EK_Date && li.literal && li.kind == EK_Text) dateLiteralIn(l);
    else if (ri.literal && ri.kind == EK_Num && needsNumWrap(li)) wrapCall(l, QStringLiteral("__num"), EK_Num);
    else if (li.literal && li.kind == EK_Num && needsNumWrap(ri)) wrapCall(r, QStringLiteral("__num"), EK_Num);
    else if (!li.column && !ri.column && plainKind(li.kind) && plainKind(ri.kind) && !hasCollate(l) && !hasCollate(r))
      addCollate(l);
  }

  // A predicate or value without AND / OR.
  Nodes convertPredicate(Nodes seg, Info* info) {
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
    if (k < 0) {
      Info i = convertOperand(seg);
      if (info) *info = i;
      return seg;
    }
    const uint16_t w = kw(seg[size_t(k)]);
    const int kk = (k > 0 && isKw(seg[size_t(k - 1)], K_NOT)) ? k - 1 : k;
    Nodes out;
    if (w == K_NONE) {  // comparison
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
      if (li.kind == EK_Date) {
        if (loi.literal) dateLiteralIn(lo);
        if (hii.literal) dateLiteralIn(hi);
      } else if ((loi.kind == EK_Date || hii.kind == EK_Date) && li.literal) {
        dateLiteralIn(l);
      } else if (loi.literal && loi.kind == EK_Num && hii.literal && hii.kind == EK_Num && needsNumWrap(li)) {
        wrapCall(l, QStringLiteral("__num"), EK_Num);
      } else if (!li.column && plainKind(li.kind) && !loi.column && plainKind(loi.kind) && !hasCollate(l)) {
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
      Nodes rest = take(seg, k, n);
      Nodes mid = take(seg, kk, k);
      Nodes l = take(seg, 0, kk);
      Info li = convertOperand(l);
      if (rest.size() >= 2 && isGroup(rest[1]) && !startsQuery(rest[1].kids)) {
        Node& g = rest[1];
        resolve(li);
        bool allNum = !g.kids.empty();
        bool anyText = false;
        for (size_t i = 0; i < g.kids.size(); ++i) {
          Node& x = g.kids[i];
          if (isTok(x, TokType::Comma)) continue;
          const bool single = (i + 1 >= g.kids.size() || isTok(g.kids[i + 1], TokType::Comma)) &&
                              (i == 0 || isTok(g.kids[i - 1], TokType::Comma));
          if (li.kind == EK_Date && single) dateLiteral(x);
          Info xi = infoOfNode(x);
          if (!(single && xi.literal && xi.kind == EK_Num)) allNum = false;
          if (!single || xi.kind != EK_Num) anyText = true;
        }
        if (allNum && needsNumWrap(li)) wrapCall(l, QStringLiteral("__num"), EK_Num);
        else if (anyText && !li.column && plainKind(li.kind) && !hasCollate(l)) addCollate(l);
      }
      append(out, std::move(l));
      append(out, std::move(mid));
      append(out, std::move(rest));
      return out;
    }
    if (w == K_LIKE) {
      int esc = findKw(seg, K_ESCAPE, k + 1);
      Nodes tail = esc >= 0 ? take(seg, esc, n) : Nodes();
      Nodes pat = take(seg, k + 1, int(seg.size()));
      Nodes mid = take(seg, kk, k + 1);
      Nodes l = take(seg, 0, kk);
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
    Nodes l = take(seg, 0, k);
    convertOperand(l);
    append(out, std::move(l));
    append(out, std::move(rest));
    return out;
  }

  bool isAdditive(const Node& n) const {
    return isOp(n, "+") || isOp(n, "-") || isOp(n, "&") || isOp(n, "|") || isOp(n, "^");
  }

  Node joinTexts(Nodes a, Nodes b) const {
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
    b[0].sp = true;
    Nodes kids;
    kids.push_back(makeRaw(QStringLiteral("("), false));
    append(kids, std::move(a));
    kids.push_back(makeRaw(QStringLiteral("||"), true));
    append(kids, std::move(b));
    kids.push_back(makeRaw(QStringLiteral(")"), false));
    return makeSeq(std::move(kids), sp, EK_Text);
  }

  Node addCall(Nodes a, Nodes b, EK type) const {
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

  // An additive expression: "+" joins texts or adds numbers by the operands' kinds, as the
  // server does; when the kinds are not known from the text it becomes __add(a, b), which
  // decides on the values.
  Info convertOperand(Nodes& v) {
    std::vector<int> ops;
    bool anyPlus = false;
    for (int i = 1; i < int(v.size()); ++i) {
      if (isAdditive(v[size_t(i)]) && endsOperand(v[size_t(i - 1)])) {
        ops.push_back(i);
        anyPlus = anyPlus || isOp(v[size_t(i)], "+");
      }
    }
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
    resolve(ai);
    for (size_t j = 0; j < opNodes.size(); ++j) {
      Node& op = opNodes[j];
      Nodes& p = parts[j + 1];
      Info pi = infoOf(p);
      resolve(pi);
      if (isOp(op, "+")) {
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
      ai.column = ai.literal = false;
    }
    v = std::move(acc);
    return ai;
  }

  // A value or condition at one level.
  Nodes convertExpr(Nodes in, Info* info = nullptr) {
    // Most values are one token or one call: nothing to split.
    if (in.size() == 1 && in[0].kind == Node::Tok) {
      if (info) *info = infoOfNode(in[0]);
      return in;
    }
    convertNested(in);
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
        if (between) between = false;
        else conn = true;
      } else if (k == K_OR) {
        conn = true;
      } else if (k == K_NOT && seg.empty()) {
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
    if (info) *info = connectives == 0 ? last : Info{};
    return out;
  }

  void convertList(Node& g) {
    std::vector<Nodes> items;
    Nodes commas;
    splitCommas(std::move(g.kids), items, commas);
    for (Nodes& it : items) it = convertExpr(std::move(it));
    g.kids = joinCommas(std::move(items), std::move(commas));
  }

  void convertCase(Node& c) {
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

  void convertNested(Nodes& v) {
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
            n.etype = inf.kind;
          }
        }
      }
    }
  }

  QString typeSpec(const Nodes& a) const {
    if (a.empty() || !(isName(a[0]) || isTok(a[0], TokType::Word))) fail(QStringLiteral("Tipo de dato esperado"));
    QString type = nameText(a[0]).toLower();
    if (a.size() >= 2) {
      if (!isGroup(a[1]) || a.size() > 2) fail(QStringLiteral("Tipo de dato no reconocido"));
      type += u'(';
      for (const Node& k : a[1].kids) type += emitAll(Nodes{k});
      type += u')';
    }
    const tsql::ServerType* t = typeOf(type);
    if (!t || !t->serverName || t->kind == tsql::TypeKind::Binary || t->kind == tsql::TypeKind::Other)
      fail(QStringLiteral("Tipo no soportado en la conversión (%1)").arg(type));
    return type;
  }

  QString datePartName(const Nodes& a) const {
    if (a.size() != 1 || !(a[0].kind == Node::Tok && (tk(a[0]).type == TokType::Word || isString(a[0]))))
      fail(QStringLiteral("Parte de fecha esperada"));
    const QString p = (isString(a[0]) ? stringValue(a[0]) : nameText(a[0])).toLower();
    const tsql::DatePart part = tsql::datePartOf(p);
    if (part != tsql::DatePart::None) return QLatin1String(tsql::datePartName(part));
    fail(QStringLiteral("Parte de fecha no soportada (%1)").arg(p));
  }

  static EK functionKind(uint16_t k, QStringView name) {
    switch (k) {
      case K_RTRIM: case K_LTRIM: case K_TRIM: case K_UPPER: case K_LOWER: case K_REPLACE: case K_REPLICATE:
      case K_SPACE: case K_STR: case K_CHAR: case K_CONCAT: case K_SUBSTRING: case K_LEFT: case K_RIGHT:
      case K_DATENAME:
        return EK_Text;
      case K_LEN: case K_CHARINDEX: case K_COUNT: case K_SUM: case K_AVG: case K_DATEDIFF: case K_DATEPART:
      case K_YEAR: case K_MONTH: case K_DAY: case K_ROUND: case K_FLOOR: case K_CEILING: case K_ISNUMERIC:
      case K_ISDATE: case K_SCOPE_IDENTITY:
        return EK_Num;
      case K_GETDATE: case K_GETUTCDATE: case K_SYSDATETIME: case K_FN_SOLO_FECHA: case K_DATEADD:
        return EK_Date;
      default:
        break;
    }
    static const char* texts[] = {"substr", "reverse", "stuff", "nchar"};
    static const char* nums[] = {"abs", "length", "ascii", "unicode", "sign", "power", "sqrt", "patindex"};
    for (const char* t : texts)
      if (name.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return EK_Text;
    for (const char* t : nums)
      if (name.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return EK_Num;
    return EK_Unknown;
  }

  void convertCall(Nodes& v, int fi, int gi) {
    Node& fn = v[size_t(fi)];
    Node& g = v[size_t(gi)];
    const uint16_t k = kw(fn);
    const QString fname = fn.kind == Node::Tok ? text(fn).toString() : fn.raw;
    std::vector<Nodes> args;
    Nodes commas;
    if (!g.kids.empty()) splitCommas(std::move(g.kids), args, commas);
    g.kids.clear();
    auto convertArgs = [&](size_t from, std::vector<Info>* infos) {
      for (size_t j = from; j < args.size(); ++j) {
        Info inf;
        args[j] = convertExpr(std::move(args[j]), &inf);
        if (infos) infos->push_back(inf);
      }
    };
    auto need = [&](size_t lo, size_t hi) {
      if (args.size() < lo || args.size() > hi)
        fail(QStringLiteral("Cantidad de argumentos no válida en %1").arg(fname.toUpper()));
    };
    EK type = EK_Unknown;
    switch (k) {
      case K_CONVERT: {
        need(2, 3);
        const QString ts = typeSpec(args[0]);
        type = kindOfType(ts);
        convertArgs(1, nullptr);
        args[0] = Nodes{makeRaw(sqlQuote(ts), false)};
        fn = makeRaw(QStringLiteral("__convert"), fn.sp);
        break;
      }
      case K_CAST: {
        need(1, 1);
        const int as = findKw(args[0], K_AS);
        if (as < 0) fail(QStringLiteral("CAST sin AS"));
        Nodes typeNodes = take(args[0], as + 1, int(args[0].size()));
        const QString ts = typeSpec(typeNodes);
        type = kindOfType(ts);
        Nodes x = take(args[0], 0, as);
        x = convertExpr(std::move(x));
        if (!x.empty()) x[0].sp = true;
        args.clear();
        commas.clear();
        args.push_back(Nodes{makeRaw(sqlQuote(ts), false)});
        args.push_back(std::move(x));
        fn = makeRaw(QStringLiteral("__convert"), fn.sp);
        break;
      }
      case K_DATEADD:
      case K_DATEDIFF:
      case K_DATEPART:
      case K_DATENAME: {
        need(k == K_DATEPART || k == K_DATENAME ? 2 : 3, k == K_DATEPART || k == K_DATENAME ? 2 : 3);
        const bool sp0 = args[0].empty() ? false : args[0][0].sp;
        args[0] = Nodes{makeRaw(sqlQuote(datePartName(args[0])), sp0)};
        convertArgs(1, nullptr);
        fn = makeRaw(fname.toLower(), fn.sp);
        type = functionKind(k, fname);
        break;
      }
      case K_ISNULL:
      case K_IFNULL:
      case K_COALESCE:
      case K_NULLIF:
      case K_MAX:
      case K_MIN: {
        std::vector<Info> infos;
        convertArgs(0, &infos);
        for (Info& i : infos) {
          resolve(i);
          if (i.kind != EK_Unknown && i.kind != EK_Null) {
            type = i.kind;
            break;
          }
        }
        if (k == K_ISNULL) {
          need(2, 2);
          fn = makeRaw(QStringLiteral("IFNULL"), fn.sp);
        }
        // ISNULL(FECHA, '01/01/1900'): the other texts stand for dates too.
        if (type == EK_Date && k != K_MAX && k != K_MIN)
          for (Nodes& a : args)
            if (a.size() == 1 && dateCandidate(a[0])) dateLiteral(a[0]);
        break;
      }
      case K_LEN: {
        need(1, 1);
        convertArgs(0, nullptr);
        fn = makeRaw(QStringLiteral("length"), fn.sp);
        Node inner = makeGroup(std::move(args[0]), false);
        g.kids.push_back(makeRaw(QStringLiteral("rtrim"), false));
        g.kids.push_back(std::move(inner));
        g.etype = EK_Num;
        return;
      }
      case K_GETDATE:
      case K_SYSDATETIME:
      case K_GETUTCDATE: {
        if (!(args.empty() || (args.size() == 1 && args[0].empty())))
          fail(QStringLiteral("%1 no lleva argumentos").arg(fname.toUpper()));
        fn = makeRaw(QStringLiteral("datetime"), fn.sp);
        g.kids.push_back(makeRaw(k == K_GETUTCDATE ? QStringLiteral("'now'") : QStringLiteral("'now','localtime'"), false));
        g.spClose = false;
        g.etype = EK_Date;
        return;
      }
      case K_SCOPE_IDENTITY: {
        fn = makeRaw(QStringLiteral("last_insert_rowid"), fn.sp);
        g.etype = EK_Num;
        return;
      }
      case K_SUBSTRING: {
        need(3, 3);
        convertArgs(0, nullptr);
        fn = makeRaw(QStringLiteral("substr"), fn.sp);
        type = EK_Text;
        break;
      }
      case K_LEFT: {
        need(2, 2);
        convertArgs(0, nullptr);
        fn = makeRaw(QStringLiteral("substr"), fn.sp);
        args.insert(args.begin() + 1, Nodes{makeRaw(QStringLiteral("1"), true)});
        commas.insert(commas.begin(), makeRaw(QStringLiteral(","), false));
        type = EK_Text;
        break;
      }
      case K_RIGHT: {
        need(2, 2);
        convertArgs(0, nullptr);
        fn = makeRaw(QStringLiteral("__right"), fn.sp);
        type = EK_Text;
        break;
      }
      default: {
        std::vector<Info> infos;
        convertArgs(0, &infos);
        type = functionKind(k, fname);
        break;
      }
    }
    if (args.size() == 1 && args[0].empty()) args.clear();
    g.kids = joinCommas(std::move(args), std::move(commas));
    g.etype = type;
  }

  // ---- queries -------------------------------------------------------------------------------

  bool isIdentityItem(const Nodes& v, int i) const {
    const int n = int(v.size());
    if (i >= n) return false;
    int e = i + 1;
    const Node& x = v[size_t(i)];
    if (isTok(x, TokType::Var)) {
      if (text(x).compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) != 0) return false;
    } else if (isKw(x, K_SCOPE_IDENTITY) && i + 1 < n && isGroup(v[size_t(i + 1)])) {
      e = i + 2;
    } else {
      return false;
    }
    if (e == n || isKw(v[size_t(e)], K_FROM)) return true;
    if (isKw(v[size_t(e)], K_AS)) ++e;
    if (e < n && (isName(v[size_t(e)]) || isString(v[size_t(e)]))) ++e;
    return e == n || isKw(v[size_t(e)], K_FROM);
  }

  void convertSelectItem(Nodes& item) {
    const int n = int(item.size());
    if (n == 0) return;
    // "alias = expression", the server's other way of naming a column.
    if (n >= 3 && (isName(item[0]) || isString(item[0])) && isOp(item[1], "=")) {
      Node alias = std::move(item[0]);
      Nodes expr = take(item, 2, n);
      if (!expr.empty()) expr[0].sp = alias.sp;
      expr = convertExpr(std::move(expr));
      item = std::move(expr);
      item.push_back(makeRaw(QStringLiteral("AS"), true));
      alias.sp = true;
      item.push_back(std::move(alias));
      return;
    }
    int exprEnd = n;
    if (n >= 2 && (isName(item[size_t(n - 1)]) || isString(item[size_t(n - 1)]))) {
      if (isKw(item[size_t(n - 2)], K_AS)) exprEnd = n - 2;
      else if (endsOperand(item[size_t(n - 2)]) && !isTok(item[size_t(n - 2)], TokType::Dot)) exprEnd = n - 1;
    }
    Nodes tail = take(item, exprEnd, n);
    item = convertExpr(std::move(item));
    append(item, std::move(tail));
  }

  void convertItems(Nodes& v, int b, int e, bool orderBy) {
    Nodes part = take(v, b, e);
    std::vector<Nodes> items;
    Nodes commas;
    splitCommas(std::move(part), items, commas);
    for (Nodes& it : items) {
      int end = int(it.size());
      if (orderBy && end > 0 && (isKw(it[size_t(end - 1)], K_ASC) || isKw(it[size_t(end - 1)], K_DESC))) --end;
      Nodes tail = take(it, end, int(it.size()));
      Info inf;
      it = convertExpr(std::move(it), &inf);
      // A text expression (not a column) sorts and groups as the server's texts do.
      if (inf.kind == EK_Text && !inf.column && !inf.literal && !hasCollate(it)) addCollate(it);
      append(it, std::move(tail));
    }
    put(v, b, joinCommas(std::move(items), std::move(commas)));
  }

  void convertSelectList(Nodes& v, int b, int e) {
    Nodes part = take(v, b, e);
    std::vector<Nodes> items;
    Nodes commas;
    splitCommas(std::move(part), items, commas);
    for (Nodes& it : items) convertSelectItem(it);
    put(v, b, joinCommas(std::move(items), std::move(commas)));
  }

  void convertRegion(Nodes& v, int b, int e) {
    if (e <= b) return;
    Nodes part = take(v, b, e);
    part = convertExpr(std::move(part));
    put(v, b, std::move(part));
  }

  std::vector<ScopeEntry> fromEntries(Nodes& v, int b, int e) {
    std::vector<ScopeEntry> entries;
    bool expectRef = true;
    int i = b;
    auto readAlias = [&](int& j) -> QString {
      if (j < e && isKw(v[size_t(j)], K_AS)) ++j;
      if (j < e && isName(v[size_t(j)])) return nameText(v[size_t(j++)]);
      return QString();
    };
    while (i < e) {
      Node& n = v[size_t(i)];
      if (expectRef) {
        if (isGroup(n)) {
          ++i;
          entries.push_back({readAlias(i), QString()});
          expectRef = false;
          continue;
        }
        if (isNameOrRaw(n)) {
          QString last;
          i = readNameChain(v, i, last);
          if (i < e && isGroup(v[size_t(i)])) fail(QStringLiteral("Funciones de tabla no soportadas en SQLite"));
          const QString alias = readAlias(i);
          entries.push_back({alias.isEmpty() ? last : alias, last});
          expectRef = false;
          continue;
        }
        ++i;
        continue;
      }
      if (isTok(n, TokType::Comma) || isKw(n, K_JOIN)) expectRef = true;
      else if (isKw(n, K_APPLY)) fail(QStringLiteral("APPLY no soportado en SQLite"));
      ++i;
    }
    return entries;
  }

  // Derived tables and ON conditions of a FROM clause [b, e); returns the new end.
  int convertFrom(Nodes& v, int b, int e) {
    // ON conditions run from ON to the next join word or comma.
    auto isJoinStart = [&](int j) {
      const Node& n = v[size_t(j)];
      const uint16_t k = kw(n);
      if (k == K_LEFT || k == K_RIGHT) return !(j + 1 < e && isGroup(v[size_t(j + 1)]));
      return k == K_JOIN || k == K_INNER || k == K_FULL || k == K_CROSS || k == K_OUTER || isTok(n, TokType::Comma);
    };
    for (int i = e - 1; i >= b; --i) {
      Node& n = v[size_t(i)];
      if (isKw(n, K_ON)) {
        int j = i + 1;
        while (j < e && !isJoinStart(j)) ++j;
        const int before = int(v.size());
        convertRegion(v, i + 1, j);
        e += int(v.size()) - before;
      } else if (isGroup(n) && startsQuery(n.kids)) {
        convertQuery(n.kids);
      }
    }
    return e;
  }

  void convertQuery(Nodes& v) {
    if (v.empty()) return;
    if (isKw(v[0], K_WITH)) {
      convertWith(v);
      return;
    }
    std::vector<std::pair<int, int>> members;
    int b = 0;
    for (int i = 0; i < int(v.size()); ++i) {
      const uint16_t k = kw(v[size_t(i)]);
      if (k == K_UNION || k == K_EXCEPT || k == K_INTERSECT) {
        members.push_back({b, i});
        b = i + 1;
        if (b < int(v.size()) && isKw(v[size_t(b)], K_ALL)) ++b;
      }
    }
    if (members.empty()) {
      convertSelect(v, false, false);
      return;
    }
    members.push_back({b, int(v.size())});
    for (int m = int(members.size()) - 1; m >= 0; --m) {
      const auto [mb, me] = members[size_t(m)];
      Nodes part = take(v, mb, me);
      if (part.size() == 1 && isGroup(part[0]) && startsQuery(part[0].kids)) {
        // "(SELECT ...) UNION (SELECT ...)": SQLite takes no brackets around a member.
        convertQuery(part[0].kids);
        const bool sp = part[0].sp;
        part[0].sp = true;
        Nodes w;
        w.push_back(makeRaw(QStringLiteral("SELECT * FROM"), sp));
        w.push_back(std::move(part[0]));
        part = std::move(w);
      } else {
        convertSelect(part, true, m == int(members.size()) - 1);
      }
      put(v, mb, std::move(part));
    }
  }

  void convertWith(Nodes& v) {
    // WITH name [(cols)] AS (query) [, ...] main statement
    int i = 1;
    const int n = int(v.size());
    while (i < n) {
      if (!isName(v[size_t(i)])) fail(QStringLiteral("WITH no reconocido"));
      ++i;
      if (i < n && isGroup(v[size_t(i)]) && !startsQuery(v[size_t(i)].kids)) ++i;
      if (i >= n || !isKw(v[size_t(i)], K_AS)) fail(QStringLiteral("WITH sin AS"));
      ++i;
      if (i >= n || !isGroup(v[size_t(i)])) fail(QStringLiteral("WITH sin consulta"));
      convertQuery(v[size_t(i)].kids);
      ++i;
      if (i < n && isTok(v[size_t(i)], TokType::Comma)) {
        ++i;
        continue;
      }
      break;
    }
    if (i >= n || !isKw(v[size_t(i)], K_SELECT)) fail(QStringLiteral("WITH sólo se convierte con SELECT"));
    Nodes part = take(v, i, n);
    convertQuery(part);
    put(v, i, std::move(part));
  }

  void convertSelect(Nodes& v, bool compound, bool lastMember) {
    if (v.empty() || !isKw(v[0], K_SELECT)) fail(QStringLiteral("SELECT esperado"));
    int i = 1;
    if (i < int(v.size()) && (isKw(v[size_t(i)], K_DISTINCT) || isKw(v[size_t(i)], K_ALL))) ++i;
    Nodes limit;
    if (i < int(v.size()) && isKw(v[size_t(i)], K_TOP)) {
      int j = i + 1;
      if (j >= int(v.size())) fail(QStringLiteral("TOP sin cantidad"));
      Node& a = v[size_t(j)];
      QString number;
      if (isTok(a, TokType::Number)) {
        number = text(a).toString();
      } else if (isGroup(a)) {
        Info inf;
        a.kids = convertExpr(std::move(a.kids), &inf);
        if (a.kids.size() == 1 && isTok(a.kids[0], TokType::Number)) number = text(a.kids[0]).toString();
      } else {
        fail(QStringLiteral("TOP sin cantidad"));
      }
      ++j;
      bool percent = false;
      if (j < int(v.size()) && isKw(v[size_t(j)], K_PERCENT)) {
        percent = true;
        ++j;
      }
      if (j + 1 < int(v.size()) && isKw(v[size_t(j)], K_WITH) && isWord(v[size_t(j + 1)], "TIES"))
        fail(QStringLiteral("TOP ... WITH TIES no soportado en SQLite"));
      if (percent) {
        bool ok = false;
        if (number.toDouble(&ok) < 100.0 || !ok) fail(QStringLiteral("TOP ... PERCENT no soportado en SQLite"));
      } else {
        Node lim = std::move(a);
        lim.sp = true;
        limit.push_back(makeRaw(QStringLiteral("LIMIT"), true));
        limit.push_back(std::move(lim));
      }
      const bool sp = v[size_t(i)].sp;
      v.erase(v.begin() + i, v.begin() + j);
      if (i < int(v.size())) v[size_t(i)].sp = sp || v[size_t(i)].sp;
    }
    const int listStart = i;
    if (isIdentityItem(v, listStart)) {
      const int from = findKw(v, K_FROM, listStart);
      if (from >= 0) v.erase(v.begin() + from, v.end());
    }
    // Clause positions at this level, in the one order the server reads them: a clause out of
    // place or written twice is its syntax error (the rules below rely on that order).
    int from = -1, where = -1, group = -1, having = -1, order = -1;
    int last = -1;  // rank of the last clause read
    auto clause = [&](int& at, int rank, int k) {
      if (rank <= last) failNearKeyword(text(v[size_t(k)]));
      at = k;
      last = rank;
    };
    for (int k = listStart; k < int(v.size()); ++k) {
      switch (kw(v[size_t(k)])) {
        case K_FROM: clause(from, 0, k); break;
        case K_WHERE: clause(where, 1, k); break;
        case K_GROUP: clause(group, 2, k); break;
        case K_HAVING: clause(having, 3, k); break;
        case K_ORDER: clause(order, 4, k); break;
        case K_INTO: fail(QStringLiteral("SELECT ... INTO no soportado en SQLite"));
        case K_FOR: fail(QStringLiteral("SELECT ... FOR no soportado en SQLite"));
        case K_OPTION: fail(QStringLiteral("OPTION no soportado en SQLite"));
        default: break;
      }
    }
    const int n = int(v.size());
    auto nextClause = [&](int after) {
      int best = n;
      for (int c : {from, where, group, having, order})
        if (c > after && c < best) best = c;
      return best;
    };
    std::vector<ScopeEntry> entries;
    if (from >= 0) entries = fromEntries(v, from + 1, nextClause(from));
    scopes_.push_back(std::move(entries));
    // Right to left, so the positions found stay valid.
    if (order >= 0) {
      int s = order + 1;
      if (s < int(v.size()) && isKw(v[size_t(s)], K_BY)) ++s;
      convertItems(v, s, nextClause(order), true);
    }
    if (having >= 0) convertRegion(v, having + 1, nextClause(having));
    if (group >= 0) {
      int s = group + 1;
      if (s < int(v.size()) && isKw(v[size_t(s)], K_BY)) ++s;
      convertItems(v, s, nextClause(group), false);
    }
    if (where >= 0) convertRegion(v, where + 1, nextClause(where));
    if (from >= 0) convertFrom(v, from + 1, nextClause(from));
    convertSelectList(v, listStart, nextClause(listStart - 1));
    scopes_.pop_back();
    if (limit.empty()) return;
    if (!compound) {
      append(v, std::move(limit));
      return;
    }
    // A member of UNION / EXCEPT / INTERSECT: its own limit needs a sub-select; a trailing
    // ORDER BY of the last member orders the whole compound.
    Nodes tail;
    if (lastMember) {
      const int o = findKw(v, K_ORDER);
      if (o >= 0) tail = take(v, o, int(v.size()));
    }
    const bool sp = v[0].sp;
    v[0].sp = false;
    Nodes w;
    w.push_back(makeRaw(QStringLiteral("SELECT * FROM ("), sp));
    append(w, std::move(v));
    append(w, std::move(limit));
    w.push_back(makeRaw(QStringLiteral(")"), false));
    append(w, std::move(tail));
    v = std::move(w);
  }

  // ---- INSERT / UPDATE / DELETE --------------------------------------------------------------

  [[noreturn]] void failUnknownProcedure(const Nodes& v, int at) const {
    QString name;
    if (at < int(v.size())) readNameChain(v, at, name);
    fail(QStringLiteral("Procedimiento almacenado desconocido en SQLite (%1)").arg(name));
  }

  bool isDateColumn(const QString& table, const QString& column) const {
    return kindOfType(columnType(table, column)) == EK_Date;
  }

  void dateLiteralForColumn(Nodes& item, const QString& table, const QString& column) const {
    if (item.size() != 1 || !dateCandidate(item[0]) || column.isEmpty()) return;
    if (isDateColumn(table, column)) dateLiteral(item[0]);
  }

  Dml convertInsert(Nodes v) {
    Dml d;
    int i = 1;
    if (i < int(v.size()) && isKw(v[size_t(i)], K_TOP)) fail(QStringLiteral("INSERT TOP no soportado en SQLite"));
    if (i < int(v.size()) && isKw(v[size_t(i)], K_INTO)) {
      ++i;
    } else {
      v.insert(v.begin() + i, makeRaw(QStringLiteral("INTO"), true));
      ++i;
    }
    QString table;
    const int afterName = readNameChain(v, i, table);
    if (afterName == i) fail(QStringLiteral("INSERT sin tabla"));
    i = afterName;
    QStringList cols;
    if (i < int(v.size()) && isGroup(v[size_t(i)]) && !startsQuery(v[size_t(i)].kids)) {
      for (const Node& c : v[size_t(i)].kids)
        if (isName(c)) cols << nameText(c);
      ++i;
    } else if (hasLookup()) {
      const QString list = columnType(table, QString());
      if (!list.isEmpty()) cols = list.split(u',');
      // The server fills its identity column itself when the INSERT names no columns; on
      // SQLite that column (declared INTEGER by the schema conversion) must be left out by name.
      QStringList named;
      for (const QString& c : cols)
        if (columnType(table, c) != QLatin1String("INTEGER")) named << c;
      if (!cols.isEmpty() && named.size() == cols.size() - 1) {
        cols = named;
        QString list2;
        for (const QString& c : named) {
          if (!list2.isEmpty()) list2 += QLatin1String(", ");
          list2 += u'[' + c + u']';
        }
        v.insert(v.begin() + i, makeRaw(u'(' + list2 + u')', true));
        ++i;
      }
    }
    if (i >= int(v.size())) fail(QStringLiteral("INSERT incompleto"));
    Node& src = v[size_t(i)];
    const uint16_t k = kw(src);
    if (isOutputClause(v, i)) fail(QStringLiteral("OUTPUT no soportado en SQLite"));
    if (k == K_VALUES) {
      d.kind = Dml::InsertValues;
      d.source = i;
      for (int j = i + 1; j < int(v.size()); ++j) {
        Node& g = v[size_t(j)];
        if (isTok(g, TokType::Comma)) continue;
        if (!isGroup(g)) fail(QStringLiteral("VALUES no reconocido"));
        std::vector<Nodes> items;
        Nodes commas;
        splitCommas(std::move(g.kids), items, commas);
        for (size_t c = 0; c < items.size(); ++c) {
          if (items[c].size() == 1 && isKw(items[c][0], K_DEFAULT)) fail(QStringLiteral("DEFAULT en VALUES no soportado en SQLite"));
          items[c] = convertExpr(std::move(items[c]));
          if (c < size_t(cols.size())) dateLiteralForColumn(items[c], table, cols[int(c)]);
        }
        g.kids = joinCommas(std::move(items), std::move(commas));
      }
    } else if (k == K_SELECT || k == K_WITH || (isGroup(src) && startsQuery(src.kids))) {
      d.kind = Dml::InsertSelect;
      d.source = i;
      Nodes part = take(v, i, int(v.size()));
      if (part.size() == 1 && isGroup(part[0])) {
        Nodes inner = std::move(part[0].kids);
        if (!inner.empty()) inner[0].sp = part[0].sp;
        part = std::move(inner);
      }
      if (!cols.isEmpty() && isKw(part[0], K_SELECT)) datesInSelectList(part, table, cols);
      convertQuery(part);
      put(v, i, std::move(part));
    } else if (k == K_DEFAULT) {
      d.kind = Dml::None;
    } else if (k == K_EXEC || k == K_EXECUTE) {
      failUnknownProcedure(v, i + 1);
    } else {
      fail(QStringLiteral("INSERT no reconocido"));
    }
    d.nodes = std::move(v);
    return d;
  }

  // Literals of an INSERT ... SELECT list stored into date columns.
  void datesInSelectList(Nodes& s, const QString& table, const QStringList& cols) const {
    int i = 1;
    const int n = int(s.size());
    if (i < n && (isKw(s[size_t(i)], K_DISTINCT) || isKw(s[size_t(i)], K_ALL))) ++i;
    if (i < n && isKw(s[size_t(i)], K_TOP)) i += (i + 2 < n && isKw(s[size_t(i + 2)], K_PERCENT)) ? 3 : 2;
    int col = 0;
    int itemStart = i;
    for (int j = i; j <= n; ++j) {
      const bool end = j == n || isTok(s[size_t(j)], TokType::Comma) || isKw(s[size_t(j)], K_FROM) ||
                       isKw(s[size_t(j)], K_WHERE) || isKw(s[size_t(j)], K_UNION);
      if (!end) continue;
      if (j - itemStart == 1 && col < cols.size() && dateCandidate(s[size_t(itemStart)]) &&
          isDateColumn(table, cols[col]))
        dateLiteral(s[size_t(itemStart)]);
      ++col;
      itemStart = j + 1;
      if (j < n && !isTok(s[size_t(j)], TokType::Comma)) break;
    }
  }

  Dml convertUpdate(Nodes v) {
    Dml d;
    d.kind = Dml::Update;
    int i = 1;
    if (i < int(v.size()) && isKw(v[size_t(i)], K_TOP)) fail(QStringLiteral("UPDATE TOP no soportado en SQLite"));
    QString table;
    const int afterName = readNameChain(v, i, table);
    if (afterName == i) fail(QStringLiteral("UPDATE sin tabla"));
    i = afterName;
    if (i >= int(v.size()) || !isKw(v[size_t(i)], K_SET)) fail(QStringLiteral("UPDATE sin SET"));
    const int set = i;
    int where = findKw(v, K_WHERE, set + 1);
    if (findKw(v, K_FROM, set + 1) >= 0) fail(QStringLiteral("UPDATE ... FROM no soportado en SQLite"));
    for (int j = set + 1; j < int(v.size()); ++j)
      if (isOutputClause(v, j)) fail(QStringLiteral("OUTPUT no soportado en SQLite"));
    scopes_.push_back({{table, table}});
    if (where >= 0) convertRegion(v, where + 1, int(v.size()));
    const int setEnd = where >= 0 ? where : int(v.size());
    Nodes part = take(v, set + 1, setEnd);
    std::vector<Nodes> items;
    Nodes commas;
    splitCommas(std::move(part), items, commas);
    for (Nodes& a : items) {
      int eq = -1;
      for (int j = 0; j < int(a.size()) && eq < 0; ++j)
        if (isOp(a[size_t(j)], "=")) eq = j;
      if (eq < 1) fail(QStringLiteral("Asignación no reconocida en SET"));
      if (eq >= 2 && a[size_t(eq - 1)].kind == Node::Tok && tk(a[size_t(eq - 1)]).type == TokType::Op)
        fail(QStringLiteral("Asignación compuesta (+=) no soportada en SQLite"));
      Nodes target = take(a, 0, eq);
      if (isTok(target[0], TokType::Var)) fail(QStringLiteral("Variables no soportadas en SQLite"));
      QString column;
      if (target.size() >= 3 && isTok(target[target.size() - 2], TokType::Dot)) {
        // "SET T.col = ...": SQLite names the column alone.
        const bool sp = target[0].sp;
        Node last = std::move(target.back());
        last.sp = sp;
        target.clear();
        target.push_back(std::move(last));
      }
      if (target.size() == 1 && isName(target[0])) column = nameText(target[0]);
      Nodes expr = take(a, 1, int(a.size()));
      expr = convertExpr(std::move(expr));
      dateLiteralForColumn(expr, table, column);
      append(target, std::move(a));  // the "="
      append(target, std::move(expr));
      a = std::move(target);
    }
    put(v, set + 1, joinCommas(std::move(items), std::move(commas)));
    scopes_.pop_back();
    d.where = findKw(v, K_WHERE, set + 1);
    d.nodes = std::move(v);
    return d;
  }

  Dml convertDelete(Nodes v) {
    Dml d;
    d.kind = Dml::Delete;
    int i = 1;
    if (i < int(v.size()) && isKw(v[size_t(i)], K_TOP)) fail(QStringLiteral("DELETE TOP no soportado en SQLite"));
    if (i < int(v.size()) && isKw(v[size_t(i)], K_FROM)) {
      ++i;
    } else {
      v.insert(v.begin() + i, makeRaw(QStringLiteral("FROM"), true));
      ++i;
    }
    QString table;
    const int afterName = readNameChain(v, i, table);
    if (afterName == i) fail(QStringLiteral("DELETE sin tabla"));
    i = afterName;
    if (findKw(v, K_FROM, i) >= 0) fail(QStringLiteral("DELETE ... FROM ... no soportado en SQLite"));
    if (i < int(v.size()) && !isKw(v[size_t(i)], K_WHERE)) {
      if (isOutputClause(v, i)) fail(QStringLiteral("OUTPUT no soportado en SQLite"));
      fail(QStringLiteral("DELETE no reconocido"));
    }
    scopes_.push_back({{table, table}});
    if (i < int(v.size())) convertRegion(v, i + 1, int(v.size()));
    scopes_.pop_back();
    d.where = i < int(v.size()) ? i : -1;
    d.nodes = std::move(v);
    return d;
  }

  Dml convertDml(Nodes v) {
    if (v.empty()) fail(QStringLiteral("Sentencia vacía"));
    switch (kw(v[0])) {
      case K_INSERT: return convertInsert(std::move(v));
      case K_UPDATE: return convertUpdate(std::move(v));
      case K_DELETE: return convertDelete(std::move(v));
      default: fail(QStringLiteral("IF sólo se convierte con INSERT, UPDATE o DELETE"));
    }
  }

  // ---- IF [NOT] EXISTS (...) ... [ELSE ...] -------------------------------------------------

  void guard(Dml& d, Nodes cond) const {
    if (!cond.empty()) cond[0].sp = true;
    switch (d.kind) {
      case Dml::InsertValues: {
        Nodes& v = d.nodes;
        int groups = 0;
        for (int j = d.source + 1; j < int(v.size()); ++j)
          if (isGroup(v[size_t(j)])) ++groups;
        Nodes repl;
        if (groups == 1) {
          Node g = std::move(v[size_t(d.source + 1)]);
          repl.push_back(makeRaw(QStringLiteral("SELECT"), true));
          if (!g.kids.empty()) g.kids[0].sp = true;
          append(repl, std::move(g.kids));
          v.erase(v.begin() + d.source, v.end());
        } else {
          Nodes rows = take(v, d.source, int(v.size()));
          rows[0].sp = false;
          repl.push_back(makeRaw(QStringLiteral("SELECT * FROM ("), true));
          append(repl, std::move(rows));
          repl.push_back(makeRaw(QStringLiteral(")"), false));
        }
        repl.push_back(makeRaw(QStringLiteral("WHERE"), true));
        append(repl, std::move(cond));
        append(v, std::move(repl));
        d.kind = Dml::None;
        return;
      }
      case Dml::InsertSelect: {
        Nodes& v = d.nodes;
        Nodes sel = take(v, d.source, int(v.size()));
        sel[0].sp = false;
        v.push_back(makeRaw(QStringLiteral("SELECT * FROM ("), true));
        append(v, std::move(sel));
        v.push_back(makeRaw(QStringLiteral(") WHERE"), false));
        append(v, std::move(cond));
        d.kind = Dml::None;
        return;
      }
      case Dml::Update:
      case Dml::Delete: {
        Nodes& v = d.nodes;
        if (d.where < 0) {
          v.push_back(makeRaw(QStringLiteral("WHERE"), true));
          append(v, std::move(cond));
        } else {
          Nodes rest = take(v, d.where + 1, int(v.size()));
          if (!rest.empty()) rest[0].sp = false;
          append(v, std::move(cond));
          v.push_back(makeRaw(QStringLiteral("AND ("), true));
          append(v, std::move(rest));
          v.push_back(makeRaw(QStringLiteral(")"), false));
        }
        d.kind = Dml::None;
        return;
      }
      case Dml::None:
        fail(QStringLiteral("IF con una sentencia que no se puede condicionar"));
    }
  }

  Nodes wrapped(const Nodes& cond, const QString& open, const QString& close) const {
    Nodes out;
    Nodes c = cond;
    if (!c.empty()) c[0].sp = false;
    out.push_back(makeRaw(open, true));
    append(out, std::move(c));
    out.push_back(makeRaw(close, false));
    return out;
  }

  void convertIf(Nodes v, QList<Statement>& out) {
    int body = -1;
    for (int i = 1; i < int(v.size()) && body < 0; ++i) {
      const uint16_t k = kw(v[size_t(i)]);
      if (isStatementKeyword(k)) body = i;
    }
    if (body < 0) fail(QStringLiteral("IF sin sentencia"));
    if (body == 1) fail(QStringLiteral("IF sin condición"));
    if (isKw(v[size_t(body)], K_BEGIN)) fail(QStringLiteral("Bloques BEGIN ... END no soportados en SQLite"));
    const int els = findKw(v, K_ELSE, body + 1);
    Nodes second = els >= 0 ? take(v, els + 1, int(v.size())) : Nodes();
    if (els >= 0) v.erase(v.begin() + els);
    Nodes first = take(v, body, int(v.size()));
    Nodes cond = take(v, 1, int(v.size()));
    cond = convertExpr(std::move(cond));
    Dml a = convertDml(std::move(first));
    const Nodes changed{makeRaw(QStringLiteral("changes() = 0"), true)};
    std::vector<Dml> runs;
    if (els < 0) {
      guard(a, wrapped(cond, QStringLiteral("("), QStringLiteral(")")));
      runs.push_back(std::move(a));
    } else {
      if (second.empty()) fail(QStringLiteral("ELSE sin sentencia"));
      Dml b = convertDml(std::move(second));
      // The condition is read once: the guarded INSERT runs first, and the other branch runs
      // only when it inserted nothing.
      if (a.kind == Dml::InsertValues) {
        guard(a, wrapped(cond, QStringLiteral("("), QStringLiteral(")")));
        guard(b, changed);
        runs.push_back(std::move(a));
        runs.push_back(std::move(b));
      } else if (b.kind == Dml::InsertValues) {
        guard(b, wrapped(cond, QStringLiteral("NOT COALESCE(("), QStringLiteral("), 0)")));
        guard(a, changed);
        runs.push_back(std::move(b));
        runs.push_back(std::move(a));
      } else {
        fail(QStringLiteral("IF ... ELSE sólo se convierte cuando una rama es INSERT ... VALUES"));
      }
    }
    for (Dml& d : runs) {
      finalize(d.nodes);
      Statement st;
      st.original = original_;
      st.text = emitAll(d.nodes);
      out.append(st);
    }
  }

  // ---- schema --------------------------------------------------------------------------------

  struct Column {
    QString name;      // as written (brackets kept)
    QString plain;     // without brackets
    QString type;      // declared type, verbatim
    bool identity = false, notNull = false, pk = false, unique = false, computed = false;
    QString collation; // explicit COLLATE, mapped
    QString defaultText;
    QStringList extra; // REFERENCES / CHECK texts
  };

  struct TableConstraint {
    QString name;
    enum Kind { PK, Unique, FK, Check } kind = PK;
    QStringList columns;
    QString text;  // from the kind word on
  };

  QString typeText(const Nodes& v, int& i) const {
    if (i >= int(v.size()) || !(isName(v[size_t(i)]) || isTok(v[size_t(i)], TokType::Word)))
      fail(QStringLiteral("Tipo de dato esperado"));
    QString t = nameText(v[size_t(i)]);
    ++i;
    if (i < int(v.size()) && isGroup(v[size_t(i)])) {
      t += u'(';
      for (const Node& k : v[size_t(i)].kids) t += emitAll(Nodes{k});
      t += u')';
      ++i;
    }
    return t;
  }

  // The expression after DEFAULT: one literal, a signed number, a call or a bracketed one.
  QString defaultExpr(Nodes& v, int& i, const QString& type) {
    const int n = int(v.size());
    if (i >= n) fail(QStringLiteral("DEFAULT sin valor"));
    int e = i + 1;
    if ((isOp(v[size_t(i)], "-") || isOp(v[size_t(i)], "+")) && e < n) ++e;
    else if (e < n && isGroup(v[size_t(e)]) && isFunctionName(v[size_t(i)])) ++e;
    Nodes expr = take(v, i, e);
    // A date literal default, possibly bracketed more than once.
    if (kindOfType(type) == EK_Date) {
      Node* x = &expr[0];
      while (expr.size() == 1 && isGroup(*x) && x->kids.size() == 1) x = &x->kids[0];
      if (dateCandidate(*x)) dateLiteral(*x);
    }
    expr = convertExpr(std::move(expr));
    finalize(expr);
    put(v, i, Nodes{makeRaw(QString(), false)});  // keep the positions of what follows
    ++i;
    const bool literal = expr.size() == 1 && (expr[0].kind == Node::Group || isString(expr[0]) ||
                                              isTok(expr[0], TokType::Number) || isKw(expr[0], K_NULL) ||
                                              (expr[0].kind == Node::Raw && expr[0].raw.startsWith(u'\'')));
    const bool signedNumber = expr.size() == 2 && isTok(expr[1], TokType::Number);
    const QString s = emitAll(expr);
    return (literal || signedNumber) ? s : u'(' + s + u')';
  }

  // REFERENCES t [(cols)] [ON DELETE|UPDATE action]... [NOT FOR REPLICATION]
  QString referencesText(const Nodes& v, int& i) const {
    QString s = QStringLiteral("REFERENCES ");
    ++i;
    const int start = i;
    QString last;
    i = readNameChain(v, i, last);
    if (i == start) fail(QStringLiteral("REFERENCES sin tabla"));
    s += emitAll(Nodes(v.begin() + start, v.begin() + i));
    if (i < int(v.size()) && isGroup(v[size_t(i)])) {
      s += u' ' + emitAll(Nodes{v[size_t(i)]}).trimmed();
      ++i;
    }
    while (i + 1 < int(v.size()) && isKw(v[size_t(i)], K_ON) &&
           (isKw(v[size_t(i + 1)], K_DELETE) || isKw(v[size_t(i + 1)], K_UPDATE))) {
      s += u' ' + text(v[size_t(i)]).toString() + u' ' + text(v[size_t(i + 1)]).toString();
      i += 2;
      if (i < int(v.size()) && isKw(v[size_t(i)], K_CASCADE)) {
        s += QLatin1String(" CASCADE");
        ++i;
      } else if (i + 1 < int(v.size()) && isKw(v[size_t(i)], K_SET)) {
        s += u' ' + text(v[size_t(i)]).toString() + u' ' + text(v[size_t(i + 1)]).toString();
        i += 2;
      } else if (i + 1 < int(v.size()) && isWord(v[size_t(i)], "NO")) {
        s += QLatin1String(" NO ACTION");
        i += 2;
      } else {
        fail(QStringLiteral("Acción de clave externa no reconocida"));
      }
    }
    if (i + 2 < int(v.size()) && isKw(v[size_t(i)], K_NOT) && isKw(v[size_t(i + 1)], K_FOR)) i += 3;
    return s;
  }

  Column parseColumn(Nodes v) {
    Column c;
    c.name = emitAll(Nodes{v[0]});
    c.plain = nameText(v[0]);
    int i = 1;
    if (i < int(v.size()) && isKw(v[size_t(i)], K_AS)) {
      Nodes expr = take(v, i + 1, int(v.size()));
      expr = convertExpr(std::move(expr));
      finalize(expr);
      const QString s = emitAll(expr);
      c.computed = true;
      c.type = QString();
      c.extra << (expr.size() == 1 && isGroup(expr[0]) ? QStringLiteral("AS ") + s : QStringLiteral("AS (") + s + u')');
      return c;
    }
    c.type = typeText(v, i);
    while (i < int(v.size())) {
      Node& x = v[size_t(i)];
      const uint16_t k = kw(x);
      if (k == K_IDENTITY) {
        c.identity = true;
        ++i;
        if (i < int(v.size()) && isGroup(v[size_t(i)])) ++i;
      } else if (k == K_NOT && i + 1 < int(v.size()) && isKw(v[size_t(i + 1)], K_NULL)) {
        c.notNull = true;
        i += 2;
      } else if (k == K_NOT && i + 2 < int(v.size()) && isKw(v[size_t(i + 1)], K_FOR)) {
        i += 3;  // NOT FOR REPLICATION
      } else if (k == K_NULL) {
        ++i;
      } else if (k == K_CONSTRAINT) {
        i += 2;  // a column constraint's name has no use on SQLite
      } else if (k == K_DEFAULT) {
        ++i;
        c.defaultText = defaultExpr(v, i, c.type);
      } else if (k == K_PRIMARY) {
        c.pk = true;
        i += 2;
        while (i < int(v.size()) && (isKw(v[size_t(i)], K_CLUSTERED) || isKw(v[size_t(i)], K_NONCLUSTERED) ||
                                     isKw(v[size_t(i)], K_ASC) || isKw(v[size_t(i)], K_DESC)))
          ++i;
      } else if (k == K_UNIQUE) {
        c.unique = true;
        ++i;
        while (i < int(v.size()) && (isKw(v[size_t(i)], K_CLUSTERED) || isKw(v[size_t(i)], K_NONCLUSTERED))) ++i;
      } else if (k == K_FOREIGN) {
        i += 2;  // FOREIGN KEY REFERENCES ...
      } else if (k == K_REFERENCES) {
        c.extra << referencesText(v, i);
      } else if (k == K_CHECK) {
        ++i;
        if (i >= int(v.size()) || !isGroup(v[size_t(i)])) fail(QStringLiteral("CHECK sin condición"));
        Nodes g{std::move(v[size_t(i)])};
        g = convertExpr(std::move(g));
        finalize(g);
        c.extra << QStringLiteral("CHECK ") + emitAll(g);
        ++i;
      } else if (k == K_COLLATE && i + 1 < int(v.size())) {
        c.collation = mapCollation(nameText(v[size_t(i + 1)]));
        i += 2;
      } else if (k == K_ROWGUIDCOL || isWord(x, "SPARSE")) {
        ++i;
      } else if (x.kind == Node::Raw && x.raw.isEmpty()) {
        ++i;
      } else {
        fail(QStringLiteral("Definición de columna no reconocida (%1)").arg(emitAll(Nodes{x})));
      }
    }
    return c;
  }

  QStringList groupColumns(const Node& g) const {
    QStringList cols;
    for (const Node& k : g.kids)
      if (isName(k)) cols << nameText(k);
    return cols;
  }

  QString columnListText(const Node& g) const {
    // "(a ASC, b)" without CLUSTERED words
    QStringList items;
    QString cur;
    for (const Node& k : g.kids) {
      if (isTok(k, TokType::Comma)) {
        items << cur.trimmed();
        cur.clear();
        continue;
      }
      cur += u' ' + emitAll(Nodes{k});
    }
    items << cur.trimmed();
    return u'(' + items.join(QLatin1String(", ")) + u')';
  }

  // Skips WITH (...) and ON [filegroup] after a constraint or table.
  void skipStorage(const Nodes& v, int& i) const {
    while (i < int(v.size())) {
      if (isKw(v[size_t(i)], K_WITH) && i + 1 < int(v.size()) && isGroup(v[size_t(i + 1)])) i += 2;
      else if ((isKw(v[size_t(i)], K_ON) || isKw(v[size_t(i)], K_TEXTIMAGE_ON)) &&
               i + 1 < int(v.size()) && isNameOrRaw(v[size_t(i + 1)]))
        i += 2;
      else break;
    }
  }

  TableConstraint parseTableConstraint(Nodes v) {
    TableConstraint t;
    int i = 0;
    if (isKw(v[0], K_CONSTRAINT)) {
      if (v.size() < 2) fail(QStringLiteral("CONSTRAINT sin nombre"));
      t.name = emitAll(Nodes{v[1]});
      i = 2;
    }
    if (i >= int(v.size())) fail(QStringLiteral("Restricción no reconocida"));
    const uint16_t k = kw(v[size_t(i)]);
    auto cols = [&](int& j) -> const Node& {
      while (j < int(v.size()) && (isKw(v[size_t(j)], K_CLUSTERED) || isKw(v[size_t(j)], K_NONCLUSTERED))) ++j;
      if (j >= int(v.size()) || !isGroup(v[size_t(j)])) fail(QStringLiteral("Restricción sin columnas"));
      return v[size_t(j++)];
    };
    if (k == K_PRIMARY || k == K_UNIQUE) {
      t.kind = k == K_PRIMARY ? TableConstraint::PK : TableConstraint::Unique;
      i += k == K_PRIMARY ? 2 : 1;
      const Node& g = cols(i);
      t.columns = groupColumns(g);
      t.text = columnListText(g);
      skipStorage(v, i);
    } else if (k == K_FOREIGN) {
      t.kind = TableConstraint::FK;
      i += 2;
      const Node& g = cols(i);
      t.columns = groupColumns(g);
      if (i >= int(v.size()) || !isKw(v[size_t(i)], K_REFERENCES)) fail(QStringLiteral("FOREIGN KEY sin REFERENCES"));
      t.text = QStringLiteral("FOREIGN KEY ") + columnListText(g) + u' ' + referencesText(v, i);
    } else if (k == K_CHECK) {
      t.kind = TableConstraint::Check;
      ++i;
      if (i + 2 < int(v.size()) && isKw(v[size_t(i)], K_NOT) && isKw(v[size_t(i + 1)], K_FOR)) i += 3;
      if (i >= int(v.size()) || !isGroup(v[size_t(i)])) fail(QStringLiteral("CHECK sin condición"));
      Nodes g{std::move(v[size_t(i)])};
      g = convertExpr(std::move(g));
      finalize(g);
      t.text = QStringLiteral("CHECK ") + emitAll(g);
      ++i;
    } else {
      fail(QStringLiteral("Restricción no reconocida"));
    }
    if (i < int(v.size())) fail(QStringLiteral("Restricción no reconocida (%1)").arg(emitAll(Nodes(v.begin() + i, v.end()))));
    return t;
  }

  bool isConstraintStart(const Node& n) const {
    const uint16_t k = kw(n);
    return k == K_CONSTRAINT || k == K_PRIMARY || k == K_UNIQUE || k == K_FOREIGN || k == K_CHECK;
  }

  QString columnText(const Column& c, bool rowid, bool demotePk) const {
    QString s = c.name;
    if (c.computed) return s + u' ' + c.extra.join(u' ');
    if (rowid) {
      s += QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT");
    } else {
      s += u' ' + c.type;
      if (c.pk) s += demotePk ? QLatin1String(" UNIQUE") : QLatin1String(" PRIMARY KEY");
    }
    const tsql::ServerType* t = typeOf(c.type);
    if (!rowid && t && t->kind == tsql::TypeKind::Text && t->id != tsql::TypeId::UniqueIdentifier)
      s += QStringLiteral(" COLLATE ") + (c.collation.isEmpty() ? QLatin1String(kServerCollation) : c.collation);
    if (c.notNull) s += QLatin1String(" NOT NULL");
    if (!c.defaultText.isEmpty()) s += QStringLiteral(" DEFAULT ") + c.defaultText;
    if (c.unique && !rowid && !(c.pk && demotePk)) s += QLatin1String(" UNIQUE");
    if (!c.extra.isEmpty()) s += u' ' + c.extra.join(u' ');
    // The server refuses a text wider than its column (trailing blanks aside); SQLite would keep
    // it. The check's name tells the error mapping to answer with the server's 8152.
    const int width = rowid ? -1 : tsql::enforcedWidth(tsql::parseDeclaredType(c.type));
    if (width >= 0)
      s += QStringLiteral(" CONSTRAINT [%1%2] CHECK (length(rtrim(%3, ' ')) <= %4)")
               .arg(QLatin1String(kWidthCheckPrefix), QString(c.plain).replace(u']', QLatin1String("]]")), c.name)
               .arg(width);
    return s;
  }

  void remember(const QString& table, const QList<Column>& cols) {
    QHash<QString, QString> types;
    QStringList names;
    for (const Column& c : cols) {
      types.insert(c.plain.toUpper(), c.type);
      names << c.plain;
    }
    localTypes_.insert(table.toUpper(), types);
    localColumns_.insert(table.toUpper(), names);
  }

  QString createTable(Nodes& v) {
    int i = 2;
    QString table;
    const int afterName = readNameChain(v, i, table);
    if (afterName == i) fail(QStringLiteral("CREATE TABLE sin nombre"));
    const QString name = emitAll(Nodes(v.begin() + i, v.begin() + afterName));
    i = afterName;
    if (i >= int(v.size()) || !isGroup(v[size_t(i)])) fail(QStringLiteral("CREATE TABLE sin columnas"));
    Nodes body = std::move(v[size_t(i)].kids);
    ++i;
    skipStorage(v, i);
    if (i < int(v.size())) fail(QStringLiteral("CREATE TABLE no reconocido"));
    std::vector<Nodes> items;
    Nodes commas;
    splitCommas(std::move(body), items, commas);
    // The table's own columns answer for its CHECK and DEFAULT expressions.
    {
      QList<Column> declared;
      for (const Nodes& it : items) {
        if (it.empty() || isConstraintStart(it[0]) || !isName(it[0])) continue;
        Column c;
        c.plain = nameText(it[0]);
        int j = 1;
        if (j < int(it.size()) && !isKw(it[size_t(j)], K_AS)) c.type = typeText(it, j);
        declared << c;
      }
      remember(table, declared);
    }
    scopes_.push_back({{table, table}});
    QList<Column> cols;
    QList<TableConstraint> cons;
    for (Nodes& it : items) {
      if (it.empty()) fail(QStringLiteral("Columna vacía"));
      if (isConstraintStart(it[0])) cons << parseTableConstraint(std::move(it));
      else cols << parseColumn(std::move(it));
    }
    scopes_.pop_back();
    int identity = -1;
    for (int c = 0; c < cols.size(); ++c)
      if (cols[c].identity) identity = c;
    int pkCons = -1;
    for (int c = 0; c < cons.size(); ++c)
      if (cons[c].kind == TableConstraint::PK) pkCons = c;
    bool demote = false;     // the declared key becomes UNIQUE
    bool dropPkCons = false; // the declared key is the identity column itself
    if (identity >= 0) {
      const Column& idc = cols[identity];
      if (pkCons >= 0) {
        const QStringList& pc = cons[pkCons].columns;
        if (pc.size() == 1 && pc[0].compare(idc.plain, Qt::CaseInsensitive) == 0) dropPkCons = true;
        else demote = true;
      }
      for (int c = 0; c < cols.size(); ++c)
        if (c != identity && cols[c].pk) demote = true;
    }
    QStringList parts;
    for (int c = 0; c < cols.size(); ++c) parts << columnText(cols[c], c == identity, demote);
    for (int c = 0; c < cons.size(); ++c) {
      const TableConstraint& t = cons[c];
      if (c == pkCons && dropPkCons) continue;
      QString s;
      if (!t.name.isEmpty()) s = QStringLiteral("CONSTRAINT ") + t.name + u' ';
      if (t.kind == TableConstraint::PK) s += (demote ? QStringLiteral("UNIQUE ") : QStringLiteral("PRIMARY KEY ")) + t.text;
      else if (t.kind == TableConstraint::Unique) s += QStringLiteral("UNIQUE ") + t.text;
      else s += t.text;
      parts << s;
    }
    return QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (") + parts.join(QLatin1String(", ")) + u')';
  }

  QString createIndex(Nodes& v) {
    int i = 1;
    bool unique = false;
    if (isKw(v[size_t(i)], K_UNIQUE)) {
      unique = true;
      ++i;
    }
    while (i < int(v.size()) && (isKw(v[size_t(i)], K_CLUSTERED) || isKw(v[size_t(i)], K_NONCLUSTERED))) ++i;
    if (i >= int(v.size()) || !isKw(v[size_t(i)], K_INDEX)) fail(QStringLiteral("CREATE INDEX no reconocido"));
    ++i;
    if (i >= int(v.size()) || !isName(v[size_t(i)])) fail(QStringLiteral("CREATE INDEX sin nombre"));
    const QString name = emitAll(Nodes{v[size_t(i)]});
    ++i;
    if (i >= int(v.size()) || !isKw(v[size_t(i)], K_ON)) fail(QStringLiteral("CREATE INDEX sin ON"));
    ++i;
    QString table;
    const int afterName = readNameChain(v, i, table);
    const QString tableText = emitAll(Nodes(v.begin() + i, v.begin() + afterName));
    i = afterName;
    if (i >= int(v.size()) || !isGroup(v[size_t(i)])) fail(QStringLiteral("CREATE INDEX sin columnas"));
    QString s = QStringLiteral("CREATE ") + (unique ? QStringLiteral("UNIQUE ") : QString()) + QStringLiteral("INDEX ") +
                name + QStringLiteral(" ON ") + tableText + u' ' + columnListText(v[size_t(i)]);
    ++i;
    if (i + 1 < int(v.size()) && isKw(v[size_t(i)], K_INCLUDE) &&
        isGroup(v[size_t(i + 1)]))
      i += 2;
    if (i < int(v.size()) && isKw(v[size_t(i)], K_WHERE)) {
      int e = i + 1;
      while (e < int(v.size()) && !isKw(v[size_t(e)], K_WITH) && !isKw(v[size_t(e)], K_ON)) ++e;
      Nodes cond = take(v, i + 1, e);
      scopes_.push_back({{table, table}});
      cond = convertExpr(std::move(cond));
      scopes_.pop_back();
      finalize(cond);
      s += QStringLiteral(" WHERE ") + emitAll(cond);
      i = i + 1;
    }
    skipStorage(v, i);
    if (i < int(v.size())) fail(QStringLiteral("CREATE INDEX no reconocido"));
    return s;
  }

  QString createView(Nodes& v, int i) {
    QString view;
    const int afterName = readNameChain(v, i, view);
    if (afterName == i) fail(QStringLiteral("VIEW sin nombre"));
    QString s = QStringLiteral("CREATE VIEW ") + emitAll(Nodes(v.begin() + i, v.begin() + afterName));
    i = afterName;
    if (i < int(v.size()) && isGroup(v[size_t(i)])) {
      s += u' ' + columnListText(v[size_t(i)]);
      ++i;
    }
    if (i < int(v.size()) && isKw(v[size_t(i)], K_WITH)) {
      ++i;
      while (i < int(v.size()) && !isKw(v[size_t(i)], K_AS)) ++i;
    }
    if (i >= int(v.size()) || !isKw(v[size_t(i)], K_AS)) fail(QStringLiteral("VIEW sin AS"));
    Nodes q = take(v, i + 1, int(v.size()));
    if (!startsQuery(q)) fail(QStringLiteral("VIEW sin SELECT"));
    convertQuery(q);
    finalize(q);
    return s + QStringLiteral(" AS ") + emitAll(q);
  }

  static QString zeroDefault(const QString& type) {
    switch (typeKind(type)) {
      case tsql::TypeKind::Date: return QStringLiteral("'1900-01-01 00:00:00'");
      case tsql::TypeKind::Number: return QStringLiteral("0");
      case tsql::TypeKind::Binary: return QStringLiteral("X''");
      default: break;
    }
    return QStringLiteral("''");
  }

  void alterTable(Nodes& v, QList<Statement>& out) {
    int i = 2;
    QString table;
    const int afterName = readNameChain(v, i, table);
    if (afterName == i) fail(QStringLiteral("ALTER TABLE sin nombre"));
    const QString tableText = emitAll(Nodes(v.begin() + i, v.begin() + afterName));
    i = afterName;
    auto noop = [&]() {
      Statement st;
      st.kind = Statement::Kind::Noop;
      st.original = original_;
      out.append(st);
    };
    auto plain = [&](const QString& text) {
      Statement st;
      st.original = original_;
      st.text = text;
      out.append(st);
    };
    if (i < int(v.size()) && (isKw(v[size_t(i)], K_WITH))) i += 2;  // WITH CHECK / NOCHECK
    if (i >= int(v.size())) fail(QStringLiteral("ALTER TABLE incompleto"));
    const uint16_t action = kw(v[size_t(i)]);
    if (action == K_NOCHECK || action == K_CHECK) {
      if (i + 1 < int(v.size()) && isKw(v[size_t(i + 1)], K_CONSTRAINT)) {
        // "CONSTRAINT ALL" or a list of names, nothing else.
        std::vector<Nodes> names;
        Nodes commas;
        splitCommas(take(v, i + 2, int(v.size())), names, commas);
        for (const Nodes& n : names)
          if (n.size() != 1 || !(isName(n[0]) || isKw(n[0], K_ALL)))
            fail(QStringLiteral("ALTER TABLE ... CONSTRAINT no reconocido"));
        noop();
        return;
      }
    }
    if (action == K_DROP) {
      Nodes rest = take(v, i + 1, int(v.size()));
      std::vector<Nodes> items;
      Nodes commas;
      splitCommas(std::move(rest), items, commas);
      bool dropColumn = false;
      for (Nodes& it : items) {
        if (it.empty()) fail(QStringLiteral("DROP vacío"));
        int j = 0;
        if (isKw(it[0], K_COLUMN)) {
          dropColumn = true;
          j = 1;
        } else if (isKw(it[0], K_CONSTRAINT)) {
          dropColumn = false;
          j = 1;
        }
        if (j + 1 < int(it.size()) && isKw(it[size_t(j)], K_IF) && isKw(it[size_t(j + 1)], K_EXISTS)) j += 2;
        if (j >= int(it.size()) || !isName(it[size_t(j)])) fail(QStringLiteral("DROP sin nombre"));
        // One name an item: anything after it is no drop the conversion understands.
        if (j + 1 != int(it.size()))
          fail(QStringLiteral("DROP no reconocido (%1)").arg(emitAll(Nodes(it.begin() + j + 1, it.end()))));
        if (dropColumn) plain(QStringLiteral("ALTER TABLE ") + tableText + QStringLiteral(" DROP COLUMN ") + emitAll(Nodes{it[size_t(j)]}));
        else noop();  // SQLite keeps its constraints with the table
      }
      return;
    }
    if (action == K_ADD) {
      Nodes rest = take(v, i + 1, int(v.size()));
      std::vector<Nodes> items;
      Nodes commas;
      splitCommas(std::move(rest), items, commas);
      for (Nodes& it : items) {
        if (it.empty()) fail(QStringLiteral("ADD vacío"));
        if (isKw(it[0], K_COLUMN)) it.erase(it.begin());
        if (isConstraintStart(it[0])) {
          // DEFAULT ... FOR col, FOREIGN KEY, CHECK: SQLite cannot add them to a table.
          int j = isKw(it[0], K_CONSTRAINT) ? 2 : 0;
          if (j < int(it.size()) && (isKw(it[size_t(j)], K_PRIMARY) || isKw(it[size_t(j)], K_UNIQUE))) {
            const QString consName = isKw(it[0], K_CONSTRAINT) ? emitAll(Nodes{it[1]}) : QString();
            TableConstraint t = parseTableConstraint(std::move(it));
            const QString idx = consName.isEmpty() ? QStringLiteral("UX_") + table + u'_' + t.columns.join(u'_') : consName;
            plain(QStringLiteral("CREATE UNIQUE INDEX ") + idx + QStringLiteral(" ON ") + tableText + u' ' + t.text);
          } else if (j < int(it.size()) && isKw(it[size_t(j)], K_DEFAULT)) {
            // DEFAULT value FOR column
            const int n = int(it.size());
            if (n < j + 4 || !isKw(it[size_t(n - 2)], K_FOR) || !isName(it[size_t(n - 1)]))
              fail(QStringLiteral("DEFAULT ... FOR no reconocido"));
            noop();
          } else {
            parseTableConstraint(std::move(it));  // read for its errors only
            noop();
          }
          continue;
        }
        Column c = parseColumn(std::move(it));
        if (c.identity || c.pk || c.unique) fail(QStringLiteral("SQLite no agrega columnas IDENTITY, PRIMARY KEY o UNIQUE"));
        if (c.notNull && c.defaultText.isEmpty()) c.defaultText = zeroDefault(c.type);  // as the server fills rows
        if (!c.computed) {
          auto types = localTypes_.value(table.toUpper());
          if (localTypes_.contains(table.toUpper())) {
            types.insert(c.plain.toUpper(), c.type);
            localTypes_.insert(table.toUpper(), types);
            localColumns_[table.toUpper()] << c.plain;
          }
        }
        plain(QStringLiteral("ALTER TABLE ") + tableText + QStringLiteral(" ADD COLUMN ") + columnText(c, false, false));
      }
      return;
    }
    if (action == K_ALTER) fail(QStringLiteral("ALTER COLUMN no soportado en SQLite"));
    fail(QStringLiteral("ALTER TABLE no reconocido"));
  }

  void drop(Nodes& v, QList<Statement>& out) {
    if (v.size() < 3) fail(QStringLiteral("DROP incompleto"));
    const uint16_t what = kw(v[1]);
    if (what != K_TABLE && what != K_VIEW && what != K_INDEX) fail(QStringLiteral("DROP no soportado en SQLite"));
    int i = 2;
    QString ifExists;
    if (i + 1 < int(v.size()) && isKw(v[size_t(i)], K_IF) && isKw(v[size_t(i + 1)], K_EXISTS)) {
      ifExists = QStringLiteral("IF EXISTS ");
      i += 2;
    }
    Nodes rest = take(v, i, int(v.size()));
    std::vector<Nodes> items;
    Nodes commas;
    splitCommas(std::move(rest), items, commas);
    const QString word = what == K_TABLE ? QStringLiteral("TABLE ") : what == K_VIEW ? QStringLiteral("VIEW ") : QStringLiteral("INDEX ");
    for (Nodes& it : items) {
      if (it.empty()) fail(QStringLiteral("DROP sin nombre"));
      QString name;
      if (what == K_INDEX) {
        // "T.index" or "index ON T": SQLite names the index alone.
        const int on = findKw(it, K_ON);
        if (on >= 0) it.erase(it.begin() + on, it.end());
        it[0].sp = false;
        name = it.size() >= 3 && isTok(it[it.size() - 2], TokType::Dot) ? emitAll(Nodes{it.back()}) : emitAll(it);
      } else {
        it[0].sp = false;
        name = emitAll(it);
      }
      Statement st;
      st.original = original_;
      st.text = QStringLiteral("DROP ") + word + ifExists + name;
      out.append(st);
    }
  }

  // ---- statements ----------------------------------------------------------------------------

  void noop(QList<Statement>& out) {
    Statement st;
    st.kind = Statement::Kind::Noop;
    st.original = original_;
    out.append(st);
  }

  void transaction(const Piece& p, Statement::Kind kind, QList<Statement>& out) {
    // [TRAN|TRANSACTION|WORK] [name]
    int i = p.b + 1;
    if (kind == Statement::Kind::Begin) {
      if (i < p.e && t_[size_t(i)].kw == K_DISTRIBUTED) ++i;
      if (i >= p.e || (t_[size_t(i)].kw != K_TRAN && t_[size_t(i)].kw != K_TRANSACTION))
        fail(QStringLiteral("Bloques BEGIN ... END no soportados en SQLite"));
      ++i;
    } else if (i < p.e && (t_[size_t(i)].kw == K_TRAN || t_[size_t(i)].kw == K_TRANSACTION || t_[size_t(i)].kw == K_WORK)) {
      ++i;
    }
    if (i < p.e && (t_[size_t(i)].type == TokType::Word || t_[size_t(i)].type == TokType::Bracket) && !kwReserved(t_[size_t(i)].kw)) ++i;
    if (i < p.e) fail(QStringLiteral("Transacción no reconocida"));
    Statement st;
    st.kind = kind;
    st.original = original_;
    out.append(st);
  }

  // Session settings SQLite has no use for are left out, each only in the form the server
  // reads: anything else is no text the conversion understands.
  void setStatement(const Piece& p, QList<Statement>& out) {
    if (p.b + 1 >= p.e) fail(QStringLiteral("SET incompleto"));
    if (t_[size_t(p.b + 1)].type == TokType::Var) fail(QStringLiteral("Variables no soportadas en SQLite"));
    static const char* const switches[] = {"NOCOUNT", "ANSI_NULLS", "ANSI_PADDING", "ANSI_WARNINGS",
                                           "ANSI_NULL_DFLT_ON", "ARITHABORT", "CONCAT_NULL_YIELDS_NULL",
                                           "QUOTED_IDENTIFIER", "NUMERIC_ROUNDABORT", "XACT_ABORT",
                                           "ANSI_DEFAULTS", "CURSOR_CLOSE_ON_COMMIT"};
    auto isSwitch = [&](int i) {
      for (const char* n : switches)
        if (tokText(i).compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
      return false;
    };
    const QString opt = tokText(p.b + 1).toString().toUpper();
    QStringList words;  // what follows the option, upper case
    for (int i = p.b + 2; i < p.e; ++i) words << tokText(i).toString().toUpper();
    const QString value = words.join(u' ');
    auto number = [&](int lo, int hi) {
      bool ok = false;
      const int n = QString(value).remove(u' ').toInt(&ok);
      return ok && n >= lo && n <= hi;
    };
    bool known = false;
    if (isSwitch(p.b + 1)) {
      // "SET NOCOUNT ON", also "SET ANSI_NULLS, QUOTED_IDENTIFIER ON"
      int i = p.b + 2;
      while (i + 1 < p.e && t_[size_t(i)].type == TokType::Comma && isSwitch(i + 1)) i += 2;
      const QString last = i + 1 == p.e ? tokText(i).toString().toUpper() : QString();
      known = last == QLatin1String("ON") || last == QLatin1String("OFF");
    } else if (opt == QLatin1String("DEADLOCK_PRIORITY")) {
      known = value == QLatin1String("LOW") || value == QLatin1String("NORMAL") || value == QLatin1String("HIGH") ||
              number(-10, 10);
    } else if (opt == QLatin1String("LOCK_TIMEOUT")) {
      known = number(-1, INT_MAX);
    } else if (opt == QLatin1String("IDENTITY_INSERT")) {
      QString table;
      Nodes v = build(p.b + 2, p.e);
      known = !v.empty() && readNameChain(v, 0, table) == int(v.size()) - 1 &&
              (isWord(v.back(), "ON") || isWord(v.back(), "OFF"));
    } else if (opt == QLatin1String("TRANSACTION")) {
      static const char* const levels[] = {"READ UNCOMMITTED", "READ COMMITTED", "REPEATABLE READ", "SNAPSHOT",
                                           "SERIALIZABLE"};
      for (const char* l : levels) known = known || value == QStringLiteral("ISOLATION LEVEL ") + QLatin1String(l);
    } else if (opt == QLatin1String("LANGUAGE")) {
      known = words.size() == 1;
    } else if (opt == QLatin1String("DATEFIRST")) {
      known = number(1, 7);
    } else if (opt == QLatin1String("TEXTSIZE")) {
      known = number(-1, INT_MAX);
    } else if (opt == QLatin1String("DATEFORMAT")) {
      if (value != QLatin1String("DMY")) fail(QStringLiteral("SET DATEFORMAT %1 no soportado en SQLite").arg(value));
      known = true;
    } else if (opt == QLatin1String("IMPLICIT_TRANSACTIONS")) {
      if (value != QLatin1String("OFF")) fail(QStringLiteral("SET IMPLICIT_TRANSACTIONS %1 no soportado en SQLite").arg(value));
      known = true;
    } else if (opt == QLatin1String("ROWCOUNT")) {
      if (value != QLatin1String("0")) fail(QStringLiteral("SET ROWCOUNT %1 no soportado en SQLite").arg(value));
      known = true;
    } else {
      fail(QStringLiteral("SET %1 no soportado en SQLite").arg(opt));
    }
    if (!known) fail(QStringLiteral("SET %1 no reconocido").arg(opt));
    noop(out);
  }

  // The batches of the saves are mostly INSERT ... VALUES of literals: those are written
  // straight from the tokens, with the same result the tree would give.
  bool isPlainName(int i) const {
    const Token& t = t_[size_t(i)];
    if (t.type == TokType::Bracket) return !tokText(i).contains(QLatin1String("]]")) && tokText(i).compare(QLatin1String("[dbo]"), Qt::CaseInsensitive) != 0;
    return t.type == TokType::Word && !kwReserved(t.kw) && t.kw != K_DBO && !tokText(i).startsWith(u'#');
  }

  QString plainNameText(int i) const {
    const QStringView s = tokText(i);
    return t_[size_t(i)].type == TokType::Bracket ? s.mid(1, s.size() - 2).toString() : s.toString();
  }

  bool fastInsert(const Piece& p, QList<Statement>& out) {
    int i = p.b + 1;
    const int e = p.e;
    auto at = [&](int j) -> const Token& { return t_[size_t(j)]; };
    const bool into = i < e && at(i).kw == K_INTO && at(i).type == TokType::Word;
    if (into) ++i;
    const int nameStart = i;
    if (i >= e || !isPlainName(i)) return false;
    ++i;
    while (i + 1 < e && at(i).type == TokType::Dot && isPlainName(i + 1)) i += 2;
    if (i - nameStart != 1) return false;  // owner or database prefixes take the general way
    const QString table = plainNameText(nameStart);
    if (i >= e || at(i).type != TokType::LParen) return false;
    std::vector<int> colTok;
    ++i;
    while (true) {
      if (i >= e || !isPlainName(i)) return false;
      colTok.push_back(i++);
      if (i < e && at(i).type == TokType::Comma) {
        ++i;
        continue;
      }
      break;
    }
    if (i >= e || at(i).type != TokType::RParen) return false;
    ++i;
    if (i >= e || at(i).type != TokType::Word || at(i).kw != K_VALUES) return false;
    ++i;
    std::vector<std::pair<int, int>> dates;  // (token, column) of date candidates
    while (true) {
      if (i >= e || at(i).type != TokType::LParen) return false;
      ++i;
      size_t col = 0;
      while (true) {
        if (i >= e) return false;
        const Token& v = at(i);
        if (v.type == TokType::String || v.type == TokType::NString) {
          if (col < colTok.size()) {
            Node lit;
            lit.tok = i;
            if (dateCandidate(lit)) dates.push_back({i, int(col)});
          }
          ++i;
        } else if (v.type == TokType::Number || (v.type == TokType::Word && v.kw == K_NULL)) {
          ++i;
        } else if (v.type == TokType::Op && (tokText(i) == QLatin1String("-") || tokText(i) == QLatin1String("+")) &&
                   i + 1 < e && at(i + 1).type == TokType::Number) {
          i += 2;
        } else {
          return false;
        }
        ++col;
        if (i < e && at(i).type == TokType::Comma) {
          ++i;
          continue;
        }
        break;
      }
      if (i >= e || at(i).type != TokType::RParen) return false;
      ++i;
      if (i < e && at(i).type == TokType::Comma) {
        ++i;
        continue;
      }
      break;
    }
    if (i != e) return false;
    // Date literals for date columns, in token order.
    std::vector<std::pair<int, QString>> replaced;
    for (const auto& [tok, col] : dates) {
      const QString column = plainNameText(colTok[size_t(col)]);
      if (!isDateColumn(table, column)) continue;
      Node n;
      n.tok = tok;
      dateLiteral(n);
      if (n.kind == Node::Raw) replaced.push_back({tok, n.raw});
    }
    size_t next = 0;
    QString text;
    text.reserve(t_[size_t(e - 1)].pos + t_[size_t(e - 1)].len - t_[size_t(p.b)].pos + 8);
    for (int j = p.b; j < e; ++j) {
      const Token& t = at(j);
      if (t.sp && !text.isEmpty()) text += u' ';
      if (j == p.b + 1 && !into) text += QLatin1String("INTO ");
      if (next < replaced.size() && replaced[next].first == j) {
        const qsizetype at = text.size();
        text += replaced[next++].second;
        keepApart(text, at);
        continue;
      }
      const QStringView s = tokText(j);
      const qsizetype at = text.size();
      text += t.type == TokType::NString ? s.mid(1) : s;
      keepApart(text, at);
    }
    Statement st;
    st.original = original_;
    st.text = std::move(text);
    out.append(std::move(st));
    return true;
  }

  void convertStatement(const Piece& p, QList<Statement>& out) {
    const Token& h = t_[size_t(p.b)];
    const uint16_t k = h.type == TokType::Word ? h.kw : uint16_t(K_NONE);
    switch (k) {
      case K_BEGIN: return transaction(p, Statement::Kind::Begin, out);
      case K_COMMIT: return transaction(p, Statement::Kind::Commit, out);
      case K_ROLLBACK: return transaction(p, Statement::Kind::Rollback, out);
      case K_SET: return setStatement(p, out);
      case K_CHECKPOINT:
        if (p.e - p.b > 2 || (p.e - p.b == 2 && t_[size_t(p.b + 1)].type != TokType::Number))
          fail(QStringLiteral("CHECKPOINT no reconocido"));
        return noop(out);
      case K_GO: case K_PRINT: case K_GRANT: case K_REVOKE: case K_DENY:
        return noop(out);
      case K_USE:
        if (schema_) return noop(out);
        fail(QStringLiteral("USE no soportado en SQLite"));
      case K_EXEC:
      case K_EXECUTE: {
        Nodes v = build(p.b, p.e);
        clean(v);
        failUnknownProcedure(v, 1);
      }
      case K_INSERT:
        if (fastInsert(p, out)) return;
        break;
      case K_SELECT: case K_WITH: case K_UPDATE: case K_DELETE: case K_TRUNCATE:
      case K_IF: case K_CREATE: case K_DROP: case K_ALTER:
        break;
      default:
        fail(QStringLiteral("Sentencia no soportada en SQLite (%1)").arg(tokText(p.b).toString().toUpper()));
    }
    Nodes v = build(p.b, p.e);
    clean(v);
    Statement st;
    st.original = original_;
    switch (k) {
      case K_SELECT:
      case K_WITH:
        convertQuery(v);
        st.returnsRows = true;
        break;
      case K_INSERT: v = convertInsert(std::move(v)).nodes; break;
      case K_UPDATE: v = convertUpdate(std::move(v)).nodes; break;
      case K_DELETE: v = convertDelete(std::move(v)).nodes; break;
      case K_TRUNCATE: {
        QString table;
        if (v.size() < 3 || !isKw(v[1], K_TABLE) || readNameChain(v, 2, table) != int(v.size()))
          fail(QStringLiteral("TRUNCATE no reconocido"));
        v[0] = makeRaw(QStringLiteral("DELETE"), false);
        v[1] = makeRaw(QStringLiteral("FROM"), true);
        break;
      }
      case K_IF: return convertIf(std::move(v), out);
      case K_CREATE: {
        const uint16_t what = v.size() > 1 ? kw(v[1]) : uint16_t(K_NONE);
        if (what == K_TABLE) st.text = createTable(v);
        else if (what == K_INDEX || what == K_UNIQUE || what == K_CLUSTERED || what == K_NONCLUSTERED) st.text = createIndex(v);
        else if (what == K_VIEW) st.text = createView(v, 2);
        else fail(QStringLiteral("CREATE no soportado en SQLite"));
        out.append(st);
        return;
      }
      case K_DROP: return drop(v, out);
      case K_ALTER: {
        const uint16_t what = v.size() > 1 ? kw(v[1]) : uint16_t(K_NONE);
        if (what == K_TABLE) return alterTable(v, out);
        if (what == K_VIEW) {
          QString name;
          const int after = readNameChain(v, 2, name);
          Statement d;
          d.original = original_;
          d.text = QStringLiteral("DROP VIEW IF EXISTS ") + emitAll(Nodes(v.begin() + 2, v.begin() + after));
          out.append(d);
          st.text = createView(v, 2);
          out.append(st);
          return;
        }
        fail(QStringLiteral("ALTER no soportado en SQLite"));
      }
      default:
        break;
    }
    finalize(v);
    st.text = emitAll(v);
    out.append(st);
  }

  const QString& src_;
  const std::vector<Token>& t_;
  const ColumnTypeLookup& lookup_;
  bool schema_ = false;
  QString original_;
  std::vector<std::vector<ScopeEntry>> scopes_;
  // Tables created earlier in the same text.
  QHash<QString, QHash<QString, QString>> localTypes_;
  QHash<QString, QStringList> localColumns_;
};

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
    c.statements.clear();
  }
  return c;
}

}  // namespace

Conversion convertBatch(const QString& serverText, const ColumnTypeLookup& lookup) {
  return run(serverText, lookup, false);
}

Conversion convertSchema(const QString& serverText) { return run(serverText, ColumnTypeLookup(), true); }

}  // namespace db::sqlite
