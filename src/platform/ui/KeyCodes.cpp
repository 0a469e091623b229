#include "platform/ui/KeyCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

int shiftOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= vbAltMask;
  return shift;
}

int keyCodeOf(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vbKeyA + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? vbKeyNumpad0 : vbKey0) + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : 0;
    case Qt::Key_Plus: return keypad ? vbKeyAdd : 187;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : 189;
    case Qt::Key_Period: return keypad ? vbKeyDecimal : 190;
    case Qt::Key_Comma: return keypad ? vbKeyDecimal : 188;
    case Qt::Key_Slash: return keypad ? vbKeyDivide : 191;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Semicolon: return 186;
    default: return 0;
  }
}

int keyCodeOf(const QKeyEvent& event) { return keyCodeOf(event.key(), event.modifiers()); }

int keyAsciiOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Delete: return 0;
    default: break;
  }
  // Ctrl with a letter reaches the handlers as the old control code (Ctrl+A 1 .. Ctrl+Z 26,
  // Ctrl+V 22), so a mask that takes only what it lists refuses a paste; the box itself acts on
  // the shortcut when the handler leaves the code as it came. Other Ctrl and Meta combinations
  // type nothing.
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    if ((event.modifiers() & (Qt::MetaModifier | Qt::AltModifier)) || event.key() < Qt::Key_A ||
        event.key() > Qt::Key_Z)
      return 0;
    return 1 + (event.key() - Qt::Key_A);
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const char16_t c = text.at(0).unicode();
  if (c < 32 || c == 127) return 0;
  return c;
}

KeyEvents::KeyEvents(KeyHandlers handlers, QObject* parent)
    : QObject(parent), handlers_(std::move(handlers)) {}

void KeyEvents::attach(QWidget* control) {
  if (control) control->installEventFilter(this);
}

namespace {

// The Qt key that types character `ascii`, for a key press handed on with another character.
int qtKeyFor(int ascii) {
  switch (ascii) {
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
  }
  if (ascii >= 'a' && ascii <= 'z') return Qt::Key_A + (ascii - 'a');
  if (ascii >= 32 && ascii < 127) return ascii;
  return Qt::Key_unknown;
}

// Set while a replacement key press is handed to the control, so the filter lets it through.
thread_local bool tReplaying = false;

}  // namespace

bool KeyEvents::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (!control || tReplaying) return QObject::eventFilter(watched, event);

  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Shift+Tab move the focus before any control sees them, as on the old forms.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;

    QPointer<QWidget> alive(control);
    int code = keyCodeOf(*key);
    if (handlers_.KeyDown && code != 0) {
      handlers_.KeyDown(control, code, shiftOf(key->modifiers()));
      if (!alive) return true;
      if (code == 0) return true;
    }
    int ascii = keyAsciiOf(*key);
    if (!handlers_.KeyPress || ascii == 0) return false;
    const int typed = ascii;
    handlers_.KeyPress(control, ascii);
    if (!alive || ascii == 0) return true;
    if (ascii == typed) return false;
    // The handler asked for another character (an upper-case letter, the decimal symbol).
    QKeyEvent replacement(QEvent::KeyPress, qtKeyFor(ascii), key->modifiers() & ~Qt::ShiftModifier,
                          QString(QChar(ascii)));
    tReplaying = true;
    QCoreApplication::sendEvent(control, &replacement);
    tReplaying = false;
    return true;
  }

  if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat() || !handlers_.KeyUp) return false;
    int code = keyCodeOf(*key);
    if (code == 0) return false;
    QPointer<QWidget> alive(control);
    handlers_.KeyUp(control, code, shiftOf(key->modifiers()));
    return !alive || code == 0;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
