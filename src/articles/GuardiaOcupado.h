#pragma once
// While a request of the registration window runs off the user-interface thread, the window
// takes no key or click (nor its close box) and the pointer is the hourglass.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace articles {

class GuardiaOcupado : public QObject {
 public:
  explicit GuardiaOcupado(QWidget* ventana) : ventana_(ventana) {
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~GuardiaOcupado() override {
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || (w != ventana_ && !ventana_->isAncestorOf(w))) return false;
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Close:
        e->ignore();
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget* ventana_;
};

}  // namespace articles
