#include "platform/ui/TeclasEnOrden.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <deque>
#include <set>
#include <vector>

namespace ui {

namespace {

using Tecla = xcb_key_press_event_t;  // a release has the same layout

// Marks the events this program sent itself (the server keeps the padding byte as sent).
constexpr uint8_t kMarcaEnvioPropio = 0xA5;
// A key passed on whose event never reached a window (the toolkit dropped it) stops waiting.
constexpr int kSinNoticiaMs = 300;

bool esEventoDeTecla(const xcb_generic_event_t& e) {
  const uint8_t t = e.response_type & 0x7f;
  return t == XCB_KEY_PRESS || t == XCB_KEY_RELEASE;
}

// `w` is `modal` or a window opened from it (its list, its own box).
bool abiertaDesde(const QWindow* w, const QWindow* modal) {
  for (; w; w = w->transientParent() ? w->transientParent() : w->parent())
    if (w == modal) return true;
  return false;
}

bool respondeCaja(const QKeyEvent& k) {
  if (k.modifiers() & Qt::AltModifier) return true;
  switch (k.key()) {
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Space:
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
    case Qt::Key_CapsLock: case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

class TeclasEnOrden : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit TeclasEnOrden(xcb_connection_t* conexion) : conexion_(conexion) {
    sinNoticia_.setSingleShot(true);
    connect(&sinNoticia_, &QTimer::timeout, this, [this] {
      enTubo_ = false;
      libera();
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { liberaLuego(); });
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
      connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { vuelveAlLazo(); });
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
  }

  static TeclasEnOrden* instancia;

  void soloRespuestas(QWidget& caja, bool ninguna) {
    // A box that went without being shown leaves nothing to give back.
    std::erase_if(cajas_, [](const Caja& c) { return !c.caja; });
    cajas_.push_back({&caja, ninguna, {}, {}});
  }

  ~TeclasEnOrden() override { instancia = nullptr; }

 protected:
  bool nativeEventFilter(const QByteArray&, void* mensaje, qintptr*) override {
    auto* e = static_cast<xcb_generic_event_t*>(mensaje);
    if (!esEventoDeTecla(*e)) return false;
    Tecla t = *reinterpret_cast<Tecla*>(e);
    const bool nuestra = (e->response_type & 0x80) && t.pad0 == kMarcaEnvioPropio && enCamino_ > 0;
    if (nuestra) {
      --enCamino_;
      // Keys given back meanwhile came before it.
      if (delante_ == 0 && puedePasar()) return pasa(t);
      cola_.insert(cola_.begin() + delante_, t);
      delante_ = 0;
      return true;
    }
    if (cola_.empty() && enCamino_ == 0 && puedePasar()) return pasa(t);
    cola_.push_back(t);
    pideTeclado();
    return true;
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Hide) {
      for (auto it = cajas_.begin(); it != cajas_.end(); ++it)
        if (it->caja == objeto) {
          devuelve(*it);
          cajas_.erase(it);
          break;
        }
      return false;
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride) return false;
    if (!evento->spontaneous()) return false;
    visto_ = true;
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w || cajas_.empty() || tipo == QEvent::ShortcutOverride) return false;
    Caja& c = cajas_.back();
    if (!c.caja || w->window() != c.caja->window()) return false;
    const auto& k = *static_cast<QKeyEvent*>(evento);
    const auto codigo = static_cast<uint8_t>(k.nativeScanCode());
    const bool suelta = tipo == QEvent::KeyRelease;
    if (suelta ? !c.pulsadas.count(codigo) : (!c.ninguna && respondeCaja(k))) return false;
    // Given back: the key as it came from the server, for the window the keyboard returns to.
    Tecla t = ultima_;
    if (t.detail != codigo || (t.response_type & 0x7f) != (suelta ? XCB_KEY_RELEASE : XCB_KEY_PRESS)) {
      t = Tecla{};
      t.response_type = suelta ? XCB_KEY_RELEASE : XCB_KEY_PRESS;
      t.detail = codigo;
      t.state = static_cast<uint16_t>(k.nativeModifiers());
      t.time = static_cast<xcb_timestamp_t>(k.timestamp());
      t.same_screen = 1;
    }
    c.devueltas.push_back(t);
    if (suelta) c.pulsadas.erase(codigo);
    else c.pulsadas.insert(codigo);
    return true;
  }

 private:
  struct Caja {
    QPointer<QWidget> caja;
    bool ninguna;
    std::vector<Tecla> devueltas;
    std::set<uint8_t> pulsadas;
  };

  // The window with the keyboard may take keys now: no modal box over it, not a window that takes
  // no keyboard (a wait box).
  static bool listo() {
    QWindow* f = QGuiApplication::focusWindow();
    if (!f || (f->flags() & Qt::WindowDoesNotAcceptFocus)) return false;
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && !abiertaDesde(f, modal)) return false;
    return true;
  }

  bool puedePasar() const { return !enTubo_ && listo(); }

  bool pasa(const Tecla& t) {
    enTubo_ = true;
    visto_ = false;
    ultima_ = t;
    sinNoticia_.start(kSinNoticiaMs);
    return false;
  }

  // A modal box that opened without the keyboard (no window manager gave it) is asked to take it.
  void pideTeclado() {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || modal == pedido_ || !modal->isVisible() || QGuiApplication::focusWindow() == modal) return;
    pedido_ = modal;
    modal->requestActivate();
  }

  // The program handled the key it was given (it is back in an event loop: its own, or the one of
  // the box the key opened): the next one may go once the moves it queued have run.
  void vuelveAlLazo() {
    if (!enTubo_ || !visto_) return;
    enTubo_ = false;
    sinNoticia_.stop();
    liberaLuego();
  }

  void liberaLuego() {
    if (!cola_.empty()) QTimer::singleShot(0, this, [this] { libera(); });
  }

  void libera() {
    if (cola_.empty() || enCamino_ > 0 || !puedePasar()) {
      if (!cola_.empty()) pideTeclado();
      return;
    }
    Tecla t = cola_.front();
    cola_.pop_front();
    QWindow* destino = QGuiApplication::focusWindow();
    if (destino) t.event = static_cast<xcb_window_t>(destino->winId());
    t.response_type &= 0x7f;
    t.pad0 = kMarcaEnvioPropio;
    t.child = XCB_NONE;
    ++enCamino_;
    xcb_send_event(conexion_, 0, t.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&t));
    xcb_flush(conexion_);
  }

  // The keys a closing box did not take go first, in the order they came.
  void devuelve(Caja& c) {
    if (c.devueltas.empty()) return;
    cola_.insert(cola_.begin(), c.devueltas.begin(), c.devueltas.end());
    if (enCamino_ > 0) delante_ += static_cast<int>(c.devueltas.size());
    c.devueltas.clear();
    liberaLuego();
  }

  xcb_connection_t* conexion_;
  std::deque<Tecla> cola_;
  std::vector<Caja> cajas_;
  Tecla ultima_{};
  int enCamino_ = 0;  // sent to the server, not yet back
  int delante_ = 0;   // keys at the head of the queue that came before the one on its way
  bool enTubo_ = false;  // a key passed on whose handling has not ended
  bool visto_ = false;   // that key reached a window
  QTimer sinNoticia_;
  QPointer<QWindow> pedido_;
};

TeclasEnOrden* TeclasEnOrden::instancia = nullptr;

}  // namespace

void instalaTeclasEnOrden() {
  if (TeclasEnOrden::instancia || !qApp) return;
  auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x || !x->connection()) return;
  TeclasEnOrden::instancia = new TeclasEnOrden(x->connection());
  TeclasEnOrden::instancia->setParent(qApp);
}

void soloRespuestas(QWidget& caja, bool ninguna) {
  if (TeclasEnOrden::instancia) TeclasEnOrden::instancia->soloRespuestas(caja, ninguna);
}

}  // namespace ui
