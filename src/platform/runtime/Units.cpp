#include "platform/runtime/Units.h"

#include "platform/runtime/RuntimeError.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>

namespace rt {

namespace {

double& pinnedDpi() {
  static double dpi = 0;
  return dpi;
}

int roundToInt(double v) { return static_cast<int>(std::lround(v)); }

QPalette currentPalette() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QGuiApplication::palette();
  return QPalette();
}

QColor systemColor(int index) {
  const QPalette p = currentPalette();
  switch (index) {
    case 0x00: return p.color(QPalette::Button);           // scroll bars
    case 0x01: return p.color(QPalette::Dark);             // desktop
    case 0x02: return p.color(QPalette::Highlight);        // active title bar
    case 0x03: return p.color(QPalette::Mid);              // inactive title bar
    case 0x04: return p.color(QPalette::Window);           // menu bar
    case 0x05: return p.color(QPalette::Base);             // window background
    case 0x06: return p.color(QPalette::Shadow);           // window frame
    case 0x07: return p.color(QPalette::WindowText);       // menu text
    case 0x08: return p.color(QPalette::Text);             // window text
    case 0x09: return p.color(QPalette::HighlightedText);  // title bar text
    case 0x0A: case 0x0B: return p.color(QPalette::Mid);   // borders
    case 0x0C: return p.color(QPalette::Dark);             // application workspace
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    case 0x0F: return p.color(QPalette::Button);           // button face
    case 0x10: return p.color(QPalette::Dark);             // button shadow
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return p.color(QPalette::ButtonText);
    case 0x13: return p.color(QPalette::Disabled, QPalette::WindowText);
    case 0x14: return p.color(QPalette::Light);            // 3D highlight
    case 0x15: return p.color(QPalette::Shadow);           // 3D dark shadow
    case 0x16: return p.color(QPalette::Midlight);         // 3D light
    case 0x17: return p.color(QPalette::ToolTipText);
    case 0x18: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Window);
  }
}

}  // namespace

double logicalDpi() {
  if (pinnedDpi() > 0) return pinnedDpi();
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      const double dpi = s->logicalDotsPerInchX();
      if (dpi > 0) return dpi;
    }
  }
  return 96.0;
}

void setLogicalDpi(double dpi) { pinnedDpi() = dpi > 0 ? dpi : 0; }

double twipsPerPixel(double dpi) { return kTwipsPerInch / dpi; }

int twipsToPixels(double twips, double dpi) { return roundToInt(twips * dpi / kTwipsPerInch); }
int pixelsToTwips(double pixels, double dpi) { return roundToInt(pixels * kTwipsPerInch / dpi); }

QPoint twipsToPixels(const QPoint& t, double dpi) {
  return {twipsToPixels(t.x(), dpi), twipsToPixels(t.y(), dpi)};
}
QSize twipsToPixels(const QSize& t, double dpi) {
  return {twipsToPixels(t.width(), dpi), twipsToPixels(t.height(), dpi)};
}
QRect twipsToPixels(const QRect& t, double dpi) {
  return {twipsToPixels(t.topLeft(), dpi), twipsToPixels(t.size(), dpi)};
}
QSize pixelsToTwips(const QSize& p, double dpi) {
  return {pixelsToTwips(p.width(), dpi), pixelsToTwips(p.height(), dpi)};
}

QColor colorFromBgr(int64_t bgr) {
  const auto v = static_cast<uint32_t>(bgr);
  if (v & 0x80000000u) return systemColor(static_cast<int>(v & 0xFFu));
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

int32_t bgrFromColor(const QColor& color) {
  const QColor c = color.toRgb();
  return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

int32_t RGB(int red, int green, int blue) {
  if (red < 0 || green < 0 || blue < 0)
    raiseInvalidProcedureCall();
  auto part = [](int v) { return v > 255 ? 255 : v; };
  return part(red) | (part(green) << 8) | (part(blue) << 16);
}

int32_t QBColor(int index) {
  static constexpr int32_t kPalette[16] = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
  };
  if (index < 0 || index > 15)
    raiseInvalidProcedureCall();
  return kPalette[index];
}

}  // namespace rt
