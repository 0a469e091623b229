#pragma once
// A holder of one widget that fills it, with no layout of its own. Whatever changes inside it
// (a floating box shown, hidden or moved over the held widget, a label of the held widget
// taking a new text) is laid out inside and reaches the layouts above only when the held
// widget's size hints, limits or policy changed: Qt would otherwise lay out every container up
// to the window again at each of them.
//
// Other children (floating boxes) are placed by their owners in the holder's coordinates; with
// the held widget at (0, 0), those are the held widget's coordinates too.

#include <QPointer>
#include <QSize>
#include <QSizePolicy>
#include <QWidget>

namespace ui {

class LayoutFence : public QWidget {
 public:
  explicit LayoutFence(QWidget* parent = nullptr);

  // Takes `widget` in (it becomes a child of the holder and fills it). The holder shows and
  // hides with it.
  void setWidget(QWidget* widget);
  QWidget* widget() const { return widget_; }

  // The directions in which the held widget's size hints reach the layouts above (both by
  // default). In the others the holder hints 0 and takes the room it is given: a status bar
  // whose panels grow with their texts need not widen the window.
  void setPassedHints(Qt::Orientations directions);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the layouts above read of the held widget.
  struct Hints {
    QSize hint, minimumHint, minimum, maximum;
    QSizePolicy policy;
    bool operator==(const Hints&) const = default;
  };
  Hints hintsNow() const;
  QSize passed(QSize s) const;
  // Passes the held widget's hints up when they changed since the last time.
  void passHintsUp();

  QPointer<QWidget> widget_;
  Hints last_;
  Qt::Orientations passed_ = Qt::Horizontal | Qt::Vertical;
};

}  // namespace ui
