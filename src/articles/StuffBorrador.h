#pragma once
// The two procedures that join the search window and the voucher form: the selection handed to
// the voucher (through the window's DestinoBorrador) and the selection emptied when the voucher
// opens the window.

namespace articles {

class FrmConsArticulos;

// "F2-Aceptar y Cerrar" from the voucher: the voucher form takes every coded row as a line.
// Nothing happens when the window has no receiver.
void DevuelveBorradorAVentas(FrmConsArticulos& ventana);
// Lays the selection grid out afresh: a caption row and one empty line.
void InicializaBorradorArticulos(FrmConsArticulos& ventana);

}  // namespace articles
