// The picked voucher's lines into the three grids: the work order's tasks picked one by one on
// request, the recommender or the validated account copied, a foreign-currency order or quotation
// converted to the local currency on the operator's yes.
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/ConversionRevisada.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Connection.h"
#include "lookup/Monedas.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>

namespace voucher {

namespace {

using common::sinBlancos::es;

}  // namespace

void CargaPendientes::cargaFuente(CargaEnCurso& c, bool ConvertirMoneda, const QString& WhrTareas) {
  QString letra = form.TextoCaja("LETRA");
  form.mCmnCptes.AsignarDatosComprobante(c.TipoPendiente, c.IdCptePendiente, c.IdComplementoPendiente, &form.MSFlexGrid1,
                                         &form.MSFlexGrid2, &form.MSFlexGrid3, false, &c.RsCptePendiente, false, QString(),
                                         estado.IdRepartoCarga, ConvertirMoneda, WhrTareas, form.tipos().FNTC().trimmed(),
                                         letra, false, QString());
}

void CargaPendientes::CargaLineas(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  paso([&] { disponeGrillas(); });
  paso([&] { form.reinicio().LeeAnchoColumnas(); });
  paso([&] {
    if (estado.DevolucionComodato) estado.IdRepartoCarga = -98;
  });
  if (!es(c.TipoPendiente, "NP") && !es(c.TipoPendiente, "PR")) {
    QString tareas;
    paso([&] {
      if (es(data::Cfg(QStringLiteral("OTFacturaTareasParciales")), "SI") && es(c.TipoPendiente, "OT")) {
        tareas = form.pendientes().SeleccionaTareasOT(c.TipoPendiente, c.IdCptePendiente);
        if (tareas.isEmpty()) tareas = QStringLiteral(" and ID = 0 ");  // none picked: no task comes
      }
    });
    paso([&] { cargaFuente(c, false, tareas); });
    paso([&] { pone("RECOMENDADO_POR", db::fieldText(c.RsCptePendiente, "recomendado_por").trimmed()); });
    return;
  }
  const QString moneda = db::fieldText(c.RsCptePendiente, "Moneda").trimmed();
  if (moneda.isEmpty() || rt::Val(moneda) == 1) {
    paso([&] {
      QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
      if (!cuenta) return;
      cuenta->setText(db::fieldText(c.RsCptePendiente, "Cuenta"));
      form.validacion().CampoValida(*cuenta);
    });
    paso([&] { cargaFuente(c, false, QString()); });
    paso([&] {
      const QString tc = form.tipos().FNTC().trimmed();
      if (!es(tc, "FP") && !es(tc, "NCFP")) return;
      helper::progreso().Muestra(QStringLiteral("Cargando"), false);
      helper::progreso().Cierra();
    });
    return;
  }
  ConvierteMoneda(c, moneda);
}

void CargaPendientes::MonedaDeLaFuente(CargaEnCurso& c) {
  const int indice = int(rt::Val(c.MonedaFuente)) - 1;
  if (!form.CmbMoneda || indice < 0 || indice >= form.CmbMoneda->count()) return;
  // The lines are priced in it: the list's change reprices nothing.
  estado.MonedaPrecios = c.MonedaFuente;
  form.CmbMoneda->setCurrentIndex(indice);
  form.cabecera().CmbMoneda_Click();
  const rt::Money propia = helper::utiles().TextoACurrency(db::fieldText(c.RsCptePendiente, "Cotizacion").trimmed());
  if (propia > rt::Money()) {
    estado.CotizacionCpte = propia;
    estado.MonedaCotizada = c.MonedaFuente;
    form.Totales().mCotizacion = propia;
  }
  estado.MonedaPrecios = estado.MonedaCpte;
}

void CargaPendientes::ConvierteMoneda(CargaEnCurso& c, const QString& moneda) {
  rt::StepRunner& paso = *c.paso;
  const auto cotizacion = [&] {
    QString m = moneda, fecha = form.TextoCaja("FECHA");
    return lookup::ObtieneCotizacion(m, fecha);
  };
  bool convierte = false;
  paso([&] {
    convierte = ui::MsgBox(QStringLiteral("El comprobante seleccionado fue cargado en la moneda ") + moneda +
                               QStringLiteral(" Cotizacion actual: ") + rt::CStr(rt::Value(cotizacion())) +
                               QStringLiteral("\r\n¿Desea realizar la conversión a la moneda de curso legal ?"),
                           ui::vbYesNo + ui::vbQuestion, QStringLiteral("Atención")) == ui::vbYes;
  });
  if (!convierte) {
    // "No" keeps the source's amounts, so the voucher is in the source's currency at the rate
    // those amounts are at (the source's own, else the day's); the books convert it once. It is
    // chosen once the header's copy has validated the account (which puts an invoice in pesos).
    c.MonedaFuente = moneda;
    paso([&] { cargaFuente(c, false, QString()); });
    return;
  }
  // A line whose price is not in its voucher's currency would come in off by the rate.
  QString fuera;
  paso([&] {
    fuera = PrecioQueNoSeConvierte(db::fieldText(c.RsCptePendiente, "TC"), db::fieldText(c.RsCptePendiente, "IdComprobante"), moneda,
                                   cotizacion(), form.TextoCaja("FECHA"));
  });
  if (!fuera.isEmpty()) {
    ui::MsgBox(fuera, ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
    throw rt::SalirRutina{};
  }
  bool grabada = false;
  paso([&] {
    // The rate goes into the source first: the loader converts with the rate the source holds.
    QString sql = QStringLiteral("UPDATE V_MV_CPTE SET COTIZACION = ") + db::numberLiteral(cotizacion()) +
                  QStringLiteral(" WHERE TC = ") + db::textLiteral(db::fieldText(c.RsCptePendiente, "TC")) +
                  QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(db::fieldText(c.RsCptePendiente, "IdComprobante")) +
                  QLatin1Char(' ');
    // Run here, not through the batch runner, which passes some failures over without a word.
    db::Connection& cnn = data::gDB().gCnn();
    grabada = cnn.tryExecute(sql);
    if (!grabada)
      ui::MsgBox(cnn.errors().isEmpty() ? QStringLiteral("No se pudo guardar la cotización") : cnn.errors().first().description,
                 ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
  });
  // A rate not stored would convert with the source's old one while the form shows the local
  // currency: the load ends there, its error already shown.
  if (!grabada) throw rt::SalirRutina{};
  const auto monedaLocal = [&] {
    if (!form.CmbMoneda->isVisible() || form.CmbMoneda->count() == 0) return;
    form.CmbMoneda->setCurrentIndex(0);
    form.cabecera().CmbMoneda_Click();
  };
  paso(monedaLocal);
  paso([&] { cargaFuente(c, true, QString()); });
  paso([&] {
    estado.MonedaPrecios = estado.MonedaCpte;
    form.CmbMoneda->setEnabled(false);
    estado.CotizacionCpte = rt::Money::fromUnits(1);
  });
  paso(monedaLocal);
}

}  // namespace voucher
