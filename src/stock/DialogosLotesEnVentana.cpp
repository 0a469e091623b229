#include "stock/DlgCargaLotesySeries.h"
#include "stock/DlgLoteyPosicion.h"
#include "stock/PideLotes.h"

namespace stock {

DialogosLotes DialogosLotesEnVentana() {
  DialogosLotes d;
  d.CargaLotesySeries = [] { return std::unique_ptr<FrmCargaLotesySeries>(new DlgCargaLotesySeries()); };
  d.LoteyPosicion = [] { return std::unique_ptr<FrmLoteyPosicion>(new DlgLoteyPosicion()); };
  return d;
}

}  // namespace stock
