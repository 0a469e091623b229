// The call series that builds one export voucher inside the export-invoice component.
#include "einvoice/AutorizaCpteExportacion.h"

#include "common/Formato.h"
#include "einvoice/CrearFacturaWSFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ItemsFactura.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace einvoice {

namespace {

void progreso(const QString& linea) { DisplayFE().agregaMensaje(linea); }

QString importe(rt::Money m) { return common::NormalizaDecimal(common::FmtMoneda(m, -3, false), 2, false); }

// The item list's numbers are the platform's plain text: the regional decimal symbol, no
// grouping.
double leeNumero(const QString& regional) {
  QString t = regional.trimmed();
  t.replace(rt::regional().decimalSeparator, QLatin1Char('.'));
  bool ok = false;
  const double d = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(d)) throw rt::RuntimeError(13, QStringLiteral("Type mismatch: ") + regional);
  return d;
}

}  // namespace

QString CantidadExportacion(const QString& regional) {
  QString t = QString::number(leeNumero(regional), 'f', 6);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QString ImporteExportacion(const QString& regional) {
  const QString t = QString::number(leeNumero(regional), 'f', 2);
  return t == QLatin1String("-0.00") ? QStringLiteral("0.00") : t;
}

QString FechaPagoExportacion(const QString& ddmmyyyy) {
  const QDate d = QDate::fromString(ddmmyyyy.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

void CrearFacturaWSFEX(ws::WSFEXv1& fex, const clsCpteElect& c, int16_t tipoCbte, int32_t numero,
                       const QString& cuitEmisor, const QString& nroDoc, bool& falla) {
  // 1. Currency.
  const QString cotizacion = CotizacionServicio(c.cotizacionMonedaAFIP);
  progreso(QStringLiteral("Moneda: ") + c.idMonedaAFIP);
  progreso(QStringLiteral("Tipo de Cambio: ") + cotizacion);

  // 2. Header. Only an export invoice of goods says whether a shipping permit exists.
  const bool nota = tipoCbte == 20 || tipoCbte == 21;
  const QString tipoExpo = QString::number(c.tipoExportacion.rounded(0).toDouble(), 'f', 0);
  const bool sinPermiso = nota || tipoExpo == QLatin1String("2") || tipoExpo == QLatin1String("4");
  const QString fechaPago = c.fechaPagoExportacion.isEmpty() ? QString() : FechaPagoExportacion(c.fechaPagoExportacion);
  fex.CrearFactura(tipoCbte, c.Sucursal, numero, c.fechaComprobante, importe(c.importeTotal), c.tipoExportacion,
                   sinPermiso ? QString() : QStringLiteral("N"), c.paisDestino, c.NombreCliente, c.cuitPaisCliente,
                   c.domicilioCliente, c.idImpositivo, c.idMonedaAFIP, cotizacion, QStringLiteral("Sin Observaciones"),
                   QStringLiteral("Sin Observaciones"), QStringLiteral("Efectivo"), c.incoterm, 1, QString(), fechaPago);

  // 3. Items, in the list's order; one the component refuses does not stop the others.
  int n = 0;
  for (const ItemFactura& it : LeeItemsFactura(c.itemsFactura)) {
    ++n;
    if (it.campos < 7) throw rt::RuntimeError(9, QStringLiteral("Subscript out of range: item ") + QString::number(n));
    fex.AgregarItem(it.codigo, it.descripcion, CantidadExportacion(it.cantidad), it.unidad,
                    ImporteExportacion(it.precioUnitario), ImporteExportacion(it.importe), ImporteExportacion(it.ultimo));
    if (!fex.Excepcion.isEmpty()) {
      falla = true;
      progreso(fex.Traceback);
    }
  }

  // 4. The invoice a note refers to; an export invoice names none.
  if (!c.TCAplicacion.trimmed().isEmpty() && tipoCbte != 19) {
    const int16_t asoc = ObtieneTipoCpteAFIP(c.TCAplicacion, c.Letra, c.pEsMiPyMEsFCE ? 1 : 0);
    fex.AgregarCmpAsoc(asoc, c.SucursalAplicacion, c.NumeroAplicacion, nota ? cuitEmisor : nroDoc);
  }
}

}  // namespace einvoice
