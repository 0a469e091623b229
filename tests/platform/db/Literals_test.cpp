/*
 * Checks the text that the db literal builders produce for SQL, first against fixed strings and
 * then by running it through the engine. The round-trip tests put a literal into a SELECT or
 * INSERT, execute it on the fixture's connection and compare the value read back with the one that
 * went in. Random inputs come from generators with fixed seeds, so a failing round repeats on the
 * next run. The append forms are held to the builders' output, so both ways of writing a statement
 * stay identical.
 */
#include "platform/db/DbFixture.h"

#include "platform/db/Literals.h"
#include "platform/runtime/RuntimeError.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstring>
#include <string>
#include <gtest/gtest.h>

namespace literals_test {
using namespace dbtest;

// Money counts in ten-thousandths: raw 123400 gives 12.34 and raw 1 gives 0.0001, with trailing
// zeros dropped. INT64_MIN is listed because its magnitude does not fit in an int64_t, so a writer
// that simply negates the raw value would overflow. Negative zero loses its sign, and a zero
// character inside a text is dropped rather than ending it.
TEST(Literals, Forms) {
  struct Case {
    QString got;
    const char* expected;
  };
  const Case cases[] = {
      {db::textLiteral(QString()), "''"},
      {db::textLiteral(QStringLiteral("O'Brien")), "'O''Brien'"},
      {db::textLiteral(QStringLiteral("''")), "''''''"},
      {db::textLiteral(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), "'ab'"},
      {db::textLiteral(QStringLiteral("Ñandú €")), "'Ñandú €'"},
      {db::dateLiteral(QDateTime(QDate(2024, 3, 1), QTime(10, 30, 5))), "'2024-03-01T10:30:05'"},
      {db::dateLiteral(QDate(1999, 12, 31)), "'1999-12-31T00:00:00'"},
      {db::numberLiteral(12.5), "12.5"},
      {db::numberLiteral(-0.0), "0"},
      {db::numberLiteral(0.1), "0.1"},
      {db::numberLiteral(1e20), "100000000000000000000"},
      {db::numberLiteral(1234567.891), "1234567.891"},
      {db::numberLiteral(1e-7), "0.0000001"},
      {db::numberLiteral(1e-300), "1e-300"},
      {db::numberLiteral(5), "5"},
      {db::numberLiteral(int64_t(-9007199254740993)), "-9007199254740993"},
      {db::numberLiteral(rt::Money::fromRaw(123400)), "12.34"},
      {db::numberLiteral(rt::Money::fromRaw(-5000)), "-0.5"},
      {db::numberLiteral(rt::Money::fromUnits(7)), "7"},
      {db::numberLiteral(rt::Money::fromRaw(1)), "0.0001"},
      {db::numberLiteral(rt::Money()), "0"},
      {db::numberLiteral(rt::Money::fromRaw(-1)), "-0.0001"},
      {db::numberLiteral(rt::Money::fromRaw(-10000)), "-1"},
      {db::numberLiteral(rt::Money::fromRaw(1020300)), "102.03"},
      {db::numberLiteral(rt::Money::fromRaw(INT64_MAX)), "922337203685477.5807"},
      {db::numberLiteral(rt::Money::fromRaw(INT64_MIN)), "-922337203685477.5808"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.expected));
  // The regional format never leaks into SQL.
  EXPECT_FALSE(db::numberLiteral(1234.5).contains(QLatin1Char(',')));
}

TEST(Literals, ValuesThatHaveNoLiteralRaise) {
  // Gives the number of the runtime error that f raises, or 0 when it returns normally. An
  // exception of an unrelated type passes through and fails the test.
  auto number = [](const std::function<void()>& f) -> long {
    try {
      f();
    } catch (const rt::RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(number([] { db::numberLiteral(std::nan("")); }), rt::kErrOverflow);
  EXPECT_EQ(number([] { db::numberLiteral(INFINITY); }), rt::kErrOverflow);
  // A default QDateTime or QDate is invalid, so there is no date to write; it counts as a type
  // mismatch, not as a null.
  EXPECT_EQ(number([] { db::dateLiteral(QDateTime()); }), rt::kErrTypeMismatch);
  EXPECT_EQ(number([] { db::dateLiteral(QDate()); }), rt::kErrTypeMismatch);
}

// Whatever the text, its literal reads back as the same text and never breaks the statement
// around it (quotes, comment marks, separators, line breaks, brackets, other scripts).
TEST(Literals, TextsSurviveTheTripThroughTheEngine) {
  Db fixture;
  db::Connection& c = fixture.connection();
  const QString alphabet = QStringLiteral("ab' \"';--/**/[]\\%_\t\r\nñÑé€😀;GO") + QChar(0);
  QRandomGenerator random(20240501);
  for (int round = 0; round < 150; ++round) {
    QString text;
    // The upper bound is exclusive, so texts have 1 to 39 pieces and the empty text is not drawn
    // here.
    const int length = random.bounded(1, 40);
    for (int i = 0; i < length; ++i) {
      // The alphabet is cut by UTF-16 unit and the emoji takes two of them, so a draw can land on
      // half a character. Swapping either half for the whole pair keeps lone surrogates out of the
      // text, which would not survive conversion to UTF-8.
      QString piece = alphabet.mid(random.bounded(static_cast<int>(alphabet.size())), 1);
      if (piece.at(0).isHighSurrogate() || piece.at(0).isLowSurrogate()) piece = QStringLiteral("😀");
      text += piece;
    }
    QString expected = text;
    // The builder leaves zero characters out, so the expected text must lose them too. A text made
    // only of them is expected back as the empty text.
    expected.remove(QChar(0));
    const QString literal = db::textLiteral(text);
    auto rs = c.Execute(QStringLiteral("SELECT ") + literal + QStringLiteral(" AS V"));
    ASSERT_EQ(rs->RecordCount(), 1) << literal.toStdString();
    EXPECT_EQ(rs->value(0), rt::Value(expected)) << literal.toStdString();
    // The same literal is tried inside a VALUES list, where an unbalanced quote would swallow the
    // number that follows it.
    ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_LOG (MENSAJE, CANT) VALUES (") + literal +
                             QStringLiteral(", ") + db::numberLiteral(round) + QStringLiteral(")")))
        << literal.toStdString();
    // Short texts can repeat between rounds, so the round number stored in CANT is what keeps the
    // match down to one row.
    auto found = c.Execute(QStringLiteral("SELECT MENSAJE FROM T_LOG WHERE MENSAJE = ") + literal +
                           QStringLiteral(" AND CANT = ") + db::numberLiteral(round));
    ASSERT_EQ(found->RecordCount(), 1) << literal.toStdString();
    EXPECT_EQ(found->value(0), rt::Value(expected)) << literal.toStdString();
  }
  // One row for each of the 150 rounds, plus the 3 that the fixture puts in T_LOG.
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 153);
}

// Doubles whose shortest text has 15 or 16 digits, which SQLite reads one unit in the last place
// off; the literal must bring back the very same bits.
TEST(Literals, LongNumbersReadBackToTheSameBits) {
  Db fixture;
  db::Connection& c = fixture.connection();
  // Compares representations instead of using ==, which would let -0.0 pass for 0.0. The memcpy
  // reads the bits without breaking the aliasing rules.
  auto bits = [](double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
  };
  auto check = [&](double d) {
    const QString literal = db::numberLiteral(d);
    auto rs = c.Execute(QStringLiteral("SELECT ") + literal + QStringLiteral(" AS V"));
    const rt::Value& v = rs->value(0);
    // A whole number written without a point comes back as an integer.
    const bool whole = v.kind() == rt::Value::Kind::LongLong && d == std::trunc(d);
    ASSERT_TRUE(v.kind() == rt::Value::Kind::Double || whole) << literal.toStdString();
    EXPECT_EQ(bits(whole ? double(v.intValue()) : v.doubleValue()), bits(d)) << literal.toStdString();
  };
  const double misread[] = {1607336411.912974,     -419105592.6120058,    278515880.4288176,
                            -42142.79476568061,    4.441130609988067e-06, -2.483221463642411e-06,
                            2.050353316211855e-09, 1.646797801330202e-12, 5.790699589088418e+217,
                            6.535095410578676e+255, 4.899873332674003e+298};
  for (double d : misread) check(d);
  // Across the range SQLite reads without loss (below about 1e-291 it divides twice and may land
  // a unit off whatever the text).
  QRandomGenerator random(11);
  for (int i = 0; i < 300; ++i) {
    // Subtracting 0.5 gives both signs. The exponent runs from -290 to 307, so the magnitude stays
    // at or below 0.5e307 and cannot overflow to infinity, for which the builder raises.
    const double d = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-290, 308));
    check(d);
  }
}

TEST(Literals, NumbersAndDatesSurviveTheTripThroughTheEngine) {
  Db fixture;
  db::Connection& c = fixture.connection();
  QRandomGenerator random(7);
  for (int i = 0; i < 100; ++i) {
    const double d = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-8, 16));
    auto rs = c.Execute(QStringLiteral("SELECT ") + db::numberLiteral(d) + QStringLiteral(" AS V"));
    const rt::Value& v = rs->value(0);
    // Stricter than the check in the test above: a drawn value written without a point would come
    // back as an integer and fail here. The fixed seed keeps the drawn values the same, so
    // changing the seed or the exponent range can upset this line.
    ASSERT_EQ(v.kind(), rt::Value::Kind::Double) << db::numberLiteral(d).toStdString();
    EXPECT_EQ(v.doubleValue(), d) << db::numberLiteral(d).toStdString();
  }
  const QDateTime when(QDate(2023, 12, 31), QTime(23, 59, 58));
  // Raw 12345678 is 1234.5678, an amount that uses all four decimals, so any rounding on the way
  // in or out would show.
  c.Execute(QStringLiteral("INSERT INTO T_ART (CODIGO, ALTA, PRECIO) VALUES ('D1', ") + db::dateLiteral(when) +
            QStringLiteral(", ") + db::numberLiteral(rt::Money::fromRaw(12345678)) + QStringLiteral(")"));
  auto rs = c.Execute(QStringLiteral("SELECT ALTA, PRECIO FROM T_ART WHERE CODIGO = 'D1'"));
  EXPECT_EQ(rs->value(0), rt::Value(when));
  EXPECT_EQ(rs->value(1), rt::Value(rt::Money::fromRaw(12345678)));
}

// A statement built in one buffer gets the same text as one joined from the builders' results.
TEST(Literals, AppendFormsWriteWhatTheBuildersReturn) {
  // The buffer starts with text in it, so a form that overwrote instead of appending would be
  // caught.
  const QString head = QStringLiteral("VALUES (");
  for (const QString& text : {QString(), QStringLiteral("O'Brien"), QStringLiteral("a") + QChar(0) + QStringLiteral("'"),
                              QStringLiteral("Ñandú €")}) {
    QString q = head;
    db::appendTextLiteral(q, text);
    EXPECT_EQ(q, head + db::textLiteral(text));
    // The std::u16string overload is compared with q, which has just been matched to the builder's
    // result; this ties all three together.
    std::u16string u = head.toStdU16String();
    db::appendTextLiteral(u, text);
    EXPECT_EQ(QString::fromStdU16String(u), q);
  }
  for (int64_t raw : {int64_t(0), int64_t(-5000), int64_t(1020300), INT64_MIN, INT64_MAX}) {
    const rt::Money m = rt::Money::fromRaw(raw);
    QString q = head;
    db::appendNumberLiteral(q, m);
    EXPECT_EQ(q, head + db::numberLiteral(m));
    std::u16string u = head.toStdU16String();
    db::appendNumberLiteral(u, m);
    EXPECT_EQ(QString::fromStdU16String(u), q);
  }
}

// Accepts a single quoted text that holds a date, and nothing around it. Starting and ending with
// a quote is not enough: '2025-12-16' OR '1'='1' does both and is refused because of the quotes in
// between. A bare date, an unclosed quote and an empty text are refused as well.
TEST(Literals, DateLiteralsAsCallersWriteThem) {
  const struct {
    const char* text;
    bool date;
  } cases[] = {
      {"'20251216'", true},          {"'2025-12-16'", true},        {"'2025-12-16T10:30:00'", true},
      {"'16/12/2025 10:30'", true},  {"''", false},                 {"'-'", false},
      {"2025-12-16", false},         {"'2025-12-16' OR '1'='1'", false}, {"'2025''12'", false},
      {"'2025-12-16", false},        {"'x'", false},                {"'2025-12-16';DROP'", false},
  };
  for (const auto& c : cases) EXPECT_EQ(db::isDateLiteral(QString::fromUtf8(c.text)), c.date) << c.text;
}
}  // namespace literals_test
