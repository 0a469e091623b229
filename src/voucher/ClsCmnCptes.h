#pragma once
// The voucher-services object of one voucher form (grid layout, stored-voucher loading, stock
// posting). Here only what the voucher-type services set; the grid layout adds the rest.

#include "platform/ui/FlexGrid.h"
#include "voucher/ControlPestanias.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace voucher {

class ClsCmnCptes {
 public:
  // The selected voucher type is electronic (FNTC clears it, SucursalEFC sets it).
  bool esElectronica = false;

  // ---- Totals grid of the detail tabs (ClsCmnCptesTotalizador.cpp) ----
  // One group of the article block: its key and its quantity so far, as regional text.
  struct GrupoTotalizador {
    QString Clave;
    QString Total;
  };
  // Rebuilds the totals grid: a summary row per visible detail tab and, under the articles, a
  // row per rubro (or article type) in order of first appearance. Reads the detail grids only;
  // failures go to the data layer's error protocol under "TotalizadorControl".
  void TotalizadorControl(ui::FlexGrid& MSFlexGrid1, ui::FlexGrid& MSFlexGrid2, ui::FlexGrid& MSFlexGrid3,
                          ui::FlexGrid& MSFlexGrid4, const ControlPestanias& SSTab1, bool AbiertoPorRubro,
                          bool AbiertoPorTipo);
  // Index of the first group whose key equals `Clave` (trimmed, without characters 0 and 255,
  // letter case ignored); -1 when none.
  int32_t BuscaEnLista(const QString& Clave) const;
  // The groups of the last article block; entry 0 holds the lines without a group.
  std::vector<GrupoTotalizador> ListaTotalizador;
  // ---- end of the totals grid ----
};

}  // namespace voucher
