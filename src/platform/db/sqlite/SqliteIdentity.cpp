// The server's IDENTITY columns as the schema conversion writes them for a column added later
// (ALTER TABLE ... ADD col int IDENTITY): an INTEGER column and a trigger that numbers each new
// row without a value from its rowid, after the row is in. That rewrites every row once more:
// an INSERT of one row that does not name the column is prepared with the column given the
// rowid SQLite gives the row, and the trigger finds it numbered.
#include "platform/db/sqlite/SqliteEngine.h"

#include "platform/db/TSqlTokenizer.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db::sqlite {

namespace {

QString identityText(sqlite3_stmt* s, int i) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

// The trigger exactly as the conversion writes it; captures the table as written and the column.
const QRegularExpression& identityTriggerForm() {
  static const QRegularExpression re(QStringLiteral(
      "^CREATE TRIGGER \\[(?:[^\\]]|\\]\\])*\\] AFTER INSERT ON (\\S+) FOR EACH ROW WHEN NEW\\.(\\w+|\\[(?:[^\\]]|\\]\\])+\\]) "
      "IS NULL BEGIN UPDATE \\1 SET \\2 = NEW\\.rowid WHERE rowid = NEW\\.rowid; END$"));
  return re;
}

// A trigger that fires after its statement's row is in (BEFORE is SQLite's default).
bool identityFiresAfter(const QString& sql) {
  static const QRegularExpression re(
      QStringLiteral("^\\s*CREATE\\s+(?:TEMP\\s+|TEMPORARY\\s+)?TRIGGER\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?"
                     "(?:\\[(?:[^\\]]|\\]\\])*\\]|\"(?:[^\"]|\"\")*\"|[^\\s\\[\"]+)\\s+AFTER\\s"),
      QRegularExpression::CaseInsensitiveOption);
  return re.match(sql).hasMatch();
}

bool identityMentions(const QString& sql, const QString& word) {
  const QRegularExpression re(QStringLiteral("(?<![\\w$#@])") + QRegularExpression::escape(word) +
                                  QStringLiteral("(?![\\w$#@])"),
                              QRegularExpression::CaseInsensitiveOption);
  return re.match(sql).hasMatch();
}

}  // namespace

// The column of `table` that such a trigger numbers, when nothing else could tell the row
// numbered at once from the row numbered by it: no other trigger anywhere names the column, the
// table's other triggers fire after the row is in (none can add a row before it, which would
// take its number), its rowid is no column of its own. Empty otherwise.
const QString& SqliteEngine::identityColumn(const QString& table) {
  static const QString none;
  if (!identitiesRead_) {
    identitiesRead_ = true;
    identities_.clear();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "SELECT tbl_name, sql FROM sqlite_master WHERE type = 'trigger' UNION ALL "
                           "SELECT tbl_name, sql FROM sqlite_temp_master WHERE type = 'trigger'",
                           -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      return none;
    }
    QHash<QString, QString> found;  // table in lower case -> column ("" : more than one)
    QList<std::pair<QString, QString>> others;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const QString tableName = identityText(stmt, 0).toLower();
      const QString sql = identityText(stmt, 1);
      const QRegularExpressionMatch m = identityTriggerForm().match(sql);
      if (m.hasMatch()) found[tableName] = found.contains(tableName) ? QString() : tsql::nameOf(m.capturedView(2));
      else others.append({tableName, sql});
    }
    sqlite3_finalize(stmt);
    for (auto it = found.begin(); it != found.end(); ++it) {
      const QString& column = it.value();
      bool usable = !column.isEmpty();
      for (const auto& [onTable, sql] : others)
        if (usable && ((onTable == it.key() && !identityFiresAfter(sql)) || identityMentions(sql, column))) usable = false;
      if (!usable) continue;
      const TableInfo& info = tableInfo(it.key());
      const bool ownRowid = info.byName.contains(QStringLiteral("rowid")) || info.byName.contains(QStringLiteral("oid")) ||
                            info.byName.contains(QStringLiteral("_rowid_"));
      const bool aliased = info.primaryKey.size() == 1 &&
                           info.columns.value(info.byName.value(info.primaryKey.first().toLower(), -1))
                                   .declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
      if (info.exists && info.byName.contains(column.toLower()) && !ownRowid && !aliased)
        identities_.insert(it.key(), column);
    }
  }
  const auto it = identities_.constFind(table.toLower());
  return it == identities_.constEnd() ? none : *it;
}

// "INSERT INTO t (a, b) VALUES (?, ?)" as prepared: for a table of identityColumn(), one row that
// names neither the column nor the rowid gets the column as the table's last rowid + 1 (1 when
// empty), read in the statement after SQLite took the new row's rowid the same way and before
// the row goes in: the rowid itself. Past the largest rowid there is (SQLite then picks one at
// random) it is NULL, and the trigger numbers the row as before. Any other text stands as it is.
QString SqliteEngine::preparedInsert(const QString& bound) {
  using tsql::TokType;
  tsql::Scanner scanner(bound);
  tsql::Token t;
  const auto next = [&] { return scanner.next(t) && scanner.error().isEmpty(); };
  const auto name = [&] { return t.type == TokType::Word || t.type == TokType::Bracket; };
  if (!next() || t.kw != tsql::K_INSERT || !next() || t.kw != tsql::K_INTO || !next() || !name()) return bound;
  const QStringView tableText = QStringView(bound).mid(t.pos, t.len);
  const QString& column = identityColumn(tsql::nameOf(tableText));
  if (column.isEmpty() || !next() || t.type != TokType::LParen) return bound;
  for (;;) {
    if (!next() || !name()) return bound;
    const QString named = tsql::nameOf(QStringView(bound).mid(t.pos, t.len));
    if (named.compare(column, Qt::CaseInsensitive) == 0 || named.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0 ||
        named.compare(QLatin1String("oid"), Qt::CaseInsensitive) == 0 ||
        named.compare(QLatin1String("_rowid_"), Qt::CaseInsensitive) == 0)
      return bound;
    if (!next()) return bound;
    if (t.type == TokType::RParen) break;
    if (t.type != TokType::Comma) return bound;
  }
  const int columnsEnd = t.pos;
  if (!next() || t.kw != tsql::K_VALUES || !next() || t.type != TokType::LParen) return bound;
  // One row of values with no brackets inside, and nothing after it.
  while (next() && t.type != TokType::RParen)
    if (t.type == TokType::LParen || t.type == TokType::Semicolon) return bound;
  if (t.type != TokType::RParen) return bound;
  const int rowEnd = t.pos;
  if (next() || !scanner.error().isEmpty()) return bound;
  const QString number = QStringLiteral("(SELECT CASE WHEN MAX(rowid) IS NULL THEN 1 WHEN MAX(rowid) < 9223372036854775807 "
                                        "THEN MAX(rowid) + 1 END FROM ") +
                         tableText.toString() + u')';
  QString out;
  out.reserve(bound.size() + column.size() + number.size() + 8);
  out += QStringView(bound).left(columnsEnd);
  out += QStringLiteral(", [") + QString(column).replace(u']', QLatin1String("]]")) + u']';
  out += QStringView(bound).mid(columnsEnd, rowEnd - columnsEnd);
  out += QStringLiteral(", ") + number;
  out += QStringView(bound).mid(rowEnd);
  return out;
}

}  // namespace db::sqlite
