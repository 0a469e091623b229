// Neighbours of the save's later steps, in their least forms until their subsystems land: the
// pending-differences form, the supervisor's consent and the consignment commission.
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

// Without the consent dialog nobody can authorise, so a voucher that needs consent (a motive on
// an article line, or collected by the save) is refused rather than saved unauthorised.
bool Servicios::ClaveAutorizacion(const QString& TC, const QString&, bool TodoTipo) {
  const QString tc = TC.trimmed();
  bool sujeto = TodoTipo;
  for (const char* t : {"FC", "ND", "RM", "FP"})
    if (tc.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) sujeto = true;
  if (!sujeto) return true;
  if (!estado.MotivoAutorizacion.trimmed().isEmpty()) return false;
  const ui::FlexGrid& g = form.MSFlexGrid2;
  if (g.Cols() <= common::ColArticulo::CodError) return true;
  for (int r = 1; r < g.Rows(); ++r)
    if (!g.TextMatrix(r, common::ColArticulo::CodError).trimmed().isEmpty()) return false;
  return true;
}

void Servicios::RecalculaComision() {}

}  // namespace voucher
