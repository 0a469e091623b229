// The connection text's one writer and one reader: for any values, the items written with
// db::connectionItemText read back exactly as written, in order, and no value adds, hides or
// changes an item (a password holding ";Server=..." must not point the connection elsewhere).
// Parts: the values of Server, Database, UId, Pwd and Provider, in that order.
#include "FuzzSupport.h"
#include "platform/db/ConnectionText.h"
#include "platform/db/Engine.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  const fuzz::Parts in(data, size);
  static const std::array<const char*, 5> keys = {"Server", "Database ", "UId", "Pwd", "Provider"};
  QString text;
  for (size_t i = 0; i < keys.size(); ++i) text += db::connectionItemText(QLatin1String(keys[i]), in.text(int(i)));
  const QList<db::ConnectionItem> items = db::connectionItems(text);
  FUZZ_CHECK(items.size() == qsizetype(keys.size()),
             QStringLiteral("%1 items read from ").arg(items.size()) + fuzz::shown(text));
  for (size_t i = 0; i < keys.size(); ++i) {
    const QString key = QLatin1String(keys[i]).trimmed();
    const QString value = in.text(int(i));
    FUZZ_CHECK(items[qsizetype(i)].key == key, QStringLiteral("key ") + fuzz::shown(items[qsizetype(i)].key) +
                                                   QStringLiteral(" for ") + key + QStringLiteral(" in ") + fuzz::shown(text));
    FUZZ_CHECK(items[qsizetype(i)].value == value, key + QStringLiteral(" reads ") + fuzz::shown(items[qsizetype(i)].value) +
                                                       QStringLiteral(" for ") + fuzz::shown(value) +
                                                       QStringLiteral(" in ") + fuzz::shown(text));
    FUZZ_CHECK(db::connectionItem(text, key) == value, key + QStringLiteral(" by name in ") + fuzz::shown(text));
    // Where the value stands as written (the trace masks the password there).
    const db::ConnectionItem& it = items[qsizetype(i)];
    FUZZ_CHECK(it.begin <= it.valueBegin && it.valueBegin <= it.valueEnd && it.valueEnd <= it.end && it.end <= text.size(),
               key + QStringLiteral(" placed outside its item in ") + fuzz::shown(text));
  }
  const bool embedded = in.text(0).trimmed().compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0;
  FUZZ_CHECK(db::selectsSqlite(text) == embedded, QStringLiteral("engine chosen wrongly for ") + fuzz::shown(text));
  return 0;
}
