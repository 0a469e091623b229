/*
 * Pins the conversions between twips and pixels and between packed colour numbers and QColor.
 * Sizes are checked first with the dpi passed in, then through the shared dpi that setLogicalDpi
 * pins and that has to be released again. Colours are checked in both directions, and the system
 * ones against the application's palette.
 */
#include "platform/runtime/Units.h"

#include "RuntimeTestUtil.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace units_test {
using namespace rt;
using rttest::raisedNumber;

TEST(Units, TwipsAndPixels) {
  struct Case { double twips; double dpi; int pixels; };
  // A pixel is 1440 / dpi twips, 15 at 96 dpi, and the nearest one is taken: 7 / 15 = 0.47 gives
  // 0, 8 / 15 = 0.53 gives 1.
  const Case cases[] = {
      {1440, 96, 96}, {15, 96, 1}, {7, 96, 0}, {8, 96, 1}, {1440, 120, 120}, {12, 120, 1},
      {-1440, 96, -96}, {4815, 96, 321},
  };
  for (const Case& c : cases) EXPECT_EQ(twipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << "@" << c.dpi;
  EXPECT_EQ(pixelsToTwips(1, 96), 15);
  EXPECT_EQ(pixelsToTwips(120, 120), 1440);
  EXPECT_DOUBLE_EQ(twipsPerPixel(96), 15);
  // Position and size are scaled alike: 150 / 15 = 10, 1440 / 15 = 96.
  EXPECT_EQ(twipsToPixels(QRect(150, 300, 1440, 720), 96), QRect(10, 20, 96, 48));
  EXPECT_EQ(pixelsToTwips(QSize(96, 48), 96), QSize(1440, 720));
}

TEST(Units, LogicalDpiFromTheScreenOrPinned) {
  const double screen = logicalDpi();
  EXPECT_GT(screen, 0);
  if (QGuiApplication::primaryScreen()) {
    EXPECT_DOUBLE_EQ(screen, QGuiApplication::primaryScreen()->logicalDotsPerInchX());
  }
  setLogicalDpi(120);
  EXPECT_DOUBLE_EQ(logicalDpi(), 120);
  EXPECT_EQ(twipsToPixels(1440), 120);
  // Zero drops the pinned value; left at 120, it would change the sizes seen by tests run later in
  // the same process.
  setLogicalDpi(0);
  EXPECT_DOUBLE_EQ(logicalDpi(), screen);
}

TEST(Units, Colours) {
  EXPECT_EQ(colorFromBgr(0x0000FF), QColor(255, 0, 0));
  // Red is the low byte: 0xFF8000 holds blue 255, green 128, red 0.
  EXPECT_EQ(colorFromBgr(0xFF8000), QColor(0, 128, 255));
  EXPECT_EQ(bgrFromColor(QColor(1, 2, 3)), 0x030201);
  EXPECT_EQ(bgrFromColor(colorFromBgr(0x00C0FFEE)), 0x00C0FFEE);
  EXPECT_EQ(RGB(255, 128, 0), 0x0080FF);
  EXPECT_EQ(RGB(300, 0, 256), 0xFF00FF);  // parts above 255 count as 255
  EXPECT_EQ(raisedNumber([] { RGB(-1, 0, 0); }), rt::kErrInvalidProcedureCall);

  const int32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                               0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(QBColor(i), palette[i]) << i;
  EXPECT_EQ(colorFromBgr(QBColor(12)), QColor(Qt::red));
  EXPECT_EQ(raisedNumber([] { QBColor(16); }), rt::kErrInvalidProcedureCall);

  // System colours come from the application's palette, whether written as a positive
  // 0x8000000F or as the negative Long the old forms stored.
  const QPalette p = QGuiApplication::palette();
  EXPECT_EQ(colorFromBgr(vbButtonFace), p.color(QPalette::Button));
  EXPECT_EQ(colorFromBgr(static_cast<int32_t>(0x80000005)), p.color(QPalette::Base));
  EXPECT_EQ(colorFromBgr(vbHighlightText), p.color(QPalette::HighlightedText));
}
}  // namespace units_test
