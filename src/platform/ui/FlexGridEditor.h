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

#include <QFont>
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

  // While one lives, the editor lays its texts out without the font's shaping (ligatures and the
  // font's other substitutions; kerning stays): for lines entered unseen, where every text set is
  // laid out at once and the shaping is most of that. The editor's font is as before afterwards.
  class PlainLayout {
   public:
    explicit PlainLayout(FlexGridEditor* editor);
    ~PlainLayout();
    PlainLayout(const PlainLayout&) = delete;
    PlainLayout& operator=(const PlainLayout&) = delete;

   private:
    QPointer<FlexGridEditor> editor_;
    QFont before_;
    bool ownFont_ = false;
    bool changed_ = false;
  };

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace ui
