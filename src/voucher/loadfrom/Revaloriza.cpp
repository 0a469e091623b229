// The loaded article prices compared with today's lists: the lines more than 0,01 apart are
// listed and, on the operator's yes, every line is priced again.
#include "voucher/loadfrom/CargaPendientes.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"

#include <QLineEdit>
#include <QLocale>
#include <cmath>

namespace voucher {

namespace {

using namespace common::ColArticulo;

using common::sinBlancos::es;

// The price as a plain decimal text: no thousands separator, at most four decimals, no trailing
// zeros.
QString precioPlano(rt::Money m) {
  // The fixed four decimals guarantee a point for the loop to stop at: "12.5000" becomes "12.5"
  // and "1500.0000" becomes "1500". Without the test for the point, the zeros of 1500 itself would
  // be cut as well.
  QString t = QString::number(rt::toDouble(rt::Value(m)), 'f', 4);
  while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
  // The local separator goes in last, because the trimming above looks for a point.
  return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace

// Each line brings its own line break in front, so it can be appended straight to the report
// heading. The loaded price is shown as the grid holds it; only the current one is formatted here.
QString LineaDiferenciaPrecio(const QString& Codigo, const QString& Cargado, rt::Money Actual) {
  const helper::ClsUtiles& u = helper::utiles();
  return QStringLiteral("\r\n") + u.RellenaDerecha(Codigo.trimmed(), 25) + QLatin1Char(' ') + u.RellenaIzquierda(Cargado, 15) +
         QStringLiteral("  ") + u.RellenaIzquierda(precioPlano(Actual), 15);
}

// Prices one grid row with the form's present list, class, date and surcharge, and the VAT rate of
// the row itself. The result is what the caller compares with the AuxPrecioSinIVA column;
// PrecioConIVA is the counterpart for AuxPrecioConIVA and matters only when TieneIVA comes back
// true.
rt::Money CargaPendientes::PrecioActual(int fila, bool& TieneIVA, rt::Money& PrecioConIVA) {
  helper::ClsUtiles& u = helper::utiles();
  const ui::FlexGrid& g = form.MSFlexGrid2;
  int16_t clase = static_cast<int16_t>(std::lround(rt::toDouble(rt::Value(u.TextoACurrency(form.TextoCaja("CLASEPR"))))));
  QString fecha = form.TextoCaja("Fecha");
  return form.Totales().ImporteLista(form.TextoCaja("IDLISTA").trimmed(), clase, g.TextMatrix(fila, IdArticulo), &TieneIVA,
                                     &PrecioConIVA, estado.SistemaCuenta, u.TextoADouble(g.TextMatrix(fila, IVA)), &fecha,
                                     rt::toDouble(rt::Value(u.TextoACurrency(form.TextoCaja("PorcRecargo")))), estado.MonedaCpte);
}

void CargaPendientes::RevalorizaArticulos(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  if (estado.mEsTransferencia || estado.RemitoTransferencia || estado.SoloNotasPedidoCD) return;
  if (!estado.RevalorizaRemitos) return;
  const QString moneda = estado.MonedaCpte.trimmed();
  // A blank currency or one numbered 1 or less goes on; a higher number leaves the loaded prices
  // alone.
  if (!moneda.isEmpty() && rt::Val(moneda) > 1) return;
  if (es(c.TipoPendiente, "NP") && estado.FacturacionPedidosPlinto && es(data::Cfg(QStringLiteral("analizaCambioPreciosNP")), "SI"))
    return;

  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  QString informe = QStringLiteral("CODIGO           -  PRECIO ORIGINAL   - P. ACTUAL ");
  bool diferencias = false;
  bool tieneIva = false;
  const int filas = g.Rows();
  for (int fila = 1; fila < filas; ++fila) {
    if (g.TextMatrix(fila, IdArticulo).trimmed().isEmpty()) continue;
    // Each row is a step of its own, and the return inside the lambda ends only that row, not the
    // loop.
    paso([&] {
      rt::Money conIva;
      const rt::Money actual = PrecioActual(fila, tieneIva, conIva);
      int columna = AuxPrecioSinIVA;
      rt::Money comparado = actual;
      // The column and the price must switch together, or a price with VAT would be compared with
      // one without it and nearly every line would be reported.
      if (tieneIva &&
          es(accounting::ObtieneLetraComprobante(data::Cfg(QStringLiteral("CONDIVA")), form.TextoCaja("CONDICIONIVA")), "B")) {
        columna = AuxPrecioConIVA;
        comparado = conIva;
      }
      const rt::Money cargado = u.TextoACurrency(g.TextMatrix(fila, columna));
      // Raw units are ten-thousandths, so 100 is 0,01. Loaded 10,00 against 10,01 differs by
      // exactly 100 and passes; against 10,02 it differs by 200 and is listed. The absolute value
      // makes price drops count too.
      if ((comparado - cargado).abs() <= rt::Money::fromRaw(100)) return;  // 0,01 or less is no difference
      diferencias = true;
      informe += LineaDiferenciaPrecio(g.TextMatrix(fila, IdArticulo), g.TextMatrix(fila, columna), comparado);
    });
  }
  if (!diferencias) return;
  const int respuesta = ui::MsgBox(
      QStringLiteral("Se detectaron diferencias de precios (entre la fecha de carga del comprobante y la fecha actual); en los "
                     "siguientes articulos\r\n") +
          informe + QStringLiteral("\r\n-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES"),
      ui::vbYesNo + ui::vbQuestion, QStringLiteral("Atención"));
  // Up to here nothing in the grid has been changed, so any answer but yes keeps the loaded
  // prices.
  if (respuesta != ui::vbYes) return;
  paso([&] {
    bool calcular = true;
    int16_t clase = static_cast<int16_t>(std::nearbyint(rt::Val(form.TextoCaja("CLASEPR"))));
    // The list code goes through AjustaCodigo with 4 here, whereas PrecioActual passes it trimmed.
    QString lista = u.AjustaCodigo(form.TextoCaja("IDLISTA"), 4);
    form.precios().TotalizarDetalleArticulos(calcular, clase, lista);
  });
}

}  // namespace voucher
