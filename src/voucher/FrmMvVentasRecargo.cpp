// The card surcharge as a line of the voucher's other concepts: added by the totals window's
// acceptance, emptied again when the save gives up on an amount that does not match.
#include "voucher/FrmMvVentas.h"

#include "accounting/ast.h"
#include "common/LineRecord.h"
#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QLineEdit>

namespace voucher {

namespace {

bool marcada(const QCheckBox* c) { return c && c->checkState() == Qt::Checked; }

QString plano(rt::Money m) { return rt::Trim(rt::CStr(rt::Value(m))); }

}  // namespace

void FrmMvVentas::AgregoRegargo(rt::Money importe) {
  namespace oc = common::ColOtroConcepto;
  QString cuenta = rt::Trim(data::Cfg(QStringLiteral("CtaRecargo")));
  if (cuenta.isEmpty()) cuenta = QStringLiteral("43101");
  data::Session& sesion = data::Session::current();
  {
    QString razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio;
    data::ObtieneDatosEmpresa(sesion.UnegocioSesion, razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio);
    estado.CondicionIVAEmpresa = sesion.CondIvaEmpresaTexto;
  }
  totals::clsTotales& t = Totales();
  t.mUnegocio = sesion.UnegocioSesion;
  const QString condicionCliente = rt::Trim(this->TextoCaja("CONDICIONIVA"));
  if (importe <= rt::Money()) return;

  ui::FlexGrid& g = MSFlexGrid3;
  if (g.Rows() == 0 || !g.TextMatrix(g.Rows() - 1, oc::Detalle).isEmpty()) g.setRows(g.Rows() + 1);
  const int fila = g.Rows() - 1;
  g.setTextMatrix(fila, oc::Detalle, QStringLiteral("Recargo"));
  g.setTextMatrix(fila, oc::Cuenta, cuenta);
  g.setTextMatrix(fila, oc::Importe, plano(importe));
  if (estado.RecargoTJTSinIVA) {
    g.setTextMatrix(fila, oc::SinIva, QStringLiteral("-1"));
    g.setTextMatrix(fila, oc::ImporteSIva, plano(importe));
  } else {
    g.setTextMatrix(fila, oc::SinIva, QStringLiteral("0"));
    // The net in cents: the entry books it as it is, and the VAT takes the rest of the amount.
    g.setTextMatrix(fila, oc::ImporteSIva, plano(totals::clsTotales::ImporteSinAlicIva(importe, estado.PIVA).rounded(2)));
  }

  // The card pass updates the totals window still open inside its acceptance.
  const QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condicionCliente);
  t.Totalizar(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, condicionCliente, letra, marcada(ChkServiciosExentos),
              marcada(ChkInsumosExentos), marcada(ChkOtrosExentos), true, QStringLiteral("NOENVIADO"), QString(), false,
              this->TextoCaja("RETIBR_IDRetencion"), this->TextoCaja("RETIVA_IDRetencion"), nullptr, tipos().FNTC(),
              QString(), true);
  if (t.esSolicitudCredito) {
    estado.ConSolicitudCredito = true;
    estado.CuotasSolicitud = t.scCuotas;
    estado.ImporteSolicitud = t.scImporte;
  }
}

void FrmMvVentas::EliminaRecargo() {
  namespace oc = common::ColOtroConcepto;
  ui::FlexGrid& g = MSFlexGrid3;
  if (g.Cols() <= oc::Importe) return;
  for (int r = 0; r < g.Rows(); ++r) {
    g.setRow(r);
    if (g.TextMatrix(r, oc::Detalle).compare(QLatin1String("Recargo"), Qt::CaseInsensitive) != 0) continue;
    for (int c : {oc::Detalle, oc::Importe, oc::ImporteSIva}) g.setTextMatrix(r, c, QString());
  }
}

}  // namespace voucher
