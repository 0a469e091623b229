/*
 * Builds the two FTP progress windows and slides the notification next to the task bar. Each
 * window is made on first request and kept in a QPointer, which turns null when the window is
 * destroyed, so the next request makes a new one. MuestraNotificacion gets the bar's rectangle
 * from BarraDeTareas and its side from LadoDeLaBarra, places the window and changes its height
 * through mueve. Sizes are given in twips, 15 to a pixel, and turned into pixels only for Qt.
 */
#include "sending/ftp/VentanasFtp.h"

#include "data/FormSetup.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/WidgetRegistry.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace sending {

namespace {

constexpr int kTwipsPorPixel = 15;
// Integer division drops the remainder: px(1000) is 66, and tw(66) is 990.
int px(int twips) { return twips / kTwipsPorPixel; }
int tw(int pixeles) { return pixeles * kTwipsPorPixel; }

QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int w, int h) {
  auto* e = new QLabel(texto, padre);
  e->setAlignment(Qt::AlignCenter);
  e->setGeometry(px(l), px(t), px(w), px(h));
  return e;
}

QPointer<FrmMsg>& msg() {
  static QPointer<FrmMsg> v;
  return v;
}

QPointer<FrmNotificacionRecepcioon>& notificacion() {
  static QPointer<FrmNotificacionRecepcioon> v;
  return v;
}

void aplicaSkin(QWidget& w) { rt::pasaPorAlto<rt::TodaFalla>([&] { data::AplicaSkin(w); }); }

}  // namespace

FrmMsg::FrmMsg() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("FrmMsg"));
  setWindowTitle(QStringLiteral("Transferencia de archivos"));
  setFixedSize(px(6585), px(1740));
  lbllinea1 = etiqueta(this, QStringLiteral("..."), 120, 120, 6375, 255);
  Label1 = etiqueta(this, QStringLiteral("..."), 120, 480, 6375, 255);
  pb = new QProgressBar(this);
  pb->setGeometry(px(120), px(1080), px(6375), px(495));
  aplicaSkin(*this);
}

// The flags and the attribute let the window appear above others without taking the keyboard from
// the one in use.
FrmNotificacionRecepcioon::FrmNotificacionRecepcioon()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("FrmNotificacionRecepcioon"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral("Recepcionando..."));
  resize(px(6285), px(1830));
  LblTitulo = etiqueta(this, QStringLiteral("Recepcionando información de Puntos de Venta"), 0, 0, 6255, 255);
  LblInfo = etiqueta(this, QStringLiteral("..."), 0, 360, 6255, 495);
  LblProgreso = etiqueta(this, QStringLiteral("."), 0, 960, 6255, 255);
  pb = new QProgressBar(this);
  pb->setGeometry(0, px(1200), px(6255), px(615));
  aplicaSkin(*this);
}

FrmMsg& frmMsg() {
  if (!msg()) msg() = new FrmMsg;
  return *msg();
}

FrmNotificacionRecepcioon& frmNotificacionRecepcioon() {
  if (!notificacion()) notificacion() = new FrmNotificacionRecepcioon;
  return *notificacion();
}

bool NotificacionAbierta() { return !notificacion().isNull(); }

// Deduces the bar from the strip missing from the available area, testing bottom, right, left and
// top; the first match wins. A 1920x1080 screen with 1040 usable rows gives a strip from row 1040
// to 1079. No missing strip gives nullopt.
std::optional<QRect> BarraDeTareas(const QRect& p, const QRect& d) {
  if (d.bottom() < p.bottom()) return QRect(QPoint(p.left(), d.bottom() + 1), p.bottomRight());
  if (d.right() < p.right()) return QRect(QPoint(d.right() + 1, p.top()), p.bottomRight());
  if (d.left() > p.left()) return QRect(p.topLeft(), QPoint(d.left() - 1, p.bottom()));
  if (d.top() > p.top()) return QRect(p.topLeft(), QPoint(p.right(), d.top() - 1));
  return std::nullopt;
}

// The offset is the bar's thickness in twips. For the strip above, left is 0 and top is 1040, so
// the side is Abajo and the offset 40 * 15 = 600.
UbicacionBarra LadoDeLaBarra(const std::optional<QRect>& barra) {
  UbicacionBarra u;
  if (!barra) return u;
  // Edges as the old rectangle held them: right and bottom one past the last pixel.
  const int izq = barra->left(), arriba = barra->top(), der = barra->right() + 1, abajo = barra->bottom() + 1;
  u.desplazamiento = tw(abajo - arriba);
  if (izq <= 0 && arriba > 0) {
    u.lado = LadoBarra::Abajo;
  } else if (izq > 0 && arriba <= 0) {
    u.lado = LadoBarra::Derecha;
    u.desplazamiento = tw(der - izq);
  } else if (izq <= 0 && arriba <= 0) {
    // A bar that starts at the top left corner may be the left or the top one: a right edge under
    // 600 pixels is taken for the left.
    if (der < 600) {
      u.lado = LadoBarra::Izquierda;
      u.desplazamiento = tw(der);
    } else {
      u.lado = LadoBarra::Arriba;
    }
  } else {
    u.lado = LadoBarra::Ninguno;
  }
  return u;
}

namespace {

// `pasos` turns of the movement, one per timer step, until `sigue` says no; at most 1001.
int mueve(const std::function<bool()>& sigue, const std::function<void()>& paso) {
  int n = 0;
  QEventLoop bucle;
  QTimer t;
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, &bucle, [&] {
    if (n >= 1001 || !sigue()) {
      t.stop();
      bucle.quit();
      return;
    }
    ++n;
    paso();
  });
  t.start();
  bucle.exec();
  return n;
}

}  // namespace

int MuestraNotificacion(QWidget& v, int cerrar, int opacidad, int paso, int ancho, int alto) {
  QScreen* s = v.screen() ? v.screen() : QGuiApplication::primaryScreen();
  const std::optional<QRect> barra = s ? BarraDeTareas(s->geometry(), s->availableGeometry()) : std::nullopt;
  const UbicacionBarra u = LadoDeLaBarra(barra);
  if (barra) v.resize(px(ancho), px(alto));
  v.setWindowOpacity(qBound(0, opacidad, 255) / 255.0);
  // The height is followed in twips: a step is a fraction of a pixel.
  int altoTw = tw(v.height());
  const auto ajusta = [&] {
    const QRect g = v.geometry();
    const int alto = qMax(1, px(altoTw));
    // Under a top bar the upper edge stays put; otherwise the lower edge does, so the window grows
    // upwards and shrinks downwards.
    v.setGeometry(g.x(), u.lado == LadoBarra::Arriba ? g.y() : g.bottom() + 1 - alto, g.width(), alto);
  };
  if (cerrar != 0) {
    // From 2190 twips in steps of 5, the height stays at or above 520 for 335 turns and ends at
    // 515.
    const int n = mueve([&] { return altoTw >= 520; },
                        [&] {
                          altoTw -= paso;
                          ajusta();
                        });
    v.close();
    v.deleteLater();
    // deleteLater leaves the object alive until the event loop deletes it; clearing the pointer
    // now keeps frmNotificacionRecepcioon() from returning a window about to go.
    if (&v == notificacion().data()) notificacion().clear();
    return n;
  }
  const QRect p = s ? s->geometry() : QRect(0, 0, 1024, 768);
  const int w = v.width(), h = v.height(), off = px(u.desplazamiento);
  switch (u.lado) {
    case LadoBarra::Abajo: v.move(p.right() + 1 - w, p.bottom() + 1 - h - off); break;
    case LadoBarra::Derecha: v.move(p.right() + 1 - w - off, p.bottom() + 1 - h); break;
    case LadoBarra::Izquierda: v.move(p.left() + off, p.bottom() + 1 - h); break;
    case LadoBarra::Arriba: v.move(p.right() + 1 - w, p.top() + off); break;
    case LadoBarra::Ninguno: break;
  }
  // Changing a window flag can hide a widget, so show() has to come after it.
  v.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  v.setAttribute(Qt::WA_ShowWithoutActivating);
  v.show();
  altoTw = tw(v.height());
  // Grows until the height passes 1515 twips; a window already 2190 high takes no turn and the
  // result is 0.
  return mueve([&] { return altoTw <= 1515; },
               [&] {
                 altoTw += paso;
                 ajusta();
               });
}

}  // namespace sending
