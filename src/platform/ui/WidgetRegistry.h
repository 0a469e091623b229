#pragma once
// The controls of a form as the old forms knew them: every control in form order with its name,
// its place in a control array (`Index`, gaps allowed), its old type name ("TextBox",
// "CheckBox", ...), `DataField` and `Tag`; arrays such as TXTFIELDS(i) found by name without
// regard to case; the tab order kept as an ordered list (`TabIndex`) from which the Qt focus
// chain is rebuilt.
//
// The per-control properties belong to the widget itself, so a routine handed one control (a
// key handler, a mask) reads them without its form: `Index` and the type name as dynamic
// properties, `DataField` and `Tag` kept beside the widget (read and set only through the
// functions below, never as Qt properties by name). The registry is a child object of the
// form, found from the form or from any control inside it.
//
//   auto& r = ui::WidgetRegistry::of(this);
//   auto* fecha = r.add(new QLineEdit(this), "txtfields", 0);   // TXTFIELDS(0)
//   ui::setDataField(fecha, "FECHA");
//   ui::ControlArray txt = r.array("TXTFIELDS");
//   for (int i : txt.indexes()) ...                              // gaps skipped
//
// Registering one name and index twice raises std::logic_error (a form built wrong). A control
// that is destroyed leaves the registry on its own.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

class QLineEdit;

namespace ui {

// The old type names the routines compare against (without regard to case).
inline constexpr const char* kTextBox = "TextBox";
inline constexpr const char* kLabel = "Label";
inline constexpr const char* kCheckBox = "CheckBox";
inline constexpr const char* kOptionButton = "OptionButton";
inline constexpr const char* kComboBox = "ComboBox";
inline constexpr const char* kListBox = "ListBox";
inline constexpr const char* kCommandButton = "CommandButton";
inline constexpr const char* kFrame = "Frame";
inline constexpr const char* kPictureBox = "PictureBox";

// --- Properties of one control --------------------------------------------------------------

QString Name(const QWidget* control);       // the control's name (its objectName)
int Index(const QWidget* control);          // place in its array; -1 when not in one
QString TypeName(const QWidget* control);   // as registered, else guessed from the Qt class
bool isType(const QWidget* control, const char* typeName);  // without regard to case
QString DataField(const QWidget* control);  // empty when not bound
void setDataField(QWidget* control, const QString& field);
QString Tag(const QWidget* control);
void setTag(QWidget* control, const QString& tag);
// `*counter` is raised whenever `control`'s DataField or Tag changes and when the control is
// destroyed, until unwatched (a reader that keeps what it worked out from them).
void watchBindings(QWidget* control, quint64* counter);
void unwatchBindings(const QObject* control, const quint64* counter);

// The type name a Qt widget stands for: QLineEdit and the text edits "TextBox", QLabel "Label",
// QCheckBox "CheckBox", QRadioButton "OptionButton", QComboBox "ComboBox", list views
// "ListBox", buttons "CommandButton", group boxes and frames "Frame"; else the Qt class name.
QString guessTypeName(const QWidget* control);

// MaxLength as the old text box had it: 0 means no limit. A box whose length was never set
// (Qt's default 32767) reads 0.
int MaxLength(const QLineEdit& box);
void setMaxLength(QLineEdit& box, int maxLength);

// Text of text boxes, labels (their caption), combo boxes and buttons; empty for others.
QString Text(const QWidget* control);
void setText(QWidget* control, const QString& text);

// Geometry in twips, relative to the control's container (its parent widget).
int Left(const QWidget* control);
int Top(const QWidget* control);
int Width(const QWidget* control);
int Height(const QWidget* control);
void Move(QWidget* control, int left, int top);
void Move(QWidget* control, int left, int top, int width, int height);
// The control's container: its parent widget, or nullptr for a window (the form itself).
QWidget* Container(const QWidget* control);

// --- Control arrays --------------------------------------------------------------------------

// A snapshot of one control array: its elements by index, with gaps. Elements destroyed after
// the snapshot was taken read as gaps.
class ControlArray {
 public:
  ControlArray() = default;
  ControlArray(QString name, std::map<int, QPointer<QWidget>> elements);

  const QString& name() const { return name_; }
  bool isEmpty() const;
  int Count() const;   // elements present
  int LBound() const;  // lowest index (0 when empty)
  int UBound() const;  // highest index (-1 when empty)
  bool exists(int index) const;
  QWidget* operator()(int index) const;  // nullptr for a gap or an index out of range
  template <class W>
  W* as(int index) const {
    return qobject_cast<W*>((*this)(index));
  }
  // The indexes present, ascending.
  std::vector<int> indexes() const;

 private:
  QString name_;
  std::map<int, QPointer<QWidget>> elements_;
};

// --- The registry of one form -----------------------------------------------------------------

class WidgetRegistry : public QObject {
  Q_OBJECT

 public:
  // The registry of `form`, created on first use.
  static WidgetRegistry& of(QWidget* form);
  // The registry of the nearest widget from `control` up that has one (the control itself
  // included); nullptr when none has.
  static WidgetRegistry* find(const QWidget* control);

  // Registers `control` at the end of the form order and of the tab order, under `name` and,
  // for an element of an array, `index` (-1: not in an array). An empty `typeName` is guessed
  // from the widget's class. Returns the control.
  QWidget* addControl(QWidget* control, const QString& name, int index = -1,
                      const QString& typeName = QString());
  template <class W>
  W* add(W* control, const QString& name, int index = -1, const QString& typeName = QString()) {
    addControl(control, name, index, typeName);
    return control;
  }
  // Takes a control out (an array element unloaded). Unknown controls are ignored.
  void remove(QWidget* control);

  QWidget* form() const;
  // Every control in form order.
  QList<QWidget*> controls() const;
  // One control by name (and index, for an array element), without regard to case.
  QWidget* control(const QString& name, int index = -1) const;
  template <class W>
  W* as(const QString& name, int index = -1) const {
    return qobject_cast<W*>(control(name, index));
  }
  ControlArray array(const QString& name) const;
  // Whether `name` names a control array (EsArregloControl).
  bool isArray(const QString& name) const;
  // Changes whenever a control joins or leaves the registry: what was found in it by name still
  // holds while this stays the same.
  quint64 version() const { return version_; }

  // Tab order: the position of a control in the ordered list, counted from 0; -1 when the
  // control is not registered. Setting it moves the control to that place (clamped to the
  // list), the others closing up behind it, as the old forms renumbered; the Qt focus chain is
  // rebuilt from the list.
  int TabIndex(const QWidget* control) const;
  void setTabIndex(QWidget* control, int tabIndex);
  QList<QWidget*> tabOrder() const;
  // A window shown without a visible focused control gives the focus to the first control of
  // the tab order that can take it, as a form does when it is shown; false when none could.
  bool focusFirst();
  // Rebuilds the Qt focus chain from the list (done by setTabIndex; for widgets re-parented
  // after registering).
  void applyTabOrder();

 private:
  explicit WidgetRegistry(QWidget* form);
  struct Entry {
    QPointer<QWidget> widget;
    QString name;
    int index = -1;
  };
  void forget(QObject* object);

  std::vector<Entry> entries_;          // form order
  std::vector<QPointer<QWidget>> tab_;  // tab order
  quint64 version_ = 0;
};

}  // namespace ui
