// The voucher totalling: the total and the perceptions after the line passes, the totals-only
// road, and the hand-over to and read-back from the totals and payment window.
#include "common/Formato.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "totals/Celdas.h"
#include "totals/clsTotales.h"

#include <cmath>

namespace totals {

using rt::Money;
using celda::igual;

namespace {

// Converts a double result to Money. The formulas below nest it on purpose: where an intermediate
// product is converted before the next division, leaving out the inner call could change the last
// digit.
inline Money amt(double x) { return Money::fromDouble(x); }

// fmtP: through FmtMoneda at the program's amount decimals and back.
inline Money fmtP(Money x) { return common::RedondeaMoneda(x); }
inline Money fmtP(const QString& texto) { return celda::importe(common::FmtMoneda(texto, -1, false)); }
// fmtV: the same at the voucher's decimals (4 for letter B).
inline Money fmtV(int decV, Money x) { return celda::importe(common::FmtMoneda(x, decV, false)); }
// The float goes through plain text before the formatting, so the rate reaches FmtMoneda as text
// and comes out at the program's default decimals.
inline QString tasaTexto(float s) { return common::FmtMoneda(celda::textoSimple(s), -1, false); }

// A point of sale as "0000" formats it: numeric text padded to four digits, other text as is.
QString cuatroDigitos(const QString& texto) {
  // "3" and "0003" both give "0003", so two spellings of one point of sale compare equal. "12345"
  // keeps its five digits, since 4 is only a minimum width. Text that does not convert, empty text
  // included, comes back untrimmed and unpadded.
  bool ok = false;
  const long long n = rt::Trim(texto).toLongLong(&ok);
  if (!ok) return texto;
  return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The provincial rate text: "2.5" and "2,5" alike; nullopt when it is no number.
std::optional<double> tasaProvincial(const QString& texto) {
  QString t = rt::Trim(texto);
  // Every comma becomes a point, so a text with both, such as "1,000.5", turns into "1.000.5" and
  // fails to convert, giving nullopt.
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A rate as the window's text holds it ("21", "10,5"); text that is no number is no rate.
double tasaDe(const QString& texto) {
  // A conversion that throws ends as rate 0, which baseRecargo takes as no surcharge base. One odd
  // rate text therefore does not stop FijaImportes halfway.
  try {
    return celda::importe(rt::Trim(texto)).toDouble();
  } catch (...) {
    return 0;
  }
}

// The bases of the used slots add up to the taxed net: a net the operator changed in the window
// (or a total typed) leaves its difference in the first slot, so that each figure exists once.
void basesQueSuman(ImportesComprobante& r) {
  // The surcharge base counts as part of the taxed net, so r.recargo.base and r.netoGravado must
  // be filled in before this runs. With a net of 1000, a surcharge base of 0 and slots of 600 and
  // 300, the sum is 900 and the first slot becomes 700.
  Money suma = r.recargo.base;
  TasaIva* primera = nullptr;
  for (TasaIva& t : r.tasas) {
    if (!t.usada()) continue;
    if (!primera) primera = &t;
    suma += t.base;
  }
  // The difference goes to the first used slot, which need not be slot 0, and it may be negative.
  // With no used slot nothing is changed.
  if (primera && suma != r.netoGravado) primera->base += r.netoGravado - suma;
}

// The surcharge's base, worked out of its VAT at its rate (it has no net of its own).
Money baseRecargo(double tasa, Money iva) {
  // The rate test also keeps the division below away from zero. A surcharge VAT of 52 at 5.2 gives
  // 52 * 100 / 5.2 = 1000. A zero or negative VAT gives a zero base.
  if (!(tasa > 0 && iva > Money())) return Money();
  return Money::fromDouble((iva * 100.0).toDouble() / tasa).rounded(2);
}

}  // namespace

// A rate of zero or less means there is no conversion to make, and the net is returned unchanged.
// A net of 100 at a rate of 1200 gives 120000.
Money NetoEnPesos(Money neto, Money cotizacion) { return cotizacion > Money() ? neto * cotizacion : neto; }

// Works on the running totals left by the line passes. Each perception is first added on top of
// the net and then dropped if the net is within the minimum. If prices are final and there is a
// single rate, the total is then taken apart again so that the perception lies inside the price.
// VAT must come first, because the gross-income part relies on what it leaves in minimo, pFinal
// and the net.
void clsTotales::percepciones(RunningTotals& t, rt::StepRunner& paso, const QString& IDPercIB,
                              const QString& IdPercIVA, const QString& Sucursal) {
  bool variasTasas = false;
  paso([&] {
    // Two or more positive rates rule out taking a final price apart, because reparte works with
    // one rate and fills only slot 0.
    int n = 0;
    for (float s : t.rateSlot)
      if (s > 0) ++n;
    variasTasas = n >= 2;
  });
  paso([&] {
    // This total holds no perceptions yet. The final-price formulas below treat it as the price to
    // be divided, and it stays the same through both perceptions, which lets the second one start
    // again from the full price.
    mTotal = t.vatTotal + t.surchargeTotal + t.taxedNet + t.nonTaxedNet + t.internalTaxTotal +
             t.fuelTaxTotal;
  });
  // A purchase keeps the perception lines of its other-concept grid as they are.
  if (mEsProveedores) return;

  // It starts at zero and is shared by both perceptions: if the gross-income step sets none, the
  // minimum of the VAT row still applies.
  Money minimo;  // the minimum in force: set by each row read
  // The net is read at the moment of the call, so a net already reduced by reparte is the one
  // compared. The comparison is inclusive and ignores signs: a net equal to the minimum counts as
  // below it, and credit amounts behave like debits. With a minimum of zero, only a zero net is
  // below.
  const auto bajoElMinimo = [&] { return NetoEnPesos(t.taxedNet, mCotizacion).abs() <= minimo.abs(); };
  const double A = gAlicIVA;
  // Set when the VAT perception took the taxes out of a final price: the gross-income one then
  // takes both perceptions out together.
  std::optional<double> pFinal;

  // Rewrites the net, the gross and the article total with one base and puts the VAT into the
  // total and slot 0. A base of 100 with A = 21 gives 121 - 100 = 21. Taking the VAT as a
  // difference keeps base plus VAT equal to the converted gross.
  auto reparte = [&](Money base) {
    t.articleAmountTotal = base;
    t.grossTotal = base;
    t.taxedNet = base;
    const Money iva = amt(base.toDouble() * (A / 100 + 1)) - base;
    t.vatTotal = iva;
    t.slotVat[0] = iva;
    t.slotNet[0] = t.taxedNet;
  };

  if (!rt::Trim(IdPercIVA).isEmpty() && entorno_.EsAgenteRetencionGanancias()) {
    std::optional<FilaPercepcion> fila;
    paso([&] { fila = entorno_.Percepcion(rt::Trim(IdPercIVA)); });
    paso([&] {
      if (fila && fila->Percepcion > 0 && rt::Trim(fila->CIVA_Excluir3) != QLatin1String("1")) {
        minimo = fila->MinimoNoImponible;
        // Internal and fuel taxes are part of the base, while the card surcharge is left out. A
        // net of 1000 with 50 of internal tax and no surcharge, at 3 percent, adds 31.50.
        const Money base = t.taxedNet + t.internalTaxTotal + t.fuelTaxTotal - t.cardSurchargeAmount;
        t.vatPerception = amt(t.vatPerception.toDouble() + base.toDouble() * fila->Percepcion / 100);
      }
    });
    paso([&] {
      // The test has to come after the step that sets minimo. Falling under it clears the whole
      // perception, including any amount the running totals already carried.
      if (bajoElMinimo()) {
        t.vatPerception = Money();
        return;
      }
      if (!fila) return;
      const double P = fila->Percepcion;
      mPorcentajeRetIVA = Money::fromDouble(P);
      if (mPreciosFinales && !variasTasas) {
        // The perception also falls on these taxes, so they leave the total multiplied by 1 + P /
        // 100. Take a total of 1343, taxes of 100, P = 3 and A = 21: 1343 - 103 = 1240, and 1240 /
        // 1.24 gives a base of 1000. VAT is then 210 and the perception 3 percent of 1100, 33;
        // 1000 + 210 + 100 + 33 is 1343 again.
        const Money impuestos = t.internalTaxTotal + t.fuelTaxTotal;
        const Money resto = amt((mTotal - impuestos * (1 + P / 100)).toDouble());
        const Money base = amt(resto.toDouble() / (1 + P / 100 + A / 100));
        reparte(base);
        t.vatPerception = amt((t.taxedNet + impuestos).toDouble() * P / 100);
        pFinal = P;
      }
    });
  }

  if (!rt::Trim(IDPercIB).isEmpty() && entorno_.EsAgentePercepcion()) {
    std::optional<FilaPercepcion> fila;
    double R = 0;
    paso([&] { fila = entorno_.Percepcion(rt::Trim(IDPercIB)); });
    paso([&] {
      if (!fila) return;
      // A provincial rate text takes precedence over the percentage of the row, which is used only
      // when that text is blank.
      const QString provincial = entorno_.AlicuotaIIBB();
      // A provincial text that is no number gives no computed perception.
      const double tasa = rt::Trim(provincial).isEmpty() ? fila->Percepcion
                                                         : tasaProvincial(provincial).value_or(0);
      // The trip through Money cuts the rate to the precision Money holds, so the amount and the
      // stored mPorcentajeRetIB use the same figure.
      R = Money::fromDouble(tasa).toDouble();
      if (R > 0) {
        minimo = fila->MinimoNoImponible;
        const Money base = t.taxedNet + t.internalTaxTotal + t.fuelTaxTotal - t.cardSurchargeAmount;
        t.grossIncomePerception = t.grossIncomePerception + amt(amt(base.toDouble() * R).toDouble() / 100);
      }
    });
    paso([&] {
      // If the VAT part has already split a final price, the net compared here is the smaller one
      // it left, not the net of the lines.
      if (bajoElMinimo()) {
        t.grossIncomePerception = Money();
        return;
      }
      if (!fila) return;
      mPorcentajeRetIB = Money::fromDouble(R);
      // Without final prices, with several rates or with no positive rate, the perception stays as
      // an addition on top of the total.
      if (!((mPreciosFinales || mPreciosFinalesPerc) && !variasTasas) || !(R > 0)) return;
      const Money impuestos = t.internalTaxTotal + t.fuelTaxTotal;
      // Both sides go through cuatroDigitos, so a configured "3" matches a voucher's "0003".
      const bool otraSucursal =
          cuatroDigitos(entorno_.Cfg(QStringLiteral("PuntoVentaRentas"))) != cuatroDigitos(Sucursal);
      // At the configured point of sale mPreciosFinalesPerc keeps the perception outside the
      // price. The split below is therefore reached from another point of sale, or from the
      // configured one when only mPreciosFinales is set.
      if (!otraSucursal && mPreciosFinalesPerc) return;
      // Otherwise the perception is charged on the taxes too.
      const bool sobreImpuestos = !otraSucursal;
      // Only this perception lies inside the price. With R = 3, A = 21 and taxes of 100, a total
      // of 1343 gives a base of 1000 and a perception of 33 when the taxes are charged. When they
      // are not, 1340 gives (1340 - 100) / 1.24 = 1000 and a perception of 30.
      if (!pFinal) {
        const Money resto = sobreImpuestos ? mTotal - amt((R / 100 + 1) * impuestos.toDouble())
                                           : mTotal - impuestos;
        const Money base = amt(resto.toDouble() / (R / 100 + 1 + A / 100));
        reparte(base);
        t.grossIncomePerception =
            amt(amt((sobreImpuestos ? base + impuestos : base).toDouble() * R).toDouble() / 100);
        return;
      }
      // Both perceptions inside the final price: both come out of the total together, and the
      // rounding left over goes to the VAT so that the parts add up to the total.
      const double P = *pFinal;
      // This is the weight of the taxes in the price: themselves, the VAT perception on them and,
      // where it applies, the gross-income one. With P = 3, R = 2, A = 21, taxes of 100 and a
      // total of 1365, it is 1.05; 1365 - 105 = 1260, and 1260 / 1.26 gives a base of 1000.
      const double sobre = 1 + P / 100 + (sobreImpuestos ? R / 100 : 0);
      const Money resto = mTotal - amt(sobre * impuestos.toDouble());
      const Money base = amt(resto.toDouble() / (1 + P / 100 + R / 100 + A / 100));
      // This replaces the split made by the VAT step, so the VAT perception has to be worked out
      // again from the new base on the next line.
      reparte(base);
      t.vatPerception = fmtP(amt((base + impuestos).toDouble() * P / 100));
      t.grossIncomePerception =
          fmtP(amt(amt((sobreImpuestos ? base + impuestos : base).toDouble() * R).toDouble() / 100));
      const Money resta = mTotal - (t.taxedNet + t.vatTotal + t.surchargeTotal + t.nonTaxedNet +
                                    impuestos + t.vatPerception + t.grossIncomePerception);
      t.vatTotal = t.vatTotal + resta;
      // Slot 0 must follow vatTotal, because entregaVentana hands the window the slot amounts and
      // not the VAT total.
      t.slotVat[0] = t.vatTotal;
    });
  }

  paso([&] {
    // Both values are worked out before either is stored, so a conversion that throws leaves
    // neither of them changed.
    const Money iva = fmtP(t.vatPerception);
    const Money ib = fmtP(t.grossIncomePerception);
    t.vatPerception = iva;
    t.grossIncomePerception = ib;
  });
}

void clsTotales::Totalizar(ui::FlexGrid* g1, ui::FlexGrid* g2, ui::FlexGrid* g3,
                           const QString& CondivaCliente, const QString& Letra, bool ExIvaServicios,
                           bool ExIvaArticulos, bool ExIvaOtros, bool MuestraFormTotales,
                           const QString& Proveedor, const QString& CondicionCpra, bool SoloTotalizar,
                           const QString& IDPercIB, const QString& IdPercIVA, bool* Totalmanual,
                           const QString& TcCtrol, const QString& Sucursal, bool TotalizaTarjeta) {
  rt::StepRunner paso = pasos(entorno_, QStringLiteral("Totalizar"));
  // A null Totalmanual counts as not manual. When the pointer is given, libroIvaGuardado may write
  // the flag back through it.
  bool manual = Totalmanual ? *Totalmanual : false;
  const bool letraB = igual(Letra, QStringLiteral("B"));
  // The value -1 asks FmtMoneda for the program's own decimals. Only the fmtV conversions use
  // decV; fmtP ignores it, even for letter B.
  const int decV = letraB ? 4 : -1;

  try {
    // 1. (The line passes zero their own members and the running totals.)
    mImprimirRecibo = false;
    if (MuestraFormTotales) mTienePagos = false;

    // 2.
    paso([&] {
      VentanaTotales& v = ventanaTotales();
      v.setApTC(apTC);
      v.setApCpte(apCpte);
      v.setPCondicionIVA(CondivaCliente);
    });

    // 3.
    RunningTotals t = TotalizaLineas(g1, g2, g3, Letra, ExIvaServicios, ExIvaArticulos, ExIvaOtros);
    if (t.abandoned) return;
    percepciones(t, paso, IDPercIB, IdPercIVA, Sucursal);

    if (SoloTotalizar) {
      // The totals-only road ends here, with the members and importes_ filled in and no window
      // read back.
      soloTotales(t, paso, decV);
      return;
    }
    if (TotalizaTarjeta) {
      // The card road needs the total with its perceptions before the window is filled, since
      // mTotalCobrarComanda is copied from it and handed over later. Unlike the totals-only road,
      // it then goes on through the window steps.
      soloTotales(t, paso, decV);
      paso([&] { mTotalCobrarComanda = mTotal; });
    }
    // The test inside looks at mTotal, so it must come after the steps that set it, and before
    // entregaVentana, which depends on its answer and on the amounts it loads.
    const bool libroGuardado = libroIvaGuardado(t, paso, manual, Totalmanual);

    VentanaTotales* v = nullptr;
    paso([&] { v = &ventanaTotales(); });
    entregaVentana(v, t, paso, decV, manual, libroGuardado, CondivaCliente, IDPercIB, IdPercIVA);
    descuentosCondicionCompra(v, paso, Proveedor, CondicionCpra);
    if (MuestraFormTotales) {
      muestraVentana(v, t, paso, TcCtrol, TotalizaTarjeta);
    } else {
      // 11.
      paso([&] {
        bool lerror = false;
        // With no operator to accept, the window only calculates, and Aceptar is set so that
        // leeVentana still brings the results back.
        v->ObtieneTotales(lerror);
        Aceptar = true;
      });
    }
    // An unaccepted window is not read: the discounts, the amounts it would have returned and
    // importes_ keep their earlier values.
    if (Aceptar) leeVentana(v, paso, decV);

    // 13. A window with payments stays, hidden, for the save.
    if (MuestraFormTotales) {
      paso([&] { v->Hide(); });
      // leeVentana sets mTienePagos from the window, so this test belongs after the read-back.
      // Once liberaVentanaTotales has run, v must not be used again.
      if (!mTienePagos) {
        paso([&] { v->Unload(); });
        liberaVentanaTotales();
      }
    } else {
      liberaVentanaTotales();
    }
  } catch (const SalirRutina&) {
  }
}

// 4 and 5. The totals without the window.
void clsTotales::soloTotales(RunningTotals& t, rt::StepRunner& paso, int decV) {
  paso([&] {
    // Unlike the total set in percepciones, this one includes both perceptions. When they were
    // taken out of a final price, the parts add up to about that same price again.
    mTotal = fmtP(t.vatTotal + t.surchargeTotal + t.taxedNet + t.nonTaxedNet +
                  t.grossIncomePerception + t.vatPerception + t.internalTaxTotal + t.fuelTaxTotal);
  });
  paso([&] {
    const Money s = fmtP(t.taskAmountTotal);
    const Money r = fmtP(t.articleAmountTotal);
    const Money o = fmtP(t.otherAmountTotal);
    mServiciosSinIVA = s;
    mRepuestosSinIVA = r;
    mOtrosSinIVA = o;
  });
  paso([&] { mAlicIVA = tasaTexto(t.rateSlot[0]); });
  // An unattended save reads the perceptions from here, without the window.
  paso([&] {
    // completaImportes copies these two members and the subtotals above, so they must be set
    // before the last step builds importes_.
    mPercepcionIBrutos = fmtV(decV, t.grossIncomePerception);
    mPercepcionIVA = fmtV(decV, t.vatPerception);
  });
  paso([&] {
    mTotalDebitos = mTotal;
    mNetoGravado = t.taxedNet;
    mNetoNoGravado = t.nonTaxedNet;
  });
  paso([&] {
    ImportesComprobante r;
    // The slot fields are, in order, rate, base, VAT and discount. The discount is zero here
    // because no window has applied one.
    for (int k = 0; k < 3; ++k) r.tasas[k] = {t.rateSlot[k], fmtP(t.slotNet[k]), fmtP(t.slotVat[k]), Money()};
    r.recargo = {gAlicIvaRec, Money(), fmtP(t.surchargeTotal), Money()};
    // The base is derived from the rate and VAT just stored, so it cannot be part of the
    // initializer above. basesQueSuman later counts it within the taxed net.
    r.recargo.base = baseRecargo(r.recargo.tasa, r.recargo.iva);
    r.netoGravado = fmtP(t.taxedNet);
    r.netoNoGravado = fmtP(t.nonTaxedNet);
    r.impuestoInterno = fmtP(t.internalTaxTotal);
    r.impuestoITC = fmtP(t.fuelTaxTotal);
    completaImportes(r);
    // The record is built in a local and stored last, so a conversion that throws on the way
    // leaves the previous importes_ whole.
    importes_ = r;
  });
}

// Passing the discounted nets as the nets handed over makes every slot discount come out as zero.
void clsTotales::FijaImportes() { FijaImportes({mNetoGravado1CDto, mNetoGravado2CDto, mNetoGravado3CDto}); }

// Rebuilds importes_ from the members, so they must be up to date before the call. The argument
// brings the slot nets before discounts, and the mNetoGravado1CDto group holds them after.
void clsTotales::FijaImportes(const Money (&netosEntregados)[3]) {
  ImportesComprobante r;
  const QString alic[3] = {mAlicIVA, mAlicIVA2, mAlicIVA3};
  const Money iva[3] = {mImporteIVA, mImporteIVA2, mImporteIVA3};
  const Money base[3] = {mNetoGravado1CDto, mNetoGravado2CDto, mNetoGravado3CDto};
  for (int k = 0; k < 3; ++k) {
    TasaIva& x = r.tasas[k];
    x.tasa = tasaDe(alic[k]);
    x.iva = fmtP(iva[k]);
    x.base = fmtP(base[k]);
    // A slot with no VAT and no net is free, whatever rate text the window kept for it.
    if (x.iva.isZero() && x.base.isZero() && k > 0) x = TasaIva();
    // With 1000 handed over and 900 after discounts, the slot discount is 100. It is worked out
    // before basesQueSuman can move the first base, so a net changed by the operator does not show
    // up as a discount. Slot 0 keeps its rate even when it is empty, unlike the other two.
    if (!x.base.isZero()) x.descuento = fmtP(netosEntregados[k]) - x.base;
  }
  r.recargo.tasa = tasaDe(mAlicIVARec);
  r.recargo.iva = fmtP(mImporteIVARec);
  r.recargo.base = baseRecargo(r.recargo.tasa, r.recargo.iva);
  r.netoGravado = fmtP(mNetoGravado);
  r.netoNoGravado = fmtP(mNetoNoGravado);
  r.impuestoInterno = fmtP(mImpuestoInterno);
  r.impuestoITC = fmtP(mImpuestoITC);
  // These two perceptions are set only here; the totals-only road leaves them at the record's
  // initial values.
  r.percepcionGanancias = mPercepcionGanancias;
  r.percepcionOtras = mPercepcionOTRAS;
  completaImportes(r);
  importes_ = r;
}

// What both roads take from the members alike: perceptions, total, subtotals, discounts, the
// advance, the currency and its rate; then the bases made to add up to the taxed net.
void clsTotales::completaImportes(ImportesComprobante& r) const {
  r.percepcionIVA = mPercepcionIVA;
  r.percepcionIIBB = mPercepcionIBrutos;
  r.total = mTotal;
  r.servicios = mServiciosSinIVA;
  r.repuestos = mRepuestosSinIVA;
  r.otros = mOtrosSinIVA;
  r.porcDescuento = {mDescuento, mDescuento1, mDescuento2, mDescuento3};
  r.impDescuento = {mImporteDescuento, mImporteDescuento1, mImporteDescuento2, mImporteDescuento3};
  r.anticipo = mImporteFCAnticipo;
  r.moneda = mMoneda;
  // The record must hold a usable rate, so a missing one, zero or less, is stored as 1.
  r.cotizacion = mCotizacion > Money() ? mCotizacion : Money::fromUnits(1);
  // This has to be the last step and needs the caller to have set the slots, the surcharge and
  // netoGravado already.
  basesQueSuman(r);
}

// Goes the opposite way to FijaImportes: the record given is taken as it stands, without adding up
// its bases again, and the members listed here are set to match. Members not listed, such as the
// perceptions and the fuel tax, keep their values.
void clsTotales::AjustaImportes(const ImportesComprobante& a) {
  importes_ = a;
  mTotal = a.total;
  mNetoGravado = a.netoGravado;
  mNetoNoGravado = a.netoNoGravado;
  mImpuestoInterno = a.impuestoInterno;
  mImporteIVARec = a.recargo.iva;
  QString* alic[3] = {&mAlicIVA, &mAlicIVA2, &mAlicIVA3};
  Money* iva[3] = {&mImporteIVA, &mImporteIVA2, &mImporteIVA3};
  Money* base[3] = {&mNetoGravado1CDto, &mNetoGravado2CDto, &mNetoGravado3CDto};
  for (int k = 0; k < 3; ++k) {
    *alic[k] = rt::CStr(rt::Value(a.tasas[k].tasa));
    *iva[k] = a.tasas[k].iva;
    *base[k] = a.tasas[k].base;
  }
}

// 7. A purchase being changed whose lines total nothing shows its stored VAT book. True when
// it is such a purchase.
bool clsTotales::libroIvaGuardado(RunningTotals& t, rt::StepRunner& paso, bool& manual, bool* Totalmanual) {
  // All three conditions must hold, so a purchase whose lines give any total keeps the figures
  // worked out from them.
  const bool libroGuardado = mTotal.isZero() && mEsProveedores && mEsModificacion;
  if (!libroGuardado) return false;
  std::optional<LibroIvaCompras> libro;
  paso([&] { libro = entorno_.LibroIva(mProveedor, mTc, mSucursal, mNumero, mLetra); });
  if (libro) {
    paso([&] {
      // The stored book can only raise the manual flag. A zero total leaves the caller's choice as
      // it was.
      if (!libro->LIVA_TOTAL.isZero()) manual = true;
      if (Totalmanual) *Totalmanual = manual;
      t.taxedNet = libro->liva_impnetograv;
      t.nonTaxedNet = libro->LIVA_ImpNetoNGrav;
      mAlicIVA = libro->Liva_AlicIva;
      // The numeric rate is needed as well as the text, because muestraVentana writes rateSlot[0]
      // into the window for purchases and would otherwise replace the stored rate. The comma
      // becomes a point first, so "10,5" is read as 10.5.
      t.rateSlot[0] = static_cast<float>(rt::Val(libro->Liva_AlicIva.trimmed().replace(QLatin1Char(','), QLatin1Char('.'))));
      mAlicIVA2 = libro->Liva_AlicIva2;
      mAlicIVA3 = libro->Liva_AlicIva3;
      t.slotVat[0] = libro->Liva_ImpIva;
      t.slotVat[1] = libro->Liva_ImpIva2;
      t.slotVat[2] = libro->Liva_ImpIva3;
      mAlicIVARec = libro->Liva_AlicIvaRec;
      t.surchargeTotal = libro->Liva_ImpIvaRec;
      t.internalTaxTotal = libro->Liva_Exento;
      t.grossIncomePerception = libro->Liva_Ret_IBtos;
      t.vatPerception = libro->Liva_Ret_Perc;
    });
  }
  // The answer is true even when no stored row was found: it tells the kind of voucher, not
  // whether the read succeeded.
  return true;
}

// 8. Hand-over to the window.
void clsTotales::entregaVentana(VentanaTotales* v, RunningTotals& t, rt::StepRunner& paso, int decV, bool manual,
                                bool libroGuardado, const QString& CondivaCliente, const QString& IDPercIB,
                                const QString& IdPercIVA) {
  // Discount percentages stay doubles but take the voucher's decimals by being formatted and read
  // back as numbers.
  auto dto = [&](double d) { return celda::numero(common::FmtMoneda(celda::textoDoble(d), decV, false)); };
  paso([&] {
    v->pIdPercepIVA = IdPercIVA;
    v->pIdPercepIB = IDPercIB;
  });
  paso([&] { v->pesModificacion = mEsModificacion; });
  paso([&] { v->pTotalManual = manual; });
  paso([&] { v->pParcial = fmtV(decV, t.grossTotal); });
  paso([&] {
    v->pImpuestoInterno = fmtV(decV, t.internalTaxTotal);
    v->pimpuestoITC = fmtV(decV, t.fuelTaxTotal);
  });
  paso([&] { v->pNetoGravado = fmtV(decV, t.taxedNet); });
  paso([&] {
    // These are the nets before discounts. leeVentana later compares them with the window's
    // discounted nets to get the discount of each slot.
    v->pNetoGravado1 = fmtV(decV, t.slotNet[0]);
    v->pNetoGravado2 = fmtV(decV, t.slotNet[1]);
    v->pNetoGravado3 = fmtV(decV, t.slotNet[2]);
  });
  paso([&] { v->pNetoNoGravado = fmtV(decV, t.nonTaxedNet); });
  paso([&] { v->setPCondicionIVA(CondivaCliente); });
  paso([&] {
    // The stored book left its rate texts in the members, and they go over unformatted. Otherwise
    // the texts come from the rates the line passes found.
    if (libroGuardado) {
      v->pAlicIVA = mAlicIVA;
      v->pAlicIVA2 = mAlicIVA2;
      v->pAlicIVA3 = mAlicIVA3;
    } else {
      v->pAlicIVA = tasaTexto(t.rateSlot[0]);
      v->pAlicIVA2 = tasaTexto(t.rateSlot[1]);
      v->pAlicIVA3 = tasaTexto(t.rateSlot[2]);
    }
  });
  paso([&] {
    v->pImporteIVA = fmtV(decV, t.slotVat[0]);
    v->pImporteIVARec = fmtV(decV, t.surchargeTotal);
    v->pImporteIVA2 = fmtV(decV, t.slotVat[1]);
    v->pImporteIVA3 = fmtV(decV, t.slotVat[2]);
  });
  paso([&] { v->pImporteFCAnticipo = fmtP(mImporteFCAnticipo); });
  paso([&] {
    v->pDescuento = dto(mDescuento);
    v->pDescuento1 = dto(mDescuento1);
    v->pDescuento2 = dto(mDescuento2);
    v->pDescuento3 = dto(mDescuento3);
  });
  paso([&] {
    v->pServiciosSinIVA = fmtP(t.taskAmountTotal);
    v->pRepuestosSinIVA = fmtP(t.articleAmountTotal);
    v->pOtrosSinIVA = fmtP(t.otherAmountTotal);
  });
  paso([&] { v->pNoHabilitarMediosDePago = mNoMostrarMediosDePago; });
  paso([&] {
    v->pEsProveedores = mEsProveedores;
    v->pEsFacturaContado = mEsFacturaContado;
  });
  paso([&] { v->pTieneTasaIVADiferencial = t.ownRateFlag; });
  paso([&] {
    v->pImporteIvaServicios = t.taskVat;
    v->pNetoGravadoServicios = t.taskTaxedNet;
    v->pNetoNOGravadoServicios = t.taskExemptNet;
  });
  paso([&] {
    v->pImporteIvaInsumos = t.articleVat;
    v->pNetoGravadoInsumos = t.articleTaxedNet;
    v->pNetoNOGravadoInsumos = t.articleNonTaxedNet;
    // The member is set here because leeVentana does not read this amount back.
    mNetoNOGravadoInsumos = t.articleNonTaxedNet;
  });
  paso([&] {
    v->pImporteIvaOtrosC = t.otherVat;
    v->pNetoGravadoOtrosC = t.otherTaxedNet;
    v->pNetoNOGravadoOtrosC = t.otherNonTaxedNet;
  });
  // The window gets zero in place of a negative amount at this point; muestraVentana assigns the
  // member again as it is.
  paso([&] { v->pTotalCobrarComanda = mTotalCobrarComanda > Money() ? mTotalCobrarComanda : Money(); });
  // The rate itself: a trip through text would depend on the decimal separator.
  paso([&] { v->pCotizacion = mCotizacion; });
  paso([&] {
    v->pPercepcionIVA = t.vatPerception;
    v->pPercepcionIBrutos = t.grossIncomePerception;
  });
}

// 9. Cascaded discounts of the supplier's purchase condition.
void clsTotales::descuentosCondicionCompra(VentanaTotales* v, rt::StepRunner& paso, const QString& Proveedor,
                                           const QString& CondicionCpra) {
  if (mEsProveedores && mUsaMultiplesDescuentosCompras && !rt::Trim(CondicionCpra).isEmpty() &&
      Proveedor != QLatin1String("NOENVIADO")) {
    std::optional<std::array<double, 5>> dtos;
    paso([&] { dtos = entorno_.DescuentosCondicionCompra(Proveedor, rt::Trim(CondicionCpra)); });
    paso([&] {
      // With no discounts found, the five members keep their earlier values, and the next step
      // hands those to the window.
      if (!dtos) return;
      double* m[] = {&MPorcMDescuento1, &MPorcMDescuento2, &MPorcMDescuento3, &MPorcMDescuento4,
                     &MPorcMDescuento5};
      // The round trip through Money limits each percentage to the precision Money holds.
      for (int i = 0; i < 5; ++i) *m[i] = Money::fromDouble((*dtos)[i]).toDouble();
    });
    paso([&] {
      v->PorcMDescuento = {MPorcMDescuento1, MPorcMDescuento2, MPorcMDescuento3, MPorcMDescuento4,
                           MPorcMDescuento5};
    });
  }
}

// 10. The window shown: the operator's rights, the purchase rate, hidden totals, the accepting.
void clsTotales::muestraVentana(VentanaTotales* v, RunningTotals& t, rt::StepRunner& paso, const QString& TcCtrol,
                                bool TotalizaTarjeta) {
  // 10.1 The operator's right to change discounts and rates.
  QString operador;
  paso([&] { operador = entorno_.Operador(); });
  if (!operador.isEmpty() && !mEsProveedores) {
    std::optional<bool> puede;
    paso([&] { puede = entorno_.DescuentosOperador(operador); });
    // No answer for the operator leaves the fields enabled or disabled as the window had them.
    // Purchases never come to this check.
    if (puede) {
      for (const char* campo : {"PorcentDescuento", "ImpDescuento", "AlicIva", "AlicIvaRec", "AlicIva2"})
        paso([&] { v->setCampoHabilitado(QLatin1String(campo), *puede); });
    }
  }
  // 10.2
  if (mEsProveedores) {
    paso([&] {
      // This replaces the formatted rate entregaVentana put in pAlicIVA with the plain one, and
      // sets the visible field too so that both agree.
      const QString tasa = celda::textoSimple(t.rateSlot[0]);
      v->pAlicIVA = tasa;
      v->setTextoCampo(QStringLiteral("AlicIVA"), tasa);
    });
  }
  // 10.3
  if (mOcultarTotales) {
    paso([&] { v->setTabVisible(0, false); });
    // With the totals tab hidden, the calculation, the grids and the default payment means are
    // called from here, before the window is shown.
    paso([&] { v->CalcularTotales(true, true); });
    paso([&] { v->InicializaGrids(); });
    paso([&] { v->MediosPagoDefault(); });
    paso([&] { v->setTabVisible(0, false); });
  }
  // 10.4
  paso([&] {
    v->pTotalCobrarComanda = mTotalCobrarComanda;
    v->pTotal = mTotalCobrarComanda;
  });
  paso([&] { v->YaPaso = true; });
  paso([&] { v->TcCtrol = TcCtrol; });
  paso([&] { v->PEnControladorFiscal = PEnControladorFiscal; });
  // 10.5
  if (TotalizaTarjeta) {
    // The card road does not show the window but counts as accepted, so leeVentana goes on to read
    // what the window holds.
    Aceptar = true;
  } else {
    paso([&] {
      v->Show();
      // The flag is read as soon as Show returns, so this relies on Show not returning until the
      // operator has finished.
      Aceptar = v->pAcepto;
    });
  }
}

// 12. Read-back of what the window accepted.
void clsTotales::leeVentana(VentanaTotales* v, rt::StepRunner& paso, int decV) {
  paso([&] {
    mDescuento = v->pDescuento;
    mDescuento1 = v->pDescuento1;
    mDescuento2 = v->pDescuento2;
    mDescuento3 = v->pDescuento3;
  });
  paso([&] { mNoTrasladarDtoACosto = common::TextoABooleano(v->ChkNoPasarACosto(), false); });
  paso([&] {
    scCuotas = v->scCuotas;
    esSolicitudCredito = v->esSolicitudCredito;
    scImporte = v->scImporte;
  });
  paso([&] { mImporteFCAnticipo = fmtV(decV, v->pImporteFCAnticipo); });
  paso([&] {
    mImporteDescuento = fmtV(decV, v->pImporteDescuento);
    mImporteDescuento1 = fmtV(decV, v->pImporteDescuento1);
    mImporteDescuento2 = fmtV(decV, v->pImporteDescuento2);
    mImporteDescuento3 = fmtV(decV, v->pImporteDescuento3);
  });
  paso([&] { mSubtotal = fmtV(decV, v->pSubtotal); });
  paso([&] {
    mAlicIVA = v->pAlicIVA;
    mAlicIVARec = v->pAlicIVARec;
    mAlicIVA2 = v->pAlicIVA2;
    mAlicIVA3 = v->pAlicIVA3;
  });
  paso([&] {
    mImporteIVA = fmtV(decV, v->pImporteIVA);
    mImporteIVARec = fmtV(decV, v->pImporteIVARec);
    mImporteIVA2 = fmtV(decV, v->pImporteIVA2);
    mImporteIVA3 = fmtV(decV, v->pImporteIVA3);
  });
  paso([&] {
    mImporteNetoDelIVA = fmtV(decV, v->pNetoGravado);
    mImporteNetoDelIVA1 = fmtV(decV, v->pNetoGravado1);
    mImporteNetoDelIVA2 = fmtV(decV, v->pNetoGravado2);
    mImporteNetoDelIVA3 = fmtV(decV, v->pNetoGravado3);
  });
  paso([&] {
    mNetoGravado1CDto = fmtV(decV, v->pNetoGravado1CDto);
    mNetoGravado2CDto = fmtV(decV, v->pNetoGravado2CDto);
    mNetoGravado3CDto = fmtV(decV, v->pNetoGravado3CDto);
  });
  paso([&] { mCtaPercepcionesOTRAS = v->pCtaPercepcionesOtras; });
  paso([&] {
    mPercepcionIVA = fmtV(decV, v->pPercepcionIVA);
    mPercepcionOTRAS = fmtV(decV, v->pPercepcionOTRAS);
  });
  paso([&] {
    // The inner fmtP brings these two down to the program's decimals even for letter B, whereas
    // the VAT perception above can keep four.
    mPercepcionIBrutos = fmtV(decV, fmtP(v->pPercepcionIBrutos));
    mPercepcionGanancias = fmtV(decV, fmtP(v->pPercepcionGan));
  });
  paso([&] {
    mImpuestoInterno = fmtV(decV, v->pImpuestoInterno);
    mImpuestoITC = fmtV(decV, v->pimpuestoITC);
  });
  paso([&] {
    mNetoGravado = fmtV(decV, v->pNetoGravado);
    mNetoNoGravado = fmtV(decV, v->pNetoNoGravado);
  });
  // The total is always kept at the program's decimals, although the parts read above may carry
  // four for letter B.
  paso([&] { mTotal = fmtP(v->pTotal); });
  paso([&] {
    mServiciosSinIVA = fmtP(v->pServiciosSinIVA);
    mRepuestosSinIVA = fmtP(v->pRepuestosSinIVA);
    mOtrosSinIVA = fmtP(v->pOtrosSinIVA);
  });
  paso([&] {
    mTotalDebitos = fmtP(v->texto(CajaTotales::TxtTot_Debitos));
    mTotalCobrado = fmtP(v->texto(CajaTotales::TxtTot_Cobrado));
    mTotalCreditos = fmtP(v->texto(CajaTotales::TxtTot_Creditos));
  });
  paso([&] {
    // An empty box is filled with "0" first, so the conversion below always has a text to work on.
    if (v->texto(CajaTotales::TxtTot_Descuentos).isEmpty())
      v->setTexto(CajaTotales::TxtTot_Descuentos, QStringLiteral("0"));
    mTotalDescuentos = fmtP(v->texto(CajaTotales::TxtTot_Descuentos));
  });
  paso([&] {
    mTotalRetGan = fmtP(v->mTotalRetGan);
    mTotalRetIB = fmtP(v->mTotalRetIB);
    mTotalRetIVA = fmtP(v->mTotalRetIVA);
    mTotalRetOTRAS = fmtP(v->mTotalRetOTRAS);
  });
  paso([&] { mTotalAnticipo = fmtP(v->texto(CajaTotales::TxtAnticipo)); });
  // Totalizar looks at this flag to decide whether a window it has shown is kept hidden for the
  // save or unloaded.
  paso([&] { mTienePagos = v->pCargoMediosDePago; });
  paso([&] { mImprimirRecibo = v->pImprimirRecibo; });
  paso([&] {
    // The percentages come back from the window, so they replace those descuentosCondicionCompra
    // loaded from the purchase condition.
    MPorcMDescuento1 = v->PorcMDescuento[0];
    MPorcMDescuento2 = v->PorcMDescuento[1];
    MPorcMDescuento3 = v->PorcMDescuento[2];
    MPorcMDescuento4 = v->PorcMDescuento[3];
    MPorcMDescuento5 = v->PorcMDescuento[4];
  });
  paso([&] {
    MImpMDescuento1 = v->ImpMDescuento[0];
    MImpMDescuento2 = v->ImpMDescuento[1];
    MImpMDescuento3 = v->ImpMDescuento[2];
    MImpMDescuento4 = v->ImpMDescuento[3];
    MImpMDescuento5 = v->ImpMDescuento[4];
  });
  paso([&] {
    MpNombreEfectivo = v->MpNombreEfectivo;
    MpNombreTarjeta = v->MpNombreTarjeta;
  });
  // This must stay last, because it builds importes_ from the members filled in above. The
  // window's nets before discounts are passed along for the slot discounts.
  paso([&] { FijaImportes({v->pNetoGravado1, v->pNetoGravado2, v->pNetoGravado3}); });
}

}  // namespace totals
