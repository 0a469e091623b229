// What an invoice bills (delivery notes, an order, work orders) and whether it posts its own
// stock: goods that already left with a delivery note must not leave twice.
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

using common::es;

QString lit(const QString& t) { return gDB().SQLValue(rt::Value(t), QStringLiteral("'")); }

// The first row of a read, closed before returning; empty when there is none.
QStringList primeraFila(QString sql) {
  db::Recordset rs;
  gDB().AbrirRecordset(sql, rs, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  QStringList fila;
  if (!rs.EOF())
    fila << rt::toText(rs.Fields(QStringLiteral("tc")).Value()) << rt::toText(rs.Fields(QStringLiteral("idcomprobante")).Value());
  gDB().CierraRecordset(rs);
  return fila;
}

}  // namespace

void Grabacion::VerTipoFc(bool& FacturacionRemitos, bool& FacturacionPedidos, bool& FacturacionOTS,
                          const QString& AP_SucNroLetra) {
  const QString origen = form.lblTC ? form.lblTC->text().trimmed() : QString();
  const QString base = form.tipos().FNTC().trimmed();
  const bool aplicado = !AP_SucNroLetra.trimmed().isEmpty();
  FacturacionRemitos = aplicado && es(origen, {"RM", "RMS"}) && es(base, {"FC", "TKFC", "TK", "FP"});
  FacturacionPedidos = aplicado && es(origen, {"NP"}) && es(base, {"FC", "TKFC", "FP"});
  FacturacionOTS = aplicado && es(origen, {"OT", "OTS"}) && es(base, {"FC", "TKFC", "FP"});
}

void Grabacion::VerSiDescargaStock(bool& DescargaStock, bool FacturacionRemitos, bool FacturacionPedidos,
                                   bool FacturacionOTS) {
  if (FacturacionRemitos) {
    DescargaStock = !estado.DescargaStockxReparto;
    if (form.ChkReparto && form.ChkReparto->checkState() == Qt::Unchecked && !DescargaStock) DescargaStock = true;
    if (DescargaStock) DescargaStock = !CfgEsSi(Cfg(QStringLiteral("DescargaStockRemitos")));
    if (form.cabecera().RepartoPorRemito()) DescargaStock = false;
    if (!DescargaStock) {
      // An earlier invoice of the same delivery note, cancelled by a credit note, gave the goods
      // back: this one moves them again, provided the delivery note moved them.
      const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
      QString remito;
      for (int i : {11, 12, 13})
        if (QWidget* caja = cajas(i)) remito += ui::Text(caja).trimmed();
      const QStringList factura = primeraFila(
          QStringLiteral("SELECT tc, idcomprobante FROM v_mv_cpte WHERE tcorigen = 'RM' AND comprobanteorigen = ") + lit(remito) +
          QStringLiteral(" AND tc IN ('FC', 'FP', 'TKFC', 'TK')"));
      if (!factura.isEmpty()) {
        const QStringList stock = primeraFila(
            QStringLiteral("SELECT tc, idcomprobante FROM v_mv_stock WHERE tc = 'RM' AND idcomprobante = ") + lit(remito));
        if (!stock.isEmpty()) {
          const QStringList nota = primeraFila(QStringLiteral("SELECT tc, idcomprobante FROM mv_aplicacion WHERE tco_origen = ") +
                                               lit(factura[0]) + QStringLiteral(" AND idcomprobante_origen = ") +
                                               lit(factura[1]) + QStringLiteral(" AND tc IN ('NC', 'NCFP')"));
          if (!nota.isEmpty()) DescargaStock = true;
        }
      }
    }
  }
  if (FacturacionPedidos) DescargaStock = true;
  if (FacturacionOTS) DescargaStock = false;
  if (estado.DevolucionComodato) DescargaStock = true;
  if (form.CmbTC && form.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive))
    DescargaStock = false;
}

}  // namespace voucher
