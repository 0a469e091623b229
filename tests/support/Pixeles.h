#pragma once
// A widget as it is painted: how many of its pixels are of one colour.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace testsupport {

inline int pixeles(QWidget& w, const QColor& color) {
  const QImage imagen = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) n += QColor(imagen.pixel(x, y)) == color;
  return n;
}

}  // namespace testsupport
