// The first checks of a save, before any field is validated again: the account in the box is
// the one validated, the applied voucher is the customer's, the letter suits the customer's VAT
// condition, an electronic credit voucher has the company's CBU, and an invoice or note that is
// not electronic keeps off the points of sale reserved for electronic vouchers.
#include "common/Dll_Texto.h"
#include "common/Codigos.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>

using data::Cfg;

namespace voucher {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

using common::es;

}  // namespace

bool Reglas::ValidacionesPreviasCpte() {
  QLineEdit* cuenta = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS")).as<QLineEdit>(0);
  const auto texto = [this](const char* campo) {
    QLineEdit* b = form.CampoCabecera(QLatin1String(campo));
    return b ? b->text() : QString();
  };
  const auto rechaza = [&](const QString& mensaje, int icono, const QString& titulo, bool seleccionaCuenta) {
    ui::MsgBox(mensaje, icono, titulo);
    if (seleccionaCuenta && cuenta) common::gTexto().ClsEnfoque(*cuenta, true);
    estado.mErrorValidacion = true;
    return false;
  };
  const QString atencion = QStringLiteral("Atencion");

  if (!igual(rt::Trim(cuenta ? cuenta->text() : QString()), rt::Trim(estado.mCuentaValidada)))
    return rechaza(QStringLiteral("VALIDE LA CUENTA ANTES DE GRABAR"), ui::vbInformation, atencion, true);

  if (!AplicacionValida()) return false;

  const QString tc = form.tipos().FNTC();
  const EstadoVentas& m = estadoVentas();
  const bool facturaONota = es(tc.trimmed(), {"FC", "NC", "ND"});
  if (facturaONota && !m.gEsExportacion) {
    const QString condicion = rt::Trim(texto("CONDICIONIVA"));
    const QString letra = rt::Trim(texto("LETRA")).toUpper();
    if (es(condicion, {"1", "5"}) && !es(letra, {"A", "C", "M"}))
      return rechaza(QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, "
                                    "DEBE SER LETRA A"),
                     ui::vbInformation, atencion, true);
    if (es(condicion, {"3", "4"}) && !es(letra, {"B", "C"}))
      return rechaza(QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, "
                                    "DEBE SER LETRA B "),
                     ui::vbInformation, atencion, true);
  }

  if (m.gEsMiPyMEsFCE && rt::Trim(Cfg(QStringLiteral("CBU"))).isEmpty())
    return rechaza(QStringLiteral("Los comprobantes de Credito Electronico debe informar el CBU, desde configuracion del sistema, "
                                  "solapa Factura Electronica"),
                   ui::vbInformation, atencion, false);

  if (facturaONota && !m.gEsElectronica) {
    const QString sucursal = texto("SUCURSAL");  // as typed: "3" is not "0003"
    for (const char* clave : {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"}) {
      const QString reservado = rt::Trim(Cfg(QLatin1String(clave)));
      if (reservado.isEmpty() || !igual(reservado, sucursal)) continue;
      return rechaza(QStringLiteral("El punto de venta ") + sucursal +
                         QStringLiteral(" esta configurado para comprobantes Electronicos, cambie el comprobante o punto de veta"),
                     ui::vbCritical, QStringLiteral("Aviso al Operador!!!"), false);
    }
  }
  return true;
}

}  // namespace voucher
