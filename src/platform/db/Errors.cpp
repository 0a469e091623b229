#include "platform/db/Errors.h"

#include <QStringList>

namespace db {

QString Errors::summary() const {
  QStringList lines;
  for (const Error& e : items_)
    lines << QStringLiteral("%1 (%2) [%3]: %4").arg(e.number).arg(e.nativeError).arg(e.sqlState, e.description);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace db
