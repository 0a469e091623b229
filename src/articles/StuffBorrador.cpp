/*
 * Hands the search window's selection grid to its receiver, if there is one, or resets the
 * window's grids.
 */
#include "articles/StuffBorrador.h"

#include "articles/FrmConsArticulos.h"

namespace articles {

void DevuelveBorradorAVentas(FrmConsArticulos& ventana) {
  if (ventana.Destino) ventana.Destino->ObtieneBorrador(ventana.MSFlexGrid2);
}

void InicializaBorradorArticulos(FrmConsArticulos& ventana) { ventana.InicializaGrids(); }

}  // namespace articles
