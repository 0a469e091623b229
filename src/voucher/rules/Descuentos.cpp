// Line discounts of the article rules: the customer's earlier discount on the article proposed
// in the line, and the seller's maximum discount folded into the voucher's caps.
#include "voucher/rules/Reglas.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>

namespace voucher {

namespace {
namespace descuentos {

// A numeric setting: trimmed, an absent or non-numeric one reads as 0.
rt::Money tope(const char* clave) {
  return helper::utiles().TextoACurrency(rt::Trim(data::Cfg(QLatin1String(clave))));
}

}  // namespace descuentos
}  // namespace

void Reglas::establecerDescuento(const QString& IdArticulo) {
  if (!estado.DescuentoPorArticulos) return;
  const double x = validaDescuentoArticulo(IdArticulo);
  if (x == 0) return;  // the cell keeps what it holds
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setTextMatrix(g.Row(), common::ColArticulo::PorcDto, rt::CStr(rt::Value(x)));
}

double Reglas::validaDescuentoArticulo(const QString& IdArticulo) {
  const helper::ClsUtiles& u = helper::utiles();
  QLineEdit* caja = form.CampoCabecera(QStringLiteral("CUENTA"));
  const QString cliente = caja ? rt::Trim(caja->text()) : QString();
  const QString articulo = u.AjustaCodigo(IdArticulo, 25);
  // The earliest voucher that gave the discount; within its date the latest line.
  QString sql = QStringLiteral(
                    "SELECT TOP 1 V_MV_Cpte.TC, V_MV_Cpte.IDCOMPROBANTE, V_MV_Cpte.FECHA, V_MV_CpteInsumos.IDARTICULO, "
                    "V_MV_CpteInsumos.PorcDto, V_MV_Cpte.Cuenta FROM V_MV_Cpte LEFT JOIN V_MV_CpteInsumos ON "
                    "V_MV_Cpte.TC = V_MV_CpteInsumos.TC AND V_MV_Cpte.IDCOMPROBANTE = V_MV_CpteInsumos.IDCOMPROBANTE AND "
                    "V_MV_Cpte.IDCOMPLEMENTO = V_MV_CpteInsumos.IDCOMPLEMENTO WHERE V_MV_Cpte.CUENTA = ") +
                db::textLiteral(cliente) + QStringLiteral(" AND V_MV_CpteInsumos.IDARTICULO = ") + db::textLiteral(articulo) +
                QStringLiteral(" AND V_MV_CpteInsumos.PorcDto <> 0 ORDER BY V_MV_Cpte.FECHA ASC, V_MV_CpteInsumos.ID DESC");
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs);
  double resultado = 0;
  if (!rs.EOF()) {
    const rt::Value v = u.ValorCampo(rs.value(QStringLiteral("PorcDto")));
    resultado = rt::CDbl(v);
  }
  data::gDB().CierraRecordset(rs);
  return resultado;
}

void Reglas::validaDescVendedor(db::Recordset& LrcsVendedor) {
  EstadoVentas& m = estadoVentas();
  const rt::Value maximo = LrcsVendedor.value(QStringLiteral("dto_maximo"));
  if (!maximo.isNull()) {
    m.gDtoMaximoVendedor = rt::CCur(maximo);
    // The seller lowers the caps only below a positive maximum of the condition of sale.
    if (m.gDtoMaximoVendedor > rt::Money() && m.gDtoMaximoVendedor < m.gDtoMaximoCondVta)
      m.MaxDto = m.MaxDtoProforma = m.gDtoMaximoVendedor;
    if (m.gDtoMaximoCondVta.isZero() && m.gDtoMaximoVendedor.isZero()) m.MaxDto = descuentos::tope("MaxDto");
  }
  if (!estado.mRevalidando) return;
  const rt::Money general = descuentos::tope("MaxDto");
  if (m.MaxDto > general && general > rt::Money()) m.MaxDto = general;
  if (form.tipos().FNTC().trimmed().compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0) {
    const rt::Money proforma = descuentos::tope("MaxDtoProforma");
    // Measured against the general cap, so this may also raise the proforma's.
    if (m.MaxDto > proforma && proforma > rt::Money()) m.MaxDtoProforma = proforma;
  }
}

}  // namespace voucher
