// Neighbours of the save's later steps: the pending-differences window.
#include "voucher/services/Servicios.h"

#include "costcentres/FrmAsientoNDPRoNCPE.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {

void Servicios::GenerarNDPRoNCPE(AsientoNDPRoNCPE& Frm, bool NDPR, rt::Money ImporteFCC, rt::Money ImporteOC,
                                 const QString& Proveedor, const QString& Concepto) {
  Frm.NDPR = NDPR;
  Frm.ImporteFCC = ImporteFCC;
  Frm.ImporteOC = ImporteOC;
  Frm.Proveedor = Proveedor;
  Frm.Concepto = Concepto;
  auto ventana = std::make_shared<costcentres::FrmAsientoNDPRoNCPE>(&form);
  ventana->TasaIVA = Frm.TasaIVA;
  ventana->FechaFac = Frm.FechaFac;
  ventana->UnegFac = Frm.UnegFac;
  ventana->GenerarNDPRoNCPE(NDPR, ImporteFCC, ImporteOC, Proveedor, Concepto);
  Frm.Ventana = std::move(ventana);
}

void Servicios::FrmAsientoNDPRoNCPE(AsientoNDPRoNCPE& Frm) {
  Frm.SQLTemp.clear();
  Frm.Suc.clear();
  Frm.Nro.clear();
  Frm.Letra.clear();
  Frm.Asiento.clear();
  const std::shared_ptr<costcentres::FrmAsientoNDPRoNCPE> ventana = std::move(Frm.Ventana);
  if (!ventana) return;
  ventana->Tc_O = Frm.Tc_O;
  ventana->Cpte_O = Frm.Cpte_O;
  ui::dialogs().showModal(*ventana);
  Frm.SQLTemp = ventana->SQLTemp;
  Frm.Suc = ventana->Suc;
  Frm.Nro = ventana->Nro;
  Frm.Letra = ventana->Letra;
  Frm.Asiento = ventana->Asiento;
}

}  // namespace voucher
