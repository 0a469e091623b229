#pragma once
// The old key events over Qt's. The old forms handled three events per key stroke: KeyDown and
// KeyUp with a virtual-key code (13 Enter, 38 Up, 40 Down, 9 Tab, 46 Delete, 112 F1 ...) and a
// shift mask (1 Shift, 2 Ctrl, 4 Alt), and KeyPress with a character code (8 backspace,
// 13 Enter, the character itself). A handler could set the code to 0 to eat the key.
//
// KeyEvents is an event filter installed on the controls of a form; it turns each Qt key event
// into those calls, in the old order: KeyDown, then KeyPress when the key gives a character,
// and KeyUp when the key is released. KeyDown setting KeyCode to 0 keeps the key from the
// control (no KeyPress follows); KeyPress setting KeyAscii to 0 eats the character, and setting
// it to another code types that character instead.

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// Virtual-key codes the routines compare against.
enum VbKey : int {
  vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
  vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34,
  vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40,
  vbKeyInsert = 45, vbKeyDelete = 46, vbKey0 = 48, vbKey9 = 57, vbKeyA = 65, vbKeyZ = 90,
  vbKeyNumpad0 = 96, vbKeyNumpad9 = 105, vbKeyMultiply = 106, vbKeyAdd = 107,
  vbKeySubtract = 109, vbKeyDecimal = 110, vbKeyDivide = 111, vbKeyF1 = 112, vbKeyF12 = 123,
};

// Shift mask bits.
enum VbShift : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The virtual-key code of a Qt key event (0 when the key has none): letters as their capital,
// the digit row 48-57, the numeric keypad's digits 96-105 and operators 106-111, F1-F12
// 112-123, the keypad's Enter as 13.
int keyCodeOf(const QKeyEvent& event);
// The same from a Qt key and its modifiers.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The shift mask of Qt modifiers.
int shiftOf(Qt::KeyboardModifiers modifiers);
// The character code of a key press: 8 backspace, 13 Enter, 27 Escape, 9 Tab, else the first
// character typed; Ctrl with a letter its control code (Ctrl+A 1 .. Ctrl+Z 26, Ctrl+V 22); 0
// when the key types nothing (arrows, function keys, other Ctrl combinations).
int keyAsciiOf(const QKeyEvent& event);

// Handlers of one form; each receives the control the key went to.
struct KeyHandlers {
  std::function<void(QWidget* control, int& KeyCode, int Shift)> KeyDown;
  std::function<void(QWidget* control, int& KeyAscii)> KeyPress;
  std::function<void(QWidget* control, int& KeyCode, int Shift)> KeyUp;
};

class KeyEvents : public QObject {
  Q_OBJECT

 public:
  explicit KeyEvents(KeyHandlers handlers, QObject* parent = nullptr);
  // Installs this filter on `control` (any number of controls share one filter).
  void attach(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyHandlers handlers_;
};

}  // namespace ui
