#pragma once
// The DataField and Tag of the header's boxes and labels, with a version that changes whenever
// one of the controls read here is given another field or tag or is destroyed: what was worked
// out from the readings (a box found by its field, the label and box pairs of the descriptions)
// holds while it stays the same.

#include "platform/ui/WidgetRegistry.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <unordered_set>

namespace voucher {

class PropiedadesCajas : public QObject {
 public:
  struct Propiedades {
    QString campo;  // DataField
    QString tag;
  };

  explicit PropiedadesCajas(QObject* parent = nullptr) : QObject(parent) {}
  ~PropiedadesCajas() override {
    for (const QObject* o : vigiladas_) ui::unwatchBindings(o, &version_);
  }

  Propiedades de(QWidget* control) { return control ? Propiedades{campo(control), tag(control)} : Propiedades{}; }
  QString campo(QWidget* control) {
    vigila(control);
    return ui::DataField(control);
  }
  QString tag(QWidget* control) {
    vigila(control);
    return ui::Tag(control);
  }
  // Sets the Tag unless the control already holds that text.
  void ponTag(QWidget* control, const QString& tag) {
    if (!control) return;
    vigila(control);
    ui::setTag(control, tag);
  }
  quint64 version() const { return version_; }

 private:
  void vigila(QWidget* control) {
    if (!control || !vigiladas_.insert(control).second) return;
    ui::watchBindings(control, &version_);
    // A control destroyed raises the version; its address may come back as another control.
    connect(control, &QObject::destroyed, this, [this](QObject* o) { vigiladas_.erase(o); });
  }

  std::unordered_set<const QObject*> vigiladas_;
  quint64 version_ = 0;
};

}  // namespace voucher
