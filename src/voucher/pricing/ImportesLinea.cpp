// The amounts an article line is stored with: its gross total with the perceptions' share, and
// its unit amount, net of the general VAT and the gross-income perception in final-price mode.
#include "voucher/pricing/Precios.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"
#include "platform/ui/FlexGrid.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;

namespace {

rt::Money celda(const ui::FlexGrid& g, int fila, int c) { return helper::utiles().TextoACurrency(g.TextMatrix(fila, c)); }

}  // namespace

rt::Money Precios::ObtieneImporteLineaPercepcion(int Fila, rt::Money ProporcionalPercep) {
  const ui::FlexGrid& g = form.MSFlexGrid2;
  if (!estado.PreciosFinales || ProporcionalPercep.isZero()) return celda(g, Fila, col::Importe);
  return ImporteSinPercepcionIIBB(celda(g, Fila, col::AuxPrecioSinIVA));
}

rt::Money Precios::ObtieneImporteBrutoLinea(int Fila, rt::Money ProporcionalPercep) {
  const ui::FlexGrid& g = form.MSFlexGrid2;
  if (estado.PreciosFinales) return celda(g, Fila, col::TotalFinal);
  const rt::Money P = celda(g, Fila, col::Importe);
  // An exempt line, or a voucher whose articles are exempt, charged no VAT: its total has none. A
  // letter B shows its prices with VAT already (unless final prices are net): none is added.
  const bool exento = !celda(g, Fila, col::AuxEsExento).isZero() || form.ChkInsumosExentos->isChecked();
  QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"));
  const bool conIva = letra && letra->text().trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 &&
                      !form.Totales().PreciosFinalesNeto();
  const rt::Money V =
      exento || conIva ? rt::Money() : rt::Money::fromDouble((P * celda(g, Fila, col::IVA)).toDouble() / 100);
  const rt::Money bruto = (P + V + celda(g, Fila, col::Impuestos) + celda(g, Fila, col::ITC)) * celda(g, Fila, col::Cant);
  // The share was divided among the lines whose total is above 0; the others take none.
  if (!(celda(g, Fila, col::Total) > rt::Money())) return bruto;
  return bruto + ProporcionalPercep;
}

rt::Money Precios::ImporteSinPercepcionIIBB(rt::Money Importe) {
  QLineEdit* caja = form.CampoCabecera(QStringLiteral("RETIBR_IdRetencion"));
  const QString codigo = caja ? caja->text().trimmed() : QString();
  if (codigo.isEmpty()) return Importe;
  QString tasa = data::estado<totals::EstadoTotales>().AlicuotaIIBB;
  if (tasa.isEmpty())
    tasa = data::gDB().DatosTabla(QStringLiteral("V_TA_PERCEPCION"), helper::utiles().AjustaCodigo(codigo),
                            QStringLiteral("PERCEPCION"), QStringLiteral("IDPERCEPCION"), rt::Value(int32_t(8)), QString(),
                            true, false);
  if (tasa.isEmpty()) return Importe;
  const double T = estado.PIVA;
  const double r = rt::CDbl(rt::Value(tasa));
  return rt::Money::fromDouble(Importe.toDouble() * (1 + T / 100) / (1 + (r + T) / 100));
}

}  // namespace voucher
