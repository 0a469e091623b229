// The call series that builds one voucher inside the electronic-invoice component.
#include "einvoice/CrearFacturaWSFE.h"

#include "common/Formato.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/runtime/Conversions.h"

namespace einvoice {

namespace {

void progreso(const QString& linea) { DisplayFE().agregaMensaje(linea); }

// Two decimals, a point, no grouping (the amount handed over as the workstation writes it).
QString importe(rt::Money m) { return common::NormalizaDecimal(common::FmtMoneda(m, -3, false), 2, false); }

bool esC(const QString& letra) { return letra.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0; }

struct Tributo {
  rt::Money clsCpteElect::*importe;
  const char* linea;
  int id;
  const char* descripcion;
};

constexpr Tributo kTributos[] = {
    {&clsCpteElect::importeImpuestosInternos, "Agregando Impuestos Internos", 4, "IMPUESTOS INTERNOS"},
    {&clsCpteElect::importePercepcionesIVA, "Agregando Percepciones", 2, "PERCEP IVA rg 5329"},
    {&clsCpteElect::importePercepciones, "Agregando Percepciones", 2, "PERCEP IIBB PCIA DE BS AS"},
    {&clsCpteElect::importePercepcionesElegible, "Agregando Percepciones (Elegible)", 2, "PERCEP IIBB C.A.B.A."},
};

}  // namespace

// The pesos' fixed "1.000" has a decimal point, a dollar rate the workstation's separator. A
// text without a comma is read with a point, so "1.000" is one, not a thousand.
QString CotizacionServicio(const QString& t) {
  const QString s = t.trimmed();
  if (s.contains(QLatin1Char(','))) return common::NormalizaDecimal(s, 2, false);
  return importe(rt::Money::fromDouble(rt::Val(s)));
}

QString CrearFacturaWSFE(ws::WSFEv1& fe, const clsCpteElect& c, int16_t tipoCbte, int16_t tipoDoc, const QString& nroDoc,
                         int32_t numero, const QString& cuitEmisor) {
  // A tax's rate is its share of the taxed net: with no taxed net there is none to send, and the
  // service would refuse the voucher anyway.
  if (c.importeNetoGravado.isZero())
    for (const Tributo& t : kTributos)
      if (!(c.*t.importe).isZero())
        return QStringLiteral("No se puede informar %1 sobre un neto gravado en cero: revise los importes del comprobante")
            .arg(QLatin1String(t.descripcion));

  const bool letraC = esC(c.Letra);
  const rt::Money iva = c.importeIva1 + c.importeIva2 + c.importeIva3 + c.importeIva4;
  const rt::Money tributos =
      c.importeImpuestosInternos + c.importePercepciones + c.importePercepcionesIVA + c.importePercepcionesElegible;
  const QString cotizacion = CotizacionServicio(c.cotizacionMonedaAFIP);

  // 1.
  progreso(QStringLiteral("Moneda: ") + c.idMonedaAFIP);
  progreso(QStringLiteral("Tipo de Cambio: ") + cotizacion);
  fe.CrearFactura(c.concepto, tipoDoc, nroDoc, tipoCbte, c.Sucursal, numero, numero, importe(c.importeTotal),
                  letraC ? QStringLiteral("0") : importe(c.importeNetoNoGravado),
                  importe(letraC ? c.importeNetoNoGravado + c.importeNetoGravado : c.importeNetoGravado), importe(iva),
                  importe(tributos), importe(c.importeOperacionesExentas), c.fechaComprobante, c.fechaVencimientoPago,
                  c.fechaServicioDesde, c.fechaServicioHasta, c.idMonedaAFIP, cotizacion, 0);
  fe.DatosReceptor(c.CondicionIVAReceptorId, c.CanMisMonExt);

  // 2. The associated voucher, with the voucher's own letter.
  if (!c.TCAplicacion.trimmed().isEmpty()) {
    const int16_t asoc = ObtieneTipoCpteAFIP(c.TCAplicacion, c.Letra, c.pEsMiPyMEsFCE ? 1 : 0);
    fe.AgregarCmpAsoc(asoc, c.SucursalAplicacion, c.NumeroAplicacion, cuitEmisor,
                      asoc == 201 ? c.FechaAplicacion : QString());
  }

  // 3. MiPyME optional data.
  if (c.pEsMiPyMEsFCE) {
    if (!c.CbuEmisor.trimmed().isEmpty()) fe.AgregarOpcional(2101, c.CbuEmisor);
    if (!c.CbuAliasEmisor.trimmed().isEmpty()) fe.AgregarOpcional(2102, c.CbuAliasEmisor);
    if (tipoCbte == 203 || tipoCbte == 208 || tipoCbte == 213)
      fe.AgregarOpcional(22, c.AplicacionMiPymeRechazado ? QStringLiteral("S") : QStringLiteral("N"));
    if (tipoCbte == 201 || tipoCbte == 206 || tipoCbte == 211) {
      progreso(QStringLiteral("Sistema de Transmision MiPymeFCE = '") + c.SistemaDeTransmisionMiPymeFCE + QStringLiteral("'"));
      fe.AgregarOpcional(27, c.SistemaDeTransmisionMiPymeFCE.trimmed());
    }
  }

  // 4. One row per VAT slot with an amount or a base (a base whose VAT rounds to nothing is still
  // part of the taxed net, which is the sum of the rows' bases).
  const struct {
    rt::Money importe, alicuota, base;
  } slots[] = {{c.importeIva1, c.AlicIva1, c.importeNetoGravadoBI1},
               {c.importeIva2, c.AlicIva2, c.importeNetoGravadoBI2},
               {c.importeIva3, c.AlicIva3, c.importeNetoGravadoBI3},
               {c.importeIva4, c.AlicIva4, c.importeNetoGravadoBI4}};
  bool filas = false;
  for (int i = 0; i < 4; ++i) {
    if (slots[i].importe.isZero() && (slots[i].base.isZero() || slots[i].alicuota.isZero())) continue;
    progreso(QStringLiteral("Agregando tasa de IVA %1").arg(i + 1));
    fe.AgregarIva(ObtieneIdAlicuotaIVA(slots[i].alicuota), slots[i].base.rounded(2), slots[i].importe);
    filas = true;
  }

  // 5. A taxed net without VAT (and no rate row) goes at rate 0.
  if (!filas && iva.isZero() && c.importeNetoGravado > rt::Money() && !letraC)
    fe.AgregarIva(ObtieneIdAlicuotaIVA(rt::Money()), c.importeNetoGravado.rounded(2), c.importeIva4);

  // 6. Taxes and perceptions, their rate worked out of the taxed net.
  for (const Tributo& t : kTributos) {
    const rt::Money monto = c.*t.importe;
    if (monto.isZero()) continue;
    progreso(QLatin1String(t.linea));
    const double alicuota = rt::Money::fromDouble(monto.toDouble() * 100.0 / c.importeNetoGravado.toDouble()).rounded(2).toDouble();
    fe.AgregarTributo(t.id, QLatin1String(t.descripcion), c.importeNetoGravado, alicuota, monto);
  }
  return QString();
}

}  // namespace einvoice
