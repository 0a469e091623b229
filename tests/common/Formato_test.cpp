/*
 * Pins down how amounts, hours, flags and dates are read from text and written back, mostly
 * through tables of inputs and expected results. The fixture puts the shared state in a known
 * condition first: the settings returned by formatoSettings(), the error handler and the regional
 * format in force. A test then changes one of these and calls a common:: function, which picks the
 * change up at that call. Failures show in two ways: as an exception, or as a question to the
 * handler, whose numeric answer decides whether the call repeats, goes on or leaves.
 */
#include "common/Formato.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Value.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace formato_test {
using common::formatoSettings;
using rt::Money;

namespace {

// Every test starts from es-AR, no settings and no error handler, and leaves them so.
class Formato : public ::testing::Test {
 protected:
  // The settings are copied out before being reset, and installing an empty handler hands back the
  // previous one. Both are kept so that TearDown can restore what was there, whatever the test
  // assigned in between.
  void SetUp() override {
    savedSettings_ = formatoSettings();
    formatoSettings() = common::FormatoSettings{};
    savedHandler_ = common::setFormatoErrorHandler({});
  }
  void TearDown() override {
    formatoSettings() = savedSettings_;
    common::setFormatoErrorHandler(savedHandler_);
  }
  // Answers one key, in any letter case, and a single blank for the others. The lambda holds
  // copies of key and value because it stays in the settings after this call has returned.
  void setCfg(const QString& key, const QString& value) {
    formatoSettings().Cfg = [key, value](const QString& k) {
      return k.compare(key, Qt::CaseInsensitive) == 0 ? value : QStringLiteral(" ");
    };
  }

  // As a member it is built before SetUp and destroyed after TearDown, so es-AR covers the whole
  // test. A guard declared inside a test lies on top of it and gives es-AR back when its scope
  // ends.
  rt::RegionalGuard regional_{rt::Regional::esAR()};

 private:
  common::FormatoSettings savedSettings_;
  common::FormatoErrorHandler savedHandler_;
};

// The raw value counts ten-thousandths: "1234.5" becomes 12345000. Rounding to the nearest whole
// is needed because a product such as 1.235 * 10000 may land just under 12350 as a double, and a
// plain cast would cut it to 12349. The text takes a decimal point, also in tests that run under
// es-AR.
Money money(const char* plain) { return Money::fromRaw(static_cast<int64_t>(std::llround(std::stod(plain) * 10000))); }

}  // namespace

TEST_F(Formato, FmtMonedaShowsAndRoundsHalfToEven) {
  struct Case { const char* amount; int decimals; bool thousands; int width; const char* expected; };
  // Positive counts are decimal places, 0 takes the currency digits (two in es-AR), -2 shows no
  // decimals and -3 shows the text as it came. A tie goes to the even digit: 0,125 gives 0,12 and
  // 0,135 gives 0,14, while 0,1251 is past the tie and gives 0,13. The same holds for whole
  // numbers, where 1234,5 stays at 1234 and 1235,5 rises to 1236. Width pads on the left and has
  // no effect when negative or shorter than the text.
  const Case cases[] = {
      {"1234567,891", 2, true, 0, "1.234.567,89"},
      {"1234567,891", 2, false, 0, "1234567,89"},
      {"0,5", 2, false, 0, "0,50"},
      {"7", 0, false, 0, "7,00"},
      {"1234,5", -2, false, 0, "1234"},  // no trailing separator
      {"1235,5", -2, false, 0, "1236"},
      {"1234,5", -2, true, 0, "1.234"},
      {"0,125", 2, false, 0, "0,12"},
      {"0,135", 2, false, 0, "0,14"},
      {"0,1251", 2, false, 0, "0,13"},
      {"-1234,565", 2, true, 0, "-1.234,56"},
      {"-0,004", 2, false, 0, "0,00"},  // rounds to zero: no sign
      {"12,3", -3, false, 0, "12,3"},
      {"no es número", -3, true, 10, "no es número"},
      {"100", 2, true, 0, "100,00"},
      {"1000000", 2, true, 0, "1.000.000,00"},
      {"1.234,5", 2, false, 0, "1234,50"},  // grouped input reads in the regional form
      {"0,12345", 4, false, 0, "0,1234"},
      {"999", 6, false, 0, "999,000000"},
      {"922337203685477,5807", 2, true, 0, "922.337.203.685.477,58"},  // the largest amount, exactly
      {"", 2, false, 0, "0,00"},
      {"abc", 2, false, 0, "0,00"},
      {"1234,5", 2, false, 10, "   1234,50"},
      {"1234,5", 2, false, -4, "1234,50"},
      {"123456789012,34", 2, true, 5, "123.456.789.012,34"},  // never cut
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::FmtMoneda(QString::fromUtf8(c.amount), c.decimals, c.thousands, c.width),
              QString::fromUtf8(c.expected))
        << c.amount << " / " << c.decimals;
  }
}

TEST_F(Formato, FmtMonedaWidthAbove25CountsAs25) {
  const QString t = common::FmtMoneda(QStringLiteral("1234,5"), 2, false, 30);
  EXPECT_EQ(t.size(), 25);
  // "1234,50" takes 7 places, so a width held to 25 leaves 18 blanks before it.
  EXPECT_EQ(t, QString(18, u' ') + QStringLiteral("1234,50"));
}

TEST_F(Formato, FmtMonedaDecimalsFromCurrencyDigitsAndSetting) {
  rt::Regional three = rt::Regional::esAR();
  // Three digits instead of the usual two, so that falling back to the currency digits (7,125) can
  // be told apart from a setting of 2 (7,12).
  three.currencyDigits = 3;
  rt::RegionalGuard g(three);
  struct Case { const char* setting; int decimals; const char* expected; };
  // Selector -1 defers to the setting. A setting of "-2" acts as the selector of that number, so
  // 7,125 shows as 7, and "5" pads with zeros beyond the digits the amount has.
  const Case cases[] = {
      {" ", 0, "7,125"},     // selector 0: the workstation's currency digits
      {" ", -1, "7,125"},    // setting missing: currency digits too
      {"", -1, "7,125"},
      {"0", -1, "7,125"},    // a setting of 0 means the currency digits
      {"2", -1, "7,12"},
      {"1", -1, "7,1"},
      {"2 decimales", -1, "7,12"},  // its leading number
      {"1.6", -1, "7,12"},          // rounded to a whole count
      {"-2", -1, "7"},
      {"5", -1, "7,12500"},
  };
  for (const Case& c : cases) {
    formatoSettings().CantidadDecimales = QString::fromUtf8(c.setting);
    EXPECT_EQ(common::FmtMoneda(QStringLiteral("7,125"), c.decimals, false), QString::fromUtf8(c.expected))
        << "setting '" << c.setting << "' selector " << c.decimals;
  }
}

TEST_F(Formato, FmtMonedaUnderDecimalPoint) {
  // Both directions follow the guard: the input is read with a point as decimal separator, and the
  // output groups with commas. The tie rule does not change, so 1234.5 without decimals is still
  // 1,234.
  rt::RegionalGuard g(rt::Regional::decimalPoint());
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1234567.891"), 2, true), QStringLiteral("1,234,567.89"));
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1234.5"), -2, true), QStringLiteral("1,234"));
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("0.125"), 2, false), QStringLiteral("0.12"));
}

TEST_F(Formato, FmtMonedaOfMoney) {
  // With a Money there is no original text to hand back, so -3 writes the amount with just the
  // decimals it needs: 1234,5 and not 1234,5000.
  EXPECT_EQ(common::FmtMoneda(money("1234.5"), -3, true), QStringLiteral("1234,5"));
  EXPECT_EQ(common::FmtMoneda(money("1234.5"), 2, true), QStringLiteral("1.234,50"));
  EXPECT_EQ(common::FmtMoneda(money("-0.125"), 2, false), QStringLiteral("-0,12"));
  EXPECT_EQ(common::FmtMoneda(Money::max(), 4, false), QStringLiteral("922337203685477,5807"));
}

// An amount given as such shows, and rounds, as the same amount given as its text.
TEST_F(Formato, FmtMonedaOfMoneyAsOfItsText) {
  // Chosen around the ties. At two decimals 50 (0,0050) goes to 0,00 and 150 (0,0150) to 0,02;
  // 12345 is a tie at three decimals, and 15000 and 25000 are ties at none, both giving 2.
  // 99995000 (9999,5) carries into a new digit, and the two ends check the largest amounts of
  // either sign.
  const int64_t raws[] = {0, 1, 49, 50, 51, 150, 250, 12345, 12350, 15000, 25000, 99995000, 1234567891,
                          -1, -50, -150, -12345, -12350, -1234567891, INT64_MAX, INT64_MIN + 1};
  for (const bool punto : {false, true}) {
    rt::RegionalGuard g(punto ? rt::Regional::decimalPoint() : rt::Regional::esAR());
    for (const char* setting : {"2", "0", "3", " "}) {
      formatoSettings().CantidadDecimales = QString::fromLatin1(setting);
      for (int64_t raw : raws) {
        const Money m = Money::fromRaw(raw);
        // The text is made while the guard is active, so it carries the same decimal separator
        // that FmtMoneda will expect when reading it back.
        const QString texto = rt::CStr(rt::Value(m));
        // The setting matters for selector -1 alone; the other selectors must give the same result
        // under each of the four settings.
        for (int decimales : {-3, -2, -1, 0, 1, 2, 4, 6})
          for (bool miles : {false, true})
            EXPECT_EQ(common::FmtMoneda(m, decimales, miles), common::FmtMoneda(texto, decimales, miles))
                << punto << " " << setting << " " << raw << " " << decimales << " " << miles;
        // Rounded beyond the currency range, both raise instead.
        const QString mostrado = common::FmtMoneda(texto, -1, false);
        // INT64_MAX is 922337203685477,5807; at three decimals it would become ,581, which no
        // Money can hold. FmtMoneda then gives "", and there is no shown amount to compare with
        // the rounded one.
        if (!mostrado.isEmpty())
          EXPECT_EQ(common::RedondeaMoneda(m), rt::CCur(rt::Value(mostrado))) << punto << " " << setting << " " << raw;
      }
    }
  }
}

TEST_F(Formato, FmtMonedaFailuresFollowTheAnswer) {
  struct Call { long number; QString routine; };
  std::vector<Call> calls;
  std::vector<int> answers;
  // Records each failure and takes the next answer from the front of the queue. Once the queue is
  // empty it answers 0, which leaves the routine, so a step that keeps failing cannot be repeated
  // forever.
  common::setFormatoErrorHandler([&](const rt::RuntimeError& e, const QString& routine) {
    calls.push_back({e.number(), routine});
    const int a = answers.empty() ? 0 : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return a;
  });

  // A negative count that is no selector cannot be shown: leave with "".
  formatoSettings().CantidadDecimales = QStringLiteral("-5");
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1234,567"), -1, true), QString());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].number, rt::kErrInvalidProcedureCall);
  EXPECT_EQ(calls[0].routine, QStringLiteral("FmtMoneda"));

  // Repeat twice, then leave: the failing step is asked about each time.
  calls.clear();
  // Each 4 repeats the failing step, which fails again because the setting is still -5; the 1 then
  // leaves. That makes three questions for one call.
  answers = {4, 4, 1};
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1234,567"), -1, true), QString());
  EXPECT_EQ(calls.size(), 3u);

  // Going on: no pattern and no rounding could be made, so the value is written plainly.
  calls.clear();
  // Two separate steps fail here, and each 5 skips one of them. The result has neither grouping
  // nor rounding, although the call asked for thousands.
  answers = {5, 5};
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1234,567"), -1, true), QStringLiteral("1234,567"));
  EXPECT_EQ(calls.size(), 2u);

  // A selector out of the list, and a setting out of 16-bit range.
  calls.clear();
  // The earlier answers are used up, so both failures get 0 and leave. The first call passes the
  // bad selector directly; the second reaches it through the setting, where 99999 is above 32767
  // and overflows before it can be used as a count.
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1"), -5, false), QString());
  formatoSettings().CantidadDecimales = QStringLiteral("99999");
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1"), -1, false), QString());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].number, rt::kErrOverflow);

  // An amount beyond the currency range.
  calls.clear();
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("1E+20"), 2, false), QString());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].number, rt::kErrOverflow);
}

TEST_F(Formato, FmtMonedaWithoutHandlerLeaves) {
  // SetUp has installed an empty handler. The failure must then end in an empty text, without an
  // exception reaching the caller.
  formatoSettings().CantidadDecimales = QStringLiteral("-5");
  EXPECT_EQ(common::FmtMoneda(QStringLiteral("12,5"), -1, false), QString());
}

TEST_F(Formato, RedondeaMonedaRoundsAsShown) {
  struct Case { const char* setting; const char* in; const char* out; };
  // Ties go to the even digit as in the shown text: 1.235 gives 1.24, 1.225 gives 1.22, and 2.5
  // without decimals gives 2. A blank setting falls back to the two currency digits. From four
  // decimals up nothing changes, since a Money holds no more than four.
  const Case cases[] = {
      {"2", "1.235", "1.24"}, {"2", "1.225", "1.22"}, {"2", "-1.225", "-1.22"},
      {"3", "1.2345", "1.234"}, {" ", "1.235", "1.24"}, {"-2", "2.5", "2"},
      {"4", "1.2345", "1.2345"}, {"6", "1.2345", "1.2345"},
  };
  for (const Case& c : cases) {
    formatoSettings().CantidadDecimales = QString::fromUtf8(c.setting);
    EXPECT_EQ(common::RedondeaMoneda(money(c.in)), money(c.out)) << c.setting << " " << c.in;
  }
  // The regional form must not alter the result: 1234.565 is again a tie and goes to the even
  // 1234.56.
  rt::RegionalGuard g(rt::Regional::decimalPoint());
  formatoSettings().CantidadDecimales = QStringLiteral("2");
  EXPECT_EQ(common::RedondeaMoneda(money("1234.565")), money("1234.56"));
}

TEST_F(Formato, RedondeaMonedaRaisesInsteadOfZero) {
  formatoSettings().CantidadDecimales = QStringLiteral("-5");
  // Without a handler this function throws, where FmtMoneda gives an empty text: a rounded amount
  // has no value that could stand for "failed", and 0 would pass for a real one. FAIL() makes the
  // test fail if the call returns normally.
  try {
    common::RedondeaMoneda(money("10.5"));
    FAIL() << "no error raised";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), rt::kErrInvalidProcedureCall);
  }
  // Going on still gives the value, unrounded.
  common::setFormatoErrorHandler([](const rt::RuntimeError&, const QString&) { return 5; });
  EXPECT_EQ(common::RedondeaMoneda(money("10.555")), money("10.555"));
}

TEST_F(Formato, NormalizaDecimalWritesAPoint) {
  // The input is read in the regional form, but the result has a point under either form. Rounding
  // and selectors work as in FmtMoneda: -0,125 is a tie and gives -0.12, and -2 drops the
  // decimals.
  EXPECT_EQ(common::NormalizaDecimal(QStringLiteral("1234,5"), 2, false), QStringLiteral("1234.50"));
  EXPECT_EQ(common::NormalizaDecimal(QStringLiteral("-0,125"), 2, false), QStringLiteral("-0.12"));
  EXPECT_EQ(common::NormalizaDecimal(QStringLiteral("1234,5"), -2, false), QStringLiteral("1234"));
  rt::RegionalGuard g(rt::Regional::decimalPoint());
  EXPECT_EQ(common::NormalizaDecimal(QStringLiteral("1234.5"), 2, false), QStringLiteral("1234.50"));
}

TEST_F(Formato, FormateaNumeroAS400) {
  struct Case { const char* number; int width; int decimals; const char* expected; };
  // The whole part is filled with zeros on the left to the width, the decimals on the right to
  // their count, and the separator is left out: 1234,5 with 13 and 2 is 0000000001234 followed by
  // 50. A minus sign comes in front and is not counted in the width, so -5 with 3 and 2 takes six
  // characters.
  const Case cases[] = {
      {"1234,5", 13, 2, "000000000123450"},
      {"1234,5", 13, 6, "0000000001234500000"},
      {"1234,5678", 13, 2, "000000000123456"},  // cut, not rounded
      {"1234,5 ", 5, 2, "0123450"},
      {"1234", 13, 2, "000000000123400"},
      {"-5", 3, 2, "-00500"},
      {"-5,25", 3, 2, "-00525"},
      {"-0,5", 3, 2, "-00050"},  // a negative under one keeps its sign
      {"-0,00", 3, 2, "00000"},
      {"12345", 3, 0, "12345"},  // longer than the width: whole
      {"7", 0, 2, "700"},
      {"0", 0, 0, "0"},
      {"", 3, 2, "00000"},
      {"abc", 2, 2, "0000"},
      {"15,", 3, 2, "01500"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::FormateaNumeroAS400(QString::fromUtf8(c.number), c.width, c.decimals),
              QString::fromUtf8(c.expected))
        << c.number << " " << c.width << " " << c.decimals;
  }
  // A negative width or count of decimals raises instead of being taken as zero.
  EXPECT_THROW(common::FormateaNumeroAS400(QStringLiteral("1"), -1, 2), rt::RuntimeError);
  EXPECT_THROW(common::FormateaNumeroAS400(QStringLiteral("1,5"), 3, -1), rt::RuntimeError);

  rt::RegionalGuard g(rt::Regional::decimalPoint());
  EXPECT_EQ(common::FormateaNumeroAS400(QStringLiteral("1234.5"), 13, 2), QStringLiteral("000000000123450"));
  EXPECT_EQ(common::FormateaNumeroAS400(QStringLiteral("-0.75"), 3, 2), QStringLiteral("-00075"));
}

TEST_F(Formato, TextoABooleano) {
  struct Case { const char* text; bool defaultValue; bool expected; };
  // Text that is not recognised, such as "Y", "2" or "00", gives the default, which is why "Y" and
  // "2" appear with both. Recognised words ignore it: "si" is true against a default of false, and
  // "no" is false against a default of true. An empty text counts as false even when the default
  // is true.
  const Case cases[] = {
      {"si", false, true},  {"Y", false, false},        {"Y", true, true},
      {" SI", false, false}, {"SI ", true, true},       {"", true, false},
      {"", false, false},   {"no", true, false},        {"Verdadero", false, true},
      {"-1", false, true},  {"1", false, true},         {"0", true, false},
      {"falso", true, false}, {"FALSE", true, false},   {"true", false, true},
      {"S", false, true},   {"n", true, false},         {"2", true, true},
      {"2", false, false},  {"1", true, true},          {"-1", true, true},
      {"0", false, false},  {"00", true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::TextoABooleano(QString::fromUtf8(c.text), c.defaultValue), c.expected)
        << "'" << c.text << "' default " << c.defaultValue;
}

TEST_F(Formato, ConvierteHora) {
  struct Case { const char* hora; const char* horas; const char* minutos; bool parse; double expected; };
  // The result is in minutes: 25:30 is 25 * 60 + 30 = 1530, and 1:90 is 60 + 90 = 150. Seconds and
  // a leading date are left out, and a lone number counts as hours. The hours and minutes texts
  // are used just when the time is blank, and "HHHH" and "MM" then add up to 0.
  const Case cases[] = {
      {"25:30", "HHHH", "MM", false, 1530},  // no valid time: read by its parts
      {"8:30", "HHHH", "MM", false, 510},
      {"08:30:45", "HHHH", "MM", false, 510},
      {"01/02/2024 10:15", "HHHH", "MM", false, 615},
      {"1:90", "HHHH", "MM", false, 150},
      {"2", "HHHH", "MM", false, 120},
      {"abc", "HHHH", "MM", false, 0},
      {"", "HHHH", "MM", false, 0},
      {"   ", "HHHH", "MM", false, 0},
      {"", "2", "30", false, 150},     // a blank time: the hours and minutes texts
      {"", "0", "45", false, 45},
      {"8:30", "HHHH", "MM", true, 510},
      {"25:30", "HHHH", "MM", true, 1530},
      {"7", "HHHH", "MM", true, 420},
      {"7:", "HHHH", "MM", true, 420},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(common::ConvierteHora(QString::fromUtf8(c.hora), QString::fromUtf8(c.horas),
                                           QString::fromUtf8(c.minutos), c.parse),
                     c.expected)
        << c.hora << " parse " << c.parse;
  EXPECT_DOUBLE_EQ(common::ConvierteHora(QStringLiteral("9:05")), 545);
}

TEST_F(Formato, FormateaHoraWithColon) {
  struct Case { double minutes; const char* text; long hours; long rest; };
  // Minutes are rounded to a whole number before being split, so 89.5 and 90.5 both become 90 and
  // give 01:30. Hours take at least two digits and grow beyond that. For a negative time the text
  // has one sign, but both out arguments are negative.
  const Case cases[] = {
      {0, "00:00", 0, 0},      {90, "01:30", 1, 30},   {605, "10:05", 10, 5},
      {6000, "100:00", 100, 0}, {89.5, "01:30", 1, 30}, {90.5, "01:30", 1, 30},  // halves to even
      {59.4, "00:59", 0, 59},  {-90, "-01:30", -1, -30},
  };
  for (const Case& c : cases) {
    // No case expects 99, so an out argument that the call fails to write shows up as a mismatch.
    long h = 99, r = 99;
    EXPECT_EQ(common::FormateaHora(c.minutes, h, r, false), QString::fromUtf8(c.text)) << c.minutes;
    EXPECT_EQ(h, c.hours) << c.minutes;
    EXPECT_EQ(r, c.rest) << c.minutes;
  }
  long h = 0, r = 0;
  EXPECT_THROW(common::FormateaHora(1e12, h, r, false), rt::RuntimeError);
}

TEST_F(Formato, FormateaHoraSeparatorSetting) {
  struct Case { const char* setting; bool colon; double minutes; const char* text; };
  // A setting of "." switches to decimal hours with two places and no leading zero: 90 minutes is
  // 1.50, 30 is .50, and 1 is 0.0167, shown as .02. Other text is used as the separator itself,
  // and blank or empty means a colon. The colon argument overrides the setting.
  const Case cases[] = {
      {"h", false, 90, "01h30"},  {"h", true, 90, "01:30"},   {" ", false, 90, "01:30"},
      {"", false, 90, "01:30"},   {".", false, 90, "1.50"},   {".", false, 30, ".50"},
      {".", false, 0, ".00"},     {".", false, 1, ".02"},     {".", false, 6000, "100.00"},
      {".", true, 90, "01:30"},
  };
  for (const Case& c : cases) {
    setCfg(QStringLiteral("SeparadorHora"), QString::fromUtf8(c.setting));
    EXPECT_EQ(common::FormateaHora(c.minutes, c.colon), QString::fromUtf8(c.text))
        << "'" << c.setting << "' " << c.minutes;
  }
  // Decimal hours leave the out arguments alone.
  setCfg(QStringLiteral("SeparadorHora"), QStringLiteral("."));
  long h = 7, r = 8;
  EXPECT_EQ(common::FormateaHora(90, h, r, false), QStringLiteral("1.50"));
  EXPECT_EQ(h, 7);
  EXPECT_EQ(r, 8);
  // The point in decimal hours is fixed: the result is the same here as under es-AR, whose own
  // separator is a comma.
  rt::RegionalGuard g(rt::Regional::decimalPoint());
  EXPECT_EQ(common::FormateaHora(90, h, r, false), QStringLiteral("1.50"));
}

namespace {

// Types `keys` into the box as its key-press handler sees them: each key goes through
// MascaraHora first and reaches the box only when not swallowed.
void typeInto(QLineEdit& box, const QString& keys) {
  for (QChar ch : keys) {
    // Passed by reference: MascaraHora sets it to 0 to swallow the key. A key that gets through
    // replaces the selected text, as usual in a QLineEdit, which is how typed minutes overwrite
    // the "00".
    int key = ch.unicode();
    common::MascaraHora(box, key);
    if (key != 0) QTest::keyClick(&box, static_cast<char>(key));
  }
}

}  // namespace

TEST_F(Formato, MascaraHoraCompletesOnSpace) {
  struct Case { const char* keys; const char* text; const char* selected; int maxLength; };
  // A space after plain hours completes them and selects the minutes; the length limit becomes the
  // new text plus two, 5 + 2 = 7 for "08:00". With a colon already there the limit keeps the
  // QLineEdit default of 32767. Minutes of 75 are replaced by a selected 00, while 60 is left as
  // typed.
  const Case cases[] = {
      {"8 ", "08:00", "00", 7},
      {"8 30", "08:30", "", 7},  // the minutes typed over the selection
      {" ", "00:00", "00", 7},
      {"123 ", "123:00", "00", 8},
      {"8:75 ", "8:00", "00", 32767},
      {"8:75 30", "8:30", "", 32767},
      {"8:60 ", "8:60", "", 32767},
      {"8:30 ", "8:30", "", 32767},
      {"8:3", "8:3", "", 32767},   // no space: typed as usual
  };
  for (const Case& c : cases) {
    QLineEdit box;
    typeInto(box, QString::fromUtf8(c.keys));
    EXPECT_EQ(box.text(), QString::fromUtf8(c.text)) << c.keys;
    EXPECT_EQ(box.selectedText(), QString::fromUtf8(c.selected)) << c.keys;
    EXPECT_EQ(box.maxLength(), c.maxLength) << c.keys;
  }
}

TEST_F(Formato, MascaraHoraKeepsTheCompletedTextWhole) {
  QLineEdit box;
  // A QLineEdit cuts text set beyond its limit, so with 2 still in force "12:00" would shrink to
  // "12". The limit has to be raised before the text is set.
  box.setMaxLength(2);
  typeInto(box, QStringLiteral("12 "));
  EXPECT_EQ(box.text(), QStringLiteral("12:00"));
  EXPECT_EQ(box.selectionStart(), 3);
  EXPECT_EQ(box.maxLength(), 7);

  int key = 'a';
  common::MascaraHora(box, key);
  EXPECT_EQ(key, 'a');
  EXPECT_EQ(box.text(), QStringLiteral("12:00"));
}

TEST_F(Formato, MascaraHoraTrapsItsFailures) {
  std::vector<QString> routines;
  common::setFormatoErrorHandler([&](const rt::RuntimeError&, const QString& routine) {
    routines.push_back(routine);
    return 1;
  });
  QLineEdit box;
  box.setText(QStringLiteral("1E400"));  // beyond any number
  // The space is swallowed even though the conversion fails, so the box keeps its text without a
  // blank added. The handler is asked once, with an empty routine name.
  int key = ' ';
  common::MascaraHora(box, key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(box.text(), QStringLiteral("1E400"));
  ASSERT_EQ(routines.size(), 1u);
  EXPECT_EQ(routines[0], QString());
}

TEST_F(Formato, DiasDelMes) {
  struct Case { const char* month; const char* year; int days; };
  // Century years are leap years just when divisible by 400, hence 28 days for 1900 and 2100 but
  // 29 for 2000. Blanks around the month are ignored.
  const Case cases[] = {
      {"2", "2024", 29}, {"2", "2023", 28}, {"12", "2023", 31}, {"4", "2023", 30},
      {"1", "2023", 31}, {"2", "1900", 28}, {"2", "2000", 29}, {"2", "24", 29}, {" 02 ", "2100", 28},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::DiasDelMes(QString::fromUtf8(c.month), QString::fromUtf8(c.year)), c.days)
        << c.month << "/" << c.year;
  // Months outside 1 to 12, texts that are no number and years above 9999 raise, so the caller
  // never gets a day count for a month that does not exist.
  const char* bad[][2] = {{"13", "2023"}, {"0", "2023"}, {"abc", "2023"}, {"2", "x"}, {"", "2023"}, {"2", "10000"}};
  for (const auto& b : bad)
    EXPECT_THROW(common::DiasDelMes(QString::fromUtf8(b[0]), QString::fromUtf8(b[1])), rt::RuntimeError)
        << b[0] << "/" << b[1];
}

TEST_F(Formato, LimpiaCaracteresControl) {
  // The line feed, the zero character and 0xFF go, and the outer blanks are trimmed. A carriage
  // return and a tab stay, as the next check shows.
  const QString dirty = QStringLiteral("  ab\ncd") + QChar(0) + QChar(0xFF) + QStringLiteral("e  ");
  EXPECT_EQ(common::LimpiaCaracteresControl(dirty), QStringLiteral("abcde"));
  EXPECT_EQ(common::LimpiaCaracteresControl(QStringLiteral("a\r\tb")), QStringLiteral("a\r\tb"));
  EXPECT_EQ(common::LimpiaCaracteresControl(QString(3, QChar(0))), QString());
}

TEST_F(Formato, SeparadorDecimal) {
  EXPECT_EQ(common::SeparadorDecimal(), QStringLiteral(","));
  rt::RegionalGuard g(rt::Regional::decimalPoint());
  EXPECT_EQ(common::SeparadorDecimal(), QStringLiteral("."));
}

TEST_F(Formato, NumeroInicial) {
  struct Case { const char* text; double value; };
  // The decimal separator is a point even under es-AR, so "1,5" stops at the comma and gives 1.
  // Blanks between digits are skipped, which makes "1 2 3" read as 123, and reading ends at the
  // first character that cannot continue the number.
  const Case cases[] = {
      {" 12.5abc", 12.5}, {"-3", -3}, {"1 2 3", 123}, {"abc", 0}, {"", 0},
      {"1,5", 1},         {".5", 0.5}, {"+7", 7},     {"--5", 0}, {"1.2.3", 1.2},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(common::NumeroInicial(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The same amount written again follows what changed meanwhile: the decimals setting and the
// regional format; a failing call is asked about every time.
TEST_F(Formato, FmtMonedaTheSameAmountAgainFollowsTheSettingAndTheRegionalFormat) {
  const Money m = money("1234.5678");
  const QString texto = QStringLiteral("1234,5678");
  formatoSettings().CantidadDecimales = QStringLiteral("2");
  // The second round repeats the calls with nothing changed, so a result remembered from the first
  // must be equal to a fresh one. The steps below change one condition at a time, where an
  // outdated result would show.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(common::FmtMoneda(texto, -1, true), QStringLiteral("1.234,57"));
    EXPECT_EQ(common::FmtMoneda(m, -1, true), QStringLiteral("1.234,57"));
  }
  formatoSettings().CantidadDecimales = QStringLiteral("3");
  EXPECT_EQ(common::FmtMoneda(texto, -1, true), QStringLiteral("1.234,568"));
  EXPECT_EQ(common::FmtMoneda(m, -1, true), QStringLiteral("1.234,568"));
  {
    rt::RegionalGuard g(rt::Regional::decimalPoint());
    EXPECT_EQ(common::FmtMoneda(m, -1, true), QStringLiteral("1,234.568"));
    EXPECT_EQ(common::FmtMoneda(QStringLiteral("1234.5678"), -1, true), QStringLiteral("1,234.568"));
  }
  EXPECT_EQ(common::FmtMoneda(m, -1, true), QStringLiteral("1.234,568"));
  // Selector 0 goes by the currency digits and not by the setting, which is still 3 here: two
  // decimals now, three under the next guard, and two again after it.
  EXPECT_EQ(common::FmtMoneda(m, 0, false), QStringLiteral("1234,57"));
  {
    rt::Regional tres = rt::Regional::esAR();
    tres.currencyDigits = 3;
    rt::RegionalGuard g(tres);
    EXPECT_EQ(common::FmtMoneda(m, 0, false), QStringLiteral("1234,568"));
  }
  EXPECT_EQ(common::FmtMoneda(m, 0, false), QStringLiteral("1234,57"));

  int preguntas = 0;
  common::setFormatoErrorHandler([&](const rt::RuntimeError&, const QString&) {
    ++preguntas;
    return 0;
  });
  formatoSettings().CantidadDecimales = QStringLiteral("-5");
  EXPECT_EQ(common::FmtMoneda(m, -1, true), QString());
  EXPECT_EQ(common::FmtMoneda(m, -1, true), QString());
  // Both calls fail alike, yet each asks: a failure must not be remembered as an empty result.
  EXPECT_EQ(preguntas, 2);
}
}  // namespace formato_test
