#include "platform/ui/KeyCodes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace keycodes_test {
namespace {

TEST(KeyCodes, QtKeysAsTheOldVirtualKeys) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Up, Qt::NoModifier, 38},       {Qt::Key_Down, Qt::NoModifier, 40},
      {Qt::Key_Tab, Qt::NoModifier, 9},       {Qt::Key_Backtab, Qt::ShiftModifier, 9},
      {Qt::Key_Delete, Qt::NoModifier, 46},   {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_A, Qt::NoModifier, 65},        {Qt::Key_Z, Qt::ShiftModifier, 90},
      {Qt::Key_0, Qt::NoModifier, 48},        {Qt::Key_9, Qt::NoModifier, 57},
      {Qt::Key_4, Qt::KeypadModifier, 100},   {Qt::Key_0, Qt::KeypadModifier, 96},
      {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_Period, Qt::KeypadModifier, 110},
      {Qt::Key_F1, Qt::NoModifier, 112},      {Qt::Key_F5, Qt::NoModifier, 116},
      {Qt::Key_F12, Qt::NoModifier, 123},     {Qt::Key_Space, Qt::NoModifier, 32},
      {Qt::Key_Escape, Qt::NoModifier, 27},   {Qt::Key_unknown, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::keyCodeOf(c.key, c.mods), c.code) << "Qt key " << c.key;
  EXPECT_EQ(ui::shiftOf(Qt::ShiftModifier | Qt::AltModifier), 5);
  EXPECT_EQ(ui::shiftOf(Qt::ControlModifier), 2);
}

TEST(KeyCodes, CharacterCodesOfKeyPresses) {
  const auto ascii = [](int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    return ui::keyAsciiOf(e);
  };
  EXPECT_EQ(ascii(Qt::Key_A, "a"), 'a');
  EXPECT_EQ(ascii(Qt::Key_A, "A", Qt::ShiftModifier), 'A');
  EXPECT_EQ(ascii(Qt::Key_Backspace, "\b"), 8);
  EXPECT_EQ(ascii(Qt::Key_Return, "\r"), 13);
  EXPECT_EQ(ascii(Qt::Key_Delete, "\x7f"), 0);
  EXPECT_EQ(ascii(Qt::Key_Left, ""), 0);
  // Ctrl with a letter as the old control codes; other Ctrl combinations type nothing.
  EXPECT_EQ(ascii(Qt::Key_C, "\x03", Qt::ControlModifier), 3);
  EXPECT_EQ(ascii(Qt::Key_V, "\x16", Qt::ControlModifier), 22);
  EXPECT_EQ(ascii(Qt::Key_A, "\x01", Qt::ControlModifier | Qt::ShiftModifier), 1);
  EXPECT_EQ(ascii(Qt::Key_V, "", Qt::ControlModifier | Qt::AltModifier), 0);
  EXPECT_EQ(ascii(Qt::Key_5, "5", Qt::ControlModifier), 0);
  EXPECT_EQ(ascii(Qt::Key_Ntilde, QStringLiteral("ñ")), 0x00F1);
}

TEST(KeyCodes, FilterRaisesTheOldEventsInOrderAndEatsOrChangesKeys) {
  QLineEdit box;
  QStringList seen;
  ui::KeyHandlers h;
  h.KeyDown = [&](QWidget*, int& code, int shift) {
    seen << QStringLiteral("down %1/%2").arg(code).arg(shift);
    if (code == ui::vbKeyDelete) code = 0;  // the form keeps Delete from the box
  };
  h.KeyPress = [&](QWidget*, int& ascii) {
    seen << QStringLiteral("press %1").arg(ascii);
    if (ascii == 'x') ascii = 0;
    if (ascii >= 'a' && ascii <= 'z') ascii -= 32;  // upper case
  };
  h.KeyUp = [&](QWidget*, int& code, int) { seen << QStringLiteral("up %1").arg(code); };
  ui::KeyEvents keys(h);
  keys.attach(&box);

  QTest::keyClick(&box, Qt::Key_A);
  QTest::keyClick(&box, Qt::Key_X);
  QTest::keyClick(&box, Qt::Key_B);
  EXPECT_EQ(box.text().toStdString(), "AB");
  box.setCursorPosition(0);
  QTest::keyClick(&box, Qt::Key_Delete);  // eaten at key-down: no press, the text stays
  EXPECT_EQ(box.text().toStdString(), "AB");
  EXPECT_EQ(seen.join(QStringLiteral(", ")).toStdString(),
            "down 65/0, press 97, up 65, down 88/0, press 120, up 88, down 66/0, press 98, up 66, "
            "down 46/0, up 46");
}

}  // namespace
}  // namespace keycodes_test
