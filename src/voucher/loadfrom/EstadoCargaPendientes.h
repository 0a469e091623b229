#pragma once
// The load-from toolbar's section of the voucher form's state (FormState): what a load leaves
// for later stages, the save and the next load. The load state of one press is not here
// (CargaEnCurso, CargaPendientes.h); it lives only while the press runs.
// (ConsolidadoPorDefecto is FacRMConsDefault, ConsolidadoRMOpcional FacRMConsOpcional,
// ConsolidadoOTOpcional FacOTConsOpcional, ConsolidadoPROpcional FacPRConsOpcional,
// RemitosContado CargaRemitosContado, ClienteAnterior CuentaAnterior, ComplementoTransporte
// ComplementoOrigen, TransporteCpte LugarEntrega; docs/voucher/loadfrom.md.)

#include <QString>
#include <cstdint>

namespace voucher {

struct EstadoCargaPendientes {
  // The applied delivery note belongs to a delivery run (the checks of the pick set it; every
  // press clears it).
  bool RemitoEnReparto = false;
  // The loader's delivery-run marker: -99 a credited return, -98 a loan return; after a load
  // the source's IdReparto.
  int32_t IdRepartoCarga = 0;
  // "FacturaNPPreparadas" read "SI" at the last order load.
  bool ReglaNPPreparadas = false;
  // TC + IDCOMPROBANTE + IDCOMPLEMENTO (right-aligned in 4) of the certificate of progress chosen.
  QString ClaveCertificadoAvance;
};

}  // namespace voucher
