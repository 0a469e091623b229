// Service calls off the interface thread: the window keeps repainting while the tax authority
// answers, and the operator's keys and clicks are turned away meanwhile.
#include "einvoice/SegundoPlano.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/FrmMsgBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <exception>
#include <thread>

namespace einvoice {

namespace {

std::atomic<int> enCurso{0};

// Swallows the operator's input while a call is waited for; the first key or click of a wait is
// answered with the busy message.
class Ocupado : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (!avisado_) {
          avisado_ = true;
          ui::MuestraMensajeTemporalIcono(QStringLiteral("PROCESANDO ESPERE...!"), ui::vbInformation,
                                          QStringLiteral("ATENCION"), 1);
        }
        return true;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
        return true;
      default:
        return QObject::eventFilter(o, e);
    }
  }

 private:
  bool avisado_ = false;
};

}  // namespace

bool ServicioEnCurso() { return enCurso.load() > 0; }

void EnSegundoPlano(const std::function<void()>& trabajo) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) {
    trabajo();
    return;
  }
  ++enCurso;
  Ocupado filtro;
  app->installEventFilter(&filtro);
  std::atomic<bool> hecho{false};
  std::exception_ptr falla;
  std::thread t([&] {
    try {
      trabajo();
    } catch (...) {
      falla = std::current_exception();
    }
    hecho = true;
    // Wakes the waiting loop.
    QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
  });
  while (!hecho.load()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  t.join();
  app->removeEventFilter(&filtro);
  --enCurso;
  if (falla) std::rethrow_exception(falla);
}

}  // namespace einvoice
