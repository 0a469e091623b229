#pragma once
// Drives a real modal dialog from a test: runs `call` (which opens the dialog and waits in its
// event loop) and, once the dialog of type D is up, runs `driver` on it. A dialog that never
// opens, or that the driver leaves open, fails the test instead of hanging it.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

template <class D, class Call>
auto whileModal(const std::function<void(D*)>& driver, Call&& call) {
  bool found = false;
  int ticks = 0;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* top = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<D*>(top);
    if (!dialog) {
      if (++ticks < 400) return;
      poll.stop();
      ADD_FAILURE() << "the expected dialog did not open";
      if (auto* other = qobject_cast<QDialog*>(top)) other->done(QDialog::Rejected);
      return;
    }
    poll.stop();
    found = true;
    driver(dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog was left open";
      static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
    }
  });
  poll.start();
  auto result = call();
  poll.stop();
  EXPECT_TRUE(found) << "no dialog was shown";
  return result;
}

}  // namespace testsupport
