// Neighbours of the save's later steps, in their least forms until their subsystems land: the
// pending-differences form and the consignment commission.
#include "voucher/services/Servicios.h"

#include "common/LineRecord.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {

void Servicios::GenerarNDPRoNCPE(AsientoNDPRoNCPE& Frm, bool NDPR, rt::Money ImporteFCC, rt::Money ImporteOC,
                                 const QString& Proveedor, const QString& Concepto) {
  Frm.NDPR = NDPR;
  Frm.ImporteFCC = ImporteFCC;
  Frm.ImporteOC = ImporteOC;
  Frm.Proveedor = Proveedor;
  Frm.Concepto = Concepto;
}

// No pending-differences form yet: it closes as cancelled.
void Servicios::FrmAsientoNDPRoNCPE(AsientoNDPRoNCPE& Frm) {
  Frm.SQLTemp.clear();
  Frm.Suc.clear();
  Frm.Nro.clear();
  Frm.Letra.clear();
  Frm.Asiento.clear();
}

void Servicios::RecalculaComision() {}

}  // namespace voucher
