/*
 * Keeps a label's two colours, mirrors them into its palette and, once the letters have a valid
 * colour, paints background, frame and plain text by hand.
 */
#include "platform/ui/EtiquetaColor.h"

#include <QPainter>
#include <QStyle>

namespace ui {

void EtiquetaColor::setColores(const QColor& fondo, const QColor& letras) {
  fondo_ = fondo;
  setLetras(letras);
}

void EtiquetaColor::setLetras(const QColor& letras) {
  letras_ = letras;
  QPalette p = palette();
  if (fondo_.isValid()) p.setColor(QPalette::Window, fondo_);
  p.setColor(QPalette::WindowText, letras_);
  setPalette(p);
  update();
}

void EtiquetaColor::paintEvent(QPaintEvent* e) {
  // A label with a pixmap, or whose letters never got a valid colour, goes to QLabel's own
  // painting, even if fondo_ is set.
  if (!letras_.isValid() || !pixmap().isNull()) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  if (fondo_.isValid()) p.fillRect(rect(), fondo_);
  drawFrame(&p);
  QRect caja = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int sangria = indent();
  // QLabel reads a negative indent on a framed label as half an 'x'; repeated here so the text
  // keeps its place.
  if (sangria < 0 && frameWidth() > 0) sangria = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
  const Qt::Alignment alineacion = QStyle::visualAlignment(layoutDirection(), alignment());
  if (sangria > 0) {
    if (alineacion & Qt::AlignLeft) caja.setLeft(caja.left() + sangria);
    if (alineacion & Qt::AlignRight) caja.setRight(caja.right() - sangria);
  }
  p.setFont(font());
  p.setPen(letras_);
  p.drawText(caja, int(alineacion) | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

}  // namespace ui
