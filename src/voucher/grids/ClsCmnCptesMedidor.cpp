#include "voucher/grids/ClsCmnCptes.h"

#include "platform/runtime/Units.h"

#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace voucher {

MedidorVentana::MedidorVentana(const QWidget* ventana) : fuente_(ventana ? ventana->font() : QFont()) {}

MedidorVentana::MedidorVentana(QFont fuente) : fuente_(std::move(fuente)) {}

int MedidorVentana::TextWidth(const QString& texto) const {
  const double dpi = rt::logicalDpi();
  QFont f = fuente_;
  // The font's points brought to pixels at the logical DPI, so the screen's own DPI plays no part.
  if (f.pointSizeF() > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSizeF() * dpi / 72.0))));
  const double pixeles = QFontMetricsF(f).horizontalAdvance(texto);
  return static_cast<int>(std::lround(pixeles * rt::kTwipsPerInch / dpi));
}

}  // namespace voucher
