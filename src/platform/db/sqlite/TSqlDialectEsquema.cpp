// Schema: CREATE TABLE / INDEX / VIEW, ALTER TABLE and DROP.
#include "platform/db/sqlite/TSqlDialectPrivate.h"

namespace db::sqlite::dialect {

// Reads a type at i and leaves i behind it, including a length or precision group. The group is
// written straight after the name, as in decimal(10,2).
QString Converter::typeText(const Nodes& v, int& i) const {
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

// Takes one default value out of v and returns its SQLite text, with i moved past it. The type
// must be known by then, since it decides whether a literal is treated as a date.
QString Converter::defaultExpr(Nodes& v, int& i, const QString& type) {
  const int n = int(v.size());
  if (i >= n) fail(QStringLiteral("DEFAULT sin valor"));
  // The value is one node unless a sign or a call makes it two: 0 and (0) take one, -1 and
  // getdate() take two. What follows, such as NOT NULL, stays for the caller.
  int e = i + 1;
  if ((isOp(v[size_t(i)], "-") || isOp(v[size_t(i)], "+")) && e < n) ++e;
  else if (e < n && isGroup(v[size_t(e)]) && isFunctionName(v[size_t(i)])) ++e;
  Nodes expr = take(v, i, e);
  // A date literal default, possibly bracketed more than once.
  if (kindOfType(type) == EK_Date) {
    // x goes down through the brackets to the innermost node and the literal is changed there, so
    // the brackets themselves stay in expr.
    Node* x = &expr[0];
    while (expr.size() == 1 && isGroup(*x) && x->kids.size() == 1) x = &x->kids[0];
    if (dateCandidate(*x)) dateLiteral(*x);
  }
  expr = convertExpr(std::move(expr));
  finalize(expr);
  put(v, i, Nodes{makeRaw(QString(), false)});  // keep the positions of what follows
  ++i;
  // SQLite accepts a bare literal or signed number after DEFAULT, but wants any other expression
  // in brackets. 5 and -1 are returned as they are, a group already has its brackets, and a
  // converted call is wrapped.
  const bool literal = expr.size() == 1 && (expr[0].kind == Node::Group || isString(expr[0]) ||
                                            isTok(expr[0], TokType::Number) || isKw(expr[0], K_NULL) ||
                                            (expr[0].kind == Node::Raw && expr[0].raw.startsWith(u'\'')));
  const bool signedNumber = expr.size() == 2 && isTok(expr[1], TokType::Number);
  const QString s = emitAll(expr);
  return (literal || signedNumber) ? s : u'(' + s + u')';
}

// Expects i on REFERENCES and leaves it after the whole clause, so that both the column and the
// table constraint parser can go on from there.
QString Converter::referencesText(const Nodes& v, int& i) const {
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
  // Each turn reads one ON DELETE or ON UPDATE with its action, so both may appear, in either
  // order. An action that isn't recognised stops the conversion and is not dropped silently.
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
  // The three words of NOT FOR REPLICATION are passed over without output. Testing for FOR keeps a
  // NOT NULL that follows for the column parser.
  if (i + 2 < int(v.size()) && isKw(v[size_t(i)], K_NOT) && isKw(v[size_t(i + 1)], K_FOR)) i += 3;
  return s;
}

// Turns one column definition into a Column for columnText. name is the text to write out, while
// plain is the bare name used for lookups and comparisons.
Converter::Column Converter::parseColumn(Nodes v) {
  Column c;
  c.name = emitAll(Nodes{v[0]});
  c.plain = nameText(v[0]);
  int i = 1;
  if (i < int(v.size()) && isKw(v[size_t(i)], K_AS)) {
    // A computed column has no type or options of its own here: all that follows AS is the
    // expression. Both "AS b * c" and "AS (b * c)" come out with a single pair of brackets.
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
  // Options may come in any order. Each branch must move i past what it has read, or the loop
  // would not end, and an unknown word is refused with its text.
  while (i < int(v.size())) {
    Node& x = v[size_t(i)];
    const uint16_t k = kw(x);
    if (k == K_IDENTITY) {
      c.identity = true;
      ++i;
      // The seed and increment group is passed over, as columnText writes neither.
      if (i < int(v.size()) && isGroup(v[size_t(i)])) ++i;
    } else if (k == K_NOT && i + 1 < int(v.size()) && isKw(v[size_t(i + 1)], K_NULL)) {
      c.notNull = true;
      i += 2;
    } else if (k == K_NOT && i + 2 < int(v.size()) && isKw(v[size_t(i + 1)], K_FOR)) {
      i += 3;  // NOT FOR REPLICATION
    } else if (k == K_NULL) {
      ++i;
    } else if (k == K_CONSTRAINT) {
      // Only the word and the name are skipped. The constraint itself is read by the next turns of
      // the loop.
      i += 2;  // a column constraint's name has no use on SQLite
    } else if (k == K_DEFAULT) {
      ++i;
      // defaultExpr takes nodes out of v and puts one back, so x must not be used after this call.
      // The next turn binds it again.
      c.defaultText = defaultExpr(v, i, c.type);
    } else if (k == K_PRIMARY) {
      c.pk = true;
      // Passes PRIMARY KEY, then the clustering and sort words, none of which reach the column
      // text.
      i += 2;
      while (i < int(v.size()) && (isKw(v[size_t(i)], K_CLUSTERED) || isKw(v[size_t(i)], K_NONCLUSTERED) ||
                                   isKw(v[size_t(i)], K_ASC) || isKw(v[size_t(i)], K_DESC)))
        ++i;
    } else if (k == K_UNIQUE) {
      c.unique = true;
      ++i;
      while (i < int(v.size()) && (isKw(v[size_t(i)], K_CLUSTERED) || isKw(v[size_t(i)], K_NONCLUSTERED))) ++i;
    } else if (k == K_FOREIGN) {
      // Stops on REFERENCES, so that the long form and the short form share the branch below.
      i += 2;  // FOREIGN KEY REFERENCES ...
    } else if (k == K_REFERENCES) {
      c.extra << referencesText(v, i);
    } else if (k == K_CHECK) {
      ++i;
      if (i >= int(v.size()) || !isGroup(v[size_t(i)])) fail(QStringLiteral("CHECK sin condición"));
      // The condition is moved out with its own brackets, so the text after CHECK needs none
      // added.
      Nodes g{std::move(v[size_t(i)])};
      g = convertExpr(std::move(g));
      finalize(g);
      c.extra << QStringLiteral("CHECK ") + emitAll(g);
      ++i;
    } else if (k == K_COLLATE && i + 1 < int(v.size())) {
      // An empty collation means that none was declared, and columnText then falls back to
      // kServerCollation.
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

// Gives bare names for comparing with the identity column and for building index names.
// columnListText gives the matching SQL text.
QStringList Converter::groupColumns(const Node& g) const {
  QStringList cols;
  for (const Node& k : g.kids)
    if (isName(k)) cols << nameText(k);
  return cols;
}

// Items are cut at commas and the last one is added after the loop. Nodes within an item are
// joined by blanks, so a sort word stays with its column.
QString Converter::columnListText(const Node& g) const {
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

// Passes WITH (...), ON name and TEXTIMAGE_ON name in any order and number. It reports nothing
// itself: i stops at the first node it doesn't know, and the callers refuse what is left. ON
// scheme(col) therefore fails, because the group after the name remains.
void Converter::skipStorage(const Nodes& v, int& i) const {
  while (i < int(v.size())) {
    if (isKw(v[size_t(i)], K_WITH) && i + 1 < int(v.size()) && isGroup(v[size_t(i + 1)])) i += 2;
    else if ((isKw(v[size_t(i)], K_ON) || isKw(v[size_t(i)], K_TEXTIMAGE_ON)) &&
             i + 1 < int(v.size()) && isNameOrRaw(v[size_t(i + 1)]))
      i += 2;
    else break;
  }
}

// Reads a constraint of a table, named or not, and needs at least one node in v. Every node must
// be accounted for: leftovers at the end are an error, so no option is lost unnoticed.
Converter::TableConstraint Converter::parseTableConstraint(Nodes v) {
  TableConstraint t;
  int i = 0;
  if (isKw(v[0], K_CONSTRAINT)) {
    if (v.size() < 2) fail(QStringLiteral("CONSTRAINT sin nombre"));
    t.name = emitAll(Nodes{v[1]});
    i = 2;
  }
  if (i >= int(v.size())) fail(QStringLiteral("Restricción no reconocida"));
  const uint16_t k = kw(v[size_t(i)]);
  // Finds the column group behind any clustering words and moves j past it. The returned reference
  // points into v, so v must not grow or shrink while it is in use.
  auto cols = [&](int& j) -> const Node& {
    while (j < int(v.size()) && (isKw(v[size_t(j)], K_CLUSTERED) || isKw(v[size_t(j)], K_NONCLUSTERED))) ++j;
    if (j >= int(v.size()) || !isGroup(v[size_t(j)])) fail(QStringLiteral("Restricción sin columnas"));
    return v[size_t(j++)];
  };
  if (k == K_PRIMARY || k == K_UNIQUE) {
    t.kind = k == K_PRIMARY ? TableConstraint::PK : TableConstraint::Unique;
    // PRIMARY KEY is two words and UNIQUE one. The text keeps only the column list, because
    // createTable may still turn a primary key into UNIQUE.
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
    // Here NOT FOR REPLICATION stands between CHECK and its condition, so it must be passed before
    // the group is looked for.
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

// Tells a constraint from a column by its first word. createTable and alterTable choose between
// parseTableConstraint and parseColumn with it.
bool Converter::isConstraintStart(const Node& n) const {
  const uint16_t k = kw(n);
  return k == K_CONSTRAINT || k == K_PRIMARY || k == K_UNIQUE || k == K_FOREIGN || k == K_CHECK;
}

// Writes one column definition. rowid marks the identity column of a new table, and demotePk says
// that this column has taken the only primary key SQLite allows, so a key declared elsewhere is
// written as UNIQUE.
QString Converter::columnText(const Column& c, bool rowid, bool demotePk) const {
  QString s = c.name;
  // A computed column takes only its AS clause; the steps below would need a type.
  if (c.computed) return s + u' ' + c.extra.join(u' ');
  if (rowid) {
    // Exactly this INTEGER PRIMARY KEY form makes the column SQLite's rowid, so the declared type,
    // such as bigint, is not written.
    s += QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT");
  } else {
    s += u' ' + c.type;
    if (c.pk) s += demotePk ? QLatin1String(" UNIQUE") : QLatin1String(" PRIMARY KEY");
  }
  const tsql::ServerType* t = typeOf(c.type);
  // Collation is for text columns only. A uniqueidentifier is of the text kind but is excluded,
  // and typeOf may give null for a type it doesn't know.
  if (!rowid && t && t->kind == tsql::TypeKind::Text && t->id != tsql::TypeId::UniqueIdentifier)
    s += QStringLiteral(" COLLATE ") + (c.collation.isEmpty() ? QLatin1String(kServerCollation) : c.collation);
  if (c.notNull) s += QLatin1String(" NOT NULL");
  if (!c.defaultText.isEmpty()) s += QStringLiteral(" DEFAULT ") + c.defaultText;
  // A rowid column is unique already, and a demoted key received its UNIQUE above, so the word
  // isn't written twice.
  if (c.unique && !rowid && !(c.pk && demotePk)) s += QLatin1String(" UNIQUE");
  if (!c.extra.isEmpty()) s += u' ' + c.extra.join(u' ');
  // The server refuses a text wider than its column (trailing blanks aside); SQLite would keep
  // it. The check's name tells the error mapping to answer with the server's 8152. The plain
  // length is asked first: it settles nearly every row without building the trimmed copy
  // (whatever fits untrimmed fits trimmed).
  const int width = rowid ? -1 : tsql::enforcedWidth(tsql::parseDeclaredType(c.type));
  // A negative width means no check. With width 5, 'abcde  ' has length 7 but trims to 5 and
  // passes, while 'abcdef' fails both tests. A null passes too, since a CHECK refuses only a false
  // result. The closing bracket is doubled in the constraint name because the name is put in
  // brackets here.
  if (width >= 0)
    s += QStringLiteral(" CONSTRAINT [%1%2] CHECK (length(%3) <= %4 OR length(rtrim(%3, ' ')) <= %4)")
             .arg(QLatin1String(kWidthCheckPrefix), QString(c.plain).replace(u']', QLatin1String("]]")), c.name)
             .arg(width);
  return s;
}

// Replaces what is known of the table. Keys are in upper case so that names match whatever their
// case, and localColumns_ keeps the declared order, which a hash would lose.
void Converter::remember(const QString& table, const QList<Column>& cols) {
  QHash<QString, QString> types;
  QStringList names;
  for (const Column& c : cols) {
    types.insert(c.plain.toUpper(), c.type);
    names << c.plain;
  }
  localTypes_.insert(table.toUpper(), types);
  localColumns_.insert(table.toUpper(), names);
  shape_ = InsertShape{};  // its date columns may have changed
}

// Goes over the items twice: first for names and types, then for the full definitions. Only then
// can it settle which column or constraint becomes the primary key.
QString Converter::createTable(Nodes& v) {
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
  // Whatever skipStorage could not pass is refused, so an unknown table option never vanishes from
  // the result.
  if (i < int(v.size())) fail(QStringLiteral("CREATE TABLE no reconocido"));
  std::vector<Nodes> items;
  Nodes commas;
  splitCommas(std::move(body), items, commas);
  // The table's own columns answer for its CHECK and DEFAULT expressions.
  {
    QList<Column> declared;
    for (const Nodes& it : items) {
      // Empty items are only passed over in this round. The second loop is the one that refuses
      // them.
      if (it.empty() || isConstraintStart(it[0]) || !isName(it[0])) continue;
      Column c;
      c.plain = nameText(it[0]);
      int j = 1;
      // A computed column is remembered with an empty type. typeText only reads the nodes, so the
      // item is still whole for parseColumn.
      if (j < int(it.size()) && !isKw(it[size_t(j)], K_AS)) c.type = typeText(it, j);
      declared << c;
    }
    remember(table, declared);
  }
  // This scope lets column names in CHECK, DEFAULT and computed expressions resolve to the new
  // table. It is needed only while the items are parsed.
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
  // The identity column takes the primary key. PRIMARY KEY (Id) on identity Id repeats it and is
  // dropped, while PRIMARY KEY (Id, Line) becomes UNIQUE (Id, Line). With no identity column, a
  // declared key is kept as it is.
  if (identity >= 0) {
    const Column& idc = cols[identity];
    if (pkCons >= 0) {
      const QStringList& pc = cons[pkCons].columns;
      if (pc.size() == 1 && pc[0].compare(idc.plain, Qt::CaseInsensitive) == 0) dropPkCons = true;
      else demote = true;
    }
    // A key declared on another column is demoted as well: Id identity with Code PRIMARY KEY gives
    // Code UNIQUE.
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

// Builds the statement from the parts SQLite knows: uniqueness, name, table, columns and filter.
// Clustering, included columns and storage options are read but not written.
QString Converter::createIndex(Nodes& v) {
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
  // Included columns only spare the server a visit to the row. Leaving them out changes neither
  // the key nor the uniqueness of the index.
  if (i + 1 < int(v.size()) && isKw(v[size_t(i)], K_INCLUDE) &&
      isGroup(v[size_t(i + 1)]))
    i += 2;
  if (i < int(v.size()) && isKw(v[size_t(i)], K_WHERE)) {
    // The filter ends at the storage options, which would otherwise be read as part of the
    // condition.
    int e = i + 1;
    while (e < int(v.size()) && !isKw(v[size_t(e)], K_WITH) && !isKw(v[size_t(e)], K_ON)) ++e;
    Nodes cond = take(v, i + 1, e);
    scopes_.push_back({{table, table}});
    cond = convertExpr(std::move(cond));
    scopes_.pop_back();
    finalize(cond);
    s += QStringLiteral(" WHERE ") + emitAll(cond);
    // take has removed the condition from v, so the node after WHERE is now the first storage
    // option, if there is one.
    i = i + 1;
  }
  skipStorage(v, i);
  if (i < int(v.size())) fail(QStringLiteral("CREATE INDEX no reconocido"));
  return s;
}

// Expects i on the view's name, so the words before it are up to the caller. Everything after AS
// is the query.
QString Converter::createView(Nodes& v, int i) {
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
    // View options such as SCHEMABINDING have no counterpart on SQLite. All words up to AS are
    // passed over.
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

// Gives the value for a NOT NULL column added without a default, which SQLite refuses unless the
// default is non-null. An int column gets 0, and a type outside the listed kinds gets an empty
// text.
QString Converter::zeroDefault(const QString& type) {
  switch (typeKind(type)) {
    case tsql::TypeKind::Date: return QStringLiteral("'1900-01-01 00:00:00'");
    case tsql::TypeKind::Number: return QStringLiteral("0");
    case tsql::TypeKind::Binary: return QStringLiteral("X''");
    default: break;
  }
  return QStringLiteral("''");
}

// SQLite cannot add a column that fills itself. The identity added to a table that exists is
// an INTEGER column (so an INSERT without a column list leaves it out, as the server does) that
// takes each row's rowid: the rows there now at once, each new row by a trigger when the
// INSERT gives it no value.
void Converter::addIdentity(const QString& table, const QString& tableText, const Column& c, QList<Statement>& out) {
  auto plain = [&](const QString& text) {
    Statement st;
    st.original = original_;
    st.text = text;
    out.append(st);
  };
  // Table Lineas and column Id give [Lineas_Id_identity]. A closing bracket within the names is
  // doubled so that it doesn't end the name early.
  const QString trigger = u'[' + QString(table + u'_' + c.plain + QStringLiteral("_identity")).replace(u']', QLatin1String("]]")) + u']';
  plain(QStringLiteral("ALTER TABLE ") + tableText + QStringLiteral(" ADD COLUMN ") + c.name + QStringLiteral(" INTEGER"));
  // The order of the three statements matters: the column must exist before it is filled, and the
  // trigger then looks after later rows only.
  plain(QStringLiteral("UPDATE ") + tableText + QStringLiteral(" SET ") + c.name + QStringLiteral(" = rowid"));
  // The rowid is settled only once the row is stored, hence AFTER INSERT. The WHEN clause lets a
  // value given by the INSERT stand.
  plain(QStringLiteral("CREATE TRIGGER ") + trigger + QStringLiteral(" AFTER INSERT ON ") + tableText +
        QStringLiteral(" FOR EACH ROW WHEN NEW.") + c.name + QStringLiteral(" IS NULL BEGIN UPDATE ") + tableText +
        QStringLiteral(" SET ") + c.name + QStringLiteral(" = NEW.rowid WHERE rowid = NEW.rowid; END"));
  // Only a table already remembered is updated. A new entry with this one column would pass for
  // the table's full column list.
  if (localTypes_.contains(table.toUpper())) {
    auto types = localTypes_.value(table.toUpper());
    types.insert(c.plain.toUpper(), QStringLiteral("INTEGER"));
    localTypes_.insert(table.toUpper(), types);
    localColumns_[table.toUpper()] << c.plain;
    shape_ = InsertShape{};
  }
}

// Appends one statement for each item of a list, as SQLite adds or drops a single column per ALTER
// TABLE. Changes with no counterpart become a Noop, and unknown forms fail.
void Converter::alterTable(Nodes& v, QList<Statement>& out) {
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
  // The prefix has been passed by now, so WITH CHECK CHECK CONSTRAINT x is read as action CHECK,
  // and WITH NOCHECK ADD ... as action ADD.
  const uint16_t action = kw(v[size_t(i)]);
  if (action == K_NOCHECK || action == K_CHECK) {
    if (i + 1 < int(v.size()) && isKw(v[size_t(i + 1)], K_CONSTRAINT)) {
      // "CONSTRAINT ALL" or a list of names, nothing else.
      std::vector<Nodes> names;
      Nodes commas;
      splitCommas(take(v, i + 2, int(v.size())), names, commas);
      // The names are verified even though nothing is run, so that a malformed list is refused and
      // not taken for a Noop.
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
    // Carries over from item to item: in DROP COLUMN a, b the second name is a column too, until
    // CONSTRAINT switches back. A name with neither word before it counts as a constraint.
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
        // A key or unique constraint can be had on an existing table as a unique index, which
        // enforces the same column list.
        if (j < int(it.size()) && (isKw(it[size_t(j)], K_PRIMARY) || isKw(it[size_t(j)], K_UNIQUE))) {
          // Must be read before the next line moves the item away.
          const QString consName = isKw(it[0], K_CONSTRAINT) ? emitAll(Nodes{it[1]}) : QString();
          TableConstraint t = parseTableConstraint(std::move(it));
          // An unnamed UNIQUE (Anio, Numero) on table Lineas gets the index name
          // UX_Lineas_Anio_Numero.
          const QString idx = consName.isEmpty() ? QStringLiteral("UX_") + table + u'_' + t.columns.join(u'_') : consName;
          plain(QStringLiteral("CREATE UNIQUE INDEX ") + idx + QStringLiteral(" ON ") + tableText + u' ' + t.text);
        } else if (j < int(it.size()) && isKw(it[size_t(j)], K_DEFAULT)) {
          // DEFAULT value FOR column
          const int n = int(it.size());
          // Counted from DEFAULT there must be at least four nodes, the last two being FOR and the
          // column. CONSTRAINT d DEFAULT 0 FOR Qty has n = 6 and j = 2, with FOR at 4 and Qty at
          // 5.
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
      // SQLite's ADD COLUMN refuses both kinds of column, so the conversion stops here with a
      // clear message.
      if (c.pk || c.unique) fail(QStringLiteral("SQLite no agrega columnas PRIMARY KEY o UNIQUE"));
      // Goes its own way before NOT NULL is dealt with: the column must be able to hold NULL until
      // the UPDATE or the trigger fills it.
      if (c.identity) {
        addIdentity(table, tableText, c, out);
        continue;
      }
      if (c.notNull && c.defaultText.isEmpty()) c.defaultText = zeroDefault(c.type);  // as the server fills rows
      if (!c.computed) {
        auto types = localTypes_.value(table.toUpper());
        // Lets statements converted later see the new column. As in addIdentity, a table that
        // isn't remembered gets no partial entry, and shape_ is reset because it may rest on the
        // old columns.
        if (localTypes_.contains(table.toUpper())) {
          types.insert(c.plain.toUpper(), c.type);
          localTypes_.insert(table.toUpper(), types);
          localColumns_[table.toUpper()] << c.plain;
          shape_ = InsertShape{};
        }
      }
      // The new column is never the rowid and no key is demoted, hence both flags are false.
      plain(QStringLiteral("ALTER TABLE ") + tableText + QStringLiteral(" ADD COLUMN ") + columnText(c, false, false));
    }
    return;
  }
  if (action == K_ALTER) fail(QStringLiteral("ALTER COLUMN no soportado en SQLite"));
  fail(QStringLiteral("ALTER TABLE no reconocido"));
}

// SQLite drops one object per statement, so DROP TABLE a, b becomes two statements, each with its
// own IF EXISTS when the source had it.
void Converter::drop(Nodes& v, QList<Statement>& out) {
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
      // The ON part has to go before the dot test below. In "ix ON dbo.T" that test would
      // otherwise find the dot of the table and pick T as the index.
      if (on >= 0) it.erase(it.begin() + on, it.end());
      // word or ifExists already ends in a blank, so the name must not bring another.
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

}  // namespace db::sqlite::dialect
