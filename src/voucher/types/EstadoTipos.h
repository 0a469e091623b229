#pragma once
// The voucher-type section of the voucher form's state (FormState): the variant flags FNTC
// sets, the operator's rights, and what the type change, the header opening and the tab order keep.

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <array>
#include <cstdint>

namespace voucher {

struct EstadoTipos {
  // ---- Variant flags of the selected voucher type (FNTC) ----
  bool EsFacturaContado = false;
  bool EsFacturaYRemito = false;
  bool EsFacturaAnticipo = false;
  bool EsRemitoTransporte = false;
  bool EsRemitoOProformaContado = false;

  // ---- Operator rights (a null right counts as granted) ----
  bool PermiteModificarPrecio = true;
  bool PermiteCantidadNegativa = true;
  bool PermiteDescuentos = true;
  bool PermiteRecargos = true;
  QString VendedorUsuario;

  // ==== Voucher-type adaptation, header opening, operator and tab order ====
  // Per-voucher settings the type change reads (the reset fills them).
  QString CuentaCtroDist;          // "CuentaCtroDist", trimmed
  bool RobaIvaProforma = false;    // "RobaIvaProforma" is "SI"
  bool UsaServicios = true;        // "NoUsaServicios" not "SI"
  bool UsaArticulos = true;        // "NoUsaArticulos" not "SI"
  bool UsaOtrosConceptos = true;   // "NoUsaOtrosConceptos" not "SI"
  // The credit-note password: the stored value (a one-way hash, or the value as the family's
  // other programs keep it) is never shown; ClaveNCDada only tells that it was given.
  QString ClaveCancelar;           // "TPV_ClaveCancelar", trimmed
  bool PedirClaveNC = false;       // "TPV_PedirClaveNC", trimmed, is "SI"
  QString ClaveNCDada;             // given for this voucher; the reset empties it
  bool PidiendoClave = false;      // the prompt is open
  bool EncabezadoBloqueado = false;  // the header boxes stay closed when the header opens
  bool ModoComodato = false;         // loan modes: the voucher-type list stays disabled
  QString LetraDestino;              // the letter the print destination was read for
  // The 24 "Sec_" tab positions, in the order they are applied (0: the control stays).
  std::array<int16_t, 24> PosicionesTab{};
};

}  // namespace voucher
