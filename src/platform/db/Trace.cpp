#include "platform/db/Trace.h"

#include "platform/db/ConnectionText.h"
#include "platform/runtime/Paths.h"

#include <QDateTime>
#include <QFile>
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

namespace {

// A word character as the server's texts are read for the quoted form (any letter, mark or
// digit, "_") and for the bare form (ASCII ones only).
bool wordChar(QChar c) { return c == u'_' || c.isLetterOrNumber() || c.isMark(); }
bool asciiWordChar(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x80 && (u == '_' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'));
}
bool asciiBlank(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

// The length of the first of `words` written at `at` (any case), or 0.
qsizetype wordAt(QStringView s, qsizetype at, std::initializer_list<QStringView> words) {
  for (QStringView w : words)
    if (s.size() - at >= w.size() && s.mid(at, w.size()).compare(w, Qt::CaseInsensitive) == 0) return w.size();
  return 0;
}

// The end of the quoted text opening at `open` (after its closing quote; '' stands for one
// quote). Left open, it runs to the end of the text, as the scanner reads it: nothing after an
// open quote is shown.
qsizetype quotedEnd(QStringView s, qsizetype open) {
  qsizetype k = open + 1;
  while (k < s.size()) {
    if (s[k] != u'\'') ++k;
    else if (k + 1 < s.size() && s[k + 1] == u'\'') k += 2;
    else return k + 1;
  }
  return s.size();
}

struct Span {
  qsizetype from = -1;  // none when negative
  qsizetype end = -1;
};

// The text with every span `find` gives at a place replaced by `mask`; the search goes on
// after the span.
template <typename Find>
QString maskEach(const QString& text, QLatin1String mask, Find find) {
  const QStringView s = text;
  QString out;
  qsizetype copied = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const Span span = find(s, i);
    if (span.from < 0) continue;
    out += s.mid(copied, span.from - copied);
    out += mask;
    copied = span.end;
    i = span.end - 1;
  }
  if (copied == 0) return text;
  out += s.mid(copied);
  return out;
}

// "password = '...'" (and Pwd=, contraseña=, clave_acceso=): the quoted value.
Span quotedItemAt(QStringView s, qsizetype i) {
  static const QString kEnye = QStringLiteral("contrase\u00f1a");
  if (i > 0 && wordChar(s[i - 1])) return {};
  const qsizetype n = wordAt(s, i, {u"pwd", u"password", kEnye, u"contrasena", u"clave_acceso"});
  if (n == 0) return {};
  qsizetype k = i + n;
  while (k < s.size() && s[k].isSpace()) ++k;
  if (k >= s.size() || s[k] != u'=') return {};
  ++k;
  while (k < s.size() && s[k].isSpace()) ++k;
  if (k >= s.size() || s[k] != u'\'') return {};
  return {k, quotedEnd(s, k)};
}

// "Pwd=value" (and Password=): a value that is not quoted nor masked already.
Span bareItemAt(QStringView s, qsizetype i) {
  if (i > 0 && asciiWordChar(s[i - 1])) return {};
  const qsizetype n = wordAt(s, i, {u"pwd", u"password"});
  if (n == 0) return {};
  qsizetype k = i + n;
  while (k < s.size() && asciiBlank(s[k])) ++k;
  if (k >= s.size() || s[k] != u'=') return {};
  ++k;
  while (k < s.size() && asciiBlank(s[k])) ++k;
  if (s.mid(k).startsWith(QLatin1String("****"))) return {};
  qsizetype end = k;
  while (end < s.size() && s[end] != u';' && s[end] != u'\'' && !asciiBlank(s[end])) ++end;
  if (end == k) return {};
  return {k, end};
}

Span quotedTextAt(QStringView s, qsizetype i) {
  if (s[i] != u'\'') return {};
  return {i, quotedEnd(s, i)};
}

}  // namespace

bool namesSecret(QStringView text) {
  return text.contains(QLatin1String("pass"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("pwd"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("contrase"), Qt::CaseInsensitive);
}

QString maskStatement(const QString& text) {
  const QLatin1String quoted("'****'");
  QString out = maskEach(maskEach(text, quoted, quotedItemAt), QLatin1String("****"), bareItemAt);
  // A text that names a password column (an INSERT's values cannot be told apart): no quoted
  // value of it is shown.
  if (namesSecret(out)) out = maskEach(out, quoted, quotedTextAt);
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
