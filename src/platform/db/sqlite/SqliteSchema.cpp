/*
 * Answers questions about tables, columns, keys and indexes from SQLite's own catalogue, and drops
 * what was remembered when it may be stale. declaredType, indexKeys, columns and primaryKey go
 * through tableInfo, which reads a table once and keeps the description in tables_; tableList and
 * tables query the catalogue on every call. Nothing here notices a schema change by itself: until
 * invalidateSchemaCache runs, the remembered descriptions are served as they are. The prepared
 * statements in cache_ go with them, or a quarter at a time when evictOldest makes room. Procedure
 * calls are passed on to the registry.
 */
#include "platform/db/sqlite/SqliteEngine.h"

#include "platform/db/TSqlTokenizer.h"
#include "platform/db/Trace.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <sqlite3.h>

namespace db::sqlite {

namespace {

// A table name as the server writes it ("[dbo].[T]", "dbo.T", "T") reduced to "T".
QString bareName(const QString& name) {
  // Tokenized rather than searched for dots, so that only a dot standing as a token of its own
  // separates the parts. In "[dbo].[T]" the dot is at 5, the rest from 6 is "[T]", and the
  // brackets then come off. A tokenizer error is ignored: whatever tokens came out are used.
  std::vector<tsql::Token> tokens;
  QString ignored;
  tsql::tokenize(name, tokens, ignored);
  int from = 0;
  for (const tsql::Token& t : tokens)
    if (t.type == tsql::TokType::Dot) from = t.pos + 1;
  QString t = name.mid(from).trimmed();
  if (t.size() >= 2 && ((t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) ||
                        (t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))))
    t = t.mid(1, t.size() - 2);
  return t;
}

// A NULL column gives a null pointer and 0 bytes, which becomes a null QString.
inline QString columnText(sqlite3_stmt* s, int i) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                           sqlite3_column_bytes(s, i));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Schema

// Drops the least recently used quarter at once, so that a run of texts seen only once (each
// with its own values) costs one scan per many statements, not one per statement.
void SqliteEngine::evictOldest() {
  std::vector<uint64_t> uses;
  uses.reserve(cache_.size());
  for (const auto& c : cache_) uses.push_back(c.second.lastUse);
  // With uses 1 to 8 the cut is at index 2, the threshold is 3, and the entries used at 1 and 2
  // go. Below four entries the cut is the smallest use, so nothing is dropped. The cache must not
  // be empty, since the cut is dereferenced.
  auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 4);
  std::nth_element(uses.begin(), cut, uses.end());
  const uint64_t threshold = *cut;
  // Moves on here and in clearStatementCache, the two places that finalize cached statements: an
  // epoch remembered from before tells that a statement pointer taken then may be gone.
  ++cacheEpoch_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastUse < threshold) {
      sqlite3_finalize(it->second.stmt);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

void SqliteEngine::clearStatementCache() {
  for (auto& c : cache_) sqlite3_finalize(c.second.stmt);
  cache_.clear();
  ++cacheEpoch_;
}

void SqliteEngine::invalidateSchemaCache() {
  tables_.clear();
  // Makes the next identityColumn call read the triggers again.
  identitiesRead_ = false;
  identities_.clear();
  lastType_ = {};
  conversions_.clear();
  shapes_.clear();
  direct_.clear();
  directShapes_.clear();
  shapeHeads_.clear();
  plain_.forget();
  clearStatementCache();  // their column descriptions may have changed
}

// Each table is stored under the name as asked and under its bare lower-case name: "[dbo].[Foo]"
// fills that key and "foo". The reference returned points into tables_, so it must not be kept
// across another call that may insert or clear. A name that matches no table is remembered too,
// with exists false.
const SqliteEngine::TableInfo& SqliteEngine::tableInfo(const QString& table) {
  // Looked up as written first: the conversion asks for the same names over and over.
  auto asWritten = tables_.constFind(table);
  if (asWritten != tables_.constEnd()) return *asWritten;
  const QString bare = bareName(table);
  const QString key = bare.toLower();
  auto it = tables_.find(key);
  if (it != tables_.end()) {
    if (key == table) return *it;
    // Copied before the insert: growing the table moves its entries, the found one among them.
    TableInfo copia = *it;
    return *tables_.insert(table, std::move(copia));
  }
  thread_local TableInfo unknown;  // a failed look: asked again next time, never cached
  if (!db_) return unknown;
  TableInfo info;
  armDeadline();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)", -1,
                         &stmt, nullptr) != SQLITE_OK)
    return unknown;
  const QByteArray name = bare.toUtf8();
  sqlite3_bind_text(stmt, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
  QList<QPair<int, QString>> keys;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    SchemaColumn c;
    c.name = columnText(stmt, 0);
    c.declaredType = columnText(stmt, 1);
    TypeInfo ti = typeFromDeclared(c.declaredType);
    c.type = ti.type;
    c.definedSize = ti.definedSize;
    const int pk = sqlite3_column_int(stmt, 3);
    // pk is the column's position in the primary key counted from 1, or 0 outside it. Key columns
    // count as not nullable even when their declaration lacks NOT NULL.
    c.nullable = sqlite3_column_int(stmt, 2) == 0 && pk == 0;
    c.ordinal = static_cast<int>(info.columns.size()) + 1;
    if (pk > 0) keys.append({pk, c.name});
    // Filled before the append, so the size is still this column's index: the first column has
    // index 0 here but ordinal 1.
    info.byName.insert(c.name, static_cast<int>(info.columns.size()));
    info.byName.insert(c.name.toLower(), static_cast<int>(info.columns.size()));
    info.columns.append(c);
  }
  sqlite3_finalize(stmt);
  // A read that broke off halfway must not be cached as the whole table.
  if (rc != SQLITE_DONE) return unknown;
  // Key order can differ from column order: PRIMARY KEY (b, a) on columns a, b collects (2, a),
  // (1, b) and must give b, a.
  std::sort(keys.begin(), keys.end());
  for (const auto& k : keys) info.primaryKey << k.second;
  info.exists = !info.columns.isEmpty();
  // The insert whose entry is returned comes last, so no later one can move it.
  if (key != table) tables_.insert(table, info);
  return *tables_.insert(key, info);
}

// Index columns are joined by commas and indexes by semicolons, with "!" after a column declared
// NOT NULL: "a!,b;c" is an index on a and b and another on c. Partial indexes are left out, as
// they do not hold every row. Empty when the table is unknown or has no usable index.
QString SqliteEngine::indexKeys(const QString& table) {
  const TableInfo& known = tableInfo(table);
  if (!known.exists || !db_) return QString();
  if (known.indexesRead) return known.indexKeys;
  const QByteArray name = bareName(table).toUtf8();
  QStringList indexes;
  sqlite3_stmt* list = nullptr;
  sqlite3_stmt* keys = nullptr;
  armDeadline();
  // Only tables with a rowid: the conversion reads the rows it found by it.
  if (sqlite3_prepare_v2(db_,
                         "SELECT il.name FROM pragma_index_list(?1) il WHERE il.partial = 0 AND "
                         "EXISTS (SELECT 1 FROM pragma_table_list(?1) tl WHERE tl.type = 'table' AND tl.wr = 0)",
                         -1, &list, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "SELECT name, coll FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno", -1, &keys,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(list, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
    while (sqlite3_step(list) == SQLITE_ROW) {
      const QByteArray index = columnText(list, 0).toUtf8();
      // The inner loop may have stopped before its last row, and SQLite refuses to bind to a
      // statement still in progress.
      sqlite3_reset(keys);
      sqlite3_bind_text(keys, 1, index.constData(), index.size(), SQLITE_TRANSIENT);
      QStringList columns;
      while (sqlite3_step(keys) == SQLITE_ROW) {
        if (sqlite3_column_type(keys, 0) == SQLITE_NULL) break;  // an expression
        const QString column = columnText(keys, 0);
        const QByteArray c = column.toUtf8();
        const char* collation = nullptr;
        int notNull = 0;
        if (sqlite3_table_column_metadata(db_, nullptr, name.constData(), c.constData(), nullptr, &collation, &notNull,
                                          nullptr, nullptr) != SQLITE_OK ||
            !collation || columnText(keys, 1).compare(QLatin1String(collation), Qt::CaseInsensitive) != 0)
          break;  // compares otherwise than the column: no use past here
        columns << (notNull ? column + u'!' : column);
      }
      // An index on (a, lower(b), c) is kept as "a"; one whose first column is unusable is left
      // out.
      if (!columns.isEmpty()) indexes << columns.join(u',');
    }
  }
  sqlite3_finalize(keys);
  sqlite3_finalize(list);
  const QString answer = indexes.join(u';');
  // The two entries of a table are separate copies, so both get the answer.
  for (const QString& key : {table, bareName(table).toLower()}) {
    auto it = tables_.find(key);
    if (it == tables_.end()) continue;
    it->indexesRead = true;
    it->indexKeys = answer;
  }
  return answer;
}

// Answers three kinds of question: kIndexKeys as the column asks for the indexes, an empty column
// for the list of names, any other for that column's declared type, empty when not found.
QString SqliteEngine::declaredType(const QString& table, const QString& column) {
  if (column == QLatin1String(kIndexKeys)) return indexKeys(table);
  // Remembers just the last answer, compared by the names exactly as written, which spares
  // repeated questions the lookups below.
  if (lastType_.valid && lastType_.column == column && lastType_.table == table && !column.isEmpty())
    return lastType_.type;
  const TableInfo& info = tableInfo(table);
  if (column.isEmpty()) {  // the column names in schema order, for an INSERT without a list
    QStringList names;
    for (const SchemaColumn& c : info.columns) names << c.name;
    return names.join(QLatin1Char(','));
  }
  auto it = info.byName.constFind(column);
  // The second try takes off brackets or a prefix and ignores case: "[Name]" is looked up as
  // "name".
  if (it == info.byName.constEnd()) it = info.byName.constFind(bareName(column).toLower());
  const QString type = it == info.byName.constEnd() ? QString() : info.columns[*it].declaredType;
  // Only what the table's description holds (a table not found is asked again next time).
  lastType_ = {table, column, type, info.exists};
  return type;
}

bool SqliteEngine::tableList(QList<SchemaTable>& out, Errors& errors) {
  if (!checkUsable(errors)) return false;
  armDeadline();
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(
      db_, "SELECT name, type FROM sqlite_schema WHERE type IN ('table','view') ORDER BY name", -1,
      &stmt, nullptr);
  if (rc != SQLITE_OK) {
    addErrors(sqlite3_extended_errcode(db_), errors);
    return false;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    SchemaTable t;
    t.name = columnText(stmt, 0);
    const QString type = columnText(stmt, 1);
    // SQLite reserves the prefix "sqlite_" for its internal objects.
    if (t.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) t.type = QStringLiteral("SYSTEM TABLE");
    else t.type = type == QLatin1String("view") ? QStringLiteral("VIEW") : QStringLiteral("TABLE");
    // Appends without clearing the list, and rows already added stay there if a later step fails.
    out.append(t);
  }
  // Read before the finalize, while the code still belongs to the last step.
  const int code = sqlite3_extended_errcode(db_);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    addErrors(code, errors);
    return false;
  }
  return true;
}

// Views and system tables are among the names.
bool SqliteEngine::tables(QStringList& names, Errors& errors) {
  QList<SchemaTable> list;
  if (!tableList(list, errors)) return false;
  for (const SchemaTable& t : list) names << t.name;
  return true;
}

bool SqliteEngine::columns(const QString& table, QList<SchemaColumn>& out, Errors& errors) {
  if (!checkUsable(errors)) return false;
  // Replaces the list, unlike tableList; an unknown table gives an empty list and still true.
  out = tableInfo(table).columns;
  return true;
}

QStringList SqliteEngine::primaryKey(const QString& table, Errors& errors) {
  if (!checkUsable(errors)) return {};
  // An empty list can mean a table without a primary key as well as an unknown one.
  return tableInfo(table).primaryKey;
}

bool SqliteEngine::callProcedure(const QString& name, const QList<rt::Value>& parameters, ExecResult& result,
                                 Errors& errors) {
  return callRegisteredProcedure(*this, name, parameters, result, errors);
}

bool SqliteEngine::callProcedureWithOutputs(const QString& name, QList<ProcedureArgument>& arguments, ExecResult& result,
                                            Errors& errors) {
  return callRegisteredProcedure(*this, name, arguments, result, errors);
}

}  // namespace db::sqlite
