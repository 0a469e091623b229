#pragma once
// The save's section of the voucher form's state (FormState): what its routines keep
// between calls.

#include <QString>
#include <cstdint>

namespace voucher {

struct EstadoGrabacion {
  bool mRenumerar = false;  // a duplicate number met, the operator accepted a new one
  QString mIdCpteGrabado;   // the IDCOMPROBANTE the voucher was stored under
  // ---- What the header row reads that its setters keep here until their subsystems land ----
  int16_t IdRepartoCpte = 0;            // the round box's round; 0 for a trip key (validation, loading)
  bool RepartoFijadoPorOrigen = false;  // the origin delivery note fixed the round (loading)
  QString NroFCAnticipo;                // the advance invoice applied (header's picker)
  bool CpteBloqueado = false;           // the whole-voucher checks save it blocked
  QString AdicionalesPeriodo;           // period of the additional charges invoiced (public member)
};

}  // namespace voucher
