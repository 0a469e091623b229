#include "voucher/reset/DisposicionVentana.h"

#include <algorithm>

namespace voucher {

DisposicionVentana CalculaDisposicion(const MedidasVentana& m) {
  DisposicionVentana d;
  d.Alto = std::max(m.Alto, kAltoMinimoVentana);
  d.Ancho = std::max(m.Ancho, kAnchoMinimoVentana);
  const int reservado = m.AltoStatB + m.AltoSbStatusBar + m.AltoFrmEnc + m.AltoFrmMarca + 1000;
  d.AltoFrmDetalle = d.Alto - reservado > 3345 ? d.Alto - reservado : m.AltoFrmDetalle;
  d.AnchoFrmDetalle = d.Ancho - m.AnchoBarra - 300;
  d.AnchoSSTab1 = d.AnchoFrmDetalle + 20;
  d.AltoSSTab1 = d.AltoFrmDetalle - m.AltoLBLDetalle - 60;
  d.AltoGrilla1 = d.AltoSSTab1 - 400;
  d.AnchoGrilla1 = d.AnchoSSTab1 - 20;
  d.AltoGrilla2 = d.AltoSSTab1 - 600;
  d.AnchoGrilla2 = d.AnchoSSTab1 - 20;
  d.TopStockInfo = m.TopMSFlexGrid2 + d.AltoGrilla2 - 20;
  d.TopChkMarca = m.TopSSTab1 + d.AltoSSTab1 - (m.AltoChkMarca + 50);
  d.LeftLblMsj = m.LeftChkMarca + m.AnchoChkMarca + 50;
  d.TopLBLDetalle = m.TopSSTab1 + d.AltoSSTab1 + 80;
  d.LeftLblTotal = d.AnchoSSTab1 - (m.AnchoLblTotal + 40);
  d.LeftLabel2 = d.AnchoSSTab1 - (m.AnchoLblTotal + 40) - m.AnchoLabel2;
  d.AnchoLBLDetalle = d.AnchoSSTab1 - m.AnchoLabel2 - m.AnchoLblTotal + 40;
  d.AltoGrilla3 = d.AltoSSTab1 - 300;
  d.AnchoGrilla3 = d.AnchoSSTab1 - 20;
  return d;
}

}  // namespace voucher
