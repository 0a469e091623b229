/*
 * Gives Qt widgets the properties of the old form controls and keeps, for a form, its controls by
 * name and index plus a separate tab order. Index and type name are read from dynamic properties
 * that addControl sets, while DataField and Tag live in one process-wide table keyed by the
 * widget. The registry is a child object of its form, which owns it; registering a control appends
 * it to both lists and ties its destruction to forget. Lookups scan the lists and pass over
 * destroyed widgets. Callers that cache results compare version() for membership and a watched
 * counter for DataField or Tag.
 */
#include "platform/ui/WidgetRegistry.h"

#include "platform/runtime/Units.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace ui {

namespace {

constexpr const char* kPropIndex = "Index";
constexpr const char* kPropTypeName = "TypeName";

// "No limit": the largest length; Qt's default length (32767) counts as never limited too.
constexpr int kSinLimite = std::numeric_limits<int>::max();
constexpr int kLargoQtPorDefecto = 32767;

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// DataField and Tag are kept here rather than as dynamic properties: a property set or read by
// name walks every property of the control's classes and sends an event, some 3,000
// instructions, and every cell entered sets them.
struct Vinculos {
  QString dataField;
  QString tag;
  // Counters to raise on a change. They are not owned: a counter has to stay alive until it is
  // unwatched or the control is destroyed.
  std::vector<quint64*> watchers;
};

// Never destroyed: controls outliving the program's statics still leave it on destruction.
std::unordered_map<const QObject*, Vinculos>& vinculos() {
  static auto* v = new std::unordered_map<const QObject*, Vinculos>();
  return *v;
}

// Looks without creating a record, so reading DataField or Tag of a control that never had one
// adds nothing to the table. A null control finds nothing, since both callers of vinculosPara turn
// null away first.
const Vinculos* vinculosDe(const QWidget* control) {
  const auto& v = vinculos();
  const auto it = v.find(control);
  return it == v.end() ? nullptr : &it->second;
}

// Finds or creates the record. The reference stays good while other records are added, because an
// unordered_map does not move its elements; it ends when the control is destroyed.
Vinculos& vinculosPara(QWidget* control) {
  auto [it, nuevo] = vinculos().try_emplace(control);
  if (nuevo) {
    // Connected once, when the record is created. Without it a later widget allocated at the same
    // address would inherit the old DataField and Tag. The watchers are raised before the record
    // goes, so that readers drop what they derived from it.
    QObject::connect(control, &QObject::destroyed, [](QObject* o) {
      auto& v = vinculos();
      const auto e = v.find(o);
      if (e == v.end()) return;
      for (quint64* w : e->second.watchers) ++*w;
      v.erase(e);
    });
  }
  return it->second;
}

// Shared setter for DataField and Tag; `campo` picks the member.
void cambia(QWidget* control, QString Vinculos::*campo, const QString& valor) {
  if (!control) return;
  // An equal value changes nothing and raises no counter. A control without a record counts as
  // having empty texts, so setting "" on it creates no record, while setting "FECHA" does.
  if (const Vinculos* v = vinculosDe(control); v ? v->*campo == valor : valor.isEmpty()) return;
  Vinculos& v = vinculosPara(control);
  v.*campo = valor;
  for (quint64* w : v.watchers) ++*w;
}

}  // namespace

// --- Properties -------------------------------------------------------------------------------

QString Name(const QWidget* control) { return control ? control->objectName() : QString(); }

int Index(const QWidget* control) {
  if (!control) return -1;
  const QVariant v = control->property(kPropIndex);
  return v.isValid() ? v.toInt() : -1;
}

// The order of the casts matters, because several of these classes derive from one another:
// QLabel, the text edits and the item views are also QFrame, and check boxes and radio buttons are
// also QAbstractButton. A general class tested earlier would swallow the special ones.
QString guessTypeName(const QWidget* control) {
  if (!control) return QString();
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
      qobject_cast<const QPlainTextEdit*>(control))
    return QString::fromLatin1(kTextBox);
  if (qobject_cast<const QLabel*>(control)) return QString::fromLatin1(kLabel);
  if (qobject_cast<const QCheckBox*>(control)) return QString::fromLatin1(kCheckBox);
  if (qobject_cast<const QRadioButton*>(control)) return QString::fromLatin1(kOptionButton);
  if (qobject_cast<const QComboBox*>(control)) return QString::fromLatin1(kComboBox);
  if (qobject_cast<const QListView*>(control)) return QString::fromLatin1(kListBox);
  if (qobject_cast<const QAbstractButton*>(control)) return QString::fromLatin1(kCommandButton);
  if (qobject_cast<const QGroupBox*>(control)) return QString::fromLatin1(kFrame);
  // Other item views keep their Qt class name, for example "QTableView"; without this line the
  // QFrame test below would call them "Frame".
  if (qobject_cast<const QAbstractItemView*>(control)) return QString::fromLatin1(control->metaObject()->className());
  if (qobject_cast<const QFrame*>(control)) return QString::fromLatin1(kFrame);
  return QString::fromLatin1(control->metaObject()->className());
}

QString TypeName(const QWidget* control) {
  if (!control) return QString();
  const QVariant v = control->property(kPropTypeName);
  // The registered name wins over the guess, so a control added as "PictureBox" keeps that type
  // whatever its Qt class is.
  return v.isValid() ? v.toString() : guessTypeName(control);
}

bool isType(const QWidget* control, const char* typeName) {
  return sameName(TypeName(control), QString::fromLatin1(typeName));
}

QString DataField(const QWidget* control) {
  const Vinculos* v = vinculosDe(control);
  return v ? v->dataField : QString();
}

void setDataField(QWidget* control, const QString& field) { cambia(control, &Vinculos::dataField, field); }

QString Tag(const QWidget* control) {
  const Vinculos* v = vinculosDe(control);
  return v ? v->tag : QString();
}

void setTag(QWidget* control, const QString& tag) { cambia(control, &Vinculos::tag, tag); }

void watchBindings(QWidget* control, quint64* counter) {
  if (!control || !counter) return;
  std::vector<quint64*>& w = vinculosPara(control).watchers;
  // One counter is listed once per control, so watching twice still raises it by one per change
  // and a single unwatch is enough.
  if (std::find(w.begin(), w.end(), counter) == w.end()) w.push_back(counter);
}

// Takes a QObject and searches by address alone, without creating a record. A control whose record
// is already gone is simply not found.
void unwatchBindings(const QObject* control, const quint64* counter) {
  auto& v = vinculos();
  const auto it = v.find(control);
  if (it == v.end()) return;
  std::vector<quint64*>& w = it->second.watchers;
  w.erase(std::remove(w.begin(), w.end(), counter), w.end());
}

int MaxLength(const QLineEdit& box) {
  const int n = box.maxLength();
  // Both stand for "no limit". A limit set explicitly to 32767 therefore also reads 0.
  return n >= kSinLimite || n == kLargoQtPorDefecto ? 0 : n;
}

void setMaxLength(QLineEdit& box, int maxLength) {
  // Qt re-sets the text on a new limit, dropping the selection and moving the caret to the end;
  // a box keeps both (a field that selects its text on entry and then sets its limit).
  const int limite = maxLength <= 0 ? kSinLimite : maxLength;
  // An unchanged limit leaves the box alone. A fresh box still holds 32767, so setting 0 on it
  // does go through and raises the limit to kSinLimite.
  if (box.maxLength() == limite) return;
  // Taken before the limit changes, because setMaxLength loses them. selectionStart() is -1 when
  // nothing is selected.
  const int inicio = box.selectionStart();
  const int largo = static_cast<int>(box.selectedText().size());
  const int cursor = box.cursorPosition();
  const bool alFinal = cursor == inicio;  // the caret stood at the selection's start
  box.setMaxLength(limite);
  const int n = static_cast<int>(box.text().size());
  // Restores the selection cut to the text that is left. With "ABCDEFGH", five characters selected
  // from 2 and a new limit of 4, the text becomes "ABCD", fin is min(7, 4) = 4 and "CD" stays
  // selected. A selection that began beyond the new end is dropped, and just the caret is put
  // back.
  if (inicio >= 0 && largo > 0 && inicio < n) {
    const int fin = std::min(inicio + largo, n);
    // A negative length selects backwards from fin, which leaves the caret at the start of the
    // selection, where it was.
    if (alFinal) box.setSelection(fin, inicio - fin);
    else box.setSelection(inicio, fin - inicio);
  } else {
    box.setCursorPosition(std::min(cursor, n));
  }
}

// A null control fails each cast and gives an empty text, as does a widget of another kind.
QString Text(const QWidget* control) {
  if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
  if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) return e->toPlainText();
  if (auto* e = qobject_cast<const QTextEdit*>(control)) return e->toPlainText();
  if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
  if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
  if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
  return QString();
}

void setText(QWidget* control, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(control)) {
    e->setText(text);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(control)) {
    e->setPlainText(text);
  } else if (auto* e = qobject_cast<QTextEdit*>(control)) {
    e->setPlainText(text);
  } else if (auto* l = qobject_cast<QLabel*>(control)) {
    l->setText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(control)) {
    // An editable combo takes any text. A fixed list selects the matching item; when there is
    // none, findText gives -1 and the combo ends up with no selection.
    if (c->isEditable()) c->setEditText(text);
    else c->setCurrentIndex(c->findText(text));
  } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    b->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
    g->setTitle(text);
  }
}

int Left(const QWidget* control) { return control ? rt::pixelsToTwips(control->x()) : 0; }
int Top(const QWidget* control) { return control ? rt::pixelsToTwips(control->y()) : 0; }
int Width(const QWidget* control) { return control ? rt::pixelsToTwips(control->width()) : 0; }
int Height(const QWidget* control) { return control ? rt::pixelsToTwips(control->height()) : 0; }

void Move(QWidget* control, int left, int top) {
  if (control) control->move(rt::twipsToPixels(left), rt::twipsToPixels(top));
}

void Move(QWidget* control, int left, int top, int width, int height) {
  if (control) control->setGeometry(rt::twipsToPixels(QRect(left, top, width, height)));
}

QWidget* Container(const QWidget* control) {
  // A dialog can have a parent widget and still be a window of its own; it has no container in the
  // old sense.
  if (!control || control->isWindow()) return nullptr;
  return control->parentWidget();
}

// --- ControlArray ------------------------------------------------------------------------------

ControlArray::ControlArray(QString name, std::map<int, QPointer<QWidget>> elements)
    : name_(std::move(name)), elements_(std::move(elements)) {}

bool ControlArray::isEmpty() const { return Count() == 0; }

int ControlArray::Count() const {
  // Counts live elements, not map entries. With indexes 0, 2 and 5 where 5 has been destroyed,
  // Count is 2, LBound 0 and UBound 2. A loop up to Count - 1 would miss index 2, so loop over
  // indexes() instead.
  return static_cast<int>(std::count_if(elements_.begin(), elements_.end(),
                                        [](const auto& e) { return !e.second.isNull(); }));
}

int ControlArray::LBound() const {
  for (const auto& [i, w] : elements_)
    if (w) return i;
  return 0;
}

int ControlArray::UBound() const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
    if (it->second) return it->first;
  // Together with LBound's 0 this makes a loop from LBound to UBound run zero times on an empty
  // array.
  return -1;
}

bool ControlArray::exists(int index) const { return (*this)(index) != nullptr; }

QWidget* ControlArray::operator()(int index) const {
  const auto it = elements_.find(index);
  return it == elements_.end() ? nullptr : it->second.data();
}

std::vector<int> ControlArray::indexes() const {
  std::vector<int> out;
  for (const auto& [i, w] : elements_)
    if (w) out.push_back(i);
  return out;
}

// --- WidgetRegistry ----------------------------------------------------------------------------

WidgetRegistry::WidgetRegistry(QWidget* form) : QObject(form) {
  setObjectName(QStringLiteral("WidgetRegistry"));
}

WidgetRegistry& WidgetRegistry::of(QWidget* form) {
  if (!form) throw std::logic_error("WidgetRegistry::of: no form");
  // Searched by type among direct children, so a registry belonging to a form nested inside this
  // one is not mistaken for its own.
  if (auto* r = form->findChild<WidgetRegistry*>(QString(), Qt::FindDirectChildrenOnly)) return *r;
  return *new WidgetRegistry(form);
}

WidgetRegistry* WidgetRegistry::find(const QWidget* control) {
  // The walk follows parentWidget(), which also leads from a dialog to its owner: a control in a
  // dialog without a registry gets the owner's.
  for (const QWidget* w = control; w; w = w->parentWidget()) {
    if (auto* r = w->findChild<WidgetRegistry*>(QString(), Qt::FindDirectChildrenOnly)) return r;
  }
  return nullptr;
}

QWidget* WidgetRegistry::form() const { return qobject_cast<QWidget*>(parent()); }

QWidget* WidgetRegistry::addControl(QWidget* control, const QString& name, int index,
                                    const QString& typeName) {
  if (!control) throw std::logic_error("WidgetRegistry::add: no control");
  // The checks come before any change, so a throw leaves both the registry and the control as they
  // were. Names compare without case: after "txtfields" 0, "TXTFIELDS" 0 throws but "TXTFIELDS" 1
  // is accepted. A destroyed control's name and index are free again.
  for (const Entry& e : entries_) {
    if (!e.widget) continue;
    if (e.widget == control)
      throw std::logic_error("WidgetRegistry::add: control registered twice");
    if (sameName(e.name, name) && e.index == index)
      throw std::logic_error(("WidgetRegistry::add: " + name.toStdString() + "(" +
                              std::to_string(index) + ") registered twice"));
  }
  control->setObjectName(name);
  if (index >= 0) control->setProperty(kPropIndex, index);
  control->setProperty(kPropTypeName, typeName.isEmpty() ? guessTypeName(control) : typeName);
  // The last live control is looked up before the new one is appended; afterwards the search would
  // find the new control itself.
  QWidget* last = nullptr;
  for (const QPointer<QWidget>& w : tab_)
    if (w) last = w;
  entries_.push_back(Entry{control, name, index});
  tab_.emplace_back(control);
  ++version_;
  connect(control, &QObject::destroyed, this, &WidgetRegistry::forget);
  // A new control comes last in the tab order, as on the old forms.
  if (last && last->window() == control->window()) QWidget::setTabOrder(last, control);
  return control;
}

void WidgetRegistry::remove(QWidget* control) {
  if (!control) return;
  // Disconnected first, so that destroying the control later does not reach forget again. The
  // control keeps its name, properties, DataField and Tag.
  disconnect(control, &QObject::destroyed, this, &WidgetRegistry::forget);
  forget(control);
}

void WidgetRegistry::forget(QObject* object) {
  ++version_;
  // Serves both remove and destruction. When destroyed is emitted the QPointers to that widget
  // already read null, so the null test finds it; the comparison with `object` is what finds a
  // control that is still alive.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [object](const Entry& e) { return e.widget.isNull() || e.widget == object; }),
                 entries_.end());
  tab_.erase(std::remove_if(tab_.begin(), tab_.end(),
                            [object](const QPointer<QWidget>& w) { return w.isNull() || w == object; }),
             tab_.end());
}

QList<QWidget*> WidgetRegistry::controls() const {
  QList<QWidget*> out;
  for (const Entry& e : entries_)
    if (e.widget) out << e.widget.data();
  return out;
}

QWidget* WidgetRegistry::control(const QString& name, int index) const {
  for (const Entry& e : entries_)
    if (e.widget && e.index == index && sameName(e.name, name)) return e.widget.data();
  return nullptr;
}

ControlArray WidgetRegistry::array(const QString& name) const {
  // The map puts the elements in ascending index order whatever order they were registered in. The
  // name takes the registered spelling; if nothing matches, the array is empty and keeps the name
  // as asked.
  std::map<int, QPointer<QWidget>> elements;
  QString stored = name;
  for (const Entry& e : entries_) {
    if (!e.widget || e.index < 0 || !sameName(e.name, name)) continue;
    elements[e.index] = e.widget;
    stored = e.name;
  }
  return ControlArray(stored, std::move(elements));
}

bool WidgetRegistry::isArray(const QString& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.widget && e.index >= 0 && sameName(e.name, name);
  });
}

int WidgetRegistry::TabIndex(const QWidget* control) const {
  int n = 0;
  for (const QPointer<QWidget>& w : tab_) {
    // Destroyed widgets take no position, so the numbers stay consecutive.
    if (!w) continue;
    if (w == control) return n;
    ++n;
  }
  return -1;
}

void WidgetRegistry::setTabIndex(QWidget* control, int tabIndex) {
  const auto it = std::find(tab_.begin(), tab_.end(), control);
  if (it == tab_.end()) return;
  tab_.erase(it);
  // Dead slots go before the place is computed, as they would otherwise count as positions.
  tab_.erase(std::remove_if(tab_.begin(), tab_.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
             tab_.end());
  // Clamped against the list without the control. Moving A to 2 in A, B, C leaves B, C and inserts
  // at 2, giving B, C, A; a request for 99 gives the same. version_ stays, since lookups by name
  // still hold.
  const int place = std::clamp(tabIndex, 0, static_cast<int>(tab_.size()));
  tab_.insert(tab_.begin() + place, QPointer<QWidget>(control));
  applyTabOrder();
}

QList<QWidget*> WidgetRegistry::tabOrder() const {
  QList<QWidget*> out;
  for (const QPointer<QWidget>& w : tab_)
    if (w) out << w.data();
  return out;
}

bool WidgetRegistry::focusFirst() {
  auto* form = qobject_cast<QWidget*>(parent());
  if (!form) return false;
  const QWidget* actual = form->window()->focusWidget();
  // A usable focus is left where it is and counts as success. Visibility is tested here and below,
  // so this has an effect once the window is shown.
  if (actual && actual->isVisible() && actual->isEnabled()) return true;
  for (const QPointer<QWidget>& w : tab_) {
    // Controls that take focus by click alone, or not at all, such as plain labels, are passed
    // over.
    if (w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::ActiveWindowFocusReason);
      return true;
    }
  }
  return false;
}

void WidgetRegistry::applyTabOrder() {
  // Links neighbours from front to back: for A, B, C it sets A to B, then B to C. setTabOrder
  // moves its second widget to just behind the first, so going forward leaves the chain in list
  // order.
  QWidget* previous = nullptr;
  for (const QPointer<QWidget>& w : tab_) {
    if (!w) continue;
    // Qt links only widgets of one window; a control not placed on the form yet waits.
    if (previous && previous->window() == w->window()) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

}  // namespace ui
