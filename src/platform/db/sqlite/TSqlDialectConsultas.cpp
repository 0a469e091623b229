// Queries: SELECT (lists, FROM and its hints, TOP, compound queries) and WITH.
#include "platform/db/sqlite/TSqlDialectPrivate.h"

namespace db::sqlite::dialect {

// Tells whether the select list starting at i is just the last generated key, @@IDENTITY or
// SCOPE_IDENTITY(), with an optional alias, up to the end or to FROM. In "SELECT @@IDENTITY AS id
// FROM t", e passes the variable, AS and id and stops on FROM, so the answer is true. "@@IDENTITY,
// x" stops on the comma and is false. An index past the end is false too.
bool Converter::isIdentityItem(const Nodes& v, int i) const {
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

// Rewrites one select item in place. The alias is split off before convertExpr runs, so an output
// name is not converted as if it were a column or a text value, and it goes back on afterwards
// unchanged.
void Converter::convertSelectItem(Nodes& item) {
  const int n = int(item.size());
  if (n == 0) return;
  // "alias = expression", the server's other way of naming a column.
  if (n >= 3 && (isName(item[0]) || isString(item[0])) && isOp(item[1], "=")) {
    // "total = a + b" becomes "a + b AS total". The alias is moved out before take() empties the
    // rest, and the expression inherits its leading blank because it now stands first. This branch
    // does not go through refuseCondition, so its own "=" is not taken for a comparison.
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
  // A trailing name or string is an alias after AS, or when the node before it already ends an
  // operand: "a b" keeps b apart. In "a + b" the node before is an operator, and in "t.b" a dot,
  // so there the last name stays in the expression. A lone name has nothing before it and is the
  // expression itself.
  if (n >= 2 && (isName(item[size_t(n - 1)]) || isString(item[size_t(n - 1)]))) {
    if (isKw(item[size_t(n - 2)], K_AS)) exprEnd = n - 2;
    else if (endsOperand(item[size_t(n - 2)]) && !isTok(item[size_t(n - 2)], TokType::Dot)) exprEnd = n - 1;
  }
  Nodes tail = take(item, exprEnd, n);
  refuseCondition(item);
  item = convertExpr(std::move(item));
  append(item, std::move(tail));
}

// Raises the server's syntax error for a condition used as a column value, as in "SELECT a = b +
// 1, c > 2". SQLite would accept such a comparison and return 0 or 1, so without this check the
// statement would run here and fail on the server.
void Converter::refuseCondition(const Nodes& v) const {
  for (size_t i = 0; i < v.size(); ++i) {
    const Node& x = v[i];
    if (x.kind == Node::Group) {
      // A subquery has conditions of its own in legal places, so the walk does not enter it. Other
      // brackets are searched recursively, which finds the comparison in "(a > 1)" at whatever
      // depth it sits.
      if (startsQuery(x.kids)) continue;
      // IIF's first argument is a condition.
      if (i > 0 && isFunctionName(v[i - 1]) && v[i - 1].kind == Node::Tok && text(v[i - 1]).compare(QLatin1String("iif"), Qt::CaseInsensitive) == 0)
        continue;
      refuseCondition(x.kids);
      continue;
    }
    if (x.kind != Node::Tok) continue;  // CASE holds its conditions where the server takes them
    if (tk(x).type == TokType::Op) {
      const QStringView s = text(x);
      for (const char* op : {"=", "<>", "!=", "<", ">", "<=", ">=", "!<", "!>"})
        if (s == QLatin1String(op))
          throw Failure{QStringLiteral("Sintaxis incorrecta cerca de '%1'.").arg(s.toString()), native::kSyntax};
      continue;
    }
    const uint16_t k = kw(x);
    if (k == K_IS || k == K_LIKE || k == K_BETWEEN || k == K_IN || k == K_AND || k == K_OR || k == K_NOT || k == K_EXISTS)
      failNearKeyword(text(x));
  }
}

// Converts the comma-separated expressions of ORDER BY or GROUP BY in v[b, e) and puts them back
// at b. The result may hold more nodes than before, so positions to the right of b are stale after
// the call.
void Converter::convertItems(Nodes& v, int b, int e, bool orderBy) {
  Nodes part = take(v, b, e);
  std::vector<Nodes> items;
  Nodes commas;
  splitCommas(std::move(part), items, commas);
  for (Nodes& it : items) {
    int end = int(it.size());
    // ASC or DESC is not part of the expression. It is held in tail so that a COLLATE added below
    // lands before it: the sort key reads expression, collation, direction.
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

// Each item is converted by itself, because an alias can only be recognised at the end of its own
// item. Commas inside brackets belong to a nested group and do not split the list.
void Converter::convertSelectList(Nodes& v, int b, int e) {
  Nodes part = take(v, b, e);
  std::vector<Nodes> items;
  Nodes commas;
  splitCommas(std::move(part), items, commas);
  for (Nodes& it : items) convertSelectItem(it);
  put(v, b, joinCommas(std::move(items), std::move(commas)));
}

// Converts v[b, e) as one expression. The node count may change, so callers either work from right
// to left or measure v again, as convertFrom does. An empty range is left alone.
void Converter::convertRegion(Nodes& v, int b, int e) {
  if (e <= b) return;
  Nodes part = take(v, b, e);
  part = convertExpr(std::move(part));
  put(v, b, std::move(part));
}

// Lists the tables that a FROM clause brings into scope, as pairs of visible name and table name.
// "FROM ventas v JOIN clientes ON ..." gives {v, ventas} and {clientes, clientes}. A bracketed
// source has an empty table name. It reads the nodes before they are converted and changes none of
// them.
std::vector<ScopeEntry> Converter::fromEntries(Nodes& v, int b, int e) {
  std::vector<ScopeEntry> entries;
  // True while the next name is a table reference. It drops after one is read and rises again at a
  // comma or JOIN, so the names inside an ON condition are passed over and do not become scope
  // entries.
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
        // A name followed directly by brackets is a call, not a table, and is refused here before
        // an alias is looked for.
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

// Converts the ON conditions and derived tables inside v[b, e) and returns the new end of the
// range, since a converted condition may be longer or shorter.
int Converter::convertFrom(Nodes& v, int b, int e) {
  // ON conditions run from ON to the next join word or comma.
  auto isJoinStart = [&](int j) {
    const Node& n = v[size_t(j)];
    const uint16_t k = kw(n);
    // LEFT and RIGHT are also text functions. Followed by brackets, as in "ON LEFT(a.c, 2) = b.c",
    // they are part of the condition and must not end it.
    if (k == K_LEFT || k == K_RIGHT) return !(j + 1 < e && isGroup(v[size_t(j + 1)]));
    return k == K_JOIN || k == K_INNER || k == K_FULL || k == K_CROSS || k == K_OUTER || isTok(n, TokType::Comma);
  };
  // The scan goes from right to left because replacing a condition shifts what lies after it. The
  // indexes still to be visited are smaller than i and stay valid.
  for (int i = e - 1; i >= b; --i) {
    Node& n = v[size_t(i)];
    if (isKw(n, K_ON)) {
      int j = i + 1;
      while (j < e && !isJoinStart(j)) ++j;
      const int before = int(v.size());
      convertRegion(v, i + 1, j);
      // The end moves by the growth of v: if a condition of 3 nodes becomes 5, e rises by 2. The
      // next ON to the left uses this e as its limit.
      e += int(v.size()) - before;
    } else if (isGroup(n) && startsQuery(n.kids)) {
      convertQuery(n.kids);
    }
  }
  return e;
}

// Converts any query: one that starts with WITH goes to convertWith, a plain SELECT straight to
// convertSelect, and a compound is cut at its set operators with each member converted alone.
// Operators inside brackets sit in a nested group and are not seen at this level.
void Converter::convertQuery(Nodes& v) {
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
      // Members are kept as half-open ranges that leave out the operator and its ALL. In "SELECT 1
      // UNION ALL SELECT 2" the nodes are 0 to 5, and the ranges are [0, 2) and [4, 6).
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
  // The last member goes first, so that a change in its length does not move the ranges still
  // waiting. Only the last one may hold the ORDER BY of the whole compound, which is what the
  // third argument of convertSelect says.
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

// Converts each named query inside its own brackets, which leaves the positions in v as they were,
// and then the main statement, which must be a SELECT. That part goes back through convertQuery,
// so it may itself be a compound.
void Converter::convertWith(Nodes& v) {
  // WITH name [(cols)] AS (query) [, ...] main statement
  int i = 1;
  const int n = int(v.size());
  while (i < n) {
    if (!isName(v[size_t(i)])) fail(QStringLiteral("WITH no reconocido"));
    ++i;
    // Brackets right after the name are a column list unless they start a query. The list is
    // stepped over and written as it stands.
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

// Finds WHERE, GROUP, HAVING and the end of the HAVING condition at this level, with -1 for a
// clause that is absent. HAVING counts only after a GROUP, so a result with having >= 0 also has a
// valid group. The end is the ORDER that follows HAVING, or the size of v.
std::array<int, 4> Converter::havingClauses(const Nodes& v, int listStart) const {
  int where = -1, group = -1, having = -1, end = int(v.size());
  for (int k = listStart; k < int(v.size()); ++k) {
    const uint16_t w = kw(v[size_t(k)]);
    if (w == K_WHERE && where < 0 && group < 0) where = k;
    else if (w == K_GROUP && group < 0) group = k;
    else if (w == K_HAVING && group >= 0 && having < 0) having = k;
    else if (having >= 0 && w == K_ORDER) {
      end = k;
      break;
    }
  }
  return {where, group, having, end};
}

// Accepts just "HAVING column = literal" where the column is one of the plain names grouped by.
// Such a column has one value throughout a group, so filtering the rows before grouping keeps the
// same groups and saves reading the others.
bool Converter::havingToWhereFits(const Nodes& v, int listStart) const {
  const auto [where, group, having, end] = havingClauses(v, listStart);
  (void)where;
  // HAVING itself, a name, "=" and a literal make four nodes. With HAVING at 9 the end must be 13.
  // A qualified name such as t.a takes more nodes and so does not fit.
  if (having < 0 || end - having != 4) return false;
  const Node& columna = v[size_t(having + 1)];
  const Node& valor = v[size_t(having + 3)];
  if (!isName(columna) || !isOp(v[size_t(having + 2)], "=") ||
      !(isTok(valor, TokType::String) || isTok(valor, TokType::NString) || isTok(valor, TokType::Number)))
    return false;
  int s = group + 1;
  if (s < having && isKw(v[size_t(s)], K_BY)) ++s;
  bool agrupada = false;
  for (int k = s; k < having; ++k) {
    if (isTok(v[size_t(k)], TokType::Comma)) continue;
    if (!isName(v[size_t(k)])) return false;  // an expression in the grouping: left as written
    if (nameText(v[size_t(k)]).compare(nameText(columna), Qt::CaseInsensitive) == 0) agrupada = true;
  }
  return agrupada;
}

// Moves the HAVING condition into the WHERE: "WHERE x = 1 OR y = 2 GROUP BY a HAVING a = 5"
// becomes "WHERE (a = 5) AND (x = 1 OR y = 2) GROUP BY a". The brackets are needed because AND
// binds tighter than OR. The clauses are located again here, since the conversion may have moved
// them.
void Converter::havingToWhere(Nodes& v, int listStart) const {
  const auto [where, group, having, end] = havingClauses(v, listStart);
  if (having < 0) return;
  // The cuts run from the right: the condition, then the word HAVING, then the old WHERE. The
  // where and group positions lie to the left of the first two and remain usable.
  Nodes condicion = take(v, having + 1, end);
  v.erase(v.begin() + having);
  if (!condicion.empty()) condicion.front().sp = false;
  Nodes nueva;
  if (where >= 0) {
    Nodes previa = take(v, where + 1, group);
    if (!previa.empty()) previa.front().sp = false;
    nueva.push_back(makeGroup(std::move(condicion), true));
    nueva.push_back(makeRaw(QStringLiteral("AND"), true));
    nueva.push_back(makeGroup(std::move(previa), true));
    put(v, where + 1, std::move(nueva));
  } else {
    nueva.push_back(makeRaw(QStringLiteral("WHERE"), true));
    nueva.push_back(makeGroup(std::move(condicion), true));
    // With no WHERE of its own, the statement gets one inserted where GROUP stood, which pushes
    // GROUP BY to the right.
    put(v, group, std::move(nueva));
  }
}

// Builds a faster text for "SELECT a, b, MAX(x) FROM t WHERE a = 1 GROUP BY a, b" when an index
// leads to each group. The text steps through the values of the one group column that is not fixed
// and reads one row per group. An empty result means the shape or the indexes do not fit, and the
// caller keeps its normal text. The nodes must already be converted, because parts of them are
// emitted as they are.
QString Converter::groupedMaxThroughIndex(const Nodes& v) const {
  if (v.empty() || !isKw(v[0], K_SELECT) || !lookup_) return QString();
  // A keyword as written or as the conversion wrote it (a HAVING moved into the WHERE).
  auto palabra = [&](const Node& n, uint16_t k, const char* escrita) {
    return isKw(n, k) || (n.kind == Node::Raw && n.raw.compare(QLatin1String(escrita), Qt::CaseInsensitive) == 0);
  };
  const int n = int(v.size());
  int from = -1, where = -1, group = -1;
  // The scan works as a list of what is allowed. A keyword other than those tested, or raw text
  // other than a known clause word or AND, ends the attempt, since the rewrite below would drop or
  // misplace its effect.
  for (int i = 1; i < n; ++i) {
    const Node& x = v[size_t(i)];
    if (palabra(x, K_FROM, "FROM") && from < 0) from = i;
    else if (palabra(x, K_WHERE, "WHERE") && where < 0) where = i;
    else if (palabra(x, K_GROUP, "GROUP") && group < 0) group = i;
    else if ((x.kind == Node::Raw && !palabra(x, K_AND, "AND")) ||
             (x.kind == Node::Tok && tk(x).type == TokType::Word && tk(x).kw != K_NONE && !isKw(x, K_AS) &&
              !isKw(x, K_BY) && !isKw(x, K_AND) && !isWord(x, "MAX")))
      return QString();  // HAVING, ORDER BY, LIMIT, UNION, DISTINCT, joins...: another shape
  }
  if (from < 0 || group < 0 || (where >= 0 && (where < from || where > group)) || from < 2) return QString();
  const int fromEnd = where >= 0 ? where : group;
  // Exactly one node may stand between FROM and the next clause: a bare table name, with no alias,
  // prefix or second table. The name is repeated several times in the new text, where an alias
  // would not carry over.
  if (fromEnd != from + 2 || !isName(v[size_t(from + 1)])) return QString();
  const QString tabla = nameText(v[size_t(from + 1)]);

  // GROUP BY a, b, ...
  QStringList grupo;
  int g = group + 1;
  if (g < n && isKw(v[size_t(g)], K_BY)) ++g;
  for (int i = g; i < n; ++i) {
    // Names stand at even offsets from g and commas at odd ones. "a, b" takes 3 nodes; an even
    // count means that the list is empty or ends in a comma, and is turned away below.
    if ((i - g) % 2 == 1) {
      if (!isTok(v[size_t(i)], TokType::Comma)) return QString();
    } else {
      if (!isName(v[size_t(i)])) return QString();
      grupo << nameText(v[size_t(i)]);
    }
  }
  if (grupo.isEmpty() || (n - g) % 2 == 0) return QString();
  auto enGrupo = [&](const QString& c) {
    for (const QString& x : grupo)
      if (x.compare(c, Qt::CaseInsensitive) == 0) return true;
    return false;
  };

  // The conditions: their conjuncts "column = literal" fix group columns; an OR anywhere at the
  // top would make the split wrong.
  QStringList fijas;
  if (where >= 0) {
    std::function<void(const Nodes&)> conjuntos = [&](const Nodes& c) {
      int b = 0;
      // Runs one step past the last node so that the final piece, which no AND follows, is handled
      // too.
      for (int i = 0; i <= int(c.size()); ++i) {
        if (i < int(c.size()) && !palabra(c[size_t(i)], K_AND, "AND")) continue;
        const int largo = i - b;
        if (largo == 1 && isGroup(c[size_t(b)])) {
          bool conOr = false;
          for (const Node& y : c[size_t(b)].kids) conOr = conOr || palabra(y, K_OR, "OR");
          // Brackets without an OR are opened, so "(a = 5) AND (b = 1)", the form havingToWhere
          // writes, yields both a and b. With an OR inside, neither side is certain to hold and
          // nothing is taken from them.
          if (!conOr) conjuntos(c[size_t(b)].kids);
        } else if (largo == 3 && isName(c[size_t(b)]) && isOp(c[size_t(b + 1)], "=") &&
                   (isString(c[size_t(b + 2)]) || isTok(c[size_t(b + 2)], TokType::Number))) {
          fijas << nameText(c[size_t(b)]);
        }
        b = i + 1;
      }
    };
    const Nodes condicion(v.begin() + where + 1, v.begin() + group);
    for (const Node& y : condicion)
      if (palabra(y, K_OR, "OR")) return QString();
    conjuntos(condicion);
  }
  QStringList libres;
  for (const QString& c : grupo) {
    bool fija = false;
    for (const QString& f : fijas) fija = fija || f.compare(c, Qt::CaseInsensitive) == 0;
    if (!fija) libres << c;
  }
  // The stepping follows a single column. With none free or with two or more, there is no single
  // ordered list of values to walk through.
  if (libres.size() != 1) return QString();
  const QString libre = libres.front();

  // SELECT group columns and MAX(x) of one x, each with or without AS alias.
  QString maximo;
  {
    int b = 1;
    // Each comma closes an item, and FROM closes the last one. For "MAX(x) AS m" the item has 4
    // nodes, and dropping AS and m leaves the 2 that are tested.
    for (int i = 1; i <= from; ++i) {
      if (i < from && !isTok(v[size_t(i)], TokType::Comma)) continue;
      int largo = i - b;
      if (largo >= 3 && isKw(v[size_t(b + largo - 2)], K_AS) && isName(v[size_t(b + largo - 1)])) largo -= 2;
      const Node& a = v[size_t(b)];
      if (largo == 1 && isName(a) && enGrupo(nameText(a))) {
        // a group column
      } else if (largo == 2 && isWord(a, "MAX") && isGroup(v[size_t(b + 1)]) && v[size_t(b + 1)].kids.size() == 1 &&
                 isName(v[size_t(b + 1)].kids[0])) {
        const QString x = nameText(v[size_t(b + 1)].kids[0]);
        // Two MAX of different columns could come from different rows of the group, while the
        // rewrite reads just one row.
        if (!maximo.isEmpty() && maximo.compare(x, Qt::CaseInsensitive) != 0) return QString();
        maximo = x;
      } else {
        return QString();
      }
      b = i + 1;
    }
  }
  if (maximo.isEmpty()) return QString();

  // An index that starts with the fixed columns and then the free one, NOT NULL (its groups are
  // found by stepping through the index, which has no step to a null).
  bool sirve = false;
  for (const QString& indice : lookup_(tabla, QLatin1String(kIndexKeys)).split(u';', Qt::SkipEmptyParts)) {
    const QStringList columnas = indice.split(u',');
    // k is both the number of fixed group columns and the place the free one must take in the
    // index. Grouping by a, b, c with a and b fixed gives k = 2, so the index "a!,b,c!" fits:
    // position 2 is "c!", the mark that it takes no nulls, and the two before it are other group
    // columns.
    const int k = int(grupo.size()) - 1;
    if (columnas.size() <= k || columnas[k].compare(libre + u'!', Qt::CaseInsensitive) != 0) continue;
    bool prefijo = true;
    for (int i = 0; i < k; ++i) {
      QString c = columnas[i];
      if (c.endsWith(u'!')) c.chop(1);
      prefijo = prefijo && enGrupo(c) && c.compare(libre, Qt::CaseInsensitive) != 0;
    }
    sirve = sirve || prefijo;
  }
  if (!sirve) return QString();

  const QString t = emitAll(Nodes(v.begin() + from + 1, v.begin() + fromEnd));
  const QString libreSql = u'[' + libre + u']';
  const QString maximoSql = u'[' + maximo + u']';
  // These names are put between brackets as they are, and a closing bracket inside one would end
  // it early.
  if (libre.contains(u']') || maximo.contains(u']')) return QString();
  const QString condicion = where >= 0 ? u'(' + emitAll(Nodes(v.begin() + where + 1, v.begin() + group)) + u')' : QString();
  // Joins the statement's own condition and an extra one into a WHERE, or returns nothing if both
  // are empty. Each inner query needs the original condition too, or it would step onto values
  // whose rows are filtered out. For free values 1, 3 and 7 the recursion yields 1, 3, 7 and then
  // null, where the IS NOT NULL test stops it.
  auto donde = [&](const QString& mas) {
    if (condicion.isEmpty()) return mas.isEmpty() ? QString() : QStringLiteral(" WHERE ") + mas;
    return QStringLiteral(" WHERE ") + condicion + (mas.isEmpty() ? QString() : QStringLiteral(" AND ") + mas);
  };
  // The rows read are the groups' latest ones by rowid, so no index must stand in for that.
  return QStringLiteral("WITH RECURSIVE __grupos(v) AS (SELECT MIN(%1) FROM %2%3 UNION ALL SELECT (SELECT MIN(%1) FROM %2%4) "
                        "FROM __grupos WHERE __grupos.v IS NOT NULL) ")
             .arg(libreSql, t, donde(QString()), donde(libreSql + QStringLiteral(" > __grupos.v"))) +
         emitAll(Nodes(v.begin(), v.begin() + from + 1)) + u' ' + t + QStringLiteral(" NOT INDEXED") +
         donde(QStringLiteral("rowid IN (SELECT (SELECT rowid FROM %1%2 ORDER BY %3 DESC LIMIT 1) FROM __grupos WHERE "
                              "__grupos.v IS NOT NULL)")
                   .arg(t, donde(libreSql + QStringLiteral(" = __grupos.v")), maximoSql)) +
         u' ' + emitAll(Nodes(v.begin() + group, v.end()));
}

// Converts one SELECT in place. TOP is taken out first and kept as a LIMIT, the clauses are then
// located and checked, converted from right to left within the scope of their own tables, and the
// limit is added last. compound and lastMember matter only for where that limit goes.
void Converter::convertSelect(Nodes& v, bool compound, bool lastMember) {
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
      // number is filled only for a literal. Another expression, as in TOP (2 + 3), can still
      // become a LIMIT but is refused with PERCENT, because its value is not known here.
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
      // a refers to a node inside v, so it must be moved out before the erase below shifts the
      // nodes. For "TOP 5 x", i = 1 and j = 3, and the erase removes TOP and 5.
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
    // The key does not depend on any table, so everything from FROM on is removed and the value
    // comes back once and not once per row.
    const int from = findKw(v, K_FROM, listStart);
    if (from >= 0) v.erase(v.begin() + from, v.end());
  }
  // Decided on the nodes as written, because the conversion may add to the condition and it would
  // no longer match the four-node shape. The move itself waits until the clauses are converted.
  const bool havingAWhere = havingToWhereFits(v, listStart);
  // Clause positions at this level, in the one order the server reads them: a clause out of
  // place or written twice is its syntax error (the rules below rely on that order).
  int from = -1, where = -1, group = -1, having = -1, order = -1;
  int last = -1;  // rank of the last clause read
  // Records a clause and demands a rising rank. A WHERE after GROUP has rank 1 against a last of 2
  // and fails, and so does a second WHERE, with 1 against 1.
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
  // Gives the nearest clause after a position, or the original size. That size remains right
  // because a clause with nothing to its right is converted while v is still unchanged beyond it.
  auto nextClause = [&](int after) {
    int best = n;
    for (int c : {from, where, group, having, order})
      if (c > after && c < best) best = c;
    return best;
  };
  std::vector<ScopeEntry> entries;
  if (from >= 0) entries = fromEntries(v, from + 1, nextClause(from));
  // The scope must be in place before any clause is converted, so that column names, also those
  // used from subqueries, can be matched to these tables. It is removed once the select list, the
  // last part converted, is done.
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
  if (havingAWhere) havingToWhere(v, listStart);
  if (limit.empty()) return;
  if (!compound) {
    // The LIMIT goes at the very end, after any ORDER BY, so it cuts the rows once they are
    // sorted.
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
  // In a compound, "SELECT TOP 5 a FROM t ORDER BY a" as last member becomes "SELECT * FROM
  // (SELECT a FROM t LIMIT 5) ORDER BY a".
  w.push_back(makeRaw(QStringLiteral("SELECT * FROM ("), sp));
  append(w, std::move(v));
  append(w, std::move(limit));
  w.push_back(makeRaw(QStringLiteral(")"), false));
  append(w, std::move(tail));
  v = std::move(w);
}

}  // namespace db::sqlite::dialect
