/*
 * Turns a QLineEdit into a box that hands its keys, focus and text changes to handlers set by the
 * program, and gives widgets a Validate handler that can refuse to let the focus go. Validation
 * hangs on one application-wide focusChanged connection, which looks for a hook among the children
 * of the control being left. The box can also hold back its display while UnseenTexts lives, and
 * the first paint ends that hold.
 */
#include "platform/ui/FlexGridEditor.h"

#include "platform/runtime/Units.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace ui {

namespace {

constexpr const char* kCausesValidation = "CausesValidation";

// Holds a control's Validate handler as a child of the control, so it goes with it.
class ValidateHook : public QObject {
 public:
  ValidateHook(QObject* parent, std::function<void(bool&)> f) : QObject(parent), handler(std::move(f)) {
    setObjectName(QStringLiteral("ValidateHook"));
  }
  std::function<void(bool&)> handler;
};

// Looks at direct children only. ValidateHook has no Q_OBJECT, so it is found with dynamic_cast,
// not qobject_cast.
ValidateHook* hookOf(QObject* control) {
  if (!control) return nullptr;
  for (QObject* c : control->children())
    if (auto* h = dynamic_cast<ValidateHook*>(c)) return h;
  return nullptr;
}

// True while focusChanged gives the focus back. That setFocus raises the signal again, and without
// the flag the control just refused would be validated in its turn.
bool restoring = false;

void focusChanged(QWidget* old, QWidget* now) {
  // One side is null when the focus enters or leaves the application, so switching to another
  // program validates nothing.
  if (restoring || !old || !now || old == now) return;
  ValidateHook* hook = hookOf(old);
  // The control being entered decides: if its CausesValidation is false, the handler of the one
  // being left does not run.
  if (!hook || !hook->handler || !CausesValidation(now)) return;
  bool Cancel = false;
  // The handler may delete the control; the pointer is then null and no focus is given back.
  QPointer<QWidget> back(old);
  hook->handler(Cancel);
  if (Cancel && back) {
    restoring = true;
    back->setFocus(Qt::OtherFocusReason);
    restoring = false;
  }
}

}  // namespace

bool CausesValidation(const QWidget* control) {
  if (!control) return false;
  const QVariant v = control->property(kCausesValidation);
  // A property never set gives an invalid QVariant, which counts as true.
  return !v.isValid() || v.toBool();
}

void setCausesValidation(QWidget* control, bool value) { control->setProperty(kCausesValidation, value); }

void installValidationRule() {
  static bool installed = false;
  // With no application yet, installed stays false and a later setValidate can still connect. A
  // second connection would run each handler twice.
  if (installed || !qApp) return;
  installed = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, &focusChanged);
}

void setValidate(QWidget* control, std::function<void(bool& Cancel)> handler) {
  installValidationRule();
  // The old hook goes first, since hookOf returns the first it finds. An empty handler therefore
  // just removes the rule.
  if (ValidateHook* h = hookOf(control)) delete h;
  if (handler) new ValidateHook(control, std::move(handler));
}

FlexGridEditor::FlexGridEditor(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  hide();
  // Validate is looked up when the focus leaves, so it may be set or replaced after construction.
  ui::setValidate(this, [this](bool& Cancel) {
    if (Validate) Validate(Cancel);
  });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Change) Change();
  });
}

QString FlexGridEditor::DataField() const { return ui::DataField(this); }
void FlexGridEditor::setDataField(const QString& field) { ui::setDataField(this, field); }
QString FlexGridEditor::Tag() const { return ui::Tag(this); }
void FlexGridEditor::setTag(const QString& tag) { ui::setTag(this, tag); }
int FlexGridEditor::MaxLength() const { return ui::MaxLength(*this); }
void FlexGridEditor::setMaxLength(int length) { ui::setMaxLength(*this, length); }

void FlexGridEditor::setSelStart(int position) {
  deselect();
  // Past either end it takes that end: 9 in "abc" puts the cursor at 3.
  setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}

int FlexGridEditor::Left() const { return ui::Left(this); }
int FlexGridEditor::Top() const { return ui::Top(this); }
int FlexGridEditor::Width() const { return ui::Width(this); }
int FlexGridEditor::Height() const { return ui::Height(this); }

// KeyDown comes first, then KeyPress, then QLineEdit. A handler that sets its code to 0 eats the
// key, and the later steps do not run.
void FlexGridEditor::keyPressEvent(QKeyEvent* event) {
  int KeyCode = keyCodeOf(*event);
  if (KeyCode != 0 && KeyDown) {
    QPointer<FlexGridEditor> self(this);
    KeyDown(KeyCode, shiftOf(event->modifiers()));
    // KeyDown may have deleted the box, so no member is touched after that.
    if (!self) return;
    if (KeyCode == 0) {
      event->accept();
      return;
    }
  }
  int KeyAscii = keyAsciiOf(*event);
  if (KeyAscii != 0 && KeyPress) {
    const int typed = KeyAscii;
    KeyPress(KeyAscii);
    if (KeyAscii == 0) {
      event->accept();
      return;
    }
    if (KeyAscii != typed) {
      // The handler typed another character in its place.
      insert(QString(QChar(KeyAscii)));
      event->accept();
      return;
    }
  }
  // Enter and Escape have no meaning of their own in the box (the handlers decide).
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    // Accepted so that Qt does not pass the key on to the parent, where a dialog would act on it.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void FlexGridEditor::keyReleaseEvent(QKeyEvent* event) {
  int KeyCode = keyCodeOf(*event);
  // A held key sends repeated releases; KeyUp runs only for the real one.
  if (KeyCode != 0 && KeyUp && !event->isAutoRepeat()) KeyUp(KeyCode, shiftOf(event->modifiers()));
  QLineEdit::keyReleaseEvent(event);
}

void FlexGridEditor::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (GotFocus) GotFocus();
}

void FlexGridEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (LostFocus) LostFocus();
}

// No echo lays out an empty text whatever the text is. The input hints that mode sets are put
// back as they were.
void FlexGridEditor::holdDisplay() {
  if (echoMode() != QLineEdit::Normal) return;  // a box that shows no text as it is
  hintsBefore_ = inputMethodHints();
  setEchoMode(QLineEdit::NoEcho);
  shownWhileUnseen_ = false;
}

void FlexGridEditor::showDisplay() {
  if (echoMode() != QLineEdit::NoEcho) return;
  setEchoMode(QLineEdit::Normal);
  setInputMethodHints(hintsBefore_);
}

void FlexGridEditor::paintEvent(QPaintEvent* event) {
  // Now the text is needed, so the normal echo comes back before QLineEdit paints. The flag keeps
  // later paints from doing it again.
  if (unseen_ && !shownWhileUnseen_) {
    showDisplay();
    shownWhileUnseen_ = true;
  }
  QLineEdit::paintEvent(event);
}

void FlexGridEditor::hideEvent(QHideEvent* event) {
  QLineEdit::hideEvent(event);
  // Hidden again, it is no more seen: what it is given next is laid out no more.
  if (unseen_ && shownWhileUnseen_) holdDisplay();
}

FlexGridEditor::UnseenTexts::UnseenTexts(FlexGridEditor* editor) : editor_(editor) {
  // A nested UnseenTexts finds unseen_ set and takes no hold, so the outer one alone ends it.
  if (!editor_ || editor_->unseen_ || editor_->echoMode() != QLineEdit::Normal) return;
  editor_->unseen_ = true;
  editor_->holdDisplay();
  held_ = true;
}

FlexGridEditor::UnseenTexts::~UnseenTexts() {
  if (!held_ || !editor_) return;
  editor_->unseen_ = false;
  editor_->shownWhileUnseen_ = false;
  // If a paint already ended the hold, the echo mode is Normal and this returns at once.
  editor_->showDisplay();
}

}  // namespace ui
