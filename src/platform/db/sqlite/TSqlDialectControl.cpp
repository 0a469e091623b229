// Statements: IF [NOT] EXISTS rewrites, transactions, SET, the fast INSERT path and the dispatch.
#include "platform/db/sqlite/TSqlDialectPrivate.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace db::sqlite::dialect {

// Makes a converted statement run only if cond holds, by building the condition into the statement
// itself, as SQLite has no IF. It relies on the source and where positions in d, which the edit
// makes stale, so the kind is set to None and a second guard on the same statement fails.
void Converter::guard(Dml& d, Nodes cond) const {
  if (!cond.empty()) cond[0].sp = true;
  switch (d.kind) {
    case Dml::InsertValues: {
      Nodes& v = d.nodes;
      int groups = 0;
      for (int j = d.source + 1; j < int(v.size()); ++j)
        if (isGroup(v[size_t(j)])) ++groups;
      Nodes repl;
      // A single row turns into a plain SELECT: "VALUES (1, 2)" becomes "SELECT 1, 2 WHERE cond".
      // Several rows stay a VALUES list inside a sub-select, because VALUES cannot take a WHERE.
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
      // The whole query moves into a sub-select and the condition is applied outside it. Its own
      // WHERE, grouping or set operators then need no change.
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
      // Without a WHERE the condition becomes one. Otherwise it goes in front and the old
      // condition is bracketed: "WHERE a = 1 OR b = 2" becomes "WHERE cond AND (a = 1 OR b = 2)",
      // which stops the OR from escaping the guard.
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

// Puts a copy of cond between two pieces of raw text. The caller's nodes remain intact, and the
// blank before the first one is dropped so that it sits against the opening bracket.
Nodes Converter::wrapped(const Nodes& cond, const QString& open, const QString& close) const {
  Nodes out;
  Nodes c = cond;
  if (!c.empty()) c[0].sp = false;
  out.push_back(makeRaw(open, true));
  append(out, std::move(c));
  out.push_back(makeRaw(close, false));
  return out;
}

// Turns IF cond statement [ELSE statement] into one or two guarded statements appended to out.
// They must run in that order, because the second looks at what the first one changed.
void Converter::convertIf(Nodes v, QList<Statement>& out) {
  int body = -1;
  // The body starts at the first statement keyword of this level. The SELECT in "IF EXISTS (SELECT
  // ...)" is inside a group and does not count.
  for (int i = 1; i < int(v.size()) && body < 0; ++i) {
    const uint16_t k = kw(v[size_t(i)]);
    if (isStatementKeyword(k)) body = i;
  }
  if (body < 0) fail(QStringLiteral("IF sin sentencia"));
  if (body == 1) fail(QStringLiteral("IF sin condición"));
  if (isKw(v[size_t(body)], K_BEGIN)) fail(QStringLiteral("Bloques BEGIN ... END no soportados en SQLite"));
  const int els = findKw(v, K_ELSE, body + 1);
  // The parts are cut from the right: the ELSE branch, the word ELSE, the first branch and the
  // condition. Each cut leaves the positions of the ones before it untouched, and only the word IF
  // remains in v.
  Nodes second = els >= 0 ? take(v, els + 1, int(v.size())) : Nodes();
  if (els >= 0) v.erase(v.begin() + els);
  Nodes first = take(v, body, int(v.size()));
  Nodes cond = take(v, 1, int(v.size()));
  cond = convertExpr(std::move(cond));
  Dml a = convertDml(std::move(first));
  // changes() gives the rows changed by the latest INSERT, UPDATE or DELETE on the connection. No
  // other statement that changes rows may run between the pair, or the second branch would be
  // decided by the wrong count.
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
      // An INSERT ... VALUES has at least one row to write when its condition holds, so zero
      // changes means that the condition failed. An UPDATE can match no rows with a true
      // condition, so it cannot be the one that runs first.
      guard(a, wrapped(cond, QStringLiteral("("), QStringLiteral(")")));
      guard(b, changed);
      runs.push_back(std::move(a));
      runs.push_back(std::move(b));
    } else if (b.kind == Dml::InsertValues) {
      // Here the ELSE branch is the INSERT, so it runs first under the negated condition. COALESCE
      // turns an unknown result into 0: for a null condition NOT 0 is true and ELSE runs, as on
      // the server, while a plain NOT NULL would stay null and skip both branches.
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
    // Both statements carry the same original text, that of the whole IF.
    st.original = original_;
    st.text = emitAll(d.nodes);
    out.append(st);
  }
}

// Records a statement that is accepted but has nothing to execute. It still adds an entry to out,
// with the original text and no converted text.
void Converter::noop(QList<Statement>& out) {
  Statement st;
  st.kind = Statement::Kind::Noop;
  st.original = original_;
  out.append(st);
}

// Checks the words after BEGIN, COMMIT or ROLLBACK and emits a statement that holds just its kind
// and original text. A transaction name is accepted but not passed on.
void Converter::transaction(const Piece& p, Statement::Kind kind, QList<Statement>& out) {
  // [TRAN|TRANSACTION|WORK] [name]
  int i = p.b + 1;
  if (kind == Statement::Kind::Begin) {
    if (i < p.e && t_[size_t(i)].kw == K_DISTRIBUTED) ++i;
    // BEGIN needs TRAN or TRANSACTION after it, since alone it opens a block. For COMMIT and
    // ROLLBACK the word is optional.
    if (i >= p.e || (t_[size_t(i)].kw != K_TRAN && t_[size_t(i)].kw != K_TRANSACTION))
      fail(QStringLiteral("Bloques BEGIN ... END no soportados en SQLite"));
    ++i;
  } else if (i < p.e && (t_[size_t(i)].kw == K_TRAN || t_[size_t(i)].kw == K_TRANSACTION || t_[size_t(i)].kw == K_WORK)) {
    ++i;
  }
  if (i < p.e && (t_[size_t(i)].type == TokType::Word || t_[size_t(i)].type == TokType::Bracket) && !kwReserved(t_[size_t(i)].kw)) ++i;
  // What remains after the optional name is an error. In "COMMIT TRAN x" the index ends at p.e and
  // passes; one more word would leave it short.
  if (i < p.e) fail(QStringLiteral("Transacción no reconocida"));
  Statement st;
  st.kind = kind;
  st.original = original_;
  out.append(st);
}

// Checks a SET option and, if it is well formed, records it as a no-op. Options whose other values
// would change results are accepted only with the value that asks for nothing new; the rest are
// refused, so that a caller does not believe they took effect.
void Converter::setStatement(const Piece& p, QList<Statement>& out) {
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
    // A signed value arrives as two tokens, joined above as "- 10". Removing the blanks gives
    // "-10", which toInt can read. Text that is not a number, or is outside the limits, returns
    // false.
    const int n = QString(value).remove(u' ').toInt(&ok);
    return ok && n >= lo && n <= hi;
  };
  bool known = false;
  if (isSwitch(p.b + 1)) {
    // "SET NOCOUNT ON", also "SET ANSI_NULLS, QUOTED_IDENTIFIER ON"
    int i = p.b + 2;
    while (i + 1 < p.e && t_[size_t(i)].type == TokType::Comma && isSwitch(i + 1)) i += 2;
    // Exactly one token must be left after the list of switches, and it must be ON or OFF. If more
    // or fewer remain, last is empty and the option is reported as not recognised.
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
    // The table name must end just before the last node, which is ON or OFF. "dbo.t ON" has 4
    // nodes, so the name chain has to stop at index 3.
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
    // Ignoring another date order would make day and month change places without notice, so it is
    // an error and not a no-op.
    if (value != QLatin1String("DMY")) fail(QStringLiteral("SET DATEFORMAT %1 no soportado en SQLite").arg(value));
    known = true;
  } else if (opt == QLatin1String("IMPLICIT_TRANSACTIONS")) {
    if (value != QLatin1String("OFF")) fail(QStringLiteral("SET IMPLICIT_TRANSACTIONS %1 no soportado en SQLite").arg(value));
    known = true;
  } else if (opt == QLatin1String("ROWCOUNT")) {
    // Zero means no row limit. Another value would shorten the results of later statements, which
    // a no-op cannot do.
    if (value != QLatin1String("0")) fail(QStringLiteral("SET ROWCOUNT %1 no soportado en SQLite").arg(value));
    known = true;
  } else {
    fail(QStringLiteral("SET %1 no soportado en SQLite").arg(opt));
  }
  if (!known) fail(QStringLiteral("SET %1 no reconocido").arg(opt));
  noop(out);
}

// Tells whether a token is a name that the fast INSERT can use without further work. Reserved
// words, names starting with # and the dbo prefix go the general way, as does a bracketed name
// with a doubled closing bracket, because plainNameText strips only the outer pair.
bool Converter::isPlainName(int i) const {
  const Token& t = t_[size_t(i)];
  if (t.type == TokType::Bracket) return !tokText(i).contains(QLatin1String("]]")) && tokText(i).compare(QLatin1String("[dbo]"), Qt::CaseInsensitive) != 0;
  return t.type == TokType::Word && !kwReserved(t.kw) && t.kw != K_DBO && !tokText(i).startsWith(u'#');
}

QString Converter::plainNameText(int i) const {
  const QStringView s = tokText(i);
  return t_[size_t(i)].type == TokType::Bracket ? s.mid(1, s.size() - 2).toString() : s.toString();
}

// Reads "INSERT [INTO] table (columns) VALUES" straight from the tokens into shape. On false the
// shape may be half filled, and the caller must mark it as unusable.
bool Converter::insertHead(const Piece& p, InsertShape& shape) const {
  int i = p.b + 1;
  const int e = p.e;
  auto at = [&](int j) -> const Token& { return t_[size_t(j)]; };
  shape.into = i < e && at(i).kw == K_INTO && at(i).type == TokType::Word;
  if (shape.into) ++i;
  const int nameStart = i;
  if (i >= e || !isPlainName(i)) return false;
  ++i;
  while (i + 1 < e && at(i).type == TokType::Dot && isPlainName(i + 1)) i += 2;
  if (i - nameStart != 1) return false;  // owner or database prefixes take the general way
  shape.table = plainNameText(nameStart);
  if (i >= e || at(i).type != TokType::LParen) return false;
  shape.columns.clear();
  ++i;
  while (true) {
    if (i >= e || !isPlainName(i)) return false;
    shape.columns << plainNameText(i++);
    if (i < e && at(i).type == TokType::Comma) {
      ++i;
      continue;
    }
    break;
  }
  if (i >= e || at(i).type != TokType::RParen) return false;
  ++i;
  if (i >= e || at(i).type != TokType::Word || at(i).kw != K_VALUES) return false;
  // Counts the tokens of the head, with VALUES included. "INSERT INTO t (a) VALUES" has 7: i - p.b
  // is 6, plus 1.
  shape.tokens = i - p.b + 1;
  const Token& first = at(p.b);
  // The head exactly as written, kept to compare with the next INSERT. shape.written, built below,
  // is the form to emit, with INTO added where it was left out.
  shape.source = src_.mid(first.pos, at(i).pos + at(i).len - first.pos);
  shape.written.clear();
  for (int j = p.b; j <= i; ++j) {
    if (at(j).sp && !shape.written.isEmpty()) shape.written += u' ';
    if (j == p.b + 1 && !shape.into) shape.written += QLatin1String("INTO ");
    const qsizetype from = shape.written.size();
    shape.written += tokText(j);
    keepApart(shape.written, from);
  }
  // -1 means not looked up yet. fastInsert later stores 1 for a date column and 0 for another one.
  shape.dateColumn.assign(size_t(shape.columns.size()), -1);
  return true;
}

// Converts an INSERT made of plain literals without building nodes. It first checks all the
// values, then writes two texts side by side: one with the literals and one with a ? for each
// string and number. It returns false before adding to out, so the caller can still convert the
// statement in the general way.
bool Converter::fastInsert(const Piece& p, QList<Statement>& out) {
  const int e = p.e;
  auto at = [&](int j) -> const Token& { return t_[size_t(j)]; };
  // The save's INSERTs into one table repeat their head: it is read once per batch.
  InsertShape& shape = shape_;
  bool known = false;
  // The stored head is reused when the same number of tokens ends in VALUES and spans the same
  // text. The length is compared first, which settles most differences cheaply. What is already
  // known about the date columns is reused along with it.
  if (shape.tokens > 0 && p.b + shape.tokens <= e) {
    const Token& values = at(p.b + shape.tokens - 1);
    const int from = at(p.b).pos, to = values.pos + values.len;
    known = values.type == TokType::Word && values.kw == K_VALUES && to - from == shape.source.size() &&
            QStringView(src_).mid(from, to - from) == shape.source;
  }
  if (!known) {
    // A token count of zero marks the shape as empty, so that a head that failed to parse cannot
    // match the next statement.
    shape.tokens = 0;
    if (!insertHead(p, shape)) {
      shape.tokens = 0;
      return false;
    }
  }
  const int valuesAt = p.b + shape.tokens - 1;
  int i = valuesAt + 1;
  const size_t columnCount = size_t(shape.columns.size());
  std::vector<std::pair<int, int>> dates;  // (token, column) of date candidates
  while (true) {
    if (i >= e || at(i).type != TokType::LParen) return false;
    ++i;
    size_t col = 0;
    while (true) {
      if (i >= e) return false;
      const Token& v = at(i);
      if (v.type == TokType::String || v.type == TokType::NString) {
        // Only strings in columns that are dates, or not yet looked up, are worth testing. The
        // first check also keeps a row with more values than columns from reading past dateColumn.
        if (col < columnCount && shape.dateColumn[col] != 0) {
          Node lit;
          lit.tok = i;
          if (dateCandidate(lit)) dates.push_back({i, int(col)});
        }
        ++i;
      } else if (v.type == TokType::Number || (v.type == TokType::Word && v.kw == K_NULL)) {
        ++i;
      } else if (v.type == TokType::Op && v.len == 1 && (src_[v.pos] == u'-' || src_[v.pos] == u'+') &&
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
  // Tokens after the last row mean a form that this path does not know.
  if (i != e) return false;
  // Date literals for date columns, in token order.
  std::vector<std::pair<int, QString>> replaced;
  for (const auto& [tok, col] : dates) {
    int8_t& isDate = shape.dateColumn[size_t(col)];
    // The column is looked up at its first date-like string and the answer is kept in the shape,
    // so later rows and later statements with the same head do not ask again.
    if (isDate < 0) isDate = isDateColumn(shape.table, shape.columns[col]) ? 1 : 0;
    if (!isDate) continue;
    Node n;
    n.tok = tok;
    dateLiteral(n);
    // dateLiteral makes the node raw only when it has rewritten the text. Otherwise the literal is
    // copied from the source like the others.
    if (n.kind == Node::Raw) replaced.push_back({tok, n.raw});
  }
  // Both texts are the head followed by the values; written in place, as the batch writes
  // hundreds of them.
  const Token& last = at(e - 1);
  // An upper bound for both texts: the head, the source length of the values, one blank per token
  // and some spare room for each rewritten date. The writes below are not checked against it, so a
  // change that writes more per token must enlarge it.
  const qsizetype room = shape.written.size() + (last.pos + last.len - at(valuesAt).pos) + (e - valuesAt) +
                         qsizetype(replaced.size()) * 32 + 8;
  QString text(room, Qt::Uninitialized), bound(room, Qt::Uninitialized);
  QChar* tw = text.data();
  QChar* bw = bound.data();
  std::memcpy(tw, shape.written.constData(), size_t(shape.written.size()) * sizeof(QChar));
  std::memcpy(bw, shape.written.constData(), size_t(shape.written.size()) * sizeof(QChar));
  qsizetype tn = shape.written.size(), bn = tn;
  // Two quotes that would meet are kept apart by a blank, as keepApart does.
  auto put = [](QChar* w, qsizetype& n, QStringView s) {
    if (n > 0 && !s.isEmpty() && w[n - 1] == s[0] && (s[0] == u'\'' || s[0] == u'"')) w[n++] = u' ';
    std::memcpy(w + n, s.data(), size_t(s.size()) * sizeof(QChar));
    n += s.size();
  };
  QList<rt::Value> values;
  values.reserve(qsizetype(columnCount));
  size_t next = 0;
  bool bindable = true;
  for (int j = valuesAt + 1; j < e; ++j) {
    const Token& t = at(j);
    if (t.sp) {
      tw[tn++] = u' ';
      bw[bn++] = u' ';
    }
    // replaced is in token order, like this loop, so one moving index is enough to match them.
    if (next < replaced.size() && replaced[next].first == j) {
      const QString& date = replaced[next++].second;
      put(tw, tn, date);
      bw[bn++] = u'?';
      // The rewritten date still has its quotes, which belong in the SQL text but not in a bound
      // value.
      values.append(rt::Value(date.mid(1, date.size() - 2)));
      continue;
    }
    const QStringView s = tokText(j);
    put(tw, tn, t.type == TokType::NString ? s.mid(1) : s);
    if (t.type == TokType::String || t.type == TokType::NString) {
      // N'abc' has 6 characters, and taking 3 from position 2 leaves abc; 'abc' has 5 and starts
      // at 1. A doubled quote stands for one quote in the text and is reduced below for the bound
      // value.
      const QStringView body = t.type == TokType::NString ? s.mid(2, s.size() - 3) : s.mid(1, s.size() - 2);
      QString v = body.toString();
      if (body.contains(u'\'')) v.replace(QLatin1String("''"), QLatin1String("'"));
      bw[bn++] = u'?';
      values.append(rt::Value(std::move(v)));
    } else if (t.type == TokType::Number) {
      rt::Value v;
      // Once a number cannot be turned into a value, bindable stays false and the bound text is
      // discarded at the end. The literal text is complete either way.
      bindable = bindable && numberLiteralValue(s, v);
      bw[bn++] = u'?';
      values.append(std::move(v));
    } else {
      // Brackets, commas, NULL and signs are copied as they are. For -5 the bound text gets "-?"
      // and the value is 5.
      put(bw, bn, s);
    }
  }
  text.truncate(tn);
  bound.truncate(bn);
  Statement st;
  st.original = original_;
  st.text = std::move(text);
  // If there is nothing to bind, or too much, or a number did not fit, the statement goes out with
  // its literal text alone.
  if (bindable && !values.isEmpty() && values.size() <= 999) {
    st.boundText = std::move(bound);
    st.values = std::move(values);
  }
  out.append(std::move(st));
  return true;
}

// Converts one statement and appends the result to out. The first switch settles what needs no
// node tree or refuses it, and the second converts the tree. Cases that append their own
// statements return at once; the others leave their nodes in v for the shared ending.
void Converter::convertStatement(const Piece& p, QList<Statement>& out) {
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
      // When schema_ is set, USE is skipped; otherwise it is an error, since the statements after
      // it would run against the wrong database.
      if (schema_) return noop(out);
      fail(QStringLiteral("USE no soportado en SQLite"));
    case K_EXEC:
    case K_EXECUTE: {
      Nodes v = build(p.b, p.e);
      clean(v);
      if (registeredCall(v, out)) return;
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
      // The name must run from node 2 to the end, so extra words are refused. "TRUNCATE TABLE t"
      // is written as "DELETE FROM t" by replacing its first two words.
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
      // The text for CREATE comes complete from its helper, so it skips finalize and emitAll
      // below.
      out.append(st);
      return;
    }
    case K_DROP: return drop(v, out);
    case K_ALTER: {
      const uint16_t what = v.size() > 1 ? kw(v[1]) : uint16_t(K_NONE);
      if (what == K_TABLE) return alterTable(v, out);
      // SQLite cannot alter a view, so it is dropped and created again. The two statements must
      // run in this order, and IF EXISTS lets the first pass when there is no such view.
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
  if (k == K_SELECT) {
    // Runs after finalize because it reads and emits the finished nodes. It covers only statements
    // that start with SELECT, not WITH, as its text begins with a WITH of its own.
    const QString porIndice = groupedMaxThroughIndex(v);
    if (!porIndice.isEmpty()) st.text = porIndice;
  }
  out.append(st);
}

}  // namespace db::sqlite::dialect

namespace db::sqlite {

// Turns a number literal into a value: digits alone give a 64-bit integer, and any other character
// makes it a real. It returns false, leaving out untouched, when the number does not fit or is not
// read to its end. Signs are not expected here; fastInsert writes them apart.
bool numberLiteralValue(QStringView number, rt::Value& out) {
  bool real = false;
  int64_t whole = 0;
  bool overflow = false;
  for (QChar c : number) {
    const char16_t u = c.unicode();
    if (u < '0' || u > '9') {
      real = true;
      continue;
    }
    const int d = u - '0';
    // Tests before multiplying, because signed overflow is undefined. For 9223372036854775807 the
    // last step compares 922337203685477580 with an equal limit and passes; with a final 8 the
    // limit drops to 922337203685477579 and it overflows.
    if (whole > (INT64_MAX - d) / 10) overflow = true;
    else whole = whole * 10 + d;
  }
  if (!real) {
    // Overflow counts only for whole numbers. A real such as 99999999999999999999.5 is parsed
    // again from its text, and the integer gathered so far is ignored.
    if (overflow) return false;
    out = rt::Value(whole);
    return true;
  }
  char digits[64];
  const int length = int(number.size());
  // Text that does not fit the buffer is refused rather than cut short, which would change the
  // value.
  if (length >= static_cast<int>(sizeof digits)) return false;
  for (int k = 0; k < length; ++k) digits[k] = static_cast<char>(number[k].unicode());
  double d = 0;
  const auto parsed = std::from_chars(digits, digits + length, d);
  // Parsing must reach the last character. For 0x1F from_chars reads the 0 and stops at the x, so
  // the literal is not bound. Unlike other conversions it does not depend on the locale's decimal
  // sign.
  if (parsed.ec != std::errc() || parsed.ptr != digits + length) return false;
  out = rt::Value(d);
  return true;
}

}  // namespace db::sqlite
