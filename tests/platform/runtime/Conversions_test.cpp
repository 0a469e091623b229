/*
 * Checks the conversions between text, numbers, amounts, dates and booleans, and then the text,
 * date and pattern functions that go with them. The parameterised tests run once for each regional
 * format. Their tables are written with a decimal comma, and the texts that depend on the format
 * pass through loc, so one table serves both runs. Failures are compared by error number, where 0
 * means that nothing was raised. In several groups a C-named function that raises on Null is set
 * beside a to-named one that gives an empty or zero value instead.
 */
#include "platform/runtime/Conversions.h"

#include "RuntimeTestUtil.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace conversions_test {
using namespace rt;
using rttest::InBothFormats;
using rttest::raisedNumber;

namespace {

// Without a time the result is midnight, which is also what a date text without a time converts
// to.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

class Conversions : public InBothFormats {};
// Bool() yields false and true, which gives each TEST_P its two runs.
INSTANTIATE_TEST_SUITE_P(Formats, Conversions, ::testing::Bool(), rttest::formatName);

}  // namespace

TEST_P(Conversions, CStrOfEveryKind) {
  struct Case { Value v; const char* text; };
  // A Double is written with at most 15 significant digits, so 0.1 + 0.2 reads 0,3. From 1e15 up
  // it goes to exponent form, and so does 0.00005, while 0.0001 stays plain. A Money holds
  // ten-thousandths: raw 12345000 is 1234,5 and raw 1 is 0,0001.
  const Case cases[] = {
      {1234.5, "1234,5"}, {0.1, "0,1"}, {-0.25, "-0,25"}, {100.0, "100"}, {-0.0, "0"},
      {0.1 + 0.2, "0,3"}, {1.0 / 3, "0,333333333333333"}, {2.0 / 3, "0,666666666666667"},
      {123456789012345.0, "123456789012345"}, {999999999999999.0, "999999999999999"},
      {-999999999999999.0, "-999999999999999"}, {-7.0, "-7"}, {1.0, "1"},
      {1e15, "1E+15"}, {1e20, "1E+20"},
      {-1.5e20, "-1,5E+20"}, {123456789012345678.0, "1,23456789012346E+17"},
      {0.0001, "0,0001"}, {0.00001, "1E-05"}, {1.25e-10, "1,25E-10"},
      {-0.0001, "-0,0001"}, {0.00005, "5E-05"}, {2.675, "2,675"}, {12.34567, "12,34567"}, {21.0 * 0.5, "10,5"},
      {99999999999.9999, "99999999999,9999"}, {1e11, "100000000000"}, {-1e11, "-100000000000"},
      {123456789012.5, "123456789012,5"}, {1234567.8901, "1234567,8901"}, {-98765.4321, "-98765,4321"},
      {Money::fromRaw(12345000), "1234,5"}, {Money::fromRaw(1), "0,0001"},
      {Money::fromRaw(-5000), "-0,5"}, {Money(), "0"}, {Money::fromUnits(7), "7"},
      {Money::fromRaw(1344000), "134,4"}, {Money::fromRaw(1000100), "100,01"}, {Money::fromRaw(-10), "-0,001"},
      {Money::fromRaw(10203), "1,0203"}, {Money::fromRaw(-1000000), "-100"},
      {Money::fromRaw(INT64_MAX), "922337203685477,5807"}, {Money::fromRaw(INT64_MIN), "-922337203685477,5808"},
      {int16_t(7), "7"}, {int32_t(-42), "-42"}, {int64_t(9000000000), "9000000000"},
      {true, "Verdadero"}, {false, "Falso"},
      {QDate(2024, 3, 15), "15/03/2024"}, {at(2024, 3, 5, 8, 5, 9), "05/03/2024 08:05:09"},
      {timeValue(QTime(13, 30)), "13:30:00"}, {timeValue(QTime(0, 0)), "00:00:00"},
      {Value(), ""}, {"a,b", "a,b"},
  };
  for (const Case& c : cases) {
    // A value that is already text comes back untouched, so its expected text must not be adapted
    // to the format: "a,b" keeps its comma.
    const QString expected = c.v.isText() ? QString::fromUtf8(c.text) : loc(QString::fromUtf8(c.text));
    EXPECT_EQ(CStr(c.v), expected) << c.v.debugString().toStdString();
  }
  EXPECT_EQ(raisedNumber([] { CStr(Value::null()); }), kErrInvalidUseOfNull);
  EXPECT_EQ(toText(Value::null()), QString());
}

TEST_P(Conversions, RegionalTextToNumber) {
  struct Case { const char* text; double value; long error; };
  // A minus may stand before or after the number, or be given by parentheses, but "-(5)" combines
  // two of these and fails. An exponent needs digits on both sides, so "E5" and "1E" fail. &HFFFF
  // is read as a signed 16-bit number: 65535 - 65536 = -1.
  const Case cases[] = {
      {"1234,5", 1234.5, 0}, {"1.234,5", 1234.5, 0}, {"  -1.234.567,89 ", -1234567.89, 0},
      {"$ 1.234,50", 1234.5, 0}, {"-$5", -5, 0}, {"1234,5-", -1234.5, 0}, {"(12,5)", -12.5, 0},
      {"+3", 3, 0}, {",5", 0.5, 0}, {"7,", 7, 0}, {"1,5E3", 1500, 0}, {"2e-2", 0.02, 0},
      {"&HFF", 255, 0}, {"&HFFFF", -1, 0}, {"&O17", 15, 0},
      {"1.5", 15, 0},  // the thousands separator, as the old runtime read it
      {"", 0, kErrTypeMismatch}, {"   ", 0, kErrTypeMismatch}, {"abc", 0, kErrTypeMismatch},
      {"12abc", 0, kErrTypeMismatch}, {"1,2,3", 0, kErrTypeMismatch}, {"--5", 0, kErrTypeMismatch},
      {"E5", 0, kErrTypeMismatch}, {"$", 0, kErrTypeMismatch}, {"1E", 0, kErrTypeMismatch},
      {"(5", 0, kErrTypeMismatch}, {"-(5)", 0, kErrTypeMismatch}, {",", 0, kErrTypeMismatch},
      {"1E400", 0, kErrOverflow}, {"&H1FFFFFFFF", 0, kErrOverflow},
  };
  for (const Case& c : cases) {
    const QString text = loc(QString::fromUtf8(c.text));
    SCOPED_TRACE(text.toStdString());
    if (c.error) {
      EXPECT_EQ(raisedNumber([&] { CDbl(text); }), c.error);
      // IsNumeric has to agree with CDbl also on overflow: 1E400 is well formed, yet not numeric.
      EXPECT_FALSE(IsNumeric(text));
    } else {
      EXPECT_DOUBLE_EQ(CDbl(text), c.value);
      EXPECT_DOUBLE_EQ(toDouble(text), c.value);
      EXPECT_TRUE(IsNumeric(text));
    }
  }
}

TEST_P(Conversions, CurrencyFromTextIsExactAndHalfEven) {
  struct Case { const char* text; int64_t raw; };
  // Raw values are ten-thousandths, and ties go to the even one: 0,00015 is 1.5 and gives 2,
  // 0,00025 is 2.5 and also gives 2, and 0,00005 is 0.5 and gives 0. The largest amount needs 63
  // bits, more than a double's 53, so it comes out exact only if the text is not read through a
  // double.
  const Case cases[] = {
      {"1.234,5678", 12345678}, {"0,00005", 0}, {"0,00015", 2}, {"0,00025", 2},
      {"1234,56789", 12345679}, {"-0,00015", -2}, {"922.337.203.685.477,5807", INT64_MAX},
      {"0,1", 1000}, {"1E-3", 10},
  };
  for (const Case& c : cases) EXPECT_EQ(CCur(loc(c.text)).raw(), c.raw) << c.text;
  // One ten-thousandth above the largest amount.
  EXPECT_EQ(raisedNumber([&] { CCur(loc("922.337.203.685.477,5808")); }), kErrOverflow);
  EXPECT_EQ(raisedNumber([] { CCur("1E20"); }), kErrOverflow);
  EXPECT_EQ(raisedNumber([] { CCur("x"); }), kErrTypeMismatch);
  EXPECT_EQ(CCur(0.1).raw(), 1000);
  EXPECT_EQ(toMoney(Value::null()).raw(), 0);
  EXPECT_EQ(raisedNumber([] { CCur(Value::null()); }), kErrInvalidUseOfNull);
}

// Plain texts skip the general reader; a blank around a text sends it through that reader,
// which must read every text alike, to the last bit and the same raised error.
TEST_P(Conversions, PlainTextsReadAsTheGeneralReaderReadsThem) {
  // Chosen around the places where two readers could part: signed zeros, missing digits on either
  // side of the comma, ties at the fifth decimal, the limits of Currency, and 9007199254740993,
  // which is 2^53 + 1 and has no exact double.
  const char* texts[] = {
      "0", "-0", "00", "-0,0", "7", "-7", "007", ",5", "-,5", "7,", "-7,", "0,1", "0,3", "1234,5",
      "-1234,56", "0,0001", "0,00005", "0,00015", "-0,00025", "1234,56789", "0,30000000000000004",
      "9007199254740992", "9007199254740993", "-9007199254740993", "123456789012345678",
      "1234567890123456789", "922337203685477,5807", "922337203685477,5808", "-922337203685477,5808",
      "999999999999999999", "99999999999999,9999", "1,7976931348623157", "1.234,5", "1.5", "1,5E3",
      "1E-3", "+5", "--5", "5-", "-", ",", "", "1,2,3", "12abc", "$5", "(5)", "1e400",
  };
  for (const char* raw : texts) {
    const QString text = loc(QString::fromUtf8(raw));
    const QString general = QStringLiteral(" ") + text + QStringLiteral(" ");
    SCOPED_TRACE(text.toStdString());
    // An error becomes an empty optional, so two failures compare equal here; the raisedNumber
    // checks then make sure it was the same error.
    const auto money = [](const QString& t) -> std::optional<int64_t> {
      try { return CCur(t).raw(); } catch (const RuntimeError&) { return std::nullopt; }
    };
    const auto real = [](const QString& t) -> std::optional<double> {
      try { return CDbl(t); } catch (const RuntimeError&) { return std::nullopt; }
    };
    EXPECT_EQ(money(text), money(general));
    EXPECT_EQ(raisedNumber([&] { CCur(text); }), raisedNumber([&] { CCur(general); }));
    const auto a = real(text), b = real(general);
    // An assertion that stops the test, because b is dereferenced below on the strength of a
    // alone.
    ASSERT_EQ(a.has_value(), b.has_value());
    if (a) {
      // Compared exactly: EXPECT_DOUBLE_EQ would let a difference in the last bits pass.
      EXPECT_EQ(*a, *b);
      // -0.0 == 0.0 is true, so only the sign bit tells whether "-0" kept its minus on both roads.
      EXPECT_EQ(std::signbit(*a), std::signbit(*b));
    }
    EXPECT_EQ(raisedNumber([&] { CDbl(text); }), raisedNumber([&] { CDbl(general); }));
  }
}

// The Currency of a Double, read from its written text or without writing it.
TEST_P(Conversions, CurrencyOfADoubleAsItsTextReads) {
  // The text road sees the 15-digit decimal, not the binary value. 1234.56785 is written as an
  // exact tie, 12345678.5 ten-thousandths, though the double itself is not exactly halfway, and
  // CCurOfText must settle it the same way. 922337203685477 and 922337203685478 lie on either side
  // of the Currency limit.
  const double values[] = {0.0, -0.0, 1.0, -3.0, 0.1 + 0.2, 1.0 / 3, -2.0 / 3, 0.00005, 0.00015, -0.00025,
                           2.675, 1234.56785, 123456789012345.0, 999999999999999.0, 1e15, 123456789.12345678,
                           922337203685477.0, 922337203685478.0, -922337203685477.0, 9.2233720368547e14, 1e-5, 1.25e-10, 5e-5, 1e20, -1e20};
  for (double d : values) {
    SCOPED_TRACE(std::to_string(d));
    EXPECT_EQ(raisedNumber([&] { CCurOfText(d); }), raisedNumber([&] { CCur(CStr(d)); }));
    // The amounts are compared only where the text converts; elsewhere CCur would throw out of the
    // test.
    if (!raisedNumber([&] { CCur(CStr(d)); })) {
      EXPECT_EQ(CCurOfText(d).raw(), CCur(CStr(d)).raw());
    }
  }
  // Neither NaN nor infinity is a number that can be written, so the error is a type mismatch and
  // not an overflow.
  EXPECT_EQ(raisedNumber([] { CCurOfText(std::nan("")); }), kErrTypeMismatch);
  EXPECT_EQ(raisedNumber([] { CCurOfText(-INFINITY); }), kErrTypeMismatch);
}

TEST_P(Conversions, LongAndIntegerRoundHalfToEvenWithinRange) {
  // The errors are kept apart because the ranges differ: 32768 is a good Long but overflows an
  // Integer. The expected value is checked only for the conversion that raises nothing.
  struct Case { Value v; int64_t expected; long lngError; long intError; };
  // The range is checked after rounding: -32768.5 goes to the even -32768 and fits, while
  // 2147483647.5 goes to 2147483648 and overflows. A date converts through its serial, 45366 for
  // 15 March 2024, which is too large for an Integer.
  const Case cases[] = {
      {loc("2,5"), 2, 0, 0}, {loc("3,5"), 4, 0, 0}, {loc("-2,5"), -2, 0, 0}, {loc("1.234"), 1234, 0, 0},
      {2.5, 2, 0, 0}, {0.5, 0, 0, 0}, {1.5, 2, 0, 0}, {-1.5, -2, 0, 0}, {2.5000001, 3, 0, 0},
      {Money::fromRaw(25000), 2, 0, 0}, {Money::fromRaw(35000), 4, 0, 0}, {true, -1, 0, 0},
      {Value(), 0, 0, 0}, {QDate(2024, 3, 15), 45366, 0, kErrOverflow},
      {"32767", 32767, 0, 0}, {"32768", 32768, 0, kErrOverflow}, {-32768.5, -32768, 0, 0},
      {"2147483647", 2147483647, 0, kErrOverflow}, {2147483647.5, 0, kErrOverflow, kErrOverflow},
      {1e10, 0, kErrOverflow, kErrOverflow}, {"abc", 0, kErrTypeMismatch, kErrTypeMismatch},
      {Value::null(), 0, kErrInvalidUseOfNull, kErrInvalidUseOfNull},
      {QByteArray("1"), 0, kErrTypeMismatch, kErrTypeMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v.debugString().toStdString());
    EXPECT_EQ(raisedNumber([&] { CLng(c.v); }), c.lngError);
    EXPECT_EQ(raisedNumber([&] { CInt(c.v); }), c.intError);
    if (!c.lngError) {
      EXPECT_EQ(CLng(c.v), c.expected);
    }
    if (!c.intError) {
      EXPECT_EQ(CInt(c.v), c.expected);
    }
  }
  EXPECT_EQ(toLong(Value::null()), 0);
}

TEST_P(Conversions, ValIgnoresTheRegionalFormat) {
  struct Case { const char* text; double value; };
  // Val reads as far as the text makes a number and gives 0 when there is none. Blanks, tabs and
  // line breaks are skipped even between digits, so "1 2 3" is 123. Only the point is decimal, so
  // "1,5" stops at the comma and gives 1. An exponent without digits is dropped: "1E" is 1.
  const Case cases[] = {
      {"  12", 12}, {"1,5", 1}, {"1.5", 1.5}, {"1 2 3", 123}, {"-3.25abc", -3.25}, {"abc", 0},
      {"", 0}, {"&H10", 16}, {"&HFFFF", -1}, {"&H10000", 65536}, {"&O17", 15}, {"1e3", 1000},
      {"1D2", 100}, {"1E", 1}, {"..5", 0}, {".5.", 0.5}, {"+7", 7}, {"\t-\n4", -4}, {"$5", 0},
  };
  // The texts do not go through loc: the same text must give the same number in both formats.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
  // Malformed text never raises in the rows above, but a number too large for a Double does.
  EXPECT_EQ(raisedNumber([] { Val("1E400"); }), kErrOverflow);
  // Str keeps a place for the sign, a blank when the number is not negative, and leaves out the
  // zero before the point.
  EXPECT_EQ(Str(1.5), " 1.5");
  EXPECT_EQ(Str(-0.25), "-.25");
  EXPECT_EQ(Str(0), " 0");
}

TEST_P(Conversions, NumbersOfEveryKind) {
  EXPECT_EQ(CDbl(Value()), 0);
  EXPECT_EQ(CDbl(true), -1);
  EXPECT_EQ(CDbl(Money::fromRaw(12345)), 1.2345);
  // Noon is half a day, hence the .5 after the day's serial.
  EXPECT_DOUBLE_EQ(CDbl(at(2024, 3, 15, 12)), 45366.5);
  EXPECT_DOUBLE_EQ(CDbl(loc("1.234,5")), 1234.5);
  EXPECT_EQ(raisedNumber([] { CDbl(Value::null()); }), kErrInvalidUseOfNull);
  EXPECT_EQ(raisedNumber([] { CDbl(QByteArray("1")); }), kErrTypeMismatch);
  EXPECT_EQ(toDouble(Value::null()), 0);
  EXPECT_TRUE(IsNumeric(Value()));
  EXPECT_TRUE(IsNumeric(true));
  EXPECT_FALSE(IsNumeric(Value::null()));
  // CDbl accepts a date, yet IsNumeric denies it; a caller cannot use one to foretell the other
  // for dates.
  EXPECT_FALSE(IsNumeric(QDate(2024, 1, 1)));
}

TEST_P(Conversions, Booleans) {
  struct Case { Value v; bool expected; long error; };
  // The words are taken in Spanish and English, in any case and with blanks around. Other texts
  // are read as numbers, where anything but zero is true; even one ten-thousandth counts. Empty
  // text is an error, while an empty Value is false.
  const Case cases[] = {
      {"Verdadero", true, 0}, {" falso ", false, 0}, {"TRUE", true, 0}, {"False", false, 0},
      {" 0 ", false, 0}, {"-1", true, 0}, {loc("2,5"), true, 0}, {loc("0,0"), false, 0},
      {0.0, false, 0}, {Money::fromRaw(1), true, 0}, {Value(), false, 0},
      {"abc", false, kErrTypeMismatch}, {"", false, kErrTypeMismatch},
      {Value::null(), false, kErrInvalidUseOfNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v.debugString().toStdString());
    EXPECT_EQ(raisedNumber([&] { CBool(c.v); }), c.error);
    if (!c.error) {
      EXPECT_EQ(CBool(c.v), c.expected);
    }
  }
  EXPECT_FALSE(toBool(Value::null()));
}

TEST_P(Conversions, DatesFromText) {
  struct Case { const char* text; QDateTime expected; };
  const QDate z = zeroDate();
  // Two-digit years up to 29 fall in the 2000s and from 30 on in the 1900s: 29 is 2029 and 30 is
  // 1930. A time alone gets the zero date as its day.
  const Case good[] = {
      {"15/03/2024", at(2024, 3, 15)}, {"5/3/24", at(2024, 3, 5)}, {"5/3/30", at(1930, 3, 5)},
      {"29/12/29", at(2029, 12, 29)}, {"15-03-2024 08:30", at(2024, 3, 15, 8, 30)},
      {" 15/03/2024 8:30:15 ", at(2024, 3, 15, 8, 30, 15)}, {"2024-03-15", at(2024, 3, 15)},
      {"2024-03-15 10:30:00.000", at(2024, 3, 15, 10, 30)}, {"2024-03-15T10:30:05", at(2024, 3, 15, 10, 30, 5)},
      {"2024/3/5", at(2024, 3, 5)}, {"08:30", QDateTime(z, QTime(8, 30))},
      {"8:30 PM", QDateTime(z, QTime(20, 30))}, {"12:05 am", QDateTime(z, QTime(0, 5))},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(IsDate(c.text));
    EXPECT_EQ(CDate(c.text), c.expected);
  }
  // "12/25/2024" must fail rather than have its day and month swapped, as the format in force puts
  // the day first. A date needs its year and a single kind of separator, the hours end at 23, and
  // "45000" is not taken as a serial when it comes as text.
  const char* bad[] = {"31/02/2024", "12/25/2024", "15/03", "abc", "45000", "25:00", "",
                       "15/03/2024 24:00", "15/03-2024", "1/1/0099", "15/03/2024 x"};
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    EXPECT_FALSE(IsDate(b));
    EXPECT_EQ(raisedNumber([&] { CDate(b); }), kErrTypeMismatch);
  }
  EXPECT_EQ(raisedNumber([] { CDate(Value::null()); }), kErrInvalidUseOfNull);
  EXPECT_EQ(toDate(Value::null()), QDateTime(z, QTime(0, 0)));
  // A number is not a date for IsDate, although CDate converts one as a serial.
  EXPECT_FALSE(IsDate(45000.0));
  EXPECT_TRUE(IsDate(QDate(2024, 1, 1)));

  Regional monthFirst = regional();
  monthFirst.dayFirst = false;
  // From here to the end of the test the month comes first, so the text refused above converts,
  // and CStr writes in the same order.
  RegionalGuard g(monthFirst);
  EXPECT_EQ(CDate("12/25/2024"), at(2024, 12, 25));
  EXPECT_EQ(CStr(QDate(2024, 12, 25)), "12/25/2024");
}

TEST_P(Conversions, DateSerials) {
  struct Case { double serial; QDateTime date; };
  // Serials count days from 30 December 1899, and the fraction is the time of day. It runs forward
  // from midnight even below zero: -1.25 is day -1, 29 December, plus a quarter of a day, so
  // 06:00. The last two rows are the ends of the range.
  const Case cases[] = {
      {0, at(1899, 12, 30)}, {45366.75, at(2024, 3, 15, 18)}, {-1.25, at(1899, 12, 29, 6)},
      {1.5, at(1899, 12, 31, 12)}, {2958465, at(9999, 12, 31)}, {-657434, at(100, 1, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(serialToDate(c.serial), c.date) << c.serial;
    EXPECT_DOUBLE_EQ(dateToSerial(c.date), c.serial) << c.serial;
  }
  EXPECT_EQ(serialToDate(0.99999999999), at(1899, 12, 31));  // rounds to the next midnight
  EXPECT_EQ(CDate(45366.5), at(2024, 3, 15, 12));
  // Past 2958465, the last day of year 9999; the next line falls short of -657434, the first day
  // of year 100.
  EXPECT_EQ(raisedNumber([] { serialToDate(3e6); }), kErrOverflow);
  EXPECT_EQ(raisedNumber([] { CDate(-7e5); }), kErrOverflow);
}

TEST_P(Conversions, DateArithmetic) {
  // Months and days out of range carry over: month 13 is January of the next year, day 0 the last
  // day of the month before, and day -1 the one before that. Short years follow the same window as
  // in texts.
  EXPECT_EQ(DateSerial(2024, 13, 1), QDate(2025, 1, 1));
  EXPECT_EQ(DateSerial(2024, 3, 0), QDate(2024, 2, 29));
  EXPECT_EQ(DateSerial(2024, 1, -1), QDate(2023, 12, 30));
  EXPECT_EQ(DateSerial(2024, 0, 1), QDate(2023, 12, 1));
  EXPECT_EQ(DateSerial(24, 1, 1), QDate(2024, 1, 1));
  EXPECT_EQ(DateSerial(99, 1, 1), QDate(1999, 1, 1));
  EXPECT_EQ(raisedNumber([] { DateSerial(10000, 1, 1); }), kErrInvalidProcedureCall);

  struct Add { const char* iv; double n; QDateTime from; QDateTime to; };
  // Steps in months, quarters and years keep the day where they can and otherwise stop at the
  // month's end: 31 January plus a month is 29 February 2024. The interval letter may be in either
  // case, "n" is minutes because "m" is months, and 2.5 days moves only two.
  const Add adds[] = {
      {"m", 1, at(2024, 1, 31), at(2024, 2, 29)}, {"M", -1, at(2024, 3, 31, 10), at(2024, 2, 29, 10)},
      {"yyyy", 1, at(2024, 2, 29), at(2025, 2, 28)}, {"q", 1, at(2024, 11, 30), at(2025, 2, 28)},
      {"d", -1, at(2024, 3, 1), at(2024, 2, 29)}, {"d", 2.5, at(2024, 3, 1), at(2024, 3, 3)},
      {"ww", 1, at(2024, 3, 1), at(2024, 3, 8)}, {"h", 25, at(2024, 3, 15, 23), at(2024, 3, 17)},
      {"n", 90, at(2024, 3, 15, 23), at(2024, 3, 16, 0, 30)}, {"s", -61, at(2024, 3, 15), at(2024, 3, 14, 23, 58, 59)},
  };
  for (const Add& a : adds) EXPECT_EQ(DateAdd(a.iv, a.n, a.from), a.to) << a.iv << " " << a.n;
  EXPECT_EQ(DateAdd("d", 1, "15/03/2024"), at(2024, 3, 16));
  EXPECT_EQ(raisedNumber([] { DateAdd("x", 1, QDate(2024, 1, 1)); }), kErrInvalidProcedureCall);
  // The year would be 10024, beyond the last one supported.
  EXPECT_EQ(raisedNumber([] { DateAdd("yyyy", 8000, QDate(2024, 1, 1)); }), kErrInvalidProcedureCall);

  struct Diff { const char* iv; QDateTime a; QDateTime b; int64_t n; };
  // DateDiff counts the boundaries crossed, not the time gone by: 23:59 to 00:01 is one day though
  // only two minutes pass, and 31 December to 1 January is one year. The result is negative when
  // the second date comes first.
  const Diff diffs[] = {
      {"d", at(2024, 3, 15, 23, 59), at(2024, 3, 16, 0, 1), 1}, {"d", at(2024, 3, 16), at(2024, 3, 15, 23), -1},
      {"d", at(2024, 1, 1), at(2025, 1, 1), 366}, {"m", at(2024, 1, 31), at(2024, 2, 1), 1},
      {"yyyy", at(2023, 12, 31), at(2024, 1, 1), 1}, {"h", at(2024, 3, 15, 10, 59), at(2024, 3, 15, 11, 0), 1},
      {"n", at(2024, 3, 15, 10), at(2024, 3, 15, 9, 30), -30}, {"s", at(2024, 3, 15), at(2024, 3, 15, 0, 1, 1), 61},
  };
  for (const Diff& d : diffs) EXPECT_EQ(DateDiff(d.iv, d.a, d.b), d.n) << d.iv;

  // Given as text on purpose: each part function has to convert it first. Weekday counts from
  // Sunday as 1.
  const Value day = "15/03/2024 08:30:45";
  EXPECT_EQ(Year(day), 2024);
  EXPECT_EQ(Month(day), 3);
  EXPECT_EQ(Day(day), 15);
  EXPECT_EQ(Hour(day), 8);
  EXPECT_EQ(Minute(day), 30);
  EXPECT_EQ(Second(day), 45);
  EXPECT_EQ(Weekday(day), 6);  // a Friday
  EXPECT_EQ(raisedNumber([] { Year(Value::null()); }), kErrInvalidUseOfNull);
}

// These functions do not depend on the regional format, so a plain TEST runs them once.
TEST(TextFunctions, SlicingSearchAndReplace) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta "), "\ta");  // blanks only
  EXPECT_EQ(Trim(" a"), "a");
  EXPECT_EQ(Trim("a "), "a");
  EXPECT_EQ(Trim("a\t"), "a\t");
  EXPECT_TRUE(Trim("   ").isEmpty());
  // Empty and null are kept apart: trimming away all the blanks leaves an empty text, while a null
  // text stays null.
  EXPECT_FALSE(Trim("   ").isNull());
  EXPECT_TRUE(Trim(QString()).isNull());
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(UCase("ñandú"), "ÑANDÚ");
  EXPECT_EQ(LCase("ÑANDÚ"), "ñandú");
  EXPECT_EQ(Len("abc"), 3);

  struct Slice { std::function<QString()> f; const char* expected; };
  // Positions start at 1. A length beyond the end is cut to what there is, and a start beyond the
  // end gives an empty text; only a start below 1 or a negative length raises.
  const Slice slices[] = {
      {[] { return Mid("abcdef", 3, 2); }, "cd"}, {[] { return Mid("abcdef", 3); }, "cdef"},
      {[] { return Mid("abc", 5); }, ""}, {[] { return Mid("abc", 2, 10); }, "bc"},
      {[] { return Mid("abc", 1, 0); }, ""}, {[] { return Left("abc", 5); }, "abc"},
      {[] { return Left("abc", 0); }, ""}, {[] { return Right("abc", 2); }, "bc"},
      {[] { return Right("abc", 9); }, "abc"},
  };
  for (const Slice& s : slices) EXPECT_EQ(s.f(), QString::fromUtf8(s.expected));
  EXPECT_EQ(raisedNumber([] { Mid("abc", 0); }), kErrInvalidProcedureCall);
  EXPECT_EQ(raisedNumber([] { Mid("abc", 1, -1); }), kErrInvalidProcedureCall);
  EXPECT_EQ(raisedNumber([] { Left("abc", -1); }), kErrInvalidProcedureCall);
  EXPECT_EQ(raisedNumber([] { Right("abc", -1); }), kErrInvalidProcedureCall);

  // Case counts unless vbTextCompare is given, so the first "B" is the fifth character and not the
  // second.
  EXPECT_EQ(InStr("abcABC", "B"), 5);
  EXPECT_EQ(InStr(1, "abcABC", "B", vbTextCompare), 2);
  EXPECT_EQ(InStr(3, "abcabc", "a"), 4);
  EXPECT_EQ(InStr("abc", ""), 1);
  // An empty text is found right where the search starts.
  EXPECT_EQ(InStr(2, "abc", ""), 2);
  EXPECT_EQ(InStr(5, "abc", "c"), 0);
  EXPECT_EQ(InStr("", "a"), 0);
  EXPECT_EQ(InStr("abc", "x"), 0);
  EXPECT_EQ(raisedNumber([] { InStr(0, "abc", "a"); }), kErrInvalidProcedureCall);
  EXPECT_EQ(InStrRev("a.b.c", "."), 4);
  // The search runs backwards from position 3, so it misses the point at 4 and finds the one at 2.
  EXPECT_EQ(InStrRev("a.b.c", ".", 3), 2);
  // -1 starts from the end, whereas a start beyond the end, as in 9 for "abc", finds nothing.
  EXPECT_EQ(InStrRev("aXbx", "X", -1, vbTextCompare), 4);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
  EXPECT_EQ(InStrRev("abc", "a", 9), 0);
  EXPECT_EQ(raisedNumber([] { InStrRev("abc", "a", 0); }), kErrInvalidProcedureCall);

  EXPECT_EQ(Replace("aXbxc", "x", "-"), "aXb-c");
  EXPECT_EQ(Replace("aXbxc", "x", "-", 1, -1, vbTextCompare), "a-b-c");
  EXPECT_EQ(Replace("abcabc", "a", "x", 3), "cxbc");  // the result begins at start
  EXPECT_EQ(Replace("aaa", "a", "b", 1, 2), "bba");
  EXPECT_EQ(Replace("aaa", "a", ""), "");
  EXPECT_EQ(Replace("aaa", "", "b"), "aaa");
  EXPECT_EQ(Replace("abc", "a", "b", 9), "");
  // Quotes just put in are not searched again, or doubling them would never end.
  EXPECT_EQ(Replace("a'b''c", "'", "''"), "a''b''''c");
  EXPECT_EQ(raisedNumber([] { Replace("abc", "a", "b", 0); }), kErrInvalidProcedureCall);

  EXPECT_EQ(Space(3), "   ");
  // Only the first character of the text is repeated, which is why an empty text raises further
  // down.
  EXPECT_EQ(String(3, "ab"), "aaa");
  EXPECT_EQ(String(2, QChar(u'-')), "--");
  EXPECT_EQ(raisedNumber([] { Space(-1); }), kErrInvalidProcedureCall);
  EXPECT_EQ(raisedNumber([] { String(2, ""); }), kErrInvalidProcedureCall);
  EXPECT_EQ(Chr(13) + Chr(10), "\r\n");
  EXPECT_EQ(Chr(209), "Ñ");
  // Codes are Windows-1252 bytes and not Unicode: 128 is the euro. A character outside the page
  // gives 63, the question mark.
  EXPECT_EQ(Chr(128), "€");
  EXPECT_EQ(Asc("€uro"), 128);
  EXPECT_EQ(Asc("ñ"), 241);
  EXPECT_EQ(Asc("ł"), 63);
  EXPECT_EQ(raisedNumber([] { Chr(256); }), kErrInvalidProcedureCall);
  EXPECT_EQ(raisedNumber([] { Asc(""); }), kErrInvalidProcedureCall);
}

TEST(TextFunctions, Justifying) {
  struct Case { QString (*f)(const QString&, int); const char* text; int width; const char* expected; };
  // The two differ when the text is too long: RellenaIzquierda leaves "123456" whole in a width of
  // 3, while RellenaDerecha cuts "abcdef" to "abc". In fixed columns only the second guarantees
  // the width.
  const Case cases[] = {
      {RellenaIzquierda, "12", 5, "   12"}, {RellenaIzquierda, "123456", 3, "123456"},
      {RellenaIzquierda, "", 2, "  "}, {RellenaIzquierda, "ab", 0, "ab"},
      {RellenaDerecha, "ab", 4, "ab  "}, {RellenaDerecha, "abcdef", 3, "abc"},
      {RellenaDerecha, "ab", 0, ""}, {RellenaDerecha, "ab", 2, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.f(c.text, c.width), QString::fromUtf8(c.expected)) << c.text;
}

// Patterns round ties away from zero, unlike CLng and CCur: 2.5 gives 3 and -2.5 gives -3. The
// decimal value as written is what counts, so 1.005 gives 1,01 although its double lies slightly
// below.
TEST_P(Conversions, FormatNumbers) {
  struct Case { Value v; const char* pattern; const char* expected; };
  // A comma after the last digit place divides by a thousand: 1234567 becomes 1234,567 and shows
  // as 1.235. Semicolons part the sections for positive, negative and zero, and the negative one
  // supplies its own sign. A "#" shows nothing for a missing digit, so zero in "#.#" leaves only
  // the comma. A negative that rounds to zero loses its minus.
  const Case cases[] = {
      {1234567.891, "###,###,###,###0.00", "1.234.567,89"}, {1234567.891, "############0.00", "1234567,89"},
      {Money::fromUnits(1234), "###,###,###,###0.", "1.234,"}, {1234.0, "############0.", "1234,"},
      {0.5, "###,###,###,###0.00", "0,50"}, {-1234.5, "#,##0.00", "-1.234,50"},
      {-1234567.0, "#,##0", "-1.234.567"}, {123.0, "#,##0", "123"}, {7, "0.00", "7,00"},
      {0.125, "0.00", "0,13"}, {2.5, "0", "3"}, {-2.5, "0", "-3"}, {1.005, "0.00", "1,01"},
      {Money::fromRaw(12345), "0.00", "1,23"}, {Money::fromRaw(12350), "0.00", "1,24"},
      {12, "0000", "0012"}, {123456, "0000", "123456"}, {5, "#####00", "05"}, {5, "0##", "005"},
      {0.5, "#.##", ",5"}, {0.0, "#.#", ","}, {1.5, "#.##", "1,5"}, {0.5, "#####.00", ",50"},
      {-0.001, "0.00", "0,00"}, {0.256, "0.0%", "25,6%"}, {1234567, "#,##0,", "1.235"},
      {-5, "0;(0)", "(5)"}, {0, "0;(0);\"cero\"", "cero"}, {5, "0;(0);\"cero\"", "5"},
      {12.5, "$ #0.00", "$ 12,50"}, {12.5, "###0.00  ", "12,50  "}, {9.0, "\\#0", "#9"},
      {loc("1234,5"), "0.00", "1234,50"}, {"abc", "0.00", "abc"}, {1e20, "0", "100000000000000000000"},
      {1234.5, "Standard", "1.234,50"}, {1234.5, "Fixed", "1234,50"}, {1234.5, "", "1234,5"},
      {true, "0", "-1"}, {Value(), "0.00", ""}, {Value::null(), "0.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v.debugString().toStdString() + " " + c.pattern);
    EXPECT_EQ(Format(c.v, c.pattern), loc(QString::fromUtf8(c.expected)));
  }
}

// An amount in the plain amount patterns (written straight from its ten-thousandths) reads as
// the same number given as text, which goes the pattern's general road.
TEST_P(Conversions, AmountsInThePlainPatternsAsTheSameNumberAsText) {
  // The values sit on and beside ties: raw 50 is 0,0050, a tie at two decimals, and 5000 is half a
  // unit. 99999995000 is 9999999,5, which without decimals carries into one more digit and so
  // shifts the grouping. INT64_MIN + 1 is the lowest amount whose magnitude still fits in an
  // int64_t.
  const int64_t raws[] = {0, 1, 4, 5, 49, 50, 51, 4999, 5000, 5001, 9999, 10000, 12345, 12350, 15000, 25000,
                          1234567891, 99999995000, -1, -5, -49, -50, -51, -12345, -12350, -9999, -1234567891,
                          INT64_MAX, INT64_MIN + 1};
  // The decimals run from none to six, two more than an amount holds, so the rest has to be filled
  // with zeros.
  const char* patterns[] = {"0", "0.", "0.0", "0.00", "0.000", "0.0000", "0.000000", "#,##0", "#,##0.00",
                            "###,###,###,###0.", "###,###,###,###0.0000", "############0.", "############0.00",
                            ",0.00", "##0.00", "#0"};
  for (int64_t raw : raws) {
    const Money m = Money::fromRaw(raw);
    for (const char* p : patterns) {
      SCOPED_TRACE(std::to_string(raw) + " " + p);
      // CStr writes the amount in the format in force and Format reads it back in the same one, so
      // the comparison holds in both runs.
      EXPECT_EQ(Format(Value(m), p), Format(Value(CStr(Value(m))), p));
    }
  }
  // Patterns that are not plain still go the general road.
  EXPECT_EQ(Format(Value(Money::fromUnits(5)), "0;(0)"), "5");
  EXPECT_EQ(Format(Value(Money::fromUnits(-5)), "0;(0)"), "(5)");
  EXPECT_EQ(Format(Value(Money::fromRaw(12500)), "$ 0.00"), loc("$ 1,25"));
}

TEST_P(Conversions, FormatDates) {
  const QDateTime d = at(2024, 3, 5, 8, 7, 9);
  struct Case { const char* pattern; const char* expected; };
  // "mm" means minutes after the hours and months elsewhere: "hh:mm" gives 08:07, but "dd/mm/yyyy"
  // gives 03. "nn" is minutes in either place. Quoted text is copied as it stands, and the names
  // of days and months are Spanish; "mar mar" is martes and marzo.
  const Case cases[] = {
      {"dd/mm/yyyy hh:nn:ss", "05/03/2024 08:07:09"}, {"d/m/yy", "5/3/24"}, {"hh:mm", "08:07"},
      {"yyyymmdd", "20240305"}, {"mm-dd-yyyy", "03-05-2024"}, {"dddd d \"de\" mmmm", "martes 5 de marzo"},
      {"ddd mmm", "mar mar"}, {"h:mm AM/PM", "8:07 AM"}, {"Short Date", "05/03/2024"},
      {"Long Time", "08:07:09"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(d, c.pattern), QString::fromUtf8(c.expected)) << c.pattern;
  // AM/PM turns the hours to the twelve-hour clock, so 20 shows as 08.
  EXPECT_EQ(Format(at(2024, 3, 5, 20, 7), "hh:nn AM/PM"), "08:07 PM");
  // A text that reads as a date is converted first and then takes the date pattern.
  EXPECT_EQ(Format("05/03/2024", "yyyy-mm-dd"), "2024-03-05");
}
}  // namespace conversions_test
