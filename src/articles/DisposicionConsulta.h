#pragma once
// The search window's layout as a function of its size and its two switches (the similar-
// articles strip and catalogue mode): each control's rectangle in twips, worked out as the
// window always computed it, so the geometry can be checked without a screen. Form_Resize reads
// the controls' current rectangles, asks this and applies what it gives.

#include <QHash>
#include <QString>

namespace articles {

struct RectTwips {
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
};

// Controls by name ("SSTab2", "ListView1", "FrmDetalle", ...).
using Disposicion = QHash<QString, RectTwips>;

// The rectangles the window is designed with.
Disposicion DisposicionDiseno();

// The layout for a window of W x H twips, from the controls' current rectangles. Sizes that come
// out negative are returned as they are: the caller leaves such a control as it was.
Disposicion CalculaDisposicion(const Disposicion& actual, double W, double H, bool TieneSimilares, bool catalogo);

}  // namespace articles
