// The request record from the voucher on the form, field by field.
#include "voucher/einvoice/FacturaElectronica.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "einvoice/ItemsFactura.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

QString cfg(const char* clave) { return data::Cfg(QString::fromLatin1(clave)).trimmed(); }

QString yyyymmdd(const QString& fecha) {
  return rt::CDate(rt::Value(fecha.trimmed())).date().toString(QStringLiteral("yyyyMMdd"));
}

rt::Money dos(rt::Money m) { return m.rounded(2); }
rt::Money monto(const QString& t) { return helper::utiles().TextoACurrency(t.trimmed()); }

QString ceros(const QString& t, int ancho) {
  return QString::number(t.trimmed().toLongLong()).rightJustified(ancho, QLatin1Char('0'));
}

// The export items: articles, other concepts, tasks, each row with a code.
QString itemsExportacion(FrmMvVentas& form) {
  QString items;
  const ui::FlexGrid& art = form.MSFlexGrid2;
  for (int f = 1; f < art.Rows(); ++f) {
    if (art.TextMatrix(f, 0).trimmed().isEmpty()) continue;
    // A line discount goes as the item's discount: the service takes the line amount only as
    // quantity times price less it.
    const rt::Money cantidad = monto(art.TextMatrix(f, 8)), precio = monto(art.TextMatrix(f, 16)), importe = monto(art.TextMatrix(f, 17));
    rt::Money bonificacion;
    if (monto(art.TextMatrix(f, common::ColArticulo::PorcDto)) > rt::Money()) {
      bonificacion = rt::Money::fromDouble(cantidad.toDouble() * precio.toDouble()) - importe;
      if (bonificacion < rt::Money()) bonificacion = rt::Money();
    }
    einvoice::AgregaItemFactura(items, art.TextMatrix(f, 0).trimmed(), art.TextMatrix(f, 1), cantidad, precio,
                                einvoice::ObtieneCodigoUnidadAfip(art.TextMatrix(f, 5).trimmed()), importe, bonificacion);
  }
  const ui::FlexGrid& otros = form.MSFlexGrid3;
  for (int f = 1; f < otros.Rows(); ++f) {
    if (otros.TextMatrix(f, 0).trimmed().isEmpty()) continue;
    const QString cuenta = otros.TextMatrix(f, 3).trimmed();
    einvoice::AgregaItemFactura(items, cuenta.isEmpty() ? QStringLiteral("--") : cuenta, otros.TextMatrix(f, 0),
                                rt::Money::fromUnits(1), monto(otros.TextMatrix(f, 2)), QString(), monto(otros.TextMatrix(f, 2)));
  }
  const ui::FlexGrid& tareas = form.MSFlexGrid1;
  for (int f = 1; f < tareas.Rows(); ++f) {
    if (tareas.TextMatrix(f, 0).trimmed().isEmpty()) continue;
    einvoice::AgregaItemFactura(items, tareas.TextMatrix(f, 0).trimmed(), tareas.TextMatrix(f, 1),
                                monto(tareas.TextMatrix(f, 2)), monto(tareas.TextMatrix(f, 3)), QString(),
                                monto(tareas.TextMatrix(f, 4)));
  }
  return items;
}

}  // namespace

bool FacturaElectronica::ArmaCpteElect(einvoice::clsCpteElect& c, QString& Motivo) {
  Motivo.clear();
  const totals::clsTotales& t = form.Totales();
  ValoresGrabacion& v = estado.Grabacion;
  const QString id = form.TextoCaja("sucursal") + form.TextoCaja("numero") + form.TextoCaja("letra");
  const QString fechaCaja = form.TextoCaja("FECHA");

  // 4-6. Date, concept and service dates.
  c.fechaComprobante = yyyymmdd(fechaCaja);
  const bool servicios = !t.mServiciosSinIVA.isZero(), bienes = !t.mRepuestosSinIVA.isZero();
  c.concepto = servicios && bienes ? 3 : (servicios ? 2 : 1);
  if (!cfg("SAT_Servidor").isEmpty()) c.concepto = 2;
  if (c.concepto == 2 || c.concepto == 3) {
    c.fechaServicioDesde = c.fechaServicioHasta = c.fechaComprobante;
    c.fechaVencimientoPago = yyyymmdd(form.lblDescVencimiento->text());
  }
  // 7-8. Type and MiPyME data.
  c.TC = form.tipos().FNTC();
  c.pEsMiPyMEsFCE = modulo().gEsMiPyMEsFCE;
  if (c.pEsMiPyMEsFCE) {
    if (c.TC.trimmed().compare(QLatin1String("FC"), Qt::CaseInsensitive) == 0) {
      c.fechaVencimientoPago = yyyymmdd(form.lblDescVencimiento->text());
      c.CbuEmisor = cfg("CBU");
      c.CbuAliasEmisor.clear();
    }
    c.AplicacionMiPymeRechazado = form.ChkMiPymeRechazado->isChecked();
  }
  // 9. Currency: the voucher's, at the rate its amounts are at (the one it stores).
  const totals::ImportesComprobante& importes = t.Importes();
  const bool dolar = importes.moneda.trimmed() == QLatin1String("2");
  c.idMonedaAFIP = dolar ? QStringLiteral("DOL") : QStringLiteral("PES");
  c.cotizacionMonedaAFIP = dolar ? common::FmtMoneda(importes.cotizacion, 3, false) : QStringLiteral("1.000");
  c.CanMisMonExt = MismaMonedaExtranjera(importes.moneda);
  // 10. Identity.
  c.Sucursal = id.mid(0, 4);
  c.Numero = id.mid(4, 8);
  c.Letra = id.mid(12, 1);
  // 11. The associated voucher; an empty type is an invoice for the rest of the save.
  if (!v.IdAplicado.trimmed().isEmpty()) {
    if (v.TCOrigen.trimmed().isEmpty()) v.TCOrigen = QStringLiteral("FC");
    c.TCAplicacion = v.TCOrigen;
    c.SucursalAplicacion = ceros(v.IdAplicado.mid(0, 4), 4);
    c.NumeroAplicacion = ceros(v.IdAplicado.mid(4, 8), 8);
    c.FechaAplicacion = ObtieneFechaComprobanteYYYYMMDD(c.TCAplicacion, c.SucursalAplicacion, c.NumeroAplicacion, c.Letra);
  }
  // 12. The customer's document and, since 2025, VAT condition.
  const QString nro = form.TextoCaja("DOCUMENTONUMERO");
  c.nroDocCliente = nro.trimmed().isEmpty() || nro.trimmed() == QLatin1String("0") ? QStringLiteral("1") : nro;
  c.tipoDocCliente = form.TextoCaja("DOCUMENTOTIPO");
  c.CondicionIVAReceptorId = CondicionIVAReceptor();
  if (c.CondicionIVAReceptorId == 0) {
    Motivo = QStringLiteral("La condición frente al IVA del cliente no tiene código de la AFIP: complete la tabla de "
                            "condiciones de IVA");
    return false;
  }
  // 13-15. Amounts, as the totals made them: the bases add up to the taxed net.
  c.importeNetoGravado = dos(importes.netoGravado);
  c.importeNetoNoGravado = dos(importes.netoNoGravado);
  c.importeImpuestosInternos = dos(importes.impuestoInterno);
  c.importePercepciones = dos(importes.percepcionIIBB);
  c.importePercepcionesIVA = dos(importes.percepcionIVA);
  c.importePercepcionesElegible = rt::Money();
  const totals::TasaIva& a1 = importes.tasas[0];
  const totals::TasaIva& a2 = importes.tasas[1];
  const totals::TasaIva& a3 = importes.tasas[2];
  c.importeNetoGravadoBI1 = dos(a1.base);
  c.importeIva1 = dos(a1.iva);
  c.AlicIva1 = dos(rt::Money::fromDouble(a1.tasa));
  c.importeNetoGravadoBI2 = dos(a2.base);
  c.importeIva2 = dos(a2.iva);
  c.AlicIva2 = dos(rt::Money::fromDouble(a2.tasa));
  c.importeNetoGravadoBI3 = dos(a3.base);
  c.importeIva3 = dos(a3.iva);
  c.AlicIva3 = dos(rt::Money::fromDouble(a3.tasa));
  if (!importes.recargo.base.isZero()) {
    c.importeNetoGravadoBI4 = importes.recargo.base;
    c.importeIva4 = dos(importes.recargo.iva);
    c.AlicIva4 = dos(rt::Money::fromDouble(importes.recargo.tasa));
  }
  c.importeTotal = dos(importes.total);
  // 16.
  c.SistemaDeTransmisionMiPymeFCE = estado.pSistemaDeTransmisionMiPymeFCE.trimmed();
  // 17. Export data.
  if (!modulo().gEsExportacion) return true;
  if (c.TC.trimmed().compare(QLatin1String("FC"), Qt::CaseInsensitive) != 0) {
    data::DB_Dll& db = data::gDB();
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS_EXPORTACION WHERE TC = ") + db::textLiteral(c.TCAplicacion) +
                  QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(v.IdAplicado);
    db::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() != 0 && !rs.EOF()) {
      c.incoterm = db::fieldText(rs, "intercom");
      c.paisDestino = monto(db::fieldText(rs, "pais_Destino"));
      c.tipoExportacion = monto(db::fieldText(rs, "tipo_Exportacion"));
      c.cuitPaisCliente = db::fieldText(rs, "cuit_Pais_destino");
      c.idImpositivo = db::fieldText(rs, "idImpositivo");
      c.nombrePaisDestino = db::fieldText(rs, "nombrePaisDestino");
      c.nombreTipoExportacion = db::fieldText(rs, "nombreTipoExportacion");
    }
    db.CierraRecordset(rs);
  } else if (!PideDatosExportacion(c)) {
    ui::MsgBox(QStringLiteral("Debe completar los datos de exportación para continuar."), ui::vbInformation,
               QStringLiteral("Aviso"));
    return false;
  }
  c.NombreCliente = form.TextoCaja("NOMBRE").trimmed();
  c.domicilioCliente = form.TextoCaja("DOMICILIO").trimmed() + QLatin1Char(' ') + form.TextoCaja("LOCALIDAD").trimmed();
  c.itemsFactura = itemsExportacion(form);
  return true;
}

}  // namespace voucher
