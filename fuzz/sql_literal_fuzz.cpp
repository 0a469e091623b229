// The literal builders on any value: the text literal of any text, run through the SQLite
// engine (the dialect conversion included), reads back as the text (without its NULs, which
// the builder leaves out), in a SELECT and stored by an INSERT, and the statement stays one
// statement. Number literals read back as their value. The append forms write the same texts
// after whatever the caller's buffer holds.
#include "FuzzSupport.h"
#include "platform/db/Connection.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/TSqlDialect.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

db::Connection* connection() {
  static QTemporaryDir dir;
  static std::unique_ptr<db::Connection> c = [] {
    auto conn = std::make_unique<db::Connection>();
    conn->Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + dir.filePath(QStringLiteral("f.db")) +
               QStringLiteral(";Create=Yes;"));
    conn->Execute(QStringLiteral("CREATE TABLE T (ID int NOT NULL, V varchar(8000) NULL)"));
    return conn;
  }();
  return c.get();
}

rt::Value one(const QString& sql) {
  db::Recordset rs;
  rs.Open(sql, connection());
  FUZZ_CHECK(!rs.EOF(), QStringLiteral("no row from ") + fuzz::shown(sql));
  rt::Value v = rs.value(0);
  rs.MoveNext();
  FUZZ_CHECK(rs.EOF(), QStringLiteral("more than one row from ") + fuzz::shown(sql));
  rs.Close();
  return v;
}

QString textOf(const rt::Value& v) { return v.isText() ? v.textValue() : QStringLiteral("<") + v.debugString() + QLatin1Char('>'); }

double numberOf(const rt::Value& v) { return v.kind() == rt::Value::Kind::Double ? v.doubleValue() : double(v.intValue()); }

void checkText(const QString& text) {
  QString expected = text;
  expected.remove(QChar(0));
  const QString lit = db::textLiteral(text);
  for (const QString& sql : {QStringLiteral("SELECT ") + lit + QStringLiteral(" AS V"),
                             QStringLiteral("INSERT INTO T (ID, V) VALUES (1, ") + lit + QStringLiteral(")")}) {
    const db::sqlite::Conversion c = db::sqlite::convertBatch(sql);
    FUZZ_CHECK(c.ok, QStringLiteral("not converted: ") + fuzz::shown(sql) + QLatin1Char(' ') + c.error);
    FUZZ_CHECK(c.statements.size() == 1, QStringLiteral("more than one statement in ") + fuzz::shown(sql));
  }
  const rt::Value selected = one(QStringLiteral("SELECT ") + lit + QStringLiteral(" AS V"));
  FUZZ_CHECK(textOf(selected) == expected,
             QStringLiteral("read back ") + fuzz::shown(textOf(selected)) + QStringLiteral(" for ") + fuzz::shown(expected));
  connection()->Execute(QStringLiteral("DELETE FROM T"));
  connection()->Execute(QStringLiteral("INSERT INTO T (ID, V) VALUES (1, ") + lit + QStringLiteral(")"));
  FUZZ_CHECK(one(QStringLiteral("SELECT COUNT(*) AS N FROM T")).intValue() == 1,
             QStringLiteral("rows after one INSERT of ") + fuzz::shown(expected));
  const rt::Value stored = one(QStringLiteral("SELECT V FROM T WHERE ID = 1"));
  FUZZ_CHECK(textOf(stored) == expected,
             QStringLiteral("stored ") + fuzz::shown(textOf(stored)) + QStringLiteral(" for ") + fuzz::shown(expected));
  const rt::Value found = one(QStringLiteral("SELECT COUNT(*) AS N FROM T WHERE V = ") + lit);
  FUZZ_CHECK(found.intValue() == 1, QStringLiteral("not found by its literal: ") + fuzz::shown(expected));
}

void checkNumber(double d) {
  // Near the bottom of the range (below 1e-291, where no amount, rate or quantity lives) SQLite
  // scales a decimal text by two roundings and may land a unit in the last place off whatever
  // digits it is given: not the literal's fault.
  if (!std::isfinite(d) || (d != 0 && std::fabs(d) < 1e-291)) return;
  const QString lit = db::numberLiteral(d);
  const double back = numberOf(one(QStringLiteral("SELECT ") + lit + QStringLiteral(" AS V")));
  FUZZ_CHECK(back == d || (d == 0 && back == 0), QStringLiteral("number ") + lit + QStringLiteral(" read back as ") + QString::number(back, 'g', 17));
}

// The amount's ten-thousandths read back from its literal's digits: a sign, the whole part
// without leading zeros, at most four decimals without a trailing zero.
bool readsBackAs(const QString& lit, rt::Money m) {
  QStringView v(lit);
  const bool negative = v.startsWith(QLatin1Char('-'));
  if (negative) v = v.mid(1);
  const qsizetype point = v.indexOf(QLatin1Char('.'));
  const QStringView whole = point < 0 ? v : v.left(point);
  const QStringView decimals = point < 0 ? QStringView() : v.mid(point + 1);
  if (whole.isEmpty() || (whole.size() > 1 && whole.front() == QLatin1Char('0'))) return false;
  if (point >= 0 && (decimals.isEmpty() || decimals.size() > 4 || decimals.back() == QLatin1Char('0'))) return false;
  for (const QChar c : whole.toString() + decimals.toString())
    if (!c.isDigit()) return false;
  bool ok = false;
  const uint64_t units = whole.toULongLong(&ok);
  if (!ok) return false;
  uint64_t fraction = 0;
  for (qsizetype i = 0; i < 4; ++i) fraction = fraction * 10 + (i < decimals.size() ? decimals[i].digitValue() : 0);
  const int64_t raw = m.raw();
  const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  return negative == (raw < 0) && units * 10000 + fraction == magnitude;
}

void checkAppended(const QString& text, rt::Money m) {
  const QString head = QStringLiteral("SELECT 1 WHERE V = ");
  QString q = head;
  db::appendTextLiteral(q, text);
  FUZZ_CHECK(q == head + db::textLiteral(text), QStringLiteral("appended text literal ") + fuzz::shown(q));
  std::u16string u = head.toStdU16String();
  db::appendTextLiteral(u, text);
  FUZZ_CHECK(QString::fromStdU16String(u) == q, QStringLiteral("appended text literal (UTF-16) ") + fuzz::shown(q));
  const QString lit = db::numberLiteral(m);
  FUZZ_CHECK(readsBackAs(lit, m), QStringLiteral("amount ") + QString::number(m.raw()) + QStringLiteral(" written ") + lit);
  QString n = head;
  db::appendNumberLiteral(n, m);
  FUZZ_CHECK(n == head + lit, QStringLiteral("appended amount ") + fuzz::shown(n));
  u = head.toStdU16String();
  db::appendNumberLiteral(u, m);
  FUZZ_CHECK(QString::fromStdU16String(u) == n, QStringLiteral("appended amount (UTF-16) ") + fuzz::shown(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  try {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkText(text);
    int64_t raw = 0;
    if (size != 0) std::memcpy(&raw, data, std::min(size, sizeof raw));
    checkAppended(text, rt::Money::fromRaw(raw));
    if (size >= sizeof(double)) {
      double d;
      std::memcpy(&d, data, sizeof d);
      checkNumber(d);
    }
  } catch (const rt::RuntimeError& e) {
    fuzz::fail("engine error", e.description() + QStringLiteral("\n") + connection()->errors().summary());
  }
  return 0;
}
