// INSERT / UPDATE / DELETE.
#include "platform/db/sqlite/TSqlDialectPrivate.h"

#include "platform/db/sqlite/ProcedureRegistry.h"

namespace db::sqlite::dialect {

// Accepts a call only when its name is in ProcedureRegistry and each argument is a plain literal.
// The Statement is built aside and appended at the end, so a false return leaves out untouched.
bool Converter::registeredCall(const Nodes& v, QList<Statement>& out) const {
  QString name;
  if (v.size() < 2) return false;
  int i = readNameChain(v, 1, name);
  if (name.isEmpty() || !ProcedureRegistry::instance().find(name)) return false;
  Statement st;
  st.kind = Statement::Kind::Procedure;
  st.original = original_;
  st.text = name;
  st.returnsRows = true;
  // Only literals: anything else (variables, OUTPUT, expressions) stays unsupported.
  while (i < int(v.size())) {
    const Node& n = v[size_t(i)];
    rt::Value value;
    if (isString(n)) value = rt::Value(stringValue(n));
    else if (isTok(n, TokType::Number)) {
      if (!numberLiteralValue(text(n), value)) return false;
    } else if (isKw(n, K_NULL)) value = rt::Value();
    else return false;
    st.values << value;
    ++i;
    // After a value, the list must either end or go on with a comma and a further node. "1, 'a'"
    // gives two values, while "1," and "1 'a'" return false.
    if (i == int(v.size())) break;
    if (!isTok(v[size_t(i)], TokType::Comma) || i + 1 == int(v.size())) return false;
    ++i;
  }
  out.append(st);
  return true;
}

// Reads the name for the message only. When at lies past the end, the name stays empty and the
// message shows empty parentheses.
[[noreturn]] void Converter::failUnknownProcedure(const Nodes& v, int at) const {
  QString name;
  if (at < int(v.size())) readNameChain(v, at, name);
  fail(QStringLiteral("Procedimiento almacenado desconocido en SQLite (%1)").arg(name));
}

bool Converter::isDateColumn(const QString& table, const QString& column) const {
  return kindOfType(columnType(table, column)) == EK_Date;
}

// Rewrites a value only if it is one single node, so an expression keeps its form. An empty column
// must be turned away before the lookup, because columnType with an empty column answers with the
// table's column list, as convertInsert uses it.
void Converter::dateLiteralForColumn(Nodes& item, const QString& table, const QString& column) const {
  if (item.size() != 1 || !dateCandidate(item[0]) || column.isEmpty()) return;
  if (isDateColumn(table, column)) dateLiteral(item[0]);
}

// Expects v[0] to be INSERT. d.source ends up as the index of VALUES or of the query within
// d.nodes, so nodes put in before that point must already be in place when it is set.
Dml Converter::convertInsert(Nodes v) {
  Dml d;
  int i = 1;
  if (i < int(v.size()) && isKw(v[size_t(i)], K_TOP)) fail(QStringLiteral("INSERT TOP no soportado en SQLite"));
  if (i < int(v.size()) && isKw(v[size_t(i)], K_INTO)) {
    ++i;
  } else {
    // SQLite needs the INTO that T-SQL lets a statement omit. Both branches leave i on the table
    // name.
    v.insert(v.begin() + i, makeRaw(QStringLiteral("INTO"), true));
    ++i;
  }
  QString table;
  const int afterName = readNameChain(v, i, table);
  if (afterName == i) fail(QStringLiteral("INSERT sin tabla"));
  i = afterName;
  QStringList cols;
  // A group here is a column list unless a query starts in it, as in INSERT INTO t (SELECT ...),
  // which is left for the source handling below.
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
    // Holds only when exactly one column is INTEGER. With Id INTEGER, Name and Qty, named has 2
    // entries against 3 - 1, and "([Name], [Qty])" goes in after the table. cols shrinks with it,
    // so that value 0 is matched with Name and not with Id.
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
  // This reference points into v, so it can be bound only after the insertions above, which may
  // move the elements.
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
      // Values pair with columns by position. Those beyond the known columns are still converted,
      // but get no date treatment.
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
    // SQLite's INSERT takes a bare query, so the brackets around it go. The first inner node
    // inherits the group's spacing flag, which keeps it apart from the word before.
    if (part.size() == 1 && isGroup(part[0])) {
      Nodes inner = std::move(part[0].kids);
      if (!inner.empty()) inner[0].sp = part[0].sp;
      part = std::move(inner);
    }
    // Must run before convertQuery, while the select list still has its source form and its items
    // line up with cols.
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

// Walks the outer select list of s, where s[0] is SELECT, and rewrites the date literals that land
// in date columns. Commas and FROM inside brackets belong to a group's kids and don't split items
// here.
void Converter::datesInSelectList(Nodes& s, const QString& table, const QStringList& cols) const {
  int i = 1;
  const int n = int(s.size());
  if (i < n && (isKw(s[size_t(i)], K_DISTINCT) || isKw(s[size_t(i)], K_ALL))) ++i;
  // TOP n takes two nodes and TOP n PERCENT three, so the first item starts after them.
  if (i < n && isKw(s[size_t(i)], K_TOP)) i += (i + 2 < n && isKw(s[size_t(i + 2)], K_PERCENT)) ? 3 : 2;
  int col = 0;
  int itemStart = i;
  // j runs up to n itself, so the end of the nodes closes the last item of a SELECT without FROM.
  for (int j = i; j <= n; ++j) {
    const bool end = j == n || isTok(s[size_t(j)], TokType::Comma) || isKw(s[size_t(j)], K_FROM) ||
                     isKw(s[size_t(j)], K_WHERE) || isKw(s[size_t(j)], K_UNION);
    if (!end) continue;
    // Only an item of one node qualifies. In SELECT '20240131', x the comma is at 2 and the item
    // starts at 1, a length of 1; with an alias after the literal the length grows and the item is
    // left alone.
    if (j - itemStart == 1 && col < cols.size() && dateCandidate(s[size_t(itemStart)]) &&
        isDateColumn(table, cols[col]))
      dateLiteral(s[size_t(itemStart)]);
    ++col;
    itemStart = j + 1;
    if (j < n && !isTok(s[size_t(j)], TokType::Comma)) break;
  }
}

// Converts WHERE first and the SET list second. Work behind WHERE can't shift the SET positions,
// while the reverse order would make the index in where stale.
Dml Converter::convertUpdate(Nodes v) {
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
    // A compound assignment shows as an operator right before "=". For Qty += 1 the nodes are Qty,
    // +, =, 1, so eq is 2 and a[1] is the operator.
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
    // column stays empty for a target that isn't a single name, and dateLiteralForColumn then does
    // nothing.
    if (target.size() == 1 && isName(target[0])) column = nameText(target[0]);
    // With the target taken out, "=" is at index 0. Taking from 1 on leaves a holding just that
    // sign, ready to be joined again below.
    Nodes expr = take(a, 1, int(a.size()));
    expr = convertExpr(std::move(expr));
    dateLiteralForColumn(expr, table, column);
    append(target, std::move(a));  // the "="
    append(target, std::move(expr));
    a = std::move(target);
  }
  put(v, set + 1, joinCommas(std::move(items), std::move(commas)));
  scopes_.pop_back();
  // The rebuilt SET list may have another length, so WHERE is searched for again.
  d.where = findKw(v, K_WHERE, set + 1);
  d.nodes = std::move(v);
  return d;
}

// The WHERE index stays valid because convertRegion works only behind it. A DELETE of the whole
// table reports -1.
Dml Converter::convertDelete(Nodes v) {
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
  // Asked before the general test below, so that a second FROM gets its own message.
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

// Hands v over to the converter for its first word. The empty test has to come first because v[0]
// is read at once.
Dml Converter::convertDml(Nodes v) {
  if (v.empty()) fail(QStringLiteral("Sentencia vacía"));
  switch (kw(v[0])) {
    case K_INSERT: return convertInsert(std::move(v));
    case K_UPDATE: return convertUpdate(std::move(v));
    case K_DELETE: return convertDelete(std::move(v));
    default: fail(QStringLiteral("IF sólo se convierte con INSERT, UPDATE o DELETE"));
  }
}

}  // namespace db::sqlite::dialect
