#include "platform/ui/LayoutFence.h"

#include <QEvent>

namespace ui {

LayoutFence::LayoutFence(QWidget* parent) : QWidget(parent) {}

void LayoutFence::setWidget(QWidget* widget) {
  if (widget_) widget_->removeEventFilter(this);
  widget_ = widget;
  if (!widget_) return;
  // Hidden by its owner, not merely a window not shown yet.
  const bool hidden = widget_->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget_->isHidden();
  widget_->setParent(this);
  widget_->setGeometry(rect());
  widget_->lower();  // under the floating boxes
  widget_->setVisible(!hidden);
  setVisible(!hidden);
  widget_->installEventFilter(this);
  const Hints now = hintsNow();
  last_ = now;
  setMinimumSize(now.minimum);
  setMaximumSize(now.maximum);
  setSizePolicy(now.policy);
  updateGeometry();
}

void LayoutFence::setPassedHints(Qt::Orientations directions) {
  passed_ = directions;
  if (!widget_) return;
  last_ = hintsNow();
  updateGeometry();
}

QSize LayoutFence::passed(QSize s) const {
  if (!(passed_ & Qt::Horizontal)) s.setWidth(0);
  if (!(passed_ & Qt::Vertical)) s.setHeight(0);
  return s;
}

QSize LayoutFence::sizeHint() const { return widget_ ? passed(widget_->sizeHint()) : QWidget::sizeHint(); }

QSize LayoutFence::minimumSizeHint() const {
  return widget_ ? passed(widget_->minimumSizeHint()) : QWidget::minimumSizeHint();
}

LayoutFence::Hints LayoutFence::hintsNow() const {
  Hints h;
  h.hint = passed(widget_->sizeHint());
  h.minimumHint = passed(widget_->minimumSizeHint());
  h.minimum = widget_->minimumSize();
  h.maximum = widget_->maximumSize();
  h.policy = widget_->sizePolicy();
  return h;
}

void LayoutFence::passHintsUp() {
  if (!widget_) return;
  const Hints now = hintsNow();
  if (now == last_) return;
  last_ = now;
  setMinimumSize(now.minimum);
  setMaximumSize(now.maximum);
  setSizePolicy(now.policy);
  updateGeometry();
}

bool LayoutFence::event(QEvent* event) {
  switch (event->type()) {
    // A child's new hints or a child shown or hidden: with no layout here, Qt posts the request
    // to this widget and goes no further.
    case QEvent::LayoutRequest:
    // Requests are not posted while the holder is hidden: the hints are compared when it shows.
    case QEvent::Show:
      passHintsUp();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool LayoutFence::eventFilter(QObject* watched, QEvent* event) {
  // The held widget shown or hidden by its owner: the holder with it, so that the layout above
  // gives or takes its room.
  if (watched == widget_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    setVisible(event->type() == QEvent::ShowToParent);
  return false;
}

void LayoutFence::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (widget_) widget_->setGeometry(rect());
}

}  // namespace ui
