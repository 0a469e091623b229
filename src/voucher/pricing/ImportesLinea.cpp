// The amounts an article line is stored with: its unit amount and its gross amount with the
// perceptions' share.
#include "voucher/pricing/Precios.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {

namespace col = common::ColArticulo;

namespace {

rt::Money celda(const ui::FlexGrid& g, int fila, int c) { return helper::utiles().TextoACurrency(g.TextMatrix(fila, c)); }

}  // namespace

rt::Money Precios::ObtieneImporteLineaPercepcion(int Fila, rt::Money ProporcionalPercep) {
  const ui::FlexGrid& g = form.MSFlexGrid2;
  if (estado.PreciosFinales && !ProporcionalPercep.isZero()) return celda(g, Fila, col::AuxPrecioSinIVA);
  return celda(g, Fila, col::Importe);
}

rt::Money Precios::ObtieneImporteBrutoLinea(int Fila, rt::Money ProporcionalPercep) {
  const ui::FlexGrid& g = form.MSFlexGrid2;
  if (estado.PreciosFinales) return celda(g, Fila, col::TotalFinal);
  const rt::Money unitario = celda(g, Fila, col::Importe);
  const rt::Money conIVA = unitario + unitario * (celda(g, Fila, col::IVA).toDouble() / 100) +
                           celda(g, Fila, col::Impuestos) + celda(g, Fila, col::ITC);
  return conIVA * celda(g, Fila, col::Cant) + ProporcionalPercep;
}

}  // namespace voucher
