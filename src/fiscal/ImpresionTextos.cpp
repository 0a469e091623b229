// The texts of a fiscal voucher that come from its header row: the restaurant's table and
// waiter, the purchase order and the balance of a credit sale.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/PRNFiscal.h"

#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace fiscal {

void ImpresionCpteFiscal::LineaRestaurante() {
  // Sent as it is: the item routine's cleaning does not apply to it.
  const QString texto = QStringLiteral("Mesa:") + Campo("Transporte").trimmed() + QStringLiteral(" Mozo: ") +
                        Campo("IdVendedor").trimmed();
  if (r_.segunda)
    Paso([&] { prnFiscal().hasarkv().ImprimirTextoFiscal(controlador::AtributosTexto{}, texto, 48); });
  else
    Paso([&] { prnFiscal().HASAR1().ImprimirTextoFiscal(texto); });
}

void ImpresionCpteFiscal::ImprimeTexto(const QString& texto) {
  DatosItemFiscal& item = r_.ItemFiscal;
  item.DescripcionItem = texto;
  item.CantidadItem.clear();
  item.PrecioItem.clear();
  item.ImpInternosItem.clear();
  ImprimeItemFiscal();
}

void ImpresionCpteFiscal::OrdenDeCompra() {
  ImprimeTexto(QStringLiteral("ORDEN DE COMPRA ") + Campo("NROCOMPROBANTEASOCIADO").trimmed());
}

void ImpresionCpteFiscal::CondicionYSaldo() {
  const QString condicion = helper::utiles().AjustaCodigo(Campo("IdCOND_CPRA_VTA"), 4);
  db::Recordset rs;
  Abre(QStringLiteral("SELECT CantidadDias FROM V_TA_Cpra_Vta WHERE IDCOND_CPRA_VTA=") + db::textLiteral(condicion), rs);
  if (rs.EOF() || NumeroDe(rs, "CantidadDias") <= 0) return;
  // The account as stored, neither trimmed nor fitted.
  db::Recordset saldo;
  Abre(QStringLiteral("SELECT * FROM VE_SALDOSCTA WHERE CUENTA=") + db::textLiteral(Campo("Cuenta")), saldo);
  QString texto = QStringLiteral("SALDO ACTUAL 00.00");
  if (!saldo.EOF()) Paso([&] { texto = QStringLiteral("SALDO ACTUAL ") + CampoDe(saldo, "Saldo"); });
  ImprimeTexto(texto);
}

}  // namespace fiscal
