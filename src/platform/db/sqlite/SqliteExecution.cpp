#include "platform/db/sqlite/SqliteEngine.h"

#include "platform/db/TSqlDate.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/db/Trace.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/db/sqlite/SqliteEnginePrivate.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QVarLengthArray>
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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db::sqlite {

namespace {

using detail::batchPoint;

// Statements kept prepared, keyed by their text; the least recently used goes first.
constexpr int kCacheCapacity = 200;

enum Reader { RText, RLong, RShort, RLongLong, RDouble, RMoney, RBool, RDate, RBytes, RDynamic };

Reader readerFor(int type) {
  switch (type) {
    case adBSTR: case adChar: case adWChar: case adVarChar: case adLongVarChar: case adVarWChar:
    case adLongVarWChar: case adGUID:
      return RText;
    case adInteger: return RLong;
    case adSmallInt: case adTinyInt: case adUnsignedTinyInt: return RShort;
    case adBigInt: case adUnsignedInt: case adUnsignedBigInt: return RLongLong;
    case adBoolean: return RBool;
    case adCurrency: return RMoney;
    case adSingle: case adDouble: case adNumeric: case adDecimal: return RDouble;
    case adDate: case adDBDate: case adDBTime: case adDBTimeStamp: case adDBFileTime: case adFileTime:
      return RDate;
    case adBinary: case adVarBinary: case adLongVarBinary: return RBytes;
    default: return RDynamic;
  }
}

inline int digits(const char* s, int count) {
  int v = 0;
  for (int i = 0; i < count; ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// A local date-time built without the C library's mktime(), which is slow: the day's offset
// from UTC is worked out once per day and the value made from its instant. A day on which the
// offset changes (summer time starts or ends) takes the plain constructor for every time.
QDateTime localDateTime(const QDate& date, const QTime& time) {
  constexpr int kChanging = INT_MIN;
  thread_local QHash<qint64, int> offsets;  // Julian day -> seconds east of UTC, or kChanging
  thread_local qint64 lastDay = -1;
  thread_local int lastOffset = kChanging;
  const qint64 day = date.toJulianDay();
  if (day != lastDay) {
    auto it = offsets.constFind(day);
    if (it == offsets.constEnd()) {
      if (offsets.size() > 4096) offsets.clear();
      const int start = QDateTime(date, QTime(0, 0)).offsetFromUtc();
      const int end = QDateTime(date, QTime(23, 59, 59, 999)).offsetFromUtc();
      it = offsets.insert(day, start == end ? start : kChanging);
    }
    lastDay = day;
    lastOffset = *it;
  }
  if (lastOffset == kChanging) return QDateTime(date, time);
  const qint64 localMs = (day - 2440588) * 86400000LL + time.msecsSinceStartOfDay();
  QDateTime fast = QDateTime::fromMSecsSinceEpoch(localMs - qint64(lastOffset) * 1000, Qt::LocalTime);
  if (fast.date() == date && fast.time() == time) return fast;
  return QDateTime(date, time);  // the zone changed under the cache
}

// Dates read again (the same rows shown again, the lines of one voucher stamped alike) come
// from a table of the texts read lately instead of being built anew: building a local
// date-time is the dearest part of reading a row. Direct-mapped by the text's hash; a slot
// holds the last text that fell on it.
struct DateSlot {
  char text[24];
  int length = 0;
  QDateTime value;
};
constexpr uint32_t kDateSlots = 4096;

DateSlot& dateSlot(const char* s, int n) {
  thread_local std::unique_ptr<DateSlot[]> slots(new DateSlot[kDateSlots]);
  uint32_t h = 2166136261u;
  for (int i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(s[i])) * 16777619u;
  return slots[h & (kDateSlots - 1)];
}

// Date texts as the embedded database keeps them: "YYYY-MM-DD", optionally followed by
// " HH:MM[:SS[.fff...]]" (or "T" instead of the blank). `exact` accepts only the stored
// "YYYY-MM-DD HH:MM:SS[.fff]" form (for columns without a declared type).
bool parseDate(const char* s, int n, QDateTime& out, bool exact) {
  if (exact && n != 19 && n != 23) return false;
  if (n < 10 || s[4] != '-' || s[7] != '-') return false;
  // Rows of one voucher share their dates: the last text read is answered again at once.
  thread_local char lastText[32];
  thread_local int lastLength = 0;
  thread_local QDateTime lastValue;
  if (n == lastLength && std::memcmp(s, lastText, static_cast<size_t>(n)) == 0 &&
      (!exact || s[10] == ' ' || n == 10)) {
    out = lastValue;
    return true;
  }
  DateSlot* slot = n < static_cast<int>(sizeof DateSlot::text) ? &dateSlot(s, n) : nullptr;
  if (slot && slot->length == n && std::memcmp(s, slot->text, static_cast<size_t>(n)) == 0 &&
      (!exact || s[10] == ' ' || n == 10)) {
    out = slot->value;
    return true;
  }
  int y = digits(s, 4), mo = digits(s + 5, 2), d = digits(s + 8, 2);
  if (y < 0 || mo < 0 || d < 0) return false;
  int h = 0, mi = 0, sec = 0, ms = 0;
  if (n > 10) {
    if (n < 16 || (s[10] != ' ' && s[10] != 'T') || s[13] != ':') return false;
    if (exact && s[10] != ' ') return false;
    h = digits(s + 11, 2);
    mi = digits(s + 14, 2);
    if (h < 0 || mi < 0) return false;
    int pos = 16;
    if (n > 16) {
      if (n < 19 || s[16] != ':') return false;
      sec = digits(s + 17, 2);
      if (sec < 0) return false;
      pos = 19;
      if (n > 19) {
        if (s[19] != '.' || n == 20) return false;
        int scale = 100;
        for (pos = 20; pos < n; ++pos) {
          char c = s[pos];
          if (c < '0' || c > '9') return false;
          ms += (c - '0') * scale;
          scale /= 10;
        }
      }
    }
    if (pos != n) return false;
  }
  QDate date(y, mo, d);
  QTime time(h, mi, sec, ms);
  if (!date.isValid() || !time.isValid()) return false;
  out = localDateTime(date, time);
  if (n < static_cast<int>(sizeof lastText)) {
    std::memcpy(lastText, s, static_cast<size_t>(n));
    lastLength = n;
    lastValue = out;
  }
  if (slot) {
    std::memcpy(slot->text, s, static_cast<size_t>(n));
    slot->length = n;
    slot->value = out;
  }
  return true;
}

// The stored form "YYYY-MM-DD HH:MM:SS" (what the engine writes for dates) as one number, its
// digits side by side; -1 for a text of any other form. Dates read again are found by it in a
// table of their own: reading the digits costs less than hashing and comparing the text.
int64_t storedDateKey(const char* s) {
  if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return -1;
  static constexpr int kDigits[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
  int64_t key = 0;
  for (int i : kDigits) {
    const unsigned d = unsigned(static_cast<unsigned char>(s[i])) - '0';
    if (d > 9) return -1;
    key = key * 10 + d;
  }
  return key;
}

struct DateKeySlot {
  int64_t key = -1;
  QDateTime value;
};

// The date of a stored-form text of 19 characters, or nullptr (another form, or no date).
const QDateTime* storedDate(const char* s, int n) {
  if (n != 19) return nullptr;
  const int64_t key = storedDateKey(s);
  if (key < 0) return nullptr;
  // Two slots per hash, the one used last first: two dates of one hash do not push each other
  // out on every read.
  thread_local std::unique_ptr<DateKeySlot[]> slots(new DateKeySlot[kDateSlots]);
  static_assert(kDateSlots == 4096, "the pair is the hash's top 11 bits");
  DateKeySlot* pair = &slots[((uint64_t(key) * 0x9E3779B97F4A7C15ull) >> 53) * 2];
  if (pair[0].key == key) return &pair[0].value;
  if (pair[1].key == key) {
    std::swap(pair[0], pair[1]);
    return &pair[0].value;
  }
  QDateTime dt;
  if (!parseDate(s, n, dt, false)) return nullptr;
  pair[1] = std::move(pair[0]);
  pair[0].key = key;
  pair[0].value = dt;
  return &pair[0].value;
}

QString storedDateText(const QDateTime& dt) {
  QString text = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  int ms = dt.time().msec();
  if (ms != 0) text += QStringLiteral(".%1").arg(ms, 3, 10, QLatin1Char('0'));
  return text;
}

QString numberText(double d) { return QString::number(d, 'g', QLocale::FloatingPointShortest); }

// Values are read through the column's sqlite3_value: one call less per value than the
// sqlite3_column_* functions (the connection is used by one thread only).
inline QString valueText(sqlite3_value* v) {
  const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
  const int n = sqlite3_value_bytes(v);
  // Most stored texts are plain ASCII, which reads the same as Latin-1: looked at eight bytes
  // at a time, then widened by Qt's vectorised Latin-1 conversion.
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t ocho;
    std::memcpy(&ocho, t + i, 8);
    if (ocho & 0x8080808080808080ULL) return QString::fromUtf8(t, n);
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(t[i]) >= 0x80) return QString::fromUtf8(t, n);
  return QString::fromLatin1(t, n);
}

inline QByteArray valueBytes(sqlite3_value* v) {
  const char* b = static_cast<const char*>(sqlite3_value_blob(v));
  return QByteArray(b, sqlite3_value_bytes(v));
}

rt::Value integerValue(int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return rt::Value(static_cast<int32_t>(v));
  return rt::Value(v);
}

rt::Value readValue(sqlite3_stmt* s, int i, int reader) {
  sqlite3_value* v = sqlite3_column_value(s, i);
  const int storage = sqlite3_value_type(v);
  if (storage == SQLITE_NULL) return rt::Value::null();
  switch (reader) {
    case RText:
      if (storage == SQLITE_FLOAT) return rt::Value(numberText(sqlite3_value_double(v)));
      return rt::Value(valueText(v));
    case RLong:
    case RShort:
    case RLongLong:
      if (storage == SQLITE_INTEGER) {
        int64_t n = sqlite3_value_int64(v);
        if (reader == RShort && n >= INT16_MIN && n <= INT16_MAX)
          return rt::Value(static_cast<int16_t>(n));
        if (reader == RLongLong) return rt::Value(n);
        return integerValue(n);
      }
      if (storage == SQLITE_FLOAT) return rt::Value(sqlite3_value_double(v));
      return rt::Value(valueText(v));
    case RDouble:
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return rt::Value(sqlite3_value_double(v));
      return rt::Value(valueText(v));
    case RMoney:
      if (storage == SQLITE_INTEGER) {
        int64_t n = sqlite3_value_int64(v);
        if (n <= INT64_MAX / rt::Money::kScale && n >= INT64_MIN / rt::Money::kScale)
          return rt::Value(rt::Money::fromRaw(n * rt::Money::kScale));
        return rt::Value(static_cast<double>(n));
      }
      if (storage == SQLITE_FLOAT || storage == SQLITE_TEXT) {
        bool ok = true;
        double d = storage == SQLITE_FLOAT
                       ? sqlite3_value_double(v)
                       : QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v))).toDouble(&ok);
        if (!ok) return rt::Value(valueText(v));
        try {
          return rt::Value(rt::Money::fromDouble(d));
        } catch (const rt::RuntimeError&) {
          return rt::Value(d);  // out of the amount's range: keep the number
        }
      }
      return rt::Value(valueBytes(v));
    case RBool:
      if (storage == SQLITE_INTEGER) return rt::Value(sqlite3_value_int64(v) != 0);
      if (storage == SQLITE_FLOAT) return rt::Value(sqlite3_value_double(v) != 0);
      {
        QString t = valueText(v).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return rt::Value(true);
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return rt::Value(false);
        bool ok = false;
        double d = t.toDouble(&ok);
        if (ok) return rt::Value(d != 0);
        return rt::Value(t);
      }
    case RDate:
      if (storage == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        if (const QDateTime* stored = storedDate(text, sqlite3_value_bytes(v))) return rt::Value(*stored);
        QDateTime dt;
        if (parseDate(text, sqlite3_value_bytes(v), dt, false)) return rt::Value(dt);
        return rt::Value(valueText(v));
      }
      if (storage == SQLITE_INTEGER) return integerValue(sqlite3_value_int64(v));
      if (storage == SQLITE_FLOAT) return rt::Value(sqlite3_value_double(v));
      break;
    case RBytes:
      if (storage == SQLITE_BLOB || storage == SQLITE_TEXT) return rt::Value(valueBytes(v));
      break;
    default:
      break;
  }
  // No declared type (an expression), or a value of a storage class the type does not expect.
  switch (storage) {
    case SQLITE_INTEGER: return integerValue(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return rt::Value(sqlite3_value_double(v));
    case SQLITE_TEXT: {
      const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
      QDateTime dt;
      if (parseDate(text, sqlite3_value_bytes(v), dt, true)) return rt::Value(dt);
      return rt::Value(valueText(v));
    }
    default:
      return rt::Value(valueBytes(v));
  }
}

// A column without a declared type gets its type from the values it returned.
void settleDynamicColumn(ResultSet& rs, int c) {
  bool hasDate = false, hasText = false;
  rt::Value::Kind first = rt::Value::Kind::Null;
  bool big = false;
  int longest = 0;
  for (const auto& row : rs.rows) {
    const rt::Value& v = row[c];
    if (v.isNull()) continue;
    if (first == rt::Value::Kind::Null) first = v.kind();
    if (v.isDate()) hasDate = true;
    if (v.isText()) {
      hasText = true;
      longest = std::max(longest, static_cast<int>(v.textValue().size()));
    }
    if (v.kind() == rt::Value::Kind::LongLong) big = true;
  }
  if (hasDate && hasText) {  // a text column that only sometimes looked like dates: keep texts
    for (auto& row : rs.rows)
      if (row[c].isDate()) row[c] = rt::Value(storedDateText(row[c].dateValue()));
    first = rt::Value::Kind::Text;
    longest = std::max(longest, 23);
  }
  Column& col = rs.columns[c];
  switch (first) {
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Long:
    case rt::Value::Kind::LongLong:
      col.type = big ? adBigInt : adInteger;
      col.definedSize = big ? 8 : 4;
      break;
    case rt::Value::Kind::Double: col.type = adDouble; col.definedSize = 8; break;
    case rt::Value::Kind::Date: col.type = adDBTimeStamp; col.definedSize = 16; break;
    case rt::Value::Kind::Text: col.type = adVarWChar; col.definedSize = longest; break;
    case rt::Value::Kind::Bytes: col.type = adLongVarBinary; col.definedSize = 2147483647; break;
    default: break;  // only Nulls: the type stays unknown
  }
}

// Room for the texts of one statement's values, kept until its step is done.
struct BindScratch {
  static constexpr qsizetype kSize = 2048;
  char bytes[kSize];
  qsizetype used = 0;
  qsizetype free() const { return kSize - used; }
  char* end() { return bytes + used; }
};

void bindValue(sqlite3_stmt* s, int index, const rt::Value& v, BindScratch* scratch) {
  switch (v.kind()) {
    case rt::Value::Kind::Empty:
    case rt::Value::Kind::Null:
      sqlite3_bind_null(s, index);
      break;
    case rt::Value::Kind::Boolean:
      sqlite3_bind_int(s, index, v.boolValue() ? 1 : 0);
      break;
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Long:
    case rt::Value::Kind::LongLong:
      sqlite3_bind_int64(s, index, v.intValue());
      break;
    case rt::Value::Kind::Double:
      sqlite3_bind_double(s, index, v.doubleValue());
      break;
    case rt::Value::Kind::Currency: {
      int64_t raw = v.moneyValue().raw();
      if (raw % rt::Money::kScale == 0) sqlite3_bind_int64(s, index, raw / rt::Money::kScale);
      else sqlite3_bind_double(s, index, v.moneyValue().toDouble());
      break;
    }
    case rt::Value::Kind::Date: {
      QByteArray t = storedDateText(v.dateValue()).toUtf8();
      sqlite3_bind_text(s, index, t.constData(), t.size(), SQLITE_TRANSIENT);
      break;
    }
    case rt::Value::Kind::Text: {
      const QString& t = v.textValue();
      const qsizetype n = t.size();
      // A plain ASCII text goes in the database's own encoding, from the step's scratch (it
      // lives until the step is done): SQLite reads it without translating it. Any other text
      // goes as it is (the value outlives the step, the caller's list) and SQLite reads it in
      // place.
      if (scratch && n <= scratch->free()) {
        // constData(): utf16() copies a literal's text to end it with a null.
        const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
        char* w = scratch->end();
        qsizetype i = 0;
        while (i < n && u[i] < 0x80) {
          w[i] = char(u[i]);
          ++i;
        }
        if (i == n) {
          scratch->used += n;
          sqlite3_bind_text(s, index, w, int(n), SQLITE_STATIC);
          break;
        }
      }
      sqlite3_bind_text16(s, index, t.constData(), static_cast<int>(n * 2), SQLITE_STATIC);
      break;
    }
    case rt::Value::Kind::Bytes: {
      const QByteArray& b = v.bytesValue();
      sqlite3_bind_blob(s, index, b.constData(), b.size(), SQLITE_TRANSIENT);
      break;
    }
  }
}

// The first word of a statement (a view into the text, no copy).
QStringView firstKeyword(const QString& text) { return tsql::firstWord(text); }

inline bool is(QStringView word, const char* keyword) {
  return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool changesSchema(QStringView keyword) {
  return is(keyword, "CREATE") || is(keyword, "ALTER") || is(keyword, "DROP");
}

bool cacheable(QStringView keyword) {
  return is(keyword, "SELECT") || is(keyword, "INSERT") || is(keyword, "UPDATE") ||
         is(keyword, "DELETE") || is(keyword, "WITH") || is(keyword, "REPLACE") || is(keyword, "VALUES");
}

// Transaction control written in the engine's own words ("BEGIN", "END", ...).
Statement::Kind engineTransactionKind(const QString& text) {
  const QStringView word = firstKeyword(text);
  if (!is(word, "BEGIN") && !is(word, "COMMIT") && !is(word, "END") && !is(word, "ROLLBACK"))
    return Statement::Kind::Plain;
  std::vector<tsql::Token> tokens;
  QString ignored;
  tsql::tokenize(text, tokens, ignored);
  switch (tsql::transactionStatementOf(text, tokens, {0, int(tokens.size())}, true)) {
    case tsql::TransactionStatement::Begin: return Statement::Kind::Begin;
    case tsql::TransactionStatement::Commit: return Statement::Kind::Commit;
    case tsql::TransactionStatement::Rollback: return Statement::Kind::Rollback;
    default: return Statement::Kind::Plain;
  }
}

}  // namespace

// The literal texts and numbers of an "INSERT ... VALUES (...)" replaced by "?" markers, their
// values in `values`. Only plain VALUES lists qualify: a sub-select (where a number could be an
// ORDER BY position) or a literal this reading does not know (blobs, hexadecimal) leaves the
// statement as it is.
bool insertLiterals(const QString& sql, QString& normalized, QList<rt::Value>& values) {
  using tsql::TokType;
  tsql::Scanner scanner(sql);
  tsql::Token t;
  if (!scanner.next(t) || (t.kw != tsql::K_INSERT && t.kw != tsql::K_REPLACE)) return false;
  const QChar* p = sql.constData();
  normalized.clear();
  normalized.reserve(sql.size());
  values.clear();
  values.reserve(16);
  bool inValues = false;
  int depth = 0;
  int copied = 0;  // sql[copied, token) still to be copied into `normalized`
  // Replaces the token by a "?" marker.
  auto mark = [&](const tsql::Token& k) {
    normalized.append(p + copied, k.pos - copied);
    normalized += QLatin1Char('?');
    copied = k.pos + k.len;
  };
  // Comments are left to the engine: the gap before a token holds one when it holds more than
  // blanks.
  auto commentIn = [&](int from, int to) {
    for (int k = from; k < to; ++k)
      if (p[k] == QLatin1Char('-') || p[k] == QLatin1Char('/')) return true;
    return false;
  };
  tsql::Token prev = t;
  while (scanner.next(t)) {
    if (!scanner.error().isEmpty()) return false;  // unterminated: let the engine report it
    if (t.sp && commentIn(prev.pos + prev.len, t.pos)) return false;
    // A literal glued to a word ("X'..'" blobs, "12abc") is no plain value.
    const bool glued = !t.sp && (prev.type == TokType::Word || prev.type == TokType::Number ||
                                 prev.type == TokType::String);
    switch (t.type) {
      case TokType::Word:
        if (inValues && glued) return false;
        if (depth == 0 && t.kw == tsql::K_VALUES) inValues = true;
        else if (inValues && t.kw == tsql::K_SELECT) return false;
        break;
      case TokType::String:
        if (inValues) {
          if (glued) return false;
          QString text(p + t.pos + 1, t.len - 2);
          if (text.contains(QLatin1Char('\''))) text.replace(QLatin1String("''"), QLatin1String("'"));
          values.append(rt::Value(text));
          mark(t);
        }
        break;
      case TokType::Number:
        if (inValues) {
          if (glued) return false;
          rt::Value v;
          if (!numberLiteralValue(scanner.text(t), v)) return false;  // beyond 64 bits the engine reads it as a real
          values.append(std::move(v));
          mark(t);
        }
        break;
      case TokType::NString:
      case TokType::Hex:
      case TokType::HashDate:
        if (inValues) return false;  // literals this reading does not know
        break;
      case TokType::LParen:
        ++depth;
        break;
      case TokType::RParen:
        --depth;
        break;
      default:
        break;
    }
    prev = t;
  }
  if (!scanner.error().isEmpty() || commentIn(prev.pos + prev.len, int(sql.size()))) return false;
  if (values.isEmpty() || values.size() > 999) return false;
  normalized.append(p + copied, sql.size() - copied);
  return true;
}

namespace {

// A list of many quoted texts ("B IN ('x', 'y', ...)", a run's keys) is bound as one JSON array
// read back by json_each: one prepared statement serves lists of any length, where each list
// written out was parsed and planned for its own keys. Its values compare as the written ones
// (the subquery's values, as the literals, have no affinity or collation of their own).
constexpr int kFewestListed = 25;

struct BoundList {
  int open = 0;  // its "("
  int end = 0;   // past its ")"
  QString json;
};

bool jsonEachAvailable() {
  static const bool available = sqlite3_libversion_number() >= 3038000 && !sqlite3_compileoption_used("OMIT_JSON");
  return available;
}

void appendJsonText(QString& json, QStringView body) {
  json += QLatin1Char('"');
  const QChar* b = body.data();
  const qsizetype n = body.size();
  qsizetype plain = 0;  // b[plain, i) still to be copied as it stands
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = b[i].unicode();
    if (c >= 0x20 && c != u'\'' && c != u'"' && c != u'\\') continue;
    json.append(b + plain, i - plain);
    plain = i + 1;
    if (c == u'\'') {
      json += QLatin1Char('\'');
      if (i + 1 < n && b[i + 1] == QLatin1Char('\'')) plain = ++i + 1;  // '' is one quote
    } else if (c == u'"' || c == u'\\') {
      json += QLatin1Char('\\');
      json += QChar(c);
    } else {
      json += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
    }
  }
  json.append(b + plain, n - plain);
  json += QLatin1Char('"');
}

// The IN lists of kFewestListed or more quoted texts, in the order they are written.
QVarLengthArray<BoundList, 2> longLists(const QString& sql) {
  using tsql::TokType;
  QVarLengthArray<BoundList, 2> lists;
  if (!jsonEachAvailable() || sql.count(QLatin1Char('\'')) < 2 * kFewestListed) return lists;
  tsql::Scanner scanner(sql);
  tsql::Token t;
  const QChar* p = sql.constData();
  enum { Out, AfterIn, Value, AfterValue } state = Out;
  BoundList list;
  int count = 0;
  while (scanner.next(t)) {
    switch (state) {
      case AfterIn:
        if (t.type == TokType::LParen) {
          list = BoundList{t.pos, 0, QStringLiteral("[")};
          list.json.reserve(sql.size() - t.pos);
          count = 0;
          state = Value;
          continue;
        }
        state = Out;
        break;
      case Value:
        if (t.type == TokType::String && t.len >= 2) {
          if (count++ > 0) list.json += QLatin1Char(',');
          appendJsonText(list.json, QStringView(p + t.pos + 1, t.len - 2));
          state = AfterValue;
          continue;
        }
        state = Out;
        break;
      case AfterValue:
        if (t.type == TokType::Comma) {
          state = Value;
          continue;
        }
        if (t.type == TokType::RParen && count >= kFewestListed) {
          list.end = t.pos + t.len;
          list.json += QLatin1Char(']');
          lists.append(std::move(list));
        }
        state = Out;
        break;
      case Out:
        break;
    }
    if (t.type == TokType::Word && t.kw == tsql::K_IN) state = AfterIn;
  }
  if (!scanner.error().isEmpty()) lists.clear();
  return lists;
}

}  // namespace

// The literal texts and numbers a single SELECT compares with ("= 'x'", "<> 5", ">= '2024-01-01'",
// "LIKE 'x%' ESCAPE '|'")
// replaced by "?" markers, so that the lookups one routine makes row after row, each with its
// own code, share one prepared statement instead of being parsed and planned each time. A value
// bound there compares as the literal would (neither has an affinity or a collation of its own);
// literals anywhere else (the select list, ORDER BY positions, IN lists, LIMIT) stay written.
bool comparedLiterals(const QString& sql, QString& normalized, QList<rt::Value>& values) {
  using tsql::TokType;
  tsql::Scanner scanner(sql);
  tsql::Token t;
  if (!scanner.next(t) || t.kw != tsql::K_SELECT) return false;
  const QChar* p = sql.constData();
  normalized.clear();
  values.clear();
  int copied = 0;
  const auto commentIn = [&](int from, int to) {
    for (int k = from; k < to; ++k)
      if (p[k] == QLatin1Char('-') || p[k] == QLatin1Char('/')) return true;
    return false;
  };
  const auto comparison = [&](const tsql::Token& k) {
    // A pattern and its escape character match bound as written.
    if (k.type == TokType::Word) return k.kw == tsql::K_LIKE || k.kw == tsql::K_ESCAPE;
    if (k.type != TokType::Op) return false;
    const QStringView op = scanner.text(k);
    return op == u"=" || op == u"<>" || op == u"!=" || op == u"<" || op == u">" || op == u"<=" || op == u">=";
  };
  const QVarLengthArray<BoundList, 2> lists = longLists(sql);
  qsizetype nextList = 0;
  tsql::Token prev = t;
  while (scanner.next(t)) {
    if (!scanner.error().isEmpty()) return false;
    if (t.sp && commentIn(prev.pos + prev.len, t.pos)) return false;
    if (nextList < lists.size() && t.pos == lists[nextList].open) {
      const BoundList& list = lists[nextList++];
      normalized.append(p + copied, t.pos - copied);
      normalized += QLatin1String("(SELECT value FROM json_each(?))");
      values.append(rt::Value(list.json));
      copied = list.end;
      // The list was read once already: on from its closing parenthesis.
      scanner.resumeAt(list.end);
      t = tsql::Token{TokType::RParen, false, false, tsql::K_NONE, list.end - 1, 1};
      prev = t;
      continue;
    }
    if (t.type == TokType::Semicolon) return false;  // more than one statement: left to the engine
    if (t.type == TokType::Var || scanner.text(t) == u"?") return false;  // markers of its own
    // A literal just replaced glued to what follows ("'a'b", "12abc") was no plain value.
    if (!t.sp && copied == prev.pos + prev.len && copied > 0 &&
        (t.type == TokType::Word || t.type == TokType::String || t.type == TokType::Number))
      return false;
    rt::Value v;
    bool literal = false;
    if (comparison(prev) && t.type == TokType::String) {
      QString text(p + t.pos + 1, t.len - 2);
      if (text.contains(QLatin1Char('\''))) text.replace(QLatin1String("''"), QLatin1String("'"));
      v = rt::Value(text);
      literal = true;
    } else if (comparison(prev) && t.type == TokType::Number) {
      literal = numberLiteralValue(scanner.text(t), v);  // beyond 64 bits it stays written
    }
    if (literal) {
      values.append(std::move(v));
      normalized.append(p + copied, t.pos - copied);
      normalized += QLatin1Char('?');
      copied = t.pos + t.len;
    }
    prev = t;
  }
  if (!scanner.error().isEmpty() || commentIn(prev.pos + prev.len, int(sql.size()))) return false;
  if (values.isEmpty() || values.size() > 999) return false;
  normalized.append(p + copied, sql.size() - copied);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Running texts

namespace {

// A quoted text of a shape stands as "'" kShapeMark <its place> "'": characters no statement
// of the system writes.
constexpr char16_t kShapeMark = 0xE000;
constexpr char16_t kShapePlace = 0xE100;
constexpr int kShapePlaces = 255;
constexpr qsizetype kMostShapeQuotes = 2 * 24;

// The text with each of its plain quoted texts as a marker, and those quoted texts as written.
// Only texts the conversion reads as nothing but texts become markers: a blank one or one that
// looks like a date may be a date to a date column, and stays written. False when no marker
// was placed or the text does not scan.
// A quoted text's body that a shape stands as a marker for.
bool markedBody(QStringView body) {
  bool blank = true;
  for (QChar c : body) {
    if (c.unicode() >= kShapeMark && c.unicode() <= kShapePlace + kShapePlaces) return false;
    if (blank && !c.isSpace()) blank = false;
  }
  return !blank && !tsql::looksLikeDate(body);
}

bool shapeOf(const QString& sql, QString& shape, QVector<QStringView>& literals) {
  using tsql::TokType;
  // A text of many quoted values is a list of keys read once (IN lists of a file's codes): its
  // shape seldom comes again, and trying it converted the text twice (see listShapeOf).
  if (sql.count(QLatin1Char('\'')) > kMostShapeQuotes) return false;
  tsql::Scanner scanner(sql);
  tsql::Token t;
  const QChar* p = sql.constData();
  shape.clear();
  shape.reserve(sql.size() + 8);
  literals.clear();
  int copied = 0;
  while (scanner.next(t)) {
    if (t.type == TokType::String && t.len >= 2) {
      const QStringView body(p + t.pos + 1, t.len - 2);
      if (markedBody(body)) {
        if (literals.size() == kShapePlaces) return false;
        shape.append(p + copied, t.pos - copied);
        shape += QLatin1Char('\'');
        shape += QChar(kShapeMark);
        shape += QChar(char16_t(kShapePlace + literals.size()));
        shape += QLatin1Char('\'');
        literals.append(QStringView(p + t.pos, t.len));
        copied = t.pos + t.len;
      }
    }
  }
  if (!scanner.error().isEmpty() || literals.isEmpty()) return false;
  shape.append(p + copied, sql.size() - copied);
  return true;
}

// A read of many keys ("... IN ('a', 'b', ...)", a run's codes): its shape with each IN list of
// two or more plain quoted texts as one marker standing for the whole list, so that lists of
// any length share it; other plain quoted texts are markers as in shapeOf. `reduced` is the
// text with each such list cut to its first two texts, and `reducedLiterals` what its markers
// stand for there. False when the text holds no such list or does not scan.
// Only reads are run straight; shapes only of SELECTs.
bool startsWithSelect(const QString& text) {
  const QChar* p = text.constData();
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (p[i] == QLatin1Char(' ') || p[i] == QLatin1Char('\t') || p[i] == QLatin1Char('\r') ||
                   p[i] == QLatin1Char('\n')))
    ++i;
  return n - i >= 6 && QStringView(p + i, 6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0;
}

struct ListShape {
  QString shape;
  QVector<QStringView> literals;  // in the text
  QString reduced;
  QVector<QStringView> reducedLiterals;  // in `reduced`
};

bool listShapeOf(const QString& sql, ListShape& out) {
  using tsql::TokType;
  constexpr int kMostMarkers = 24;
  tsql::Scanner scanner(sql);
  tsql::Token t;
  const QChar* p = sql.constData();
  out.shape.clear();
  out.shape.reserve(256);
  out.reduced.clear();
  out.reduced.reserve(512);
  out.literals.clear();
  QVector<std::pair<qsizetype, qsizetype>> enReducida;  // each marker's span in `reduced`
  int copied = 0;
  bool lists = false;
  // Copies the text up to `from` and puts a marker for [from, to) in the shape; `hasta` ends
  // what `reduced` keeps of it.
  const auto marca = [&](int from, int to, int hasta) {
    if (out.literals.size() == kMostMarkers) return false;
    out.shape.append(p + copied, from - copied);
    out.shape += QLatin1Char('\'');
    out.shape += QChar(kShapeMark);
    out.shape += QChar(char16_t(kShapePlace + out.literals.size()));
    out.shape += QLatin1Char('\'');
    out.reduced.append(p + copied, from - copied);
    enReducida.append({out.reduced.size(), hasta - from});
    out.reduced.append(p + from, hasta - from);
    out.literals.append(QStringView(p + from, to - from));
    copied = to;
    return true;
  };
  const auto plano = [&](const tsql::Token& k) {
    return k.type == TokType::String && k.len >= 2 && markedBody(QStringView(p + k.pos + 1, k.len - 2));
  };
  enum { Fuera, TrasIn, Abierta, EnTexto, TrasComa } estado = Fuera;
  int primero = 0, segundo = 0, ultimo = 0, cuantos = 0;
  while (scanner.next(t)) {
    switch (estado) {
      case TrasIn:
        estado = t.type == TokType::LParen ? Abierta : Fuera;
        if (estado == Abierta) continue;
        break;
      case Abierta:
        if (plano(t)) {
          primero = t.pos;
          segundo = ultimo = t.pos + t.len;
          cuantos = 1;
          estado = EnTexto;
          continue;
        }
        estado = Fuera;
        break;
      case EnTexto:
        if (t.type == TokType::Comma) {
          estado = TrasComa;
          continue;
        }
        if (t.type != TokType::RParen) return false;  // an expression of texts: left to the conversion
        if (cuantos == 1 ? !marca(primero, ultimo, ultimo) : !marca(primero, ultimo, segundo)) return false;
        lists = lists || cuantos > 1;
        estado = Fuera;
        continue;
      case TrasComa:
        if (!plano(t)) return false;  // a list of other values: left to the conversion
        ultimo = t.pos + t.len;
        if (++cuantos == 2) segundo = ultimo;
        estado = EnTexto;
        continue;
      case Fuera:
        break;
    }
    if (t.type == TokType::Word && t.kw == tsql::K_IN) {
      estado = TrasIn;
    } else if (plano(t)) {
      if (!marca(t.pos, t.pos + t.len, t.pos + t.len)) return false;
    }
  }
  if (!scanner.error().isEmpty() || !lists || estado != Fuera) return false;
  out.shape.append(p + copied, sql.size() - copied);
  out.reduced.append(p + copied, sql.size() - copied);
  out.reducedLiterals.clear();
  for (const auto& [desde, largo] : enReducida) out.reducedLiterals.append(QStringView(out.reduced).mid(desde, largo));
  return true;
}

// Whether `text` is of `shape` (as shapeOf would give it), its quoted texts in `literals`, read
// without the scanner: what lies between the markers is compared as written, so everything
// before each quoted text of `text` reads as in the shape, and each of them is a quoted text
// there (what follows a text's closing quote is never another quote: it would have been kept
// inside). The shape's every marker character must be one of its markers.
using Literals = QVarLengthArray<QStringView, 8>;

bool ofShape(QStringView shape, QStringView text, Literals& literals) {
  literals.clear();
  const QChar* t = text.data();
  const qsizetype n = text.size();
  qsizetype i = 0, j = 0;
  for (;;) {
    const qsizetype m = shape.indexOf(QChar(kShapeMark), i);
    const qsizetype segment = (m < 0 ? shape.size() : m - 1) - i;
    if (j + segment > n || shape.mid(i, segment) != text.mid(j, segment)) return false;
    j += segment;
    if (m < 0) return j == n;
    if (int(shape[m + 1].unicode()) - kShapePlace != literals.size() || j >= n || t[j] != QLatin1Char('\''))
      return false;
    qsizetype k = j + 1;
    for (;; ++k) {
      if (k >= n) return false;  // left open
      if (t[k] != QLatin1Char('\'')) continue;
      if (k + 1 < n && t[k + 1] == QLatin1Char('\'')) {
        ++k;
        continue;
      }
      break;
    }
    if (!markedBody(text.mid(j + 1, k - j - 1))) return false;
    literals.append(text.mid(j, k + 1 - j));
    j = k + 1;
    i = m + 3;
  }
}

// The part of a text before its first quote: a shape and the texts of it share it.
QStringView headOf(QStringView text) {
  const qsizetype q = text.indexOf(QLatin1Char('\''));
  return q < 0 ? QStringView() : text.left(q);
}

// A converted text of a shape with its markers given back their quoted texts.
QString filled(const QString& converted, const QVector<QStringView>& literals) {
  if (!converted.contains(QChar(kShapeMark))) return converted;
  QString out;
  out.reserve(converted.size() + 16 * literals.size());
  const QChar* p = converted.constData();
  const qsizetype n = converted.size();
  qsizetype copied = 0;
  for (qsizetype i = 0; i + 3 < n; ++i) {
    if (p[i] != QLatin1Char('\'') || p[i + 1].unicode() != kShapeMark || p[i + 3] != QLatin1Char('\'')) continue;
    const int place = int(p[i + 2].unicode()) - kShapePlace;
    if (place < 0 || place >= literals.size()) continue;
    out.append(p + copied, i - copied);
    out.append(literals[place]);
    copied = i + 4;
    i += 3;
  }
  out.append(p + copied, n - copied);
  return out;
}

QList<Statement> filled(const QList<Statement>& statements, const QVector<QStringView>& literals) {
  QList<Statement> out = statements;
  for (Statement& st : out) {
    st.text = filled(st.text, literals);
    st.original = filled(st.original, literals);
    st.boundText = filled(st.boundText, literals);
  }
  return out;
}

bool sameStatements(const QList<Statement>& a, const QList<Statement>& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const Statement& x = a[i];
    const Statement& y = b[i];
    if (x.kind != y.kind || x.returnsRows != y.returnsRows || x.text != y.text || x.original != y.original ||
        x.boundText != y.boundText || x.values.size() != y.values.size())
      return false;
    for (qsizetype k = 0; k < x.values.size(); ++k)
      if (!(x.values[k] == y.values[k]) || x.values[k].kind() != y.values[k].kind()) return false;
  }
  return true;
}

// A literal's characters bound without a copy of their own: from the step's scratch when they
// are plain ASCII and there is room, otherwise where they stand (the batch's text and the
// reader's dates live until the step is done).
void bindChars(sqlite3_stmt* s, int index, QStringView chars, BindScratch& scratch) {
  const qsizetype n = chars.size();
  const char16_t* u = chars.utf16();
  if (n <= scratch.free()) {
    char* w = scratch.end();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time while they are ASCII (a save's texts are padded to their
    // widths: most of their characters come here).
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    for (; i + 8 <= n; i += 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128())) != 0xFFFF) break;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(w + i), _mm_packus_epi16(v, v));
    }
#endif
    while (i < n && u[i] < 0x80) {
      w[i] = char(u[i]);
      ++i;
    }
    if (i == n) {
      scratch.used += n;
      sqlite3_bind_text(s, index, w, int(n), SQLITE_STATIC);
      return;
    }
  }
  sqlite3_bind_text16(s, index, u, int(n * 2), SQLITE_STATIC);
}

// A quoted text of a statement bound as the value it writes ('O''B' -> O'B): in place when it
// holds no doubled quote (the statement's text lives until the step is done).
void bindQuoted(sqlite3_stmt* s, int index, QStringView quoted, BindScratch& scratch) {
  const QStringView body = quoted.mid(1, quoted.size() - 2);
  if (!body.contains(QLatin1Char('\''))) {
    bindChars(s, index, body, scratch);
    return;
  }
  QString text = body.toString();
  text.replace(QLatin1String("''"), QLatin1String("'"));
  sqlite3_bind_text16(s, index, text.constData(), int(text.size() * 2), SQLITE_TRANSIENT);
}

}  // namespace

// A save sends the same texts again and again (and a form its same queries): each is converted
// once. A lookup made line after line with each line's own code is converted once for its
// shape: the first text of a shape is converted both ways, and the shape serves the next ones
// only where it gave that text's own conversion. Conversions read the column types, so a schema
// change forgets them all. Long texts (a whole save's batch, with its own values) are not kept:
// they come once.
Conversion SqliteEngine::converted(const QString& text) {
  constexpr int kCapacity = 256;
  constexpr int kLongestKept = 8192;
  // Longer texts are not kept (a whole save's batch, with its own values); a read of hundreds of
  // keys still finds the shape of its lists below.
  const bool keep = text.size() <= kLongestKept;
  if (keep) {
    auto hit = conversions_.constFind(text);
    if (hit != conversions_.constEnd()) return *hit;
  }
  QString shape;
  QVector<QStringView> literals;
  const bool shaped = keep && shapeOf(text, shape, literals);
  if (shaped) {
    auto known = shapes_.constFind(shape);
    if (known != shapes_.constEnd() && known->usable) {
      Conversion conversion;
      conversion.statements = filled(known->statements, literals);
      return conversion;
    }
  }
  // A read of many keys: its lists of keys as markers (shapes of many single texts are not kept).
  if (!shaped && startsWithSelect(text) && text.count(QLatin1Char('\'')) > kMostShapeQuotes) {
    ListShape lista;
    if (listShapeOf(text, lista)) {
      auto known = shapes_.constFind(lista.shape);
      if (known == shapes_.constEnd()) {
        // Tried on the text with its lists cut short: the shape serves only where it gives that
        // text's own conversion.
        if (shapes_.size() >= kCapacity) shapes_.clear();
        ++convertedTexts_;
        ShapeConversion s;
        const Conversion ofShape = convertBatch(lista.shape, lookup_);
        const Conversion ofReduced = convertBatch(lista.reduced, lookup_);
        if (ofShape.ok && ofReduced.ok &&
            sameStatements(filled(ofShape.statements, lista.reducedLiterals), ofReduced.statements)) {
          s.usable = true;
          s.statements = ofShape.statements;
        }
        known = shapes_.insert(lista.shape, s);
      }
      if (known->usable) {
        Conversion conversion;
        conversion.statements = filled(known->statements, lista.literals);
        return conversion;
      }
    }
  }
  ++convertedTexts_;
  Conversion conversion = convertBatch(text, lookup_);
  if (!conversion.ok || !keep) return conversion;
  if (shaped && !shapes_.contains(shape)) {
    if (shapes_.size() >= kCapacity) shapes_.clear();
    ShapeConversion s;
    const Conversion ofShape = convertBatch(shape, lookup_);
    if (ofShape.ok && sameStatements(filled(ofShape.statements, literals), conversion.statements)) {
      s.usable = true;
      s.statements = ofShape.statements;
    }
    shapes_.insert(shape, s);
    if (s.usable) return conversion;  // its shape serves it from now on
  }
  if (conversions_.size() >= kCapacity) conversions_.clear();
  conversions_.insert(text, conversion);
  return conversion;
}

// What the server treats as the end of one statement only: the batch goes on after it.
static bool statementLevel(const Errors& errors, int from) {
  if (errors.Count() <= from) return false;
  switch (errors[from].nativeError) {
    case native::kDuplicateKey:
    case native::kUniqueIndex:
    case native::kReference:
    case native::kNullNotAllowed:
    case native::kTruncation:
      return true;
    default:
      return false;
  }
}

bool SqliteEngine::execute(const QString& text, ExecResult& result, Errors& errors) {
  if (!checkUsable(errors, false)) return false;
  // A read run before goes straight to its statement (the schema is looked at after it).
  if (!trace::enabled()) {
    const Known known = runKnown(text, result, errors);
    if (known != Known::No) return known == Known::Ran;
  }
  if (tranCount_ == 0 || sqlite3_get_autocommit(db_)) followSchemaChanges();
  // A driver's call escape of literals is the EXEC it stands for.
  if (QString nombre, argumentos; escapeDeLlamada(text, nombre, argumentos))
    return execute(QStringLiteral("EXEC ") + nombre + QLatin1Char(' ') + argumentos, result, errors);
  armDeadline();
  // A save's batch of INSERTs is bound straight from its text (a trace wants the statements
  // as converted: those take the conversion). Statements of other kinds after its INSERTs are
  // converted alone, before anything runs; a rest that does not convert takes the whole
  // batch's conversion, for its report.
  if (!trace::enabled() && plain_.readPrefix(text, lookup_)) {
    if (plain_.rest() < 0) {
      int place = 0;
      return runPlainBatch(place, result, errors);
    }
    const Conversion rest = converted(text.mid(plain_.rest()));
    if (rest.ok) {
      int place = 0;
      bool failed = false;
      if (!runPlainBatch(place, result, errors)) {
        if (!statementLevelFailure_) return false;
        failed = true;  // as within one conversion: the statements after it run
      }
      return runConverted(rest, place, result, errors) && !failed;
    }
  }
  // A copy (shared, not deep): a statement of the batch may change the schema, which empties
  // the cache it came from.
  const Conversion conversion = converted(text);
  if (!conversion.ok) {
    errors.add(conversionError(conversion.error, conversion.nativeError));
    return false;
  }
  int place = 0;
  lastRun_.cached = nullptr;
  if (!runConverted(conversion, place, result, errors)) return false;
  // One plain statement (a procedure's body runs statements of its own, never to be taken for
  // the call).
  if (conversion.statements.size() == 1 && conversion.statements.first().kind == Statement::Kind::Plain &&
      lastRun_.cached && !trace::enabled())
    rememberRun(text);
  return true;
}

namespace {

// Longer texts (a whole save's batch, with its own values) come once.
constexpr int kLongestDirect = 8192;

// The value of a quoted text as written ('O''B' -> O'B).
QString quotedValue(QStringView quoted) {
  QString text = quoted.mid(1, quoted.size() - 2).toString();
  if (text.contains(QLatin1Char('\''))) text.replace(QLatin1String("''"), QLatin1String("'"));
  return text;
}

}  // namespace

SqliteEngine::Cached* SqliteEngine::statementOf(Direct& d) {
  if (d.epoch != cacheEpoch_) {
    auto it = cache_.find(d.key);
    d.cached = it == cache_.end() ? nullptr : &it->second;
    d.epoch = cacheEpoch_;
  }
  return d.cached;
}

// A text that ran as one prepared read: the same statement and values serve it, and texts of
// its shape when the values a shape's markers stand for are exactly those bound. Statements
// that write, or run several, always take the conversion.
void SqliteEngine::rememberRun(const QString& text) {
  constexpr int kCapacity = 512;
  Cached* c = lastRun_.cached;
  if (text.size() > kLongestDirect || !sqlite3_stmt_readonly(c->stmt)) return;
  if (direct_.size() >= kCapacity) direct_.clear();
  direct_.insert(text, Direct{lastRun_.key, c, cacheEpoch_, lastRun_.values, {}});
  QString shape;
  QVector<QStringView> literals;
  if (!shapeOf(text, shape, literals) || directShapes_.contains(shape)) return;
  auto known = shapes_.constFind(shape);
  if (known == shapes_.constEnd() || !known->usable || known->statements.size() != 1) return;
  const Statement& st = known->statements.first();
  if (st.kind != Statement::Kind::Plain || !st.values.isEmpty()) return;
  // The shape's own statement with its compared literals bound: the same text as this one's,
  // each marker bound where this text bound its quoted value, nothing else different.
  QString bound;
  QList<rt::Value> values;
  if (!comparedLiterals(st.text, bound, values) || bound != lastRun_.key || bound.contains(QChar(kShapeMark)) ||
      values.size() != lastRun_.values.size())
    return;
  QVector<int> places(values.size(), -1);
  for (qsizetype i = 0; i < values.size(); ++i) {
    const rt::Value& own = lastRun_.values[i];
    const QString marker = values[i].isText() ? values[i].textValue() : QString();
    if (marker.size() == 2 && marker[0].unicode() == kShapeMark) {
      const int place = int(marker[1].unicode()) - kShapePlace;
      if (place < 0 || place >= literals.size() || !own.isText() || own.textValue() != quotedValue(literals[place]))
        return;
      places[i] = place;
    } else if (!(values[i] == own) || values[i].kind() != own.kind()) {
      return;
    }
  }
  // Found by the part before the first quote; only shapes whose marker characters are all
  // markers (a name or comment could hold one).
  if (shape.count(QChar(kShapeMark)) != literals.size()) return;
  if (directShapes_.size() >= kCapacity) {
    directShapes_.clear();
    shapeHeads_.clear();
  }
  auto run = std::make_shared<ShapeDirect>(ShapeDirect{shape, Direct{lastRun_.key, c, cacheEpoch_, lastRun_.values, places}});
  directShapes_.insert(shape, run);
  shapeHeads_[headOf(shape).toString()].append(run);
}

SqliteEngine::Known SqliteEngine::runKnown(const QString& text, ExecResult& result, Errors& errors) {
  if ((direct_.isEmpty() && directShapes_.isEmpty()) || text.size() > kLongestDirect) return Known::No;
  Direct* d = nullptr;
  Literals literals;
  auto exact = direct_.find(text);
  if (exact != direct_.end()) {
    d = &*exact;
  } else if (!directShapes_.isEmpty() && startsWithSelect(text)) {
    const QStringView head = headOf(text);
    if (head.isNull()) return Known::No;
    auto heads = shapeHeads_.constFind(QString::fromRawData(head.data(), head.size()));
    if (heads == shapeHeads_.constEnd()) return Known::No;
    for (const std::shared_ptr<ShapeDirect>& known : *heads) {
      if (ofShape(known->shape, text, literals)) {
        d = &known->direct;
        break;
      }
    }
  }
  if (!d) return Known::No;
  Cached* c = statementOf(*d);
  if (!c) return Known::No;
  armDeadline();
  batchPoint(BatchPoint::Statement, 0, tranCount_ > 0);
  if (doomed_) {
    errors.add(transactionError(native::kUncommittable));
    return Known::Failed;
  }
  const bool wasInTransaction = !sqlite3_get_autocommit(db_);
  const bool look = tranCount_ == 0 || !wasInTransaction;
  const qsizetype sets = result.resultSets.size();
  Errors own;
  c->lastUse = ++useClock_;
  // A shape's values are bound straight from the text's quoted texts, the others as kept.
  const int given = int(d->values.size());
  bool ok = readyToStep(c->stmt, given, own);
  if (ok) {
    BindScratch scratch;
    const bool shaped = !d->places.isEmpty() && !literals.isEmpty();
    for (int i = 0; i < given; ++i) {
      const int place = shaped ? d->places[i] : -1;
      if (place >= 0) bindQuoted(c->stmt, i + 1, literals[place], scratch);
      else bindValue(c->stmt, i + 1, d->values.at(i), &scratch);
    }
    ok = stepBound(c->stmt, given, &c->columns, &c->readers, c->baseTable, result, own);
  }
  // A schema changed meanwhile may have made another conversion of the text: its rows are
  // dropped and the text runs anew (a read: nothing of it stays).
  if (look && schemaChangedSinceLook()) {
    while (result.resultSets.size() > sets) result.resultSets.removeLast();
    return Known::No;
  }
  if (!ok && wasInTransaction && sqlite3_get_autocommit(db_) && tranCount_ > 0) doomed_ = true;
  errors.append(own);
  return ok ? Known::Ran : Known::Failed;
}

bool SqliteEngine::runConverted(const Conversion& conversion, int& place, ExecResult& result, Errors& errors) {
  bool failed = false;
  for (const Statement& st : conversion.statements) {
    Statement::Kind kind = st.kind;
    // Transaction control written in the engine's own words still goes through the count (a
    // statement in bound form is an INSERT).
    if (kind == Statement::Kind::Plain && st.values.isEmpty()) kind = engineTransactionKind(st.text);
    batchPoint(BatchPoint::Statement, place++, tranCount_ > 0 || kind == Statement::Kind::Begin);
    if (kind == Statement::Kind::Plain) {
      const int before = errors.Count();
      if (!runStatement(st, result, errors)) {
        if (batchErrors_ != BatchErrors::GoOnAsServer || doomed_ || !statementLevel(errors, before)) return false;
        failed = true;  // that statement is undone; the next one runs
      }
    } else if (kind == Statement::Kind::Procedure) {
      if (trace::enabled()) result.sentTexts << st.original;
      if (!callRegisteredProcedure(*this, st.text, st.values, result, errors)) return false;
    } else if (!transactionStatement(kind, result, errors)) {
      return false;
    }
  }
  return !failed;
}

// The statements of a plain batch, met as execute() meets a converted one. False with
// statementLevelFailure_ when the batch went on past a statement that failed alone.
bool SqliteEngine::runPlainBatch(int& place, ExecResult& result, Errors& errors) {
  plainStatement_ = nullptr;  // the cache may have changed since the last batch
  statementLevelFailure_ = false;
  bool failed = false;
  for (const PlainInsertBatch::Item& item : plain_.items()) {
    batchPoint(BatchPoint::Statement, place++, tranCount_ > 0 || item.kind == Statement::Kind::Begin);
    if (item.kind != Statement::Kind::Plain) {
      if (!transactionStatement(item.kind, result, errors)) return false;
      continue;
    }
    const int before = errors.Count();
    if (!runPlainInsert(item, result, errors)) {
      if (batchErrors_ != BatchErrors::GoOnAsServer || doomed_ || !statementLevel(errors, before)) return false;
      failed = true;
    }
  }
  statementLevelFailure_ = failed;
  return !failed;
}

namespace {

void bindLiteral(sqlite3_stmt* s, int index, const PlainInsertBatch& batch, const PlainInsertBatch::Literal& l,
                 BindScratch& scratch) {
  switch (l.kind) {
    case PlainInsertBatch::Literal::Integer:
      sqlite3_bind_int64(s, index, l.integer);
      return;
    case PlainInsertBatch::Literal::Real:
      sqlite3_bind_double(s, index, l.real);
      return;
    default:
      if (!l.doubledQuotes) {
        bindChars(s, index, batch.chars(l), scratch);
      } else {
        const QString text = batch.value(l).textValue();
        sqlite3_bind_text16(s, index, text.constData(), int(text.size() * 2), SQLITE_TRANSIENT);
      }
      return;
  }
}

}  // namespace

bool SqliteEngine::runPlainInsert(const PlainInsertBatch::Item& item, ExecResult& result, Errors& errors) {
  if (doomed_) {
    errors.add(transactionError(native::kUncommittable));
    return false;
  }
  // The INSERTs of one shape share their bound text: the statement found for the last one
  // serves the next without looking it up again.
  if (!plainStatement_ || item.bound != plainBound_) {
    const QStringView text = plain_.boundText(item);
    plainKey_.resize(text.size());
    std::memcpy(plainKey_.data(), text.data(), size_t(text.size()) * sizeof(QChar));
    auto hit = cache_.find(plainKey_);
    if (hit == cache_.end()) {
      sqlite3_stmt* stmt = nullptr;
      const QByteArray utf8 = preparedInsert(plainKey_).toUtf8();
      if (sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
          SQLITE_OK) {
        plainStatement_ = nullptr;
        addErrors(sqlite3_extended_errcode(db_), errors);
        return false;
      }
      if (cache_.size() >= kCacheCapacity) evictOldest();
      hit = cache_.emplace(plainKey_, Cached{}).first;
      hit->second.stmt = stmt;
      describe(stmt, hit->second.columns, hit->second.readers, hit->second.baseTable);
    }
    plainStatement_ = &hit->second;
    plainBound_ = item.bound;
  }
  Cached& c = *plainStatement_;
  c.lastUse = ++useClock_;
  if (!readyToStep(c.stmt, item.literalCount, errors)) return false;
  BindScratch scratch;
  const PlainInsertBatch::Literal* literals = plain_.literals(item);
  for (int i = 0; i < item.literalCount; ++i) bindLiteral(c.stmt, i + 1, plain_, literals[i], scratch);
  const bool wasInTransaction = !sqlite3_get_autocommit(db_);
  const bool ok = stepBound(c.stmt, item.literalCount, &c.columns, &c.readers, c.baseTable, result, errors, true);
  if (!ok && wasInTransaction && sqlite3_get_autocommit(db_) && tranCount_ > 0)
    doomed_ = true;  // SQLite undid the whole transaction (disk full, I/O error, ...)
  return ok;
}

bool SqliteEngine::transactionStatement(Statement::Kind kind, ExecResult& result, Errors& errors) {
  const bool tracing = trace::enabled();
  switch (kind) {
    case Statement::Kind::Begin:
      if (tracing) result.sentTexts << QStringLiteral("BEGIN IMMEDIATE  -- nivel %1").arg(tranCount_ + 1);
      if (doomed_) {
        errors.add(transactionError(native::kUncommittable));
        return false;
      }
      // The write lock is taken at once so that a busy database waits here, at the start,
      // and not half-way through the batch.
      if (tranCount_ == 0 && !control(kBegin, errors)) return false;
      ++tranCount_;
      return true;
    case Statement::Kind::Commit:
      if (tracing) result.sentTexts << QStringLiteral("COMMIT  -- nivel %1").arg(tranCount_);
      if (tranCount_ == 0) {
        errors.add(transactionError(native::kCommitWithoutBegin));
        return false;
      }
      if (doomed_) {
        tranCount_ = 0;
        doomed_ = false;
        errors.add(transactionError(native::kUncommittable));
        return false;
      }
      if (tranCount_ == 1 && !control(kCommit, errors)) {
        if (sqlite3_get_autocommit(db_)) tranCount_ = 0;  // undone by SQLite
        return false;
      }
      --tranCount_;
      return true;
    case Statement::Kind::Rollback:
      if (tracing) result.sentTexts << QStringLiteral("ROLLBACK");
      if (tranCount_ == 0) {
        errors.add(transactionError(native::kRollbackWithoutBegin));
        return false;
      }
      tranCount_ = 0;
      doomed_ = false;
      return sqlite3_get_autocommit(db_) || control(kRollback, errors);
    default:
      return true;  // nothing to run
  }
}

bool SqliteEngine::runStatement(const Statement& st, ExecResult& result, Errors& errors) {
  if (doomed_) {
    errors.add(transactionError(native::kUncommittable));
    return false;
  }
  if (trace::enabled()) result.sentTexts << st.text;
  if (!st.values.isEmpty()) return run(st.boundText, &st.values, result, errors);
  return run(st.text, nullptr, result, errors);
}

bool SqliteEngine::executeBound(const QString& text, const QList<rt::Value>& parameters,
                                ExecResult& result, Errors& errors) {
  if (!checkUsable(errors, false)) return false;
  // A statement kept prepared that returns no rows (a logged line's UPDATE) needs no look at
  // the schema first: SQLite prepares it again itself after a change, and what the look keeps
  // up to date (conversions, the reads' column lists) is looked at before those are used.
  const auto kept = cache_.find(text);
  if ((kept == cache_.end() || !kept->second.columns.isEmpty()) && (tranCount_ == 0 || sqlite3_get_autocommit(db_)))
    followSchemaChanges();
  // The call escape of bound values runs the registered procedure with them.
  if (QString nombre, argumentos; escapeDeLlamada(text, nombre, argumentos)) {
    if (soloMarcadores(argumentos, parameters.size())) {
      if (trace::enabled()) result.sentTexts << text;
      return callRegisteredProcedure(*this, nombre, parameters, result, errors);
    }
    if (parameters.isEmpty()) return execute(text, result, errors);
  }
  if (doomed_) {
    errors.add(transactionError(native::kUncommittable));
    return false;
  }
  armDeadline();
  if (trace::enabled()) result.sentTexts << text;
  return run(text, &parameters, result, errors);
}

int64_t SqliteEngine::lastInsertId() { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

QString SqliteEngine::unchangedCondition(const QString& quotedColumn, int fieldType,
                                         const rt::Value& original, QList<rt::Value>& parameters) {
  // Amounts are kept as REAL and read back rounded to ten-thousandths; dates may be stored in
  // more than one text form: both compare by what they mean, not by their stored form.
  if (original.kind() == rt::Value::Kind::Currency) {
    parameters.append(original);
    return QStringLiteral("ROUND(%1, 4) = ROUND(?, 4)").arg(quotedColumn);
  }
  if (original.isDate()) {
    parameters.append(original);
    return QStringLiteral("julianday(%1) = julianday(?)").arg(quotedColumn);
  }
  if (original.kind() == rt::Value::Kind::Bytes || original.isText()) {
    parameters.append(original);
    return quotedColumn + QLatin1String(" = ?");
  }
  return Engine::unchangedCondition(quotedColumn, fieldType, original, parameters);
}

bool SqliteEngine::run(const QString& original, const QList<rt::Value>* params, ExecResult& result,
                       Errors& errors) {
  // The values written by an INSERT are bound instead of parsed, so that a save's many INSERTs
  // of one shape share one prepared statement.
  QString normalized;
  QList<rt::Value> literals;
  if (!params && (insertLiterals(original, normalized, literals) || comparedLiterals(original, normalized, literals)))
    params = &literals;
  const QString& text = params == &literals ? normalized : original;
  lastRun_.cached = nullptr;
  auto hit = cache_.find(text);
  if (hit != cache_.end()) {
    Cached& c = hit->second;
    c.lastUse = ++useClock_;
    lastRun_ = {&c, text, params ? *params : QList<rt::Value>()};
    const bool wasInTransaction = !sqlite3_get_autocommit(db_);
    const bool ok = step(c.stmt, params, &c.columns, &c.readers, c.baseTable, result, errors);
    if (!ok && wasInTransaction && sqlite3_get_autocommit(db_) && tranCount_ > 0)
      doomed_ = true;  // as for a statement prepared anew (below)
    return ok;
  }

  const QStringView keyword = firstKeyword(text);
  bool ddl = changesSchema(keyword);
  // An INSERT's bound form is prepared as the plain batches prepare it.
  const QByteArray utf8 = (params && is(keyword, "INSERT") ? preparedInsert(text) : text).toUtf8();
  const char* sql = utf8.constData();
  const char* end = sql + utf8.size();
  bool first = true;
  bool ok = true;
  while (ok && sql < end) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const bool wasInTransaction = !sqlite3_get_autocommit(db_);
    int rc = sqlite3_prepare_v3(db_, sql, static_cast<int>(end - sql), SQLITE_PREPARE_PERSISTENT,
                                &stmt, &tail);
    if (rc != SQLITE_OK) {
      addErrors(sqlite3_extended_errcode(db_), errors);
      ok = false;
      break;
    }
    if (!stmt) {  // only blanks or a comment left
      sql = tail;
      continue;
    }
    if (!first) {
      const QString next = QString::fromUtf8(sqlite3_sql(stmt));
      ddl = ddl || changesSchema(firstKeyword(next));
    }
    const char* rest = tail;
    while (rest < end && (std::isspace(static_cast<unsigned char>(*rest)) || *rest == ';')) ++rest;
    const bool single = first && rest == end;
    if (single && !ddl && cacheable(keyword)) {
      if (cache_.size() >= kCacheCapacity) evictOldest();
      Cached& c = cache_[text];
      c.stmt = stmt;
      c.lastUse = ++useClock_;
      describe(stmt, c.columns, c.readers, c.baseTable);
      lastRun_ = {&c, text, params ? *params : QList<rt::Value>()};
      ok = step(stmt, params, &c.columns, &c.readers, c.baseTable, result, errors);
    } else {
      QVector<Column> columns;
      QVector<int> readers;
      QString base;
      describe(stmt, columns, readers, base);
      ok = step(stmt, first ? params : nullptr, &columns, &readers, base, result, errors);
      sqlite3_finalize(stmt);
    }
    if (!ok && wasInTransaction && sqlite3_get_autocommit(db_) && tranCount_ > 0)
      doomed_ = true;  // SQLite undid the whole transaction (disk full, I/O error, ...)
    first = false;
    sql = tail;
  }
  if (ddl) invalidateSchemaCache();
  return ok;
}

bool SqliteEngine::step(sqlite3_stmt* stmt, const QList<rt::Value>* params,
                        const QVector<Column>* columns, const QVector<int>* readers,
                        const QString& baseTable, ExecResult& result, Errors& errors) {
  const int given = params ? static_cast<int>(params->size()) : 0;
  if (!readyToStep(stmt, given, errors)) return false;
  BindScratch scratch;
  for (int i = 0; i < given; ++i) bindValue(stmt, i + 1, params->at(i), &scratch);
  return stepBound(stmt, given, columns, readers, baseTable, result, errors);
}

// As many values as the statement has markers, and a file still there to write into.
bool SqliteEngine::readyToStep(sqlite3_stmt* stmt, int given, Errors& errors) {
  // First: a write looks below at a file with no transaction of this connection's open.
  if (sharedReads_ > 0 || heldRead_) beforeStep(stmt);
  else if (!sqlite3_stmt_readonly(stmt)) detail::countWrite();
  const int expected = sqlite3_bind_parameter_count(stmt);
  if (expected != given) {
    addErrors(SQLITE_RANGE,
              QStringLiteral("la instrucción espera %1 valores y recibió %2").arg(expected).arg(given),
              errors);
    return false;
  }
  // Inside an open transaction the COMMIT looks (control) before anything is kept.
  if (!sqlite3_stmt_readonly(stmt) && sqlite3_get_autocommit(db_) && fileMoved()) {
    errors.add(lostConnectionError(path_));
    return false;
  }
  return true;
}

// Runs a statement whose `given` values are bound; its rows go to `result`.
bool SqliteEngine::stepBound(sqlite3_stmt* stmt, int given, const QVector<Column>* columns,
                             const QVector<int>* readers, const QString& baseTable, ExecResult& result,
                             Errors& errors, bool keepBindings) {
  int columnCount = sqlite3_column_count(stmt);
  ResultSet* rs = nullptr;
  if (columnCount > 0) {
    result.resultSets.append(ResultSet{});
    rs = &result.resultSets.last();
    rs->columns = *columns;
    rs->baseTable = baseTable;
  }
  const int64_t before = sqlite3_total_changes64(db_);
  int rc;
  QVector<int> freshReaders;
  const int* kinds = readers->constData();
  bool firstRow = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (firstRow) {
      firstRow = false;
      // Prepared again on a schema another connection changed meanwhile: describe it anew.
      if (rs && sqlite3_column_count(stmt) != columnCount) {
        columnCount = sqlite3_column_count(stmt);
        describe(stmt, rs->columns, freshReaders, rs->baseTable);
        kinds = freshReaders.constData();
      }
    }
    if (!rs) continue;
    QVector<rt::Value>& row = rs->rows.emplaceBack(columnCount);
    rt::Value* cells = row.data();
    // Each value is made in its cell (the empty value there needs no undoing): no move.
    for (int c = 0; c < columnCount; ++c) ::new (static_cast<void*>(cells + c)) rt::Value(readValue(stmt, c, kinds[c]));
  }
  if (rc != SQLITE_DONE) {
    const int code = sqlite3_extended_errcode(db_);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rs) result.resultSets.removeLast();
    addErrors(code, message, errors);
    return false;
  }
  if (sqlite3_total_changes64(db_) != before) result.rowsAffected += static_cast<long>(sqlite3_changes64(db_));
  sqlite3_reset(stmt);
  if (!sqlite3_stmt_readonly(stmt)) detail::countWrite();  // done, committed when on its own
  if (given && !keepBindings) sqlite3_clear_bindings(stmt);
  if (rs) {
    for (int c = 0; c < columnCount; ++c)
      if (kinds[c] == RDynamic) settleDynamicColumn(*rs, c);
  }
  return true;
}

void SqliteEngine::describe(sqlite3_stmt* stmt, QVector<Column>& columns, QVector<int>& readers,
                            QString& baseTable) {
  const int n = sqlite3_column_count(stmt);
  columns.clear();
  readers.clear();
  columns.reserve(n);
  readers.reserve(n);
  QString table;
  bool single = true;
  for (int i = 0; i < n; ++i) {
    Column col;
    col.name = describedText(sqlite3_column_name(stmt, i), false).text;
    const char* decl = sqlite3_column_decltype(stmt, i);
    if (decl) {
      const DescribedText& d = describedText(decl, true);
      col.declaredType = d.text;
      col.type = d.type.type;
      col.definedSize = d.type.definedSize;
    }
    const char* t = sqlite3_column_table_name(stmt, i);
    const char* o = sqlite3_column_origin_name(stmt, i);
    if (t) {
      col.baseTable = describedText(t, false).text;
      col.baseColumn = o ? describedText(o, false).text : QString();
      if (table.isEmpty()) table = col.baseTable;
      else if (table.compare(col.baseTable, Qt::CaseInsensitive) != 0) single = false;
    }
    readers.append(decl ? readerFor(col.type) : RDynamic);
    columns.append(std::move(col));
  }
  baseTable = single && sqlite3_stmt_readonly(stmt) ? table : QString();
  if (!baseTable.isEmpty()) {
    const TableInfo& info = tableInfo(baseTable);
    for (Column& c : columns)
      if (!c.baseColumn.isEmpty())
        c.keyColumn = info.primaryKey.contains(c.baseColumn, Qt::CaseInsensitive);
  }
}

const SqliteEngine::DescribedText& SqliteEngine::describedText(const char* utf8, bool declaredType) {
  static const DescribedText none;
  if (!utf8) return none;
  const std::string_view bytes(utf8);
  auto it = describedTexts_.find(bytes);
  if (it == describedTexts_.end()) {
    // Names of expressions carry their values: the texts are let go now and then.
    if (describedTexts_.size() >= 4096) describedTexts_.clear();
    DescribedText d;
    d.text = QString::fromUtf8(utf8);
    it = describedTexts_.emplace(std::string(bytes), std::move(d)).first;
  }
  // A name and a declared type may be the same bytes: the type is read the first time it is asked.
  DescribedText& d = it->second;
  if (declaredType && !d.typed) {
    d.type = typeFromDeclared(d.text);
    d.typed = true;
  }
  return d;
}

}  // namespace db::sqlite
