// Draws the program's icon (a sales slip and a coin on a blue tile) into a PNG file at build
// time, so the repository holds no image of its own. Only QImage and QPainter shapes: no fonts,
// no application object, no platform plugin.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSize = 256;

void drawTile(QPainter& p) {
  QLinearGradient fill(0, 0, 0, kSize);
  fill.setColorAt(0, QColor(0x2b, 0x6c, 0xb8));
  fill.setColorAt(1, QColor(0x14, 0x3c, 0x6e));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(8, 8, kSize - 16, kSize - 16), 40, 40);
}

void drawSlip(QPainter& p) {
  // A paper slip with a torn (zigzag) lower edge.
  const qreal left = 58, right = 170, top = 34, bottom = 196, tooth = 14;
  QPolygonF slip;
  slip << QPointF(left, top) << QPointF(right, top);
  bool down = true;
  for (qreal x = right; x > left; x -= tooth) {
    slip << QPointF(x, down ? bottom : bottom - tooth * 0.8);
    down = !down;
  }
  slip << QPointF(left, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfa, 0xfa, 0xf5));
  p.drawPolygon(slip);
  // The slip's lines: items, then a bold total.
  p.setBrush(QColor(0x9a, 0xa8, 0xb8));
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(left + 16, top + 24 + i * 22, (i % 2 ? 60 : 80), 9), 4, 4);
  p.setBrush(QColor(0x33, 0x44, 0x55));
  p.drawRoundedRect(QRectF(left + 16, top + 24 + 4 * 22 + 6, 80, 12), 5, 5);
}

void drawCoin(QPainter& p) {
  const QPointF centre(172, 176);
  const qreal radius = 50;
  QRadialGradient gold(centre - QPointF(14, 14), radius * 1.3);
  gold.setColorAt(0, QColor(0xff, 0xe0, 0x70));
  gold.setColorAt(1, QColor(0xd9, 0x8c, 0x10));
  p.setPen(QPen(QColor(0x8a, 0x55, 0x00), 5));
  p.setBrush(gold);
  p.drawEllipse(centre, radius, radius);
  // A money sign drawn as strokes: an S-curve and one upright bar.
  QPainterPath s;
  s.moveTo(centre + QPointF(20, -18));
  s.cubicTo(centre + QPointF(10, -30), centre + QPointF(-24, -26), centre + QPointF(-20, -8));
  s.cubicTo(centre + QPointF(-16, 6), centre + QPointF(20, 0), centre + QPointF(20, 14));
  s.cubicTo(centre + QPointF(22, 30), centre + QPointF(-12, 32), centre + QPointF(-22, 18));
  QPen ink(QColor(0x6b, 0x40, 0x00), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(ink);
  p.setBrush(Qt::NoBrush);
  p.drawPath(s);
  p.drawLine(centre + QPointF(0, -36), centre + QPointF(0, 36));
}

}  // namespace

int main(int argc, char** argv) {
  // The shapes are drawn on a 256-pixel tile; another size (the menu's icon sizes) scales them.
  const int size = argc == 3 ? std::atoi(argv[2]) : kSize;
  if ((argc != 2 && argc != 3) || size < 16 || size > 1024) {
    std::fputs("usage: draw_icon <file.png> [size, 16-1024]\n", stderr);
    return 2;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(size) / kSize, qreal(size) / kSize);
    drawTile(p);
    drawSlip(p);
    drawCoin(p);
  }
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "draw_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
