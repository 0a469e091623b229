// The voucher's currency (CargaMonedaCotizacion) and the events of its list: a change of
// currency re-prices the article lines after the operator's consent, warns when a fiscal
// voucher is about to be made in a foreign currency, and shows the rate in the list's tooltip.
// Nothing is trapped here: an error reaches the caller.
#include "voucher/header/Cabecera.h"

#include "common/Grillas.h"
#include "lookup/Monedas.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace voucher {

namespace {

// The code of the selected entry: its position plus one. A list without entries (an
// installation of one currency) gives no code: the local currency, rate 1.
QString monedaElegida(const QComboBox& lista) {
  return lista.currentIndex() < 0 ? QString() : QString::number(lista.currentIndex() + 1);
}

}  // namespace

void Cabecera::CargaMonedaCotizacion() {
  estado.MonedaCpte = monedaElegida(*form.CmbMoneda);
  if (common::GrillaTieneDatos(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3)) {
    const QString precios = estado.MonedaPrecios.trimmed();
    if (!precios.isEmpty() && precios.compare(estado.MonedaCpte.trimmed(), Qt::CaseInsensitive) != 0) {
      if (ui::MsgBox(QStringLiteral("Al cambiar la moneda el sistema debe recalcular todos los precios, esta seguro de continuar?"),
                     ui::vbQuestion + ui::vbYesNo, QStringLiteral("Atencion!")) != ui::vbYes) {
        // Back to the currency the lines are priced in; the list's click runs for it.
        estado.MonedaCpte = estado.MonedaPrecios;
        const int indice = static_cast<int>(rt::Val(estado.MonedaPrecios)) - 1;
        if (indice != form.CmbMoneda->currentIndex()) {
          if (indice < 0 || indice >= form.CmbMoneda->count())
            throw rt::RuntimeError(380, QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("CmbMoneda"));
          form.CmbMoneda->setCurrentIndex(indice);
          CmbMoneda_Click();
        }
        return;
      }
      bool recalcula = !estado.mRevalidando;
      auto clase = static_cast<int16_t>(std::lround(rt::Val(form.TextoCaja("CLASEPR"))));
      QString lista = helper::utiles().AjustaCodigo(form.TextoCaja("IDLISTA"), 4);
      form.precios().TotalizarDetalleArticulos(recalcula, clase, lista);
      estado.MonedaPrecios = estado.MonedaCpte;
    }
  } else {
    estado.MonedaPrecios = estado.MonedaCpte;
  }

  // An electronic voucher never goes to the controller, whatever its type's destination says.
  if (!modulo().gEsElectronica &&
      form.LblDestinoDefault->text().left(28).compare(QLatin1String("Destino: Controlador Fiscal:"), Qt::CaseInsensitive) == 0 &&
      rt::Val(estado.MonedaCpte) > 1)
    ui::MsgBox(QStringLiteral("Los comprobantes fiscales no se pueden realizar en moneda extranjera, deberá elegir la moneda Pesos"),
               ui::vbInformation, QStringLiteral("Aviso al operador"));

  QString moneda = monedaElegida(*form.CmbMoneda);
  QString fecha = form.TextoCaja("Fecha");
  // A rate the voucher took from its source for this currency stays (its amounts are at it);
  // otherwise the rate in force on the voucher's date.
  if (!(estado.CotizacionCpte > rt::Money()) || estado.MonedaCotizada.trimmed().isEmpty() ||
      estado.MonedaCotizada.trimmed() != moneda.trimmed()) {
    estado.CotizacionCpte = lookup::ObtieneCotizacion(moneda, fecha);
    estado.MonedaCotizada.clear();
  }
  form.CmbMoneda->setToolTip(QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotización: ") +
                             rt::CStr(rt::Value(estado.CotizacionCpte)));
  estado.MonedaCpte = monedaElegida(*form.CmbMoneda).trimmed();
  // The totals hold the perception minimums (in pesos) against the voucher's net at this rate
  // until the save reads the rate again.
  form.Totales().mCotizacion = rt::Val(estado.MonedaCpte) > 1 ? estado.CotizacionCpte : rt::Money::fromUnits(1);
}

void Cabecera::CmbMoneda_Click() { CargaMonedaCotizacion(); }

void Cabecera::CmbMoneda_Validate(bool& Cancel) {
  CargaMonedaCotizacion();
  Cancel = false;
}

void Cabecera::CmbMoneda_KeyDown(int&, int) {}

void Cabecera::CmbMoneda_KeyPress(int&) {
  // On to the article grid; a grid that cannot take the focus is passed over.
  if (QWidget* grilla = form.VistaMSFlexGrid2) grilla->setFocus();
}

}  // namespace voucher
