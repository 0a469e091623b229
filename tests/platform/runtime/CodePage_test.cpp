/*
 * Checks the conversion between Windows-1252 bytes and UTF-16 text both ways, for single
 * characters and whole strings.
 */
#include "platform/runtime/CodePage.h"

#include <gtest/gtest.h>

namespace codepage_test {
using namespace rt;

TEST(CodePage, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = fromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(toCp1252(text), all);
}

TEST(CodePage, MapsTheHighBytes) {
  struct Case { unsigned char byte; char16_t ch; };
  // Windows-1252 leaves 0x81 and 0x9D unassigned; they map to the code points of the same number,
  // without which the round trip of all 256 bytes would fail.
  const Case cases[] = {
      {0x41, u'A'}, {0x80, 0x20AC}, {0x82, 0x201A}, {0x8A, 0x0160}, {0x91, 0x2018}, {0x96, 0x2013},
      {0x99, 0x2122}, {0x9F, 0x0178}, {0x81, 0x0081}, {0x9D, 0x009D}, {0xA0, 0x00A0}, {0xD1, 0x00D1},
      {0xF1, 0x00F1}, {0xFF, 0x00FF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252ToChar(c.byte).unicode(), c.ch) << int(c.byte);
    bool ok = false;
    EXPECT_EQ(charToCp1252(QChar(c.ch), &ok), c.byte) << int(c.byte);
    EXPECT_TRUE(ok);
  }
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
  // Starts as true so that the check below proves the call cleared it.
  bool ok = true;
  EXPECT_EQ(charToCp1252(QChar(0x0142), &ok), '?');
  EXPECT_FALSE(ok);
  // one "?" for a character outside the basic plane, not one per surrogate
  EXPECT_EQ(toCp1252(QString::fromUtf8("a\xF0\x9F\x98\x80" "b\u0142")), QByteArray("a?b?"));
  // The literal is split because \x80 would otherwise take the 5 as another hex digit.
  EXPECT_EQ(toCp1252(QString::fromUtf8("Año €5")), QByteArray("A\xF1o \x80" "5"));
  EXPECT_EQ(fromCp1252(QByteArray("Ni\xF1o \x93x\x94")), QString::fromUtf8("Niño “x”"));
}
}  // namespace codepage_test
