#pragma once
// The DataField and Tag of the header's boxes and labels, read once per control: each field
// validated asks for them dozens of times, and a property looked up by name costs some 2,000
// instructions. A control's reading is forgotten when any of its dynamic properties is set
// again and when it is destroyed, so a box given another field or table is read anew.

#include "platform/ui/WidgetRegistry.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <unordered_map>
#include <unordered_set>

namespace voucher {

class PropiedadesCajas : public QObject {
 public:
  struct Propiedades {
    QString campo;  // DataField
    QString tag;
  };

  explicit PropiedadesCajas(QObject* parent = nullptr) : QObject(parent) {}

  Propiedades de(QWidget* control) {
    if (!control) return {};
    if (const auto it = leidas_.find(control); it != leidas_.end()) return it->second;
    if (vigiladas_.insert(control).second) {
      control->installEventFilter(this);
      connect(control, &QObject::destroyed, this, [this](QObject* o) {
        leidas_.erase(o);
        vigiladas_.erase(o);
      });
    }
    return leidas_.emplace(control, Propiedades{ui::DataField(control), ui::Tag(control)}).first->second;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::DynamicPropertyChange) leidas_.erase(o);
    return false;
  }

 private:
  std::unordered_map<const QObject*, Propiedades> leidas_;
  std::unordered_set<const QObject*> vigiladas_;
};

}  // namespace voucher
