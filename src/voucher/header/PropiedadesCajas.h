#pragma once
// The DataField and Tag of the header's boxes and labels, read once per control: each field
// validated asks for them dozens of times, and a property looked up by name costs some 2,000
// instructions. A control's reading is forgotten when any of its dynamic properties is set
// again and when it is destroyed, so a box given another field or table is read anew. The
// version changes with each such forgetting: what was worked out from the readings (a box found
// by its field, the label and box pairs of the descriptions) holds while it stays the same.

#include "platform/ui/WidgetRegistry.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace voucher {

class PropiedadesCajas : public QObject {
 public:
  struct Propiedades {
    QString campo;  // DataField
    QString tag;
  };

  explicit PropiedadesCajas(QObject* parent = nullptr) : QObject(parent) {}

  Propiedades de(QWidget* control) { return control ? lee(control) : Propiedades{}; }
  QString campo(QWidget* control) { return control ? lee(control).campo : QString(); }
  QString tag(QWidget* control) { return control ? lee(control).tag : QString(); }
  // Sets the Tag unless the control already holds that text (setting the same text again
  // changes nothing, not even an event).
  void ponTag(QWidget* control, const QString& tag) {
    if (!control) return;
    Propiedades p = lee(control);
    if (p.tag == tag) return;
    ui::setTag(control, tag);
    // The change forgot the reading: what was just set is the new one.
    p.tag = tag;
    leidas_[control] = std::move(p);
  }
  quint64 version() const { return version_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::DynamicPropertyChange) {
      leidas_.erase(o);
      ++version_;
    }
    return false;
  }

 private:
  const Propiedades& lee(QWidget* control) {
    if (const auto it = leidas_.find(control); it != leidas_.end()) return it->second;
    if (vigiladas_.insert(control).second) {
      control->installEventFilter(this);
      connect(control, &QObject::destroyed, this, [this](QObject* o) {
        leidas_.erase(o);
        vigiladas_.erase(o);
        ++version_;
      });
    }
    return leidas_.emplace(control, Propiedades{ui::DataField(control), ui::Tag(control)}).first->second;
  }

  std::unordered_map<const QObject*, Propiedades> leidas_;
  std::unordered_set<const QObject*> vigiladas_;
  quint64 version_ = 0;
};

}  // namespace voucher
