#pragma once
// The actions' section of the voucher form's state (FormState): the action handler's busy
// state and what a save gathers before it writes the voucher (delivery data, the order's
// finalisation, the values worked out for its later steps).

#include <QString>

#include <cstdint>

namespace voucher {

// Values one action works out for the later steps of the same save: the condition-of-sale days
// (16-bit, read at the start of every action), the counted sale, and the identifiers of the
// voucher and of the voucher it applies.
struct DatosAccion {
  int16_t DiasCondicionVenta = 0;
  bool esContado = false;
  QString IdComprobante;
  QString IdComprobanteOrigen;
};

struct EstadoAcciones {
  bool mEnProceso = false;     // the action handler runs
  bool mCpteGenerado = false;  // the follow-on voucher of a save is being saved
  DatosAccion mAccion;
  // Delivery data of the save (the place, its date and the reasons for an authorisation are
  // the reset's LugarEntrega, FechaEntrega and MotivoAutorizacion; the carrier is CuentaPrincipal).
  QString mZonaEntrega;
  QString mChoferReparto;
  // The applied order keeps quantities pending (the whole-voucher validation sets it), and
  // whether this save finalises it (never cleared by a new voucher).
  bool mPedidoConPendientes = false;
  bool mFinalizarPedido = false;
};

}  // namespace voucher
