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
  QString TCAplicado;  // the applied voucher's type as the order's finalisation read it; empty before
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

  // ---- Totals and payment, return to supplier, the save loop ----
  bool mMostrarTotales = true;  // a save shows the totals window (false: an automatic save)
  double mAlicIVANCPE = 0;      // VAT rate of a pending supplier difference loaded into the voucher
  // The pending credit note of a return to supplier, for the save's batch (mSQLNCPE empty: none).
  QString mSQLNCPE, mSucNCPE, mNroNCPE, mLetraNCPE, mAsientoNCPE;

  // ---- The follow-up of a save ----
  // Saves that reached the follow-up's counter, for the life of the form (the restart comes when
  // it equals LimiteMemFac).
  int mCantidadGrabaciones = 0;
  // The form works as the electronic point of sale (its work mode sets it): a saved voucher is
  // printed by the follow-up, as an electronic type's is.
  bool EsModoFacturaElectronica = false;
  // The step of the print rows' last build that failed (empty: none, or a voucher not on file),
  // for the operator's message.
  QString PasoImpresionFallido;
};

}  // namespace voucher
