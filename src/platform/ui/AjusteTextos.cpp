#include "platform/ui/AjusteTextos.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

QSize pantalla(const QWidget& w) {
  const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

void AmpliaATextos(QWidget& ventana, QSize diseno) {
  QSize necesita = diseno;
  if (QLayout* capa = ventana.layout()) {
    capa->activate();
    necesita = necesita.expandedTo(capa->totalMinimumSize());
  }
  ventana.setFixedSize(necesita.boundedTo(pantalla(ventana).expandedTo(diseno)));
}

void AnchoDeTexto(QLabel& etiqueta) {
  const int ancho = etiqueta.fontMetrics().horizontalAdvance(etiqueta.text()) + 2 * etiqueta.margin() +
                    2 * etiqueta.frameWidth() + 2;
  if (ancho <= etiqueta.width()) return;
  etiqueta.resize(ancho, etiqueta.height());
  QWidget* ventana = etiqueta.window();
  const int borde = etiqueta.mapTo(ventana, QPoint(etiqueta.width(), 0)).x() + 8;
  if (borde > ventana->width()) {
    const QSize nuevo(std::min(borde, pantalla(*ventana).width()), ventana->height());
    if (ventana->minimumSize() == ventana->maximumSize()) ventana->setFixedSize(nuevo);
    else ventana->resize(nuevo);
  }
}

}  // namespace ui
