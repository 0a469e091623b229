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

#include <cstdlib>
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

  void soloRespuestas(QWidget& caja, bool ninguna, bool nuevo = false) {
    // A box that went without being shown leaves nothing to give back.
    std::erase_if(cajas_, [](const Caja& c) { return !c.caja; });
    cajas_.push_back({&caja, ninguna, nuevo, 0, {}, {}});
  }

  ~TeclasEnOrden() override { instancia = nullptr; }

 protected:
  bool nativeEventFilter(const QByteArray&, void* mensaje, qintptr*) override {
    auto* e = static_cast<xcb_generic_event_t*>(mensaje);
    if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
      const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
      if (p->atom == atomo_ && atomo_ != XCB_NONE) {
        mostrada(p->time);
        return true;
      }
      return false;
    }
    if (!esEventoDeTecla(*e)) return false;
    Tecla t = *reinterpret_cast<Tecla*>(e);
    const bool nuestra = (e->response_type & 0x80) && t.pad0 == kMarcaEnvioPropio && enCamino_ > 0;
    // Typed before a window that takes only later keys showed: kept for the window after it.
    if (Caja* c = nueva(); c && c->desde && t.time <= c->desde) {
      if (nuestra) --enCamino_;
      c->devueltas.push_back(t);
      return true;
    }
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
    if (tipo == QEvent::Show) {
      for (Caja& c : cajas_)
        if (c.nuevo && c.caja == objeto) pideHora(*c.caja);
      return false;
    }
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
    if (!c.caja || c.nuevo || w->window() != c.caja->window()) return false;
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
    bool nuevo;    // takes every key typed once it showed, none typed before
    xcb_timestamp_t desde;  // the server's time it showed at (0: not yet known)
    std::vector<Tecla> devueltas;
    std::set<uint8_t> pulsadas;
  };

  // The window that takes only keys typed after it showed, shown last.
  Caja* nueva() {
    for (auto it = cajas_.rbegin(); it != cajas_.rend(); ++it)
      if (it->nuevo && it->caja && it->caja->isVisible()) return &*it;
    return nullptr;
  }

  // The server's time now, as the time of a property change on the window: it comes back behind
  // every key the server had taken until then.
  void pideHora(QWidget& ventana) {
    if (atomo_ == XCB_NONE) {
      static const char kNombre[] = "_VENTAS_HORA";
      xcb_intern_atom_reply_t* r =
          xcb_intern_atom_reply(conexion_, xcb_intern_atom(conexion_, 0, sizeof kNombre - 1, kNombre), nullptr);
      if (!r) return;
      atomo_ = r->atom;
      free(r);
    }
    horaPara_ = &ventana;
    xcb_change_property(conexion_, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(ventana.winId()), atomo_,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(conexion_);
  }

  // The keys held that were typed before the window showed go aside with it.
  void mostrada(xcb_timestamp_t hora) {
    for (Caja& c : cajas_) {
      if (!c.nuevo || !c.caja || c.caja != horaPara_) continue;
      c.desde = hora;
      while (!cola_.empty() && cola_.front().time <= hora) {
        c.devueltas.push_back(cola_.front());
        cola_.pop_front();
      }
      delante_ = 0;
    }
    liberaLuego();
  }

  // The window with the keyboard may take keys now: no modal box over it, not a window that takes
  // no keyboard (a wait box).
  bool listo() {
    // Until the server says when a window that takes only later keys showed, no key can be told.
    if (Caja* c = nueva(); c && !c->desde) return false;
    QWindow* f = QGuiApplication::focusWindow();
    if (!f || (f->flags() & Qt::WindowDoesNotAcceptFocus)) return false;
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && !abiertaDesde(f, modal)) return false;
    return true;
  }

  bool puedePasar() { return !enTubo_ && listo(); }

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
  xcb_atom_t atomo_ = XCB_NONE;  // the property whose change tells the server's time
  QPointer<QWidget> horaPara_;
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

void soloTecleadoNuevo(QWidget& ventana) {
  if (TeclasEnOrden::instancia) TeclasEnOrden::instancia->soloRespuestas(ventana, false, true);
}

}  // namespace ui
