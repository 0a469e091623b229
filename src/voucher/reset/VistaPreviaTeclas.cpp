#include "voucher/reset/VistaPreviaTeclas.h"

#include "platform/ui/KeyCodes.h"

namespace voucher {

AccionTecla VistaPreviaTecla(int KeyCode, int Shift, const EstadoVistaPrevia& Estado) {
  // Enter, Up and Down (the keys the header's validation accepts) with exactly Shift.
  if ((KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyDown) && Shift == ui::vbShiftMask)
    return AccionTecla::SiguientePestana;
  switch (KeyCode) {
    case 117: case 118: case 119: case 120: case 123:  // F6-F9, F12: the menus' shortcuts
    case 113:                                          // F2: "Grabar"
      return AccionTecla::Ninguna;
    case 122:  // F11 and Shift+F11: "Leer Balanza" and "Proformas"
      if (Shift == 0 || Shift == ui::vbShiftMask) return AccionTecla::Ninguna;
      break;
    default:
      break;
  }
  if (!Estado.BusquedaCabecera && !Estado.BusquedaGrilla) return AccionTecla::Barra;
  if (KeyCode == 116) return Estado.BusquedaCabecera ? AccionTecla::F5Cabecera : AccionTecla::F5Grilla;
  return AccionTecla::Ninguna;
}

int SiguientePestanaVisible(int Actual, const std::vector<bool>& Visibles) {
  const int n = static_cast<int>(Visibles.size());
  if (n == 0) return -1;
  for (int paso = 1; paso <= n; ++paso) {
    const int i = (((Actual + paso) % n) + n) % n;
    if (Visibles[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

}  // namespace voucher
