#pragma once
// The detail area of the voucher form when the window is resized, worked in twips: the window
// never smaller than 9450 x 8055, the detail frame taking what the status bars, the header and
// the brand frame leave (unless 3345 twips or less would remain), and the tabs, grids, labels and
// check boxes placed from it. The form measures its controls in twips at the logical DPI and
// applies the answer.

namespace voucher {

inline constexpr int kAnchoMinimoVentana = 9450;
inline constexpr int kAltoMinimoVentana = 8055;

struct MedidasVentana {
  int Ancho = 0, Alto = 0;  // outer size of the window
  int AltoStatB = 0, AltoSbStatusBar = 0, AltoFrmEnc = 0, AltoFrmMarca = 0;
  int AnchoBarra = 0;        // action bar
  int AltoFrmDetalle = 0;    // the detail frame's height now
  int AltoLBLDetalle = 0;
  int TopSSTab1 = 0, TopMSFlexGrid2 = 0;
  int AltoChkMarca = 0, LeftChkMarca = 0, AnchoChkMarca = 0;
  int AnchoLblTotal = 0, AnchoLabel2 = 0;
};

struct DisposicionVentana {
  int Ancho = 0, Alto = 0;
  int AnchoFrmDetalle = 0, AltoFrmDetalle = 0;
  int AnchoSSTab1 = 0, AltoSSTab1 = 0;
  int AnchoGrilla1 = 0, AltoGrilla1 = 0;
  int AnchoGrilla2 = 0, AltoGrilla2 = 0;
  int AnchoGrilla3 = 0, AltoGrilla3 = 0;
  int TopStockInfo = 0;  // lblStockInfo(0) to (4)
  int TopChkMarca = 0;   // ChkMarca, ChkLote, ChkCodigoBarra and LblMsj
  int LeftLblMsj = 0;
  int TopLBLDetalle = 0;  // LBLDetalle, Label2 and LblTotal
  int AnchoLBLDetalle = 0;
  int LeftLblTotal = 0, LeftLabel2 = 0;
};

DisposicionVentana CalculaDisposicion(const MedidasVentana& m);

}  // namespace voucher
