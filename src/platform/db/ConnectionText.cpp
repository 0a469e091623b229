#include "platform/db/ConnectionText.h"

namespace db {

namespace {

bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool opensQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('{'); }

}  // namespace

QList<ConnectionItem> connectionItems(const QString& text) {
  QList<ConnectionItem> items;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && (isBlank(text[i]) || text[i] == QLatin1Char(';'))) ++i;
    if (i >= n) break;
    ConnectionItem item;
    item.begin = i;
    const qsizetype keyStart = i;
    while (i < n && text[i] != QLatin1Char('=') && text[i] != QLatin1Char(';')) ++i;
    item.key = text.mid(keyStart, i - keyStart).trimmed();
    if (i >= n || text[i] == QLatin1Char(';')) continue;  // a key without "=": no item
    ++i;  // '='
    while (i < n && isBlank(text[i])) ++i;
    if (i < n && opensQuote(text[i])) {
      const QChar close = text[i] == QLatin1Char('{') ? QLatin1Char('}') : text[i];
      item.valueBegin = i;
      ++i;
      QString value(QLatin1String(""));
      while (i < n) {
        if (text[i] == close) {
          if (i + 1 < n && text[i + 1] == close) {
            value += close;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += text[i++];
      }
      item.valueEnd = i;
      item.value = value;
      while (i < n && text[i] != QLatin1Char(';')) ++i;  // anything after the closing quote is ignored
    } else {
      qsizetype from = i;
      while (i < n && text[i] != QLatin1Char(';')) ++i;
      qsizetype to = i;
      while (from < to && text[from].isSpace()) ++from;
      while (to > from && text[to - 1].isSpace()) --to;
      item.valueBegin = from;
      item.valueEnd = to;
      item.value = to > from ? text.mid(from, to - from) : QString(QLatin1String(""));
    }
    item.end = i;
    if (!item.key.isEmpty()) items.append(item);
  }
  return items;
}

QString connectionItem(const QString& connectionString, const QString& key) {
  const QString wanted = key.simplified();
  for (const ConnectionItem& it : connectionItems(connectionString))
    if (it.key.simplified().compare(wanted, Qt::CaseInsensitive) == 0) return it.value;
  return QString();
}

QString connectionValue(const QString& value) {
  const bool needs = value.contains(QLatin1Char(';')) ||
                     (!value.isEmpty() && (opensQuote(value.front()) || value.front().isSpace() ||
                                           value.back().isSpace()));
  if (!needs) return value;
  QString q = value;
  q.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

QString connectionItemText(const QString& key, const QString& value) {
  return key + QLatin1Char('=') + connectionValue(value) + QLatin1Char(';');
}

}  // namespace db
