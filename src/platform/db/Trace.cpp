#include "platform/db/Trace.h"

#include "platform/db/ConnectionText.h"
#include "platform/runtime/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <atomic>
#include <mutex>

namespace db::trace {

namespace {

std::atomic<int> g_state{-1};  // -1: not decided yet, 0 off, 1 on
std::mutex g_fileMutex;

void indentInto(QString& out, const QString& mark, const QString& text) {
  QString normalized = text;
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = normalized.split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    out += QLatin1String("  ");
    out += mark;
    out += QLatin1Char(' ');
    out += line;
    out += QLatin1Char('\n');
  }
}

void appendErrors(QString& out, const Errors& errors) {
  for (const Error& e : errors.all()) {
    out += QStringLiteral("  ! 0x%1 (%2) [%3] %4: %5\n")
               .arg(static_cast<uint32_t>(e.number), 8, 16, QLatin1Char('0'))
               .arg(e.nativeError)
               .arg(e.sqlState, e.source, maskStatement(e.description));
  }
}

void appendToFile(const QString& entry) {
  std::lock_guard<std::mutex> lock(g_fileMutex);
  QFile file(filePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  file.write(entry.toUtf8());
  file.flush();
}

QString stamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

}  // namespace

bool enabled() {
  int s = g_state.load(std::memory_order_relaxed);
  if (s < 0) {
    s = qEnvironmentVariable("VENTAS_SQL_TRACE").trimmed() == QLatin1String("1") ? 1 : 0;
    int expected = -1;
    g_state.compare_exchange_strong(expected, s);
    s = g_state.load();
  }
  return s == 1;
}

void setEnabled(bool on) { g_state.store(on ? 1 : 0); }

QString filePath() { return rt::programFile(QStringLiteral("sqltrace.log")); }

QString maskConnectionText(const QString& text) {
  // Found by the one reader, so that a quoted password holding ";" is hidden whole.
  QString out = text;
  const QList<ConnectionItem> items = connectionItems(text);
  for (qsizetype i = items.size() - 1; i >= 0; --i) {
    const QString key = items[i].key.simplified();
    if (key.compare(QLatin1String("pwd"), Qt::CaseInsensitive) != 0 &&
        key.compare(QLatin1String("password"), Qt::CaseInsensitive) != 0 &&
        key.compare(QLatin1String("jet oledb:database password"), Qt::CaseInsensitive) != 0)
      continue;
    out.replace(items[i].valueBegin, items[i].valueEnd - items[i].valueBegin, QStringLiteral("****"));
  }
  return out;
}

QString maskStatement(const QString& text) {
  static const QRegularExpression quoted(
      QStringLiteral("\\b((?:pwd|password|contrase(?:ñ|n)a|clave_acceso)\\s*=\\s*)'(?:[^']|'')*'"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression bare(
      QStringLiteral("\\b((?:pwd|password)\\s*=\\s*)(?!'|\\*\\*\\*\\*)[^;\\s']+"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression secretColumn(QStringLiteral("pass|pwd|contrase"),
                                                QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
  QString out = text;
  out.replace(quoted, QStringLiteral("\\1'****'"));
  out.replace(bare, QStringLiteral("\\1****"));
  // A text that names a password column (an INSERT's values cannot be told apart): no quoted
  // value of it is shown.
  if (out.contains(secretColumn)) out.replace(literal, QStringLiteral("'****'"));
  return out;
}

void write(const QString& engine, const QString& sent, const QStringList& ran,
           int64_t nanoseconds, const Errors& errors) {
  QString entry;
  entry += QStringLiteral("%1 [%2] %3 ms%4\n")
               .arg(stamp(), engine)
               .arg(static_cast<double>(nanoseconds) / 1e6, 0, 'f', 3)
               .arg(errors.isEmpty() ? QString() : QStringLiteral(" ERROR"));
  indentInto(entry, QStringLiteral(">"), maskStatement(sent));
  for (const QString& r : ran) indentInto(entry, QStringLiteral("="), maskStatement(r));
  appendErrors(entry, errors);
  appendToFile(entry);
}

void note(const QString& engine, const QString& text, const Errors& errors) {
  QString entry = QStringLiteral("%1 [%2] %3\n").arg(stamp(), engine, text);
  appendErrors(entry, errors);
  appendToFile(entry);
}

}  // namespace db::trace
