// The customer's master data into the header (AsignaDatosclienteTXT) and the customer block
// blanked for an unknown account (Blanquea_Encabezado). Neither traps errors: a failing lookup or
// a column the row lacks reaches the validation that called them, the boxes already written
// keeping their new values.
#include "voucher/header/Cabecera.h"

#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace voucher {

namespace {


bool marcaCliente(db::Recordset& rs, const char* columna) {
  const rt::Value& v = rs.value(QLatin1String(columna));
  return !v.isNull() && rt::toBool(v);
}

// The header box of a DataField, found as the binding object finds it.
QLineEdit& cajaCliente(FrmMvVentas& form, const char* campo) {
  const ui::ControlArray txt = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  QLineEdit* caja = txt.as<QLineEdit>(common::gTexto().ClsID(QLatin1String(campo), txt));
  if (!caja) throw rt::RuntimeError(340, QStringLiteral("El elemento de la matriz de controles no existe"), QLatin1String(campo));
  return *caja;
}

// The single value of the account's additional data. Its key is compared as it stands (the
// server ignores trailing blanks; account codes carry no leading ones), so that the key's index
// serves it: a trimmed column would read every account.
QString adicionalCliente(const QString& cuenta, const char* columna) {
  return data::gDB().DatosTabla(QStringLiteral("MA_CUENTASADIC"), cuenta.trimmed(), QLatin1String(columna),
                                QStringLiteral("Codigo"), rt::Value(int32_t(8)), QString(), false);
}

}  // namespace

void Cabecera::AsignaDatosclienteTXT(db::Recordset& rs) {
  const auto pon = [&](const char* campo, const QString& valor) { cajaCliente(form, campo).setText(valor); };
  const auto col = [&](const char* columna) { return db::fieldText(rs, columna).trimmed(); };

  pon("Nombre", col("razon_social"));
  pon("DOMICILIO", col("Calle") + QLatin1Char(' ') + col("Numero") + QLatin1Char(' '));
  pon("LOCALIDAD", col("Localidad"));
  pon("CODIGOPOSTAL", col("CPostal"));
  pon("IDPROVINCIA", col("Provincia"));
  pon("TELEFONO", col("Telefono"));
  pon("DOCUMENTOTIPO", col("documento_tipo"));
  pon("DOCUMENTONUMERO", col("numero_documento"));
  pon("CONDICIONIVA", col("Iva"));

  const bool proveedor = estado.DebitosProveedores || estado.DevolucionProveedores || estado.EnvioRepuesto;
  if (proveedor) {
    pon("IdMotivoVta", col("IdMotivoCpra"));
    pon("IDLISTA", col("IdLista"));
  } else {
    pon("IdMotivoVta", col("IdMotivoVta"));
  }

  const QString cuenta = cajaCliente(form, "CUENTA").text();
  pon("CodigoImputacion", adicionalCliente(cuenta, "CODIGOIMPUTACION"));

  QLineEdit& mail = cajaCliente(form, "SOLICITANTE");
  if (mail.text().trimmed().isEmpty() || !(estado.ModificacionRemitos || estado.ModificacionPedidos)) mail.setText(col("Mail"));

  pon("CLASEPR", col("Clase"));
  pon("IDCOND_CPRA_VTA", col("IdCOND_CPRA_VTA"));

  // Observations that begin with "*" are meant for the voucher.
  const QString observaciones = col("Observaciones");
  if (observaciones.startsWith(QLatin1Char('*')))
    pon("CONCEPTO", observaciones.mid(1));
  else if (observaciones.isEmpty() && !estado.ModificacionPedidos && !estado.ModificacionRemitos)
    pon("CONCEPTO", QString());

  // The online point of sale takes the account's online perception code.
  const QString sucursal = rt::Format(rt::Value(cajaCliente(form, "SUCURSAL").text().trimmed()), QStringLiteral("0000"));
  const QString rentas = rt::Format(rt::Value(data::Cfg(QStringLiteral("PuntoVentaRentas")).trimmed()), QStringLiteral("0000"));
  if (sucursal == rentas)
    pon("RETIBR_IdRetencion", adicionalCliente(cuenta, "RETIBR_IdRetencionOnLine").trimmed());
  else
    pon("RETIBR_IdRetencion", col("RETIBR_IDRetencion"));
  pon("RETIVA_IdRetencion", col("RETIVA_IdRetencion"));

  estado.Zona = helper::utiles().ValorCampo(rs.value(QStringLiteral("Zona")));

  // Only quotations and orders keep a customer's foreign currency; the rest go back to the first.
  const double moneda = rt::Val(col("Moneda"));
  if (moneda > 1) {
    const QString tc = form.tipos().FNTC();
    if (tc.compare(QLatin1String("PR"), Qt::CaseInsensitive) == 0 || tc.compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0) {
      const int indice = static_cast<int>(moneda) - 1;
      if (indice >= form.CmbMoneda->count())
        throw rt::RuntimeError(380, QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("CmbMoneda"));
      form.CmbMoneda->setCurrentIndex(indice);
    } else if (!form.CmbMoneda->isHidden() && form.CmbMoneda->count() > 0) {
      form.CmbMoneda->setCurrentIndex(0);
    }
    CargaMonedaCotizacion();
  } else if (!form.CmbMoneda->isHidden() && form.CmbMoneda->count() > 0) {
    form.CmbMoneda->setCurrentIndex(0);
  }

  if (!proveedor) {
    const rt::Value& clasificacion = rs.value(QStringLiteral("Clasificacion"));
    form.tipos().MensajeMedio(QStringLiteral(" Clasificacion ") + (clasificacion.isNull() ? QString() : rt::toText(clasificacion)));
  }

  estado.ListaActual = cajaCliente(form, "IDLISTA").text();
  if (estado.mRevalidando) return;

  form.ChkInsumosExentos->setChecked(marcaCliente(rs, "ExentoIvaArticulos"));
  form.ChkServiciosExentos->setChecked(marcaCliente(rs, "ExentoIvaServicios"));
  form.ChkOtrosExentos->setChecked(marcaCliente(rs, "ExentoIvaotros"));
}

void Cabecera::Blanquea_Encabezado() {
  for (const char* campo : {"Nombre", "DOMICILIO", "LOCALIDAD", "CODIGOPOSTAL", "IDPROVINCIA", "TELEFONO", "DOCUMENTOTIPO",
                            "DOCUMENTONUMERO", "CONDICIONIVA"})
    cajaCliente(form, campo).setText(QString());
  form.TxtCliente->setText(QStringLiteral("..."));
}

}  // namespace voucher
