#pragma once
// The floating cell editor of a grid: a borderless line edit, hidden between edits, laid over
// the current cell by the form. It carries the old text box's members: DataField, Tag,
// MaxLength (0 = no limit), SelStart (1000 or anything past the text: the end),
// CausesValidation and a Validate handler, and the old events in the old key codes.
//
// The validation rule of the old forms, installed once on the application's focus changes:
// when a control with a Validate handler loses the focus to a control whose CausesValidation is
// set, the handler runs; a refusal (Cancel) gives the focus back. Focus leaving the window
// (nothing takes it) validates nothing.

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace ui {

// CausesValidation of any control (set unless cleared, as the old controls were designed).
bool CausesValidation(const QWidget* control);
void setCausesValidation(QWidget* control, bool value);
// The Validate handler of a control; an empty function removes it. Installs the rule.
void setValidate(QWidget* control, std::function<void(bool& Cancel)> handler);
// The rule on the application's focus changes (idempotent; setValidate calls it).
void installValidationRule();

class FlexGridEditor : public QLineEdit {
  Q_OBJECT

 public:
  explicit FlexGridEditor(QWidget* parent = nullptr);

  QString Name() const { return objectName(); }
  QString DataField() const;
  void setDataField(const QString& field);
  QString Tag() const;
  void setTag(const QString& tag);
  int MaxLength() const;
  void setMaxLength(int length);
  int SelStart() const { return cursorPosition(); }
  void setSelStart(int position);
  bool CausesValidation() const { return ui::CausesValidation(this); }
  void setCausesValidation(bool value) { ui::setCausesValidation(this, value); }

  // Geometry in twips inside the container.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  std::function<void(bool& Cancel)> Validate;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void()> Change;
  std::function<void(int& KeyCode, int Shift)> KeyDown;
  std::function<void(int& KeyAscii)> KeyPress;
  std::function<void(int& KeyCode, int Shift)> KeyUp;

  // While one lives, the editor keeps the texts it is given without laying them out for display
  // (for lines entered unseen, where every text set would be laid out at once). Its text, cursor,
  // selection and events are as ever; whenever it is painted meanwhile (an event pass, a dialog
  // over an open editor) it shows its text again first, and it is as before once the guard goes.
  class UnseenTexts {
   public:
    explicit UnseenTexts(FlexGridEditor* editor);
    ~UnseenTexts();
    UnseenTexts(const UnseenTexts&) = delete;
    UnseenTexts& operator=(const UnseenTexts&) = delete;

   private:
    QPointer<FlexGridEditor> editor_;
    bool held_ = false;
  };

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The display held back (UnseenTexts) and, while it is, whether a paint showed it again.
  void holdDisplay();
  void showDisplay();
  bool unseen_ = false;
  bool shownWhileUnseen_ = false;
  Qt::InputMethodHints hintsBefore_;
};

}  // namespace ui
