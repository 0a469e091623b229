// The SQLite conversion of server texts on any text: no crash and no hang, and what the
// conversion gives back keeps the content of every quoted literal of the text unchanged (the
// conversion never writes inside quoted texts). Date-shaped literals are left out of the
// comparison: stored into or compared with a date column they are rewritten on purpose.
#include "FuzzSupport.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <QMap>

namespace {

// The contents of the quoted literals of a text, by an independent scan of the quoting both
// dialects share: '...' with '' for an apostrophe, N'...', "..." and [...] names skipped.
// False when the text holds a comment or an unterminated quote (no comparison then).
bool literals(const QString& t, QMap<QString, int>& out) {
  for (qsizetype i = 0; i < t.size();) {
    const QChar c = t[i];
    if (c == u'-' && i + 1 < t.size() && t[i + 1] == u'-') return false;
    if (c == u'/' && i + 1 < t.size() && t[i + 1] == u'*') return false;
    if (c == u'"' || c == u'[') {
      const QChar close = c == u'"' ? QChar(u'"') : QChar(u']');
      qsizetype j = i + 1;
      for (;; ++j) {
        if (j >= t.size()) return false;
        if (t[j] == close) {
          if (j + 1 < t.size() && t[j + 1] == close) { ++j; continue; }
          break;
        }
      }
      i = j + 1;
      continue;
    }
    if (c == u'\'') {
      QString content;
      qsizetype j = i + 1;
      for (;; ++j) {
        if (j >= t.size()) return false;
        if (t[j] == u'\'') {
          if (j + 1 < t.size() && t[j + 1] == u'\'') { content += u'\''; ++j; continue; }
          break;
        }
        content += t[j];
      }
      ++out[content];
      i = j + 1;
      continue;
    }
    ++i;
  }
  return true;
}

bool dateShaped(const QString& s) {
  for (QChar c : s)
    if (!(c.isDigit() || c == u'/' || c == u'-' || c == u':' || c == u' ' || c == u'T' || c == u'.')) return false;
  return true;
}

QString columnType(const QString& table, const QString& column) {
  // A small fixed catalogue, so that date columns and texts are met too.
  if (column.isEmpty()) return table.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ? QStringLiteral("A,B,F,N") : QString();
  if (column.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0) return QStringLiteral("datetime");
  if (column.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) return QStringLiteral("int");
  return QStringLiteral("varchar(50)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const db::sqlite::Conversion c = db::sqlite::convertBatch(text, columnType);
  db::sqlite::convertSchema(text);
  if (!c.ok) return 0;
  // Statement by statement (one server statement may become several): the literals of what was
  // written against those of what runs. Statements with nothing to run drop theirs.
  for (qsizetype i = 0; i < c.statements.size();) {
    const QString& original = c.statements[i].original;
    QMap<QString, int> before, after;
    QString converted;
    bool runs = false;
    for (; i < c.statements.size() && c.statements[i].original == original; ++i) {
      const db::sqlite::Statement& s = c.statements[i];
      if (s.kind != db::sqlite::Statement::Kind::Plain) continue;
      runs = true;
      converted += fuzz::shown(s.text) + QLatin1Char('\n');
      FUZZ_CHECK(literals(s.text, after), QStringLiteral("converted text does not scan: ") + fuzz::shown(s.text));
    }
    if (!runs || !literals(original, before)) continue;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
      if (dateShaped(it.key())) continue;
      FUZZ_CHECK(after.value(it.key()) >= it.value(),
                 QStringLiteral("literal ") + fuzz::shown(it.key()) + QStringLiteral(" of ") + fuzz::shown(original) +
                     QStringLiteral(" lost in\n") + converted);
    }
  }
  return 0;
}
