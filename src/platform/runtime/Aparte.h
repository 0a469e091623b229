#pragma once
// A blocking call (a network transfer) run off the calling thread while that thread keeps serving
// its queued events (progress signals, timers; not the user's input), so a window stays painted.

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <thread>
#include <utility>

namespace rt {

// The result of `trabajo()`, run on a thread of its own; without an application, run here.
template <class F>
auto correAparte(F&& trabajo) -> decltype(trabajo()) {
  if (!QCoreApplication::instance()) return trabajo();
  decltype(trabajo()) r{};
  QEventLoop espera;
  std::thread t([&] {
    r = trabajo();
    QMetaObject::invokeMethod(&espera, "quit", Qt::QueuedConnection);
  });
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  t.join();
  return r;
}

}  // namespace rt
