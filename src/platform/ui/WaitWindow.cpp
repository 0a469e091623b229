#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

namespace {

class WaitWidget : public QWidget {
 public:
  bool* stopFlag = nullptr;
  bool stoppable = false;
  bool closing = false;  // closed by the program, not by the operator

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (closing) {
      event->accept();
      return;
    }
    // The operator closing a stoppable window asks to stop; otherwise the window stays.
    if (stoppable && stopFlag) *stopFlag = true;
    event->ignore();
  }
};

}  // namespace

struct WaitWindow::Impl {
  QString title;
  QString caption;
  QString detail;
  bool stoppable = false;
  bool stop = false;
  QPointer<WaitWidget> widget;
  QLabel* captionLabel = nullptr;
  QLabel* detailLabel = nullptr;

  static bool haveWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  }

  void build() {
    widget = new WaitWidget;
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    // It never takes the keyboard: keys typed while it shows belong to the window under it.
    widget->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setObjectName(QStringLiteral("WaitWindow"));
    widget->stopFlag = &stop;

    auto* layout = new QVBoxLayout(widget);
    captionLabel = new QLabel(widget);
    captionLabel->setObjectName(QStringLiteral("caption"));
    captionLabel->setTextFormat(Qt::PlainText);
    captionLabel->setAlignment(Qt::AlignCenter);
    QFont bold = captionLabel->font();
    bold.setBold(true);
    captionLabel->setFont(bold);
    detailLabel = new QLabel(widget);
    detailLabel->setObjectName(QStringLiteral("detail"));
    detailLabel->setTextFormat(Qt::PlainText);
    detailLabel->setAlignment(Qt::AlignCenter);
    detailLabel->setWordWrap(true);
    layout->addWidget(captionLabel);
    layout->addWidget(detailLabel);

    auto* buttons = new QHBoxLayout;
    auto* stopButton = new QPushButton(QStringLiteral("Cancelar"), widget);
    stopButton->setObjectName(QStringLiteral("stop"));
    buttons->addStretch();
    buttons->addWidget(stopButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    QObject::connect(stopButton, &QPushButton::clicked, widget, [this] { stop = true; });
    widget->setMinimumWidth(420);
  }

  // A text set again as it stands would lay its label out and paint it anew.
  static void setText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
  }

  void refresh() {
    if (!widget) return;
    if (widget->windowTitle() != title) widget->setWindowTitle(title);
    setText(captionLabel, caption);
    setText(detailLabel, detail);
    if (auto* b = widget->findChild<QPushButton*>(QStringLiteral("stop")); b && b->isVisibleTo(widget) != stoppable)
      b->setVisible(stoppable);
    widget->stoppable = stoppable;
  }

  void letEventsRun() {
    // A stoppable window needs the operator's click; it is modal, so nothing else gets input.
    QCoreApplication::processEvents(stoppable ? QEventLoop::AllEvents
                                              : QEventLoop::ExcludeUserInputEvents);
  }

  void letRepaint() {
    if (!widget) return;
    widget->repaint();
    letEventsRun();
  }
};

WaitWindow::WaitWindow() : d(std::make_unique<Impl>()) {}

WaitWindow::~WaitWindow() {
  close();
  delete d->widget.data();
}

void WaitWindow::show(const QString& title, bool stoppable) {
  d->title = title;
  d->stoppable = stoppable;
  d->stop = false;
  if (!Impl::haveWidgets()) return;
  if (!d->widget) d->build();
  d->widget->closing = false;
  const Qt::WindowModality modality = stoppable ? Qt::ApplicationModal : Qt::NonModal;
  if (d->widget->windowModality() != modality) {
    d->widget->hide();  // a shown window takes a new modality only when shown again
    d->widget->setWindowModality(modality);
  }
  d->refresh();
  if (!d->widget->isVisible()) {
    d->widget->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      d->widget->move(area.center() - d->widget->rect().center());
    }
    d->widget->show();
  }
  d->letRepaint();
}

void WaitWindow::update(const QString& caption, const QString& detail, const QString& detail2) {
  d->caption = caption;
  d->detail = detail2.isEmpty() ? detail : detail + QLatin1Char('\n') + detail2;
  if (!isShown()) return;
  d->refresh();
  // Only the labels whose text changed paint again, with the window's new layout, as the events run:
  // painted at once too, they would paint twice.
  d->letEventsRun();
}

void WaitWindow::close() {
  if (!d->widget || !d->widget->isVisible()) return;
  d->widget->closing = true;
  d->widget->close();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool WaitWindow::isShown() const { return d->widget && d->widget->isVisible(); }
bool WaitWindow::stopRequested() const { return d->stop; }
QString WaitWindow::title() const { return d->title; }
QString WaitWindow::caption() const { return d->caption; }
QString WaitWindow::detail() const { return d->detail; }
QWidget* WaitWindow::window() const { return isShown() ? d->widget.data() : nullptr; }

}  // namespace ui
