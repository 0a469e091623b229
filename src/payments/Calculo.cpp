// The totals computation of the totals window: discounts (multiple, per kind and global), the
// taxed and non-taxed nets with the card surcharge kept out of the discounts, VAT at four
// rates, the total, and the colouring of negative payment amounts.
#include "payments/FrmMvVentasTotales.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/Settings.h"
#include "payments/ComprobanteTotales.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "totals/clsTotales.h"

#include <QLabel>
#include <QLineEdit>

namespace payments {

using rt::Money;

namespace {

Money importe(const QString& texto) { return helper::utiles().TextoACurrency(texto); }
QString formato(Money m) { return common::FmtMoneda(m, -1, false); }
// The plain text of a value, as the regional settings write it.
QString plano(Money m) { return rt::CStr(rt::Value(m)); }
QString plano(double d) { return rt::CStr(rt::Value(d)); }
// The VAT of a net at a rate given as text: the Currency product, then the hundredth.
Money ivaDe(Money neto, const QString& tasa) { return Money::fromDouble((neto * importe(tasa)).toDouble() / 100); }

void pon(FrmMvVentasTotales& w, const char* dataField, const QString& texto) { w.campo(QLatin1String(dataField))->setText(texto); }
void todas(EstadoTotales& s) { s.mRecalcularIVA = s.mRecalcularIVARec = s.mRecalcularIVA2 = s.mRecalcularIVA3 = true; }

}  // namespace

Money FrmMvVentasTotales::ImportePorcentajeDto(Money Importe, double PorcDto) {
  return totals::clsTotales::ImportePorcentajeDto(Importe, PorcDto);
}

Money FrmMvVentasTotales::ImporteMenosPorcDto(Money Importe, double PorcDto) {
  return totals::clsTotales::ImporteMenosPorcDto(Importe, PorcDto);
}

void FrmMvVentasTotales::CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) {
  carga();
  EstadoTotales& s = estado;
  s.IvaAlEntrar[0] = pImporteIVA;
  s.IvaAlEntrar[1] = pImporteIVARec;
  s.IvaAlEntrar[2] = pImporteIVA2;
  s.IvaAlEntrar[3] = pImporteIVA3;
  // 1. The general rate and the voucher's card surcharge lines.
  const Money tasaGeneral = importe(data::Cfg(QStringLiteral("PIVA")));
  recargosDeTarjeta();
  // 2.
  const bool recargoSinIva = data::CfgEsSiRecortado(data::Cfg(QStringLiteral("cfgRecargoTJTSinIVA")));
  Money anticipo = pImporteFCAnticipo;
  s.mUsaMultiplesDescuentos = data::CfgEsSiRecortado(data::Cfg(QStringLiteral("UsaMultiplesDescuentosCompras")));

  descuentosMultiples();
  descuentosPorTipoYGlobal();
  Money NG, NGk[3];
  netoGravado(ReCalcularNeto, tasaGeneral, recargoSinIva, anticipo, NG, NGk);
  netoNoGravado(recargoSinIva, anticipo);
  // 10.
  if (pTieneTasaIVADiferencial && !pEsProveedores) pImporteIVA = pImporteIVA - ImportePorcentajeDto(pImporteIVA, pDescuento);
  if (pTieneTasaIVADiferencial && !pEsProveedores) ivaPorTasas(NG, NGk);

  alicuotasEIva(CalcularIVA, NG, NGk);
  otrosImportes();
  totalMostrado();
  // 14.
  s.mRecalcularIVA = s.mRecalcularIVARec = s.mRecalcularIVA2 = s.mRecalcularIVA3 = false;

  anticipoEnRotulo();
}

// Lines at several rates: the VAT worked out above is that of every rate together. Each slot
// keeps its own VAT, to the cent as the lines handed it and discounted as its net is, and the
// whole is their sum: a whole rounded apart from its slots would leave a cent in the first.
void FrmMvVentasTotales::ivaPorTasas(Money NG, const Money (&NGk)[3]) {
  const EstadoTotales& s = estado;
  if (s.ImporteIVA2Orig.isZero() && s.ImporteIVA3Orig.isZero()) return;
  // No discount: slots 1 and 2 take their VAT from their nets, as the load works them out and
  // shows them, so that no later run changes them by a cent under a total that stays; slot 3
  // keeps its lines' VAT.
  if (pDescuento == 0 && pDescuento1 == 0 && pDescuento2 == 0 && pDescuento3 == 0) {
    pImporteIVA = ivaDe(NGk[0] > Money() ? NGk[0] : NG, pAlicIVA);
    pImporteIVA2 = s.ImporteIVA2Orig.isZero() ? s.ImporteIVA2Orig : ivaDe(!NGk[1].isZero() ? NGk[1] : NG, pAlicIVA2);
    pImporteIVA3 = s.ImporteIVA3Orig;
    return;
  }
  const auto descontado = [&](Money original) {
    Money iva = original;
    for (double d : {pDescuento1, pDescuento2, pDescuento3})
      if (d != 0 && !iva.isZero()) iva -= ImportePorcentajeDto(original, d);
    if (!iva.isZero()) iva -= ImportePorcentajeDto(iva, pDescuento);
    return iva;
  };
  pImporteIVA2 = descontado(s.ImporteIVA2Orig);
  pImporteIVA3 = descontado(s.ImporteIVA3Orig);
  pImporteIVA = descontado(s.ImporteIVAOrig);
}

// The voucher's card surcharge lines.
void FrmMvVentasTotales::recargosDeTarjeta() {
  EstadoTotales& s = estado;
  Money recargo, recargoNeto;
  ui::FlexGrid& g3 = comprobante_.GrillaOtrosConceptos();
  namespace CO = common::ColOtroConcepto;
  for (int f = 0; f < g3.Rows(); ++f) {
    g3.setRow(f);
    if (rt::Trim(g3.TextMatrix(f, CO::Detalle)).compare(QLatin1String("Recargo"), Qt::CaseInsensitive) == 0) {
      recargo += importe(g3.TextMatrix(f, CO::Importe));
      recargoNeto += importe(g3.TextMatrix(f, CO::ImporteSIva));
    }
  }
  s.mRecargoTarjeta = recargo;
  s.mRecargoTarjetaNeto = recargoNeto;
}

void FrmMvVentasTotales::descuentosMultiples() {
  EstadoTotales& s = estado;
  // 3. Multiple discounts of purchases: each on what the previous ones left.
  if (pEsProveedores && s.mUsaMultiplesDescuentos) {
    s.mRecalcularIVA = s.mRecalcularIVARec = s.mRecalcularIVA2 = true;
    for (int k = 0; k < 5; ++k) campo(QStringLiteral("PorcMDescuento%1").arg(k + 1))->setText(plano(PorcMDescuento[k]));
    pParcial = s.ParcialOrig;
    pNetoGravado = s.NetoGravadoOrig;
    pNetoGravado2 = s.NetoGravado2Orig;
    pNetoGravado3 = s.NetoGravado3Orig;
    pNetoNoGravado = s.NetoNoGravadoOrig;
    Money suma;
    double porcentajes = 0;
    for (int k = 0; k < 5; ++k) {
      const double p = PorcMDescuento[k];
      porcentajes += p;
      ImpMDescuento[k] = importe(formato(ImportePorcentajeDto(pParcial, p)));
      suma += ImpMDescuento[k];
      pParcial = s.ParcialOrig - suma;
      campo(QStringLiteral("ImpMDescuento%1").arg(k + 1))->setText(plano(pParcial));
      pNetoGravado = ImporteMenosPorcDto(pNetoGravado, p);
      pNetoNoGravado = ImporteMenosPorcDto(pNetoNoGravado, p);
    }
    lblTotalDescontado->setText(plano(suma));
    if (porcentajes > 0) todas(s);
  }
}

void FrmMvVentasTotales::descuentosPorTipoYGlobal() {
  EstadoTotales& s = estado;
  // 4. Per-kind discounts, side by side on the handed-over subtotals.
  pParcial = s.ParcialOrig;
  pImporteDescuento1 = ImportePorcentajeDto(s.ServiciosSinIVAOrig, pDescuento1);
  pParcial = pParcial - pImporteDescuento1;
  pImporteDescuento2 = ImportePorcentajeDto(s.RepuestosSinIVAOrig, pDescuento2);
  pParcial = pParcial - pImporteDescuento2;
  pImporteDescuento3 = ImportePorcentajeDto(s.OtrosSinIVAOrig, pDescuento3);
  pParcial = pParcial - pImporteDescuento3;
  if (pTieneTasaIVADiferencial)
    pImporteIVA = (pImporteIvaServicios - ImportePorcentajeDto(pImporteIvaServicios, pDescuento1)) +
                  (pImporteIvaInsumos - ImportePorcentajeDto(pImporteIvaInsumos, pDescuento2)) +
                  (pImporteIvaOtrosC - ImportePorcentajeDto(pImporteIvaOtrosC, pDescuento3));
  if (pDescuento1 != 0 || pDescuento2 != 0 || pDescuento3 != 0 || pTotalManual) todas(s);

  // 5.
  pon(*this, "Parcial", formato(pParcial));
  pon(*this, "PorcentDescuento", formato(Money::fromDouble(pDescuento)));
  // 6. The global discount.
  pImporteDescuento = ImportePorcentajeDto(pParcial, pDescuento);
  if (pDescuento != 0 || pImporteFCAnticipo > Money()) todas(s);
  // 7.
  pon(*this, "ImpDescuento", formato(pImporteDescuento));
  pon(*this, "PorcentDescuento1", formato(Money::fromDouble(pDescuento1)));
  pon(*this, "PorcentDescuento2", formato(Money::fromDouble(pDescuento2)));
  pon(*this, "PorcentDescuento3", formato(Money::fromDouble(pDescuento3)));
  pon(*this, "ImpDescuento1", formato(pImporteDescuento1));
  pon(*this, "ImpDescuento2", formato(pImporteDescuento2));
  pon(*this, "ImpDescuento3", formato(pImporteDescuento3));
  pon(*this, "SubTOTAL", formato(pParcial - pImporteDescuento - pImporteFCAnticipo));
}

void FrmMvVentasTotales::netoGravado(bool ReCalcularNeto, Money tasaGeneral, bool recargoSinIva, Money& anticipo,
                                     Money& NG, Money (&NGk)[3]) {
  EstadoTotales& s = estado;
  NG = pNetoGravado;
  NGk[0] = pNetoGravado1;
  NGk[1] = pNetoGravado2;
  NGk[2] = pNetoGravado3;
  // 8. The taxed net; the card surcharge stays out of the discounts and the advance.
  const Money netosEntregados[3] = {pNetoGravado1, pNetoGravado2, pNetoGravado3};
  const QString tasas[3] = {pAlicIVA, pAlicIVA2, pAlicIVA3};
  if (!pTotalManual && ReCalcularNeto) {
    const bool sacado = s.mRecargoTarjetaNeto > Money() && !recargoSinIva;
    auto recargoEnTasas = [&](Money delta) {
      NG += delta;
      for (int k = 0; k < 3; ++k)
        if (importe(tasas[k]) == tasaGeneral) NGk[k] += delta;
    };
    if (sacado) recargoEnTasas(-s.mRecargoTarjetaNeto);
    const Money bases[3] = {pNetoGravadoServicios, pNetoGravadoInsumos, pNetoGravadoOtrosC};
    const double dtos[3] = {pDescuento1, pDescuento2, pDescuento3};
    for (int k = 0; k < 3; ++k)
      if (dtos[k] != 0 && !NG.isZero()) NG -= ImportePorcentajeDto(bases[k], dtos[k]);
    for (int k = 0; k < 3; ++k)
      for (int d = 0; d < 3; ++d)
        if (dtos[d] != 0 && !NGk[k].isZero()) NGk[k] -= ImportePorcentajeDto(netosEntregados[k], dtos[d]);
    NG -= ImportePorcentajeDto(NG, pDescuento);
    for (int k = 0; k < 3; ++k)
      if (!NGk[k].isZero()) NGk[k] -= ImportePorcentajeDto(NGk[k], pDescuento);
    sumaDeBases(NG, NGk);
    if (!NG.isZero() && !anticipo.isZero()) {
      if (NG >= anticipo) {
        NG -= anticipo;
        anticipo = Money();
      } else {
        anticipo -= NG;
        NG = Money();
      }
    }
    if (sacado) recargoEnTasas(s.mRecargoTarjetaNeto);
  }
  pon(*this, "NetoGravado", formato(NG));
  pNetoGravado1CDto = NGk[0];
  pNetoGravado2CDto = NGk[1];
  pNetoGravado3CDto = NGk[2];
}

// Lines at several rates: each rate's base is rounded once to the cent, as it is shown, stored
// and sent, and the taxed net is their sum. The whole net discounted and rounded apart from its
// bases could part from their sum by a cent, and the total from its own parts with it. A net that
// holds more than its rates' bases (a surcharge at a rate no slot has) is left as it is.
void FrmMvVentasTotales::sumaDeBases(Money& NG, const Money (&NGk)[3]) {
  int ranuras = 0;
  Money suma;
  for (const Money& n : NGk)
    if (!n.isZero()) ++ranuras, suma += n;
  if (ranuras < 2 || (NG - suma).abs() > Money::fromRaw(100 * ranuras)) return;
  NG = Money();
  for (const Money& n : NGk) NG += common::RedondeaMoneda(n);
}

void FrmMvVentasTotales::netoNoGravado(bool recargoSinIva, Money& anticipo) {
  EstadoTotales& s = estado;
  // 9. The non-taxed net, always from the handed-over one.
  Money NNG = pNetoNoGravado;
  const bool fuera = s.mRecargoTarjeta > Money() && recargoSinIva;
  if (fuera && NNG >= s.mRecargoTarjeta) NNG -= s.mRecargoTarjeta;
  const Money bases[3] = {pNetoNOGravadoServicios, pNetoNOGravadoInsumos, pNetoNOGravadoOtrosC};
  const double dtos[3] = {pDescuento1, pDescuento2, pDescuento3};
  for (int k = 0; k < 3; ++k)
    if (dtos[k] != 0 && !NNG.isZero()) NNG -= ImportePorcentajeDto(bases[k], dtos[k]);
  NNG -= ImportePorcentajeDto(NNG, pDescuento);
  if (!NNG.isZero() && !anticipo.isZero()) {
    if (NNG >= anticipo) {
      NNG -= anticipo;
      anticipo = Money();
    } else {
      anticipo -= NNG;
      NNG = Money();
    }
  }
  if (fuera && pNetoNoGravado >= s.mRecargoTarjeta) NNG += s.mRecargoTarjeta;
  pon(*this, "NetoNoGravado", formato(NNG));
}

void FrmMvVentasTotales::alicuotasEIva(bool CalcularIVA, Money NG, const Money (&NGk)[3]) {
  EstadoTotales& s = estado;
  // 11. The four rates and their VAT.
  const bool calcula = (!pTieneTasaIVADiferencial && !pEsProveedores) || CalcularIVA;
  pon(*this, "AlicIva", common::FmtMoneda(importe(rt::Trim(pAlicIVA).isEmpty() ? QStringLiteral("0") : pAlicIVA), -1, false));
  if (calcula && s.mRecalcularIVA) {
    pImporteIVA = ivaDe(NGk[0] > Money() ? NGk[0] : NG, pAlicIVA);
    s.TextoAnterior[QStringLiteral("IMPORTEIVA")] = plano(pImporteIVA);
  }
  pon(*this, "ImporteIVA", formato(pImporteIVA));
  pon(*this, "AlicIVARec", pAlicIVARec);
  if (calcula && s.mRecalcularIVARec) {
    pImporteIVARec = ivaDe(NG, pAlicIVARec);
    s.TextoAnterior[QStringLiteral("IMPIVAREC")] = plano(pImporteIVARec);
  }
  pon(*this, "ImpIVARec", formato(pImporteIVARec));
  pon(*this, "AlicIVA2", pAlicIVA2);
  if (calcula && s.mRecalcularIVA2) {
    pImporteIVA2 = ivaDe(!NGk[1].isZero() ? NGk[1] : NG, pAlicIVA2);
    s.TextoAnterior[QStringLiteral("IMPIVA2")] = plano(pImporteIVA2);
  }
  pon(*this, "ImpIVA2", formato(pImporteIVA2));
  pon(*this, "AlicIVA3", pAlicIVA3);
  if (calcula && s.mRecalcularIVA3) {
    pImporteIVA3 = ivaDe(!NGk[2].isZero() ? NGk[2] : NG, pAlicIVA3);
    s.TextoAnterior[QStringLiteral("IMPIVA3")] = plano(pImporteIVA3);
  }
  pon(*this, "ImpIVA3", formato(pImporteIVA3));
}

void FrmMvVentasTotales::otrosImportes() {
  // 12.
  pon(*this, "PercepIVA", formato(pPercepcionIVA));
  pon(*this, "PercepIb", formato(pPercepcionIBrutos));
  pon(*this, "ImpuestoInt", formato(pImpuestoInterno));
  pon(*this, "ITC", formato(pimpuestoITC));
  pon(*this, "SubServicios", formato(pServiciosSinIVA));
  pon(*this, "SubArticulos", formato(pRepuestosSinIVA));
  pon(*this, "SubOtrosConceptos", formato(pOtrosSinIVA));
}

void FrmMvVentasTotales::totalMostrado() {
  // 13. The total of what the fields show. A run that works a VAT out again (from its net, or from
  // the lines) may move the total shown by a cent or two (a scale label's price): that total stays,
  // and the VAT this run moved takes the difference back, so the total is still the sum of its
  // parts (a total apart from them is refused by the authority). A change of the other amounts,
  // the discounts or the advance, or a VAT typed, gives the new sum: a discount on a small voucher
  // moves the total by less than two cents, and it is the discounted total that is due.
  EstadoTotales& s = estado;
  Money suma;
  for (const char* c : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpIVA3",
                        "ImpuestoInt", "ITC", "PercepIVA", "PercepIb"})
    suma += importeCampo(QLatin1String(c));
  pTotal = suma;
  const Money diferencia = s.TotalMostrado - suma;
  if (s.HayTotalMostrado && !diferencia.isZero() && diferencia.abs() <= Money::fromRaw(200) &&
      s.PartesDelTotal == partesDelTotal()) {
    struct Ranura {
      Money* iva;
      const char* campo;
      const char* anterior;
    };
    const Ranura ranuras[] = {{&pImporteIVA, "ImporteIVA", "IMPORTEIVA"},
                              {&pImporteIVARec, "ImpIVARec", "IMPIVAREC"},
                              {&pImporteIVA2, "ImpIVA2", "IMPIVA2"},
                              {&pImporteIVA3, "ImpIVA3", "IMPIVA3"}};
    for (int k = 0; k < 4; ++k) {
      const Ranura& r = ranuras[k];
      const Money mostrado = importeCampo(QLatin1String(r.campo));
      const bool movido = mostrado != importe(formato(s.IvaAlEntrar[k]));
      if (!movido || mostrado.isZero() || (mostrado + diferencia).isZero() ||
          (mostrado < Money()) != (mostrado + diferencia < Money()))
        continue;
      *r.iva = mostrado + diferencia;
      s.TextoAnterior[QLatin1String(r.anterior)] = plano(*r.iva);
      pon(*this, r.campo, formato(*r.iva));
      pTotal = s.TotalMostrado;
      break;
    }
  }
  pon(*this, "TOTAL", formato(pTotal));
  debitosDelTotal();
  recuerdaTotal();
}

void FrmMvVentasTotales::debitosDelTotal() {
  // In another currency the payments tab, once shown, asks for pesos: a total moved afterwards (a
  // discount typed, a perception worked again) is asked for at the rate too, not in dollars.
  if (pCotizacion > Money::fromUnits(1) && pTotalCobrarComanda > Money()) {
    pTotalCobrarComanda = pTotal * pCotizacion;
    TxtTot_Debitos->setText(formato(pTotalCobrarComanda));
  } else {
    TxtTot_Debitos->setText(formato(pTotal));
  }
}

// What the total shown is made of apart from the VAT: the other amounts as shown, the discounts
// and the advance.
QString FrmMvVentasTotales::partesDelTotal() {
  QStringList l;
  for (const char* c : {"NetoGravado", "NetoNoGravado", "ImpuestoInt", "ITC", "PercepIVA", "PercepIb"})
    l << plano(importeCampo(QLatin1String(c)));
  for (double d : {pDescuento, pDescuento1, pDescuento2, pDescuento3}) l << QString::number(d, 'g', 17);
  for (double d : PorcMDescuento) l << QString::number(d, 'g', 17);
  l << plano(pImporteFCAnticipo);
  return l.join(QLatin1Char('|'));
}

void FrmMvVentasTotales::recuerdaTotal() {
  estado.HayTotalMostrado = true;
  estado.TotalMostrado = importe(TxtTot_Debitos->text());
  estado.PartesDelTotal = partesDelTotal();
}

void FrmMvVentasTotales::anticipoEnRotulo() {
  // 15. The advance, on the caption of the third rate.
  if (pImporteFCAnticipo > Money()) {
    const ui::ControlArray rotulos = lblTotales();
    if (auto* l = rotulos.as<QLabel>(2)) {
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, QColor(255, 255, 0));
      l->setPalette(p);
      QFont f = l->font();
      f.setPointSize(9);
      f.setItalic(false);
      l->setFont(f);
      l->setText(QStringLiteral("(Incluye Anticipo: ") + formato(pImporteFCAnticipo) + QStringLiteral(")  SUBTOTAL: "));
    }
  }
}

void FrmMvVentasTotales::PintarImportes() {
  ui::FlexGrid& g = MSFlexGrid2();
  const int filas = g.Rows();
  if (filas <= 1) return;
  // The cursor ends on the last amount, having passed the first one (where an open editor is
  // closed); walking it through every line in between only repeated the cell events.
  g.setRow(1);
  g.setCol(common::ColMedioPago::Importe);
  for (int f = 1; f < filas; ++f) {
    const bool negativo = importe(g.TextMatrix(f, common::ColMedioPago::Importe)) < Money();
    g.setCellBackColor(f, common::ColMedioPago::Importe, negativo ? rt::RGB(255, 0, 0) : rt::RGB(255, 255, 255));
    g.setCellForeColor(f, common::ColMedioPago::Importe, negativo ? rt::RGB(255, 255, 255) : rt::RGB(0, 0, 0));
  }
  g.setRow(filas - 1);
}

}  // namespace payments
