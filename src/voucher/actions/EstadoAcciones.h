#pragma once
// The actions' section of the voucher form's state (FormState): what its routines keep
// between calls. Empty until its first routine needs a member.

#include <QString>

namespace voucher {

struct EstadoAcciones {
  // Delivery data and the order's finalisation that the save action leaves for the save
  // (the place and date are the reset's LugarEntrega and FechaEntrega, the carrier CuentaPrincipal).
  QString mZonaEntrega;
  QString mChoferReparto;
  bool mPedidoConPendientes = false;  // the applied order keeps quantities pending
  bool mFinalizarPedido = false;      // this save finalises it
};

}  // namespace voucher
