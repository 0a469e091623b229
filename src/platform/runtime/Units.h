#pragma once
// Twips and colours as the system keeps them.
// Geometry is computed in twips (1440 to the inch) and shown in pixels at the logical DPI.
// Colours are the old long 0x00BBGGRR; a value with the high bit set (0x800000nn) names a
// system colour, taken from the application's palette.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace rt {

inline constexpr int kTwipsPerInch = 1440;

// Logical DPI of the primary screen when a QGuiApplication exists, else 96.
// setLogicalDpi pins a value (tests, or a configured one); 0 goes back to the screen's.
double logicalDpi();
void setLogicalDpi(double dpi);

// Twips per pixel (15 at 96 DPI), as the old screen object reported it.
double twipsPerPixel(double dpi = logicalDpi());

// Rounded to the nearest pixel or twip.
int twipsToPixels(double twips, double dpi = logicalDpi());
int pixelsToTwips(double pixels, double dpi = logicalDpi());
QPoint twipsToPixels(const QPoint& twips, double dpi = logicalDpi());
QSize twipsToPixels(const QSize& twips, double dpi = logicalDpi());
// Left, top, width and height each converted (edges stay where the twips put them).
QRect twipsToPixels(const QRect& twips, double dpi = logicalDpi());
QSize pixelsToTwips(const QSize& pixels, double dpi = logicalDpi());

// The old colour long <-> QColor. System colours (0x80000000 | index) resolve through the
// palette; an unknown index gives the window colour.
QColor colorFromBgr(int64_t bgr);
int32_t bgrFromColor(const QColor& color);

// RGB(r, g, b): each part above 255 counts as 255; a negative part raises error 5.
int32_t RGB(int red, int green, int blue);
// The sixteen colours of the old palette (0 black ... 15 bright white); outside 0..15 raises 5.
int32_t QBColor(int index);

// System colour constants the forms use.
inline constexpr int64_t vbScrollBars = 0x80000000;
inline constexpr int64_t vbDesktop = 0x80000001;
inline constexpr int64_t vbActiveTitleBar = 0x80000002;
inline constexpr int64_t vbWindowBackground = 0x80000005;
inline constexpr int64_t vbWindowFrame = 0x80000006;
inline constexpr int64_t vbMenuText = 0x80000007;
inline constexpr int64_t vbWindowText = 0x80000008;
inline constexpr int64_t vbActiveTitleBarText = 0x80000009;
inline constexpr int64_t vbHighlight = 0x8000000D;
inline constexpr int64_t vbHighlightText = 0x8000000E;
inline constexpr int64_t vbButtonFace = 0x8000000F;
inline constexpr int64_t vbButtonShadow = 0x80000010;
inline constexpr int64_t vbGrayText = 0x80000011;
inline constexpr int64_t vbButtonText = 0x80000012;
inline constexpr int64_t vb3DHighlight = 0x80000014;
inline constexpr int64_t vbInfoText = 0x80000017;
inline constexpr int64_t vbInfoBackground = 0x80000018;

}  // namespace rt
