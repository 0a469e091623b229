// The passes over the three line grids and the totalling of one line of each grid.
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "totals/Celdas.h"
#include "totals/clsTotales.h"

#include <algorithm>
#include <cmath>

namespace totals {

using rt::Money;
using celda::igual;
using celda::importe;
using celda::numero;
namespace CT = common::ColTarea;
namespace CA = common::ColArticulo;
namespace CO = common::ColOtroConcepto;

namespace {

// amt(x): a product or quotient worked in double, back to an amount half to even. An amount
// times the line's quantity is worked in decimal instead (`Money::timesTyped`): the line's
// amount is the decimal product rounded once.
inline Money amt(double x) { return Money::fromDouble(x); }

// Blanks only, as the old Trim saw them.
inline bool enBlanco(const QString& t) {
  for (QChar c : t)
    if (c != u' ') return false;
  return true;
}

using common::sinEspacios::es;

const QString kB = QStringLiteral("B");
const QString kC = QStringLiteral("C");
const QString kMenosUno = QStringLiteral("-1");

}  // namespace

// One totalling over the grids: the running totals and the steps under the error protocol.
class clsTotales::Pasadas {
 public:
  Pasadas(clsTotales& o, const QString& letra)
      : o_(o), paso_(pasos(o.entorno_, QStringLiteral("Totalizar"))), letra_(letra) {}

  RunningTotals t;

  void tareas(const ui::FlexGrid& g, bool exIvaServicios);
  void articulos(const ui::FlexGrid& g, bool exIvaArticulos);
  void otros(const ui::FlexGrid& g, bool exIvaOtros);

 private:
  void archiva(double tasa, Money iva, Money neto);
  using LineaArticuloLeida = clsTotales::LineaArticuloLeida;
  // Every numeric cell of article line r, as the pass reads them; stamp 0 when one of them
  // does not read (the pass then reads that line cell by cell, errors and all).
  static void lee(const ui::FlexGrid& g, int r, LineaArticuloLeida& l);
  struct LineaEnCurso;
  bool tieneCodigo(const ui::FlexGrid& g, int r) {
    bool si = false;
    paso_([&] { si = !enBlanco(g.TextMatrix(r, 0)); });
    return si;
  }

  clsTotales& o_;
  rt::StepRunner paso_;
  const QString& letra_;
};

// Slot rule: a rate claims the first free slot unless a slot already holds it; the line's VAT
// and net go under the slot of its rate.
void clsTotales::Pasadas::archiva(double tasaDoble, Money iva, Money neto) {
  const float r = static_cast<float>(tasaDoble);
  float* s = t.rateSlot;
  if (s[0] == 0 && r != 0) {
    s[0] = r;
  } else if (s[1] == 0 && r != 0) {
    if (r != s[0]) s[1] = r;
  } else if (s[2] == 0 && r != 0 && r != s[0]) {
    if (r != s[1]) s[2] = r;
  }
  for (int i = 0; i < 3; ++i) {
    if (r == s[i]) {
      const Money v = t.slotVat[i] + iva;
      const Money n = t.slotNet[i] + neto;
      t.slotVat[i] = v;
      t.slotNet[i] = n;
      return;
    }
  }
  // A fourth rate: counted in the totals but in no slot; reported so the voucher is refused.
  if ((iva.isZero() && neto.isZero()) ||
      std::find(t.unfiledRates.begin(), t.unfiledRates.end(), r) != t.unfiledRates.end())
    return;
  t.unfiledRates.push_back(r);
}

void clsTotales::Pasadas::lee(const ui::FlexGrid& g, int r, LineaArticuloLeida& l) {
  const rt::Regional& regional = rt::regional();
  l.decimal = regional.decimalSeparator;
  l.miles = regional.thousandsSeparator;
  try {
    auto texto = [&](int col) -> const QString& { return g.TextMatrix(r, col); };
    l.codigo = !enBlanco(texto(0));
    l.exento = numero(rt::Trim(texto(CA::AuxEsExento)));
    l.m3 = importe(texto(CA::CANT_M3));
    l.bl = importe(texto(CA::CANT_BL));
    l.cant = importe(texto(CA::Cant));
    l.kg = importe(texto(CA::CANT_KG));
    l.unitario = importe(texto(CA::Importe));
    l.cantidad = numero(texto(CA::Cant));
    l.descuento = numero(texto(CA::PorcDto));
    l.precioSinIva = importe(texto(CA::AuxPrecioSinIVA));
    l.impuesto = importe(texto(CA::Impuestos));
    l.tasa = numero(texto(CA::IVA));
    l.extra = importe(texto(CA::AuxRedondeoLinea));
    l.itc = importe(texto(CA::ITC));
    l.calculada = false;
    l.stamp = g.TextStamp(r);
  } catch (const rt::RuntimeError&) {
    l.stamp = 0;
    l.calculada = false;
  }
}

void clsTotales::Pasadas::tareas(const ui::FlexGrid& g, bool exIvaServicios) {
  for (int r = 1; r < g.Rows(); ++r) {
    o_.entorno_.DejaRepintar();
    if (!tieneCodigo(g, r)) continue;
    double tasa = o_.gAlicIVA, propia = 0, minutos = 0;
    Money precio, importeLinea, ivaLinea, netoLinea;
    bool exento = false;
    paso_([&] {
      propia = numero(g.TextMatrix(r, CT::AuxTasaIVA));
      tasa = propia != 0 ? propia : o_.gAlicIVA;
    });
    paso_([&] {
      precio = importe(g.TextMatrix(r, CT::ImporteSinIVA));
      minutos = common::ConvierteHora(rt::Trim(g.TextMatrix(r, CT::Cantidad)), QStringLiteral("HHHH"),
                                      QStringLiteral("MM"), true);
    });
    paso_([&] {
      // A line without a positive time is worth nothing: no amount, no VAT, no surcharge.
      const Money a = minutos > 0 ? amt(precio.toDouble() * minutos / 60) : Money();
      const Money bruto = t.grossTotal + a;
      const Money tarea = t.taskAmountTotal + a;
      importeLinea = a;
      t.grossTotal = bruto;
      t.taskAmountTotal = tarea;
    });
    paso_([&] {
      exento = rt::Trim(g.TextMatrix(r, CT::AuxEsExento)) == QLatin1String("1") || exIvaServicios;
      if (exento) {
        const Money nt = t.nonTaxedNet + importeLinea;
        const Money ex = t.taskExemptNet + importeLinea;
        t.nonTaxedNet = nt;
        t.taskExemptNet = ex;
        return;
      }
      Money iva, recargo;
      if (minutos > 0) {
        iva = amt(o_.ImporteIVA(precio, tasa) / 60 * minutos);
        recargo = amt(o_.ImporteIVAREC(precio, amt(tasa / 2)).toDouble() / 60 * minutos);
      }
      const Money gr = t.taxedNet + importeLinea;
      const Money tg = t.taskTaxedNet + importeLinea;
      const Money vt = t.vatTotal + iva;
      const Money tv = t.taskVat + iva;
      const Money st = t.surchargeTotal + recargo;
      t.taxedNet = gr;
      t.taskTaxedNet = tg;
      t.vatTotal = vt;
      t.taskVat = tv;
      t.surchargeTotal = st;
      ivaLinea = iva;
      netoLinea = importeLinea;
    });
    paso_([&] {
      if (propia != 0) {
        t.ownRateFlag = true;
        if (!exento) archiva(propia, ivaLinea, netoLinea);
      } else if (!ivaLinea.isZero() && !exento) {
        // A negative line (a bonus) at the default rate is filed too, or the slots would
        // hold more VAT than the voucher.
        archiva(o_.gAlicIVA, ivaLinea, netoLinea);
      }
    });
  }
}

// One article line being totalled: its cells (as read, or the grid's) and its figures between
// the steps.
struct clsTotales::Pasadas::LineaEnCurso {
  LineaEnCurso(Pasadas& pasadas, const ui::FlexGrid& grilla, int fila, LineaArticuloLeida& l)
      : p(pasadas), g(grilla), r(fila), leida(l) {}

  Pasadas& p;
  const ui::FlexGrid& g;
  const int r;
  LineaArticuloLeida& leida;
  bool usaGuardada = false;
  int fallasAntes = 0;
  bool exento = false;
  Money unitario, precio, impuesto, ivaLinea, recargoLinea, netoLinea, precioPorCant;
  double cantidad = 0, descuento = 0, tasa = 0;
  Money ivaBruto, recargoBruto;  // before the correction of a price that holds the VAT

  // Checked at every read: an error routine may change the line in between.
  bool vale() const { return leida.stamp != 0 && r < g.Rows() && leida.stamp == g.TextStamp(r); }
  Money imp(int col, Money LineaArticuloLeida::*m) const { return vale() ? leida.*m : importe(g.TextMatrix(r, col)); }
  double num(int col, double LineaArticuloLeida::*m) const { return vale() ? leida.*m : numero(g.TextMatrix(r, col)); }
  bool usa() const { return usaGuardada && vale(); }

  void pasoExento(bool exIvaArticulos) {
    p.paso_([&] {
      exento = usa() ? leida.exentoLinea
                   : (vale() ? leida.exento : numero(rt::Trim(g.TextMatrix(r, CA::AuxEsExento)))) != 0 || exIvaArticulos;
    });
  }
  void pasoCantidades(bool m3, bool bl, bool kg) {
    p.paso_([&] {
      const Money a = m3 ? p.o_.mTotalM3 + imp(CA::CANT_M3, &LineaArticuloLeida::m3) : p.o_.mTotalM3;
      const Money b = p.o_.mTotalBL + (bl ? imp(CA::CANT_BL, &LineaArticuloLeida::bl) : imp(CA::Cant, &LineaArticuloLeida::cant));
      const Money k = kg ? p.o_.mTotalKG + imp(CA::CANT_KG, &LineaArticuloLeida::kg) : p.o_.mTotalKG;
      p.o_.mTotalM3 = a;
      p.o_.mTotalBL = b;
      p.o_.mTotalKG = k;
    });
  }
  void pasoPrecios() {
    p.paso_([&] {
      if (usa()) {
        unitario = leida.unitarioLinea;
        cantidad = leida.cantidad;
        descuento = leida.descuento;
        precio = leida.precioLinea;
        impuesto = leida.impuesto;
        tasa = leida.tasa;
        return;
      }
      unitario = imp(CA::Importe, &LineaArticuloLeida::unitario);
      cantidad = num(CA::Cant, &LineaArticuloLeida::cantidad);
      descuento = num(CA::PorcDto, &LineaArticuloLeida::descuento);
      precio = ImporteMenosPorcDto(imp(CA::AuxPrecioSinIVA, &LineaArticuloLeida::precioSinIva), descuento);
      impuesto = imp(CA::Impuestos, &LineaArticuloLeida::impuesto);
      tasa = num(CA::IVA, &LineaArticuloLeida::tasa);
      if (p.o_.mPreciosFinales) unitario = unitario - impuesto;
    });
  }
  void pasoIva() {
    if (!exento) {
      p.paso_([&] {
        const Money iva = usa() ? leida.ivaLinea : amt(p.o_.ImporteIVA(precio, tasa) * cantidad);
        const Money recargo = usa() ? leida.recargoLinea : amt(p.o_.ImporteIVAREC(precio, amt(tasa / 2)).toDouble() * cantidad);
        const Money vt = p.t.vatTotal + iva;
        const Money av = p.t.articleVat + iva;
        const Money st = p.t.surchargeTotal + recargo;
        p.t.vatTotal = vt;
        p.t.articleVat = av;
        p.t.surchargeTotal = st;
        ivaLinea = iva;
        recargoLinea = recargo;
        ivaBruto = iva;
        recargoBruto = recargo;
      });
    }
  }
  void pasoImportes() {
    p.paso_([&] {
      const Money extra = imp(CA::AuxRedondeoLinea, &LineaArticuloLeida::extra);
      const Money pq = usa() ? leida.precioPorCant : precio.timesTyped(cantidad);
      const Money it = p.t.internalTaxTotal + (usa() ? leida.impuestoPorCant : impuesto.timesTyped(cantidad));
      const Money ft =
          p.t.fuelTaxTotal + (usa() ? leida.itcPorCant : imp(CA::ITC, &LineaArticuloLeida::itc).timesTyped(cantidad));
      const Money ex = p.t.articleExtraTotal + extra;
      const Money gt = p.t.grossTotal + pq + extra;
      const Money at = p.t.articleAmountTotal + pq + extra;
      const Money ins = p.o_.mImporteIVAInsumos + ivaLinea;
      p.t.internalTaxTotal = it;
      p.t.fuelTaxTotal = ft;
      p.t.articleExtraTotal = ex;
      p.t.grossTotal = gt;
      p.t.articleAmountTotal = at;
      p.o_.mImporteIVAInsumos = ins;
      precioPorCant = pq;
    });
  }
  void pasoNetos(bool correccionPosible) {
    p.paso_([&] {
      if (exento) {
        const Money nt = p.t.nonTaxedNet + precioPorCant;
        const Money an = p.t.articleNonTaxedNet + precioPorCant;
        p.t.nonTaxedNet = nt;
        p.t.articleNonTaxedNet = an;
        return;
      }
      Money neto = precioPorCant, iva = ivaLinea, recargo = recargoLinea;
      if (usa()) {
        neto = leida.netoFinal;
        iva = leida.ivaFinal;
        recargo = leida.recargoFinal;
      } else if (correccionPosible && !(descuento > 0)) {
        // The price shown holds the VAT: the net is taken out of it, so that net and VAT add
        // up to what the line shows.
        const Money brutoLinea = unitario.timesTyped(cantidad);
        if (std::fabs((neto + iva - brutoLinea).toDouble()) > 0.001 && tasa > 0) {
          neto = amt(unitario.toDouble() * cantidad / (tasa / 100 + 1));
          iva = brutoLinea - neto;
          recargo = p.o_.ImporteIVAREC(neto, amt(tasa / 2));
        }
      }
      // The per-grid figures follow the corrected line too, so the split adds up.
      const Money vt = p.t.vatTotal - ivaLinea + iva;
      const Money av = p.t.articleVat - ivaLinea + iva;
      const Money ins = p.o_.mImporteIVAInsumos - ivaLinea + iva;
      const Money st = p.t.surchargeTotal - recargoLinea + recargo;
      const Money tn = p.t.taxedNet + neto;
      const Money atn = p.t.articleTaxedNet + neto;
      p.t.vatTotal = vt;
      p.t.articleVat = av;
      p.o_.mImporteIVAInsumos = ins;
      p.t.surchargeTotal = st;
      p.t.taxedNet = tn;
      p.t.articleTaxedNet = atn;
      ivaLinea = iva;
      recargoLinea = recargo;
      netoLinea = neto;
    });
  }
  void pasoAlicuota() {
    p.paso_([&] {
      if (tasa != 0 && !ivaLinea.isZero()) {
        p.t.ownRateFlag = true;
        if (!exento) p.archiva(tasa, ivaLinea, netoLinea);
      } else if (!ivaLinea.isZero() && !exento) {
        p.archiva(p.o_.gAlicIVA, ivaLinea, netoLinea);
      }
    });
  }

  // What the line's steps worked out, kept for the next pass.
  void guarda() {
    leida.calculada = true;
    leida.exentoLinea = exento;
    leida.unitarioLinea = unitario;
    leida.precioLinea = precio;
    leida.ivaLinea = ivaBruto;
    leida.recargoLinea = recargoBruto;
    leida.precioPorCant = precioPorCant;
    leida.impuestoPorCant = impuesto.timesTyped(cantidad);
    leida.itcPorCant = leida.itc.timesTyped(cantidad);
    leida.netoFinal = netoLinea;
    leida.ivaFinal = ivaLinea;
    leida.recargoFinal = recargoLinea;
  }
};

void clsTotales::Pasadas::articulos(const ui::FlexGrid& g, bool exIvaArticulos) {
  const SesionTotales& ses = o_.entorno_.sesion;
  const bool m3 = !ses.UnidadMedidaM3.isEmpty();
  const bool bl = !ses.UnidadMedidaBL.isEmpty();
  const bool kg = !ses.UnidadMedidaKG.isEmpty();
  const bool correccionPosible =
      !o_.mPreciosFinalesNeto && (igual(letra_, kB) || o_.mPreciosFinales) &&
      !es(o_.mTc, {"FP", "NCFP", "NP"});

  // A re-total after one line changed reads the other lines from what was kept of them.
  std::vector<LineaArticuloLeida>& leidas = o_.lineasLeidas_;
  if (leidas.size() < static_cast<size_t>(g.Rows())) leidas.resize(static_cast<size_t>(g.Rows()));
  const rt::Regional& regional = rt::regional();
  // The settings a line's figures depend on. Whether the customer bears the VAT surcharge is
  // asked of the totals window only when a taxed line needs it, as working the line out does.
  LineaArticuloLeida::Clave clave;
  clave.exIva = exIvaArticulos;
  clave.preciosFinales = o_.mPreciosFinales;
  clave.correccion = correccionPosible;
  clave.alicIva = o_.gAlicIVA;
  clave.alicIvaRec = o_.gAlicIvaRec;
  bool recargoVisto = false;
  auto claveGravada = [&]() -> const LineaArticuloLeida::Clave& {
    if (!recargoVisto) {
      const QString condicion = o_.ventanaTotales().pCondicionIVA();
      clave.recargo = igual(condicion, QStringLiteral("6")) || igual(condicion, QStringLiteral("2"));
      recargoVisto = true;
    }
    return clave;
  };
  // A window that cannot say the customer's condition leaves the lines to be worked out, and
  // this pass to be kept for nobody.
  bool claveFallida = false;
  auto claveGravadaLeida = [&](const LineaArticuloLeida::Clave*& c) {
    try {
      c = &claveGravada();
      return true;
    } catch (const rt::RuntimeError&) {
      claveFallida = true;
      return false;
    }
  };

  // One row: read (or as kept), worked out (or as kept) and summed.
  auto lineaArticulo = [&](int r) {
    LineaArticuloLeida& leida = leidas[static_cast<size_t>(r)];
    if (leida.stamp == 0 || leida.stamp != g.TextStamp(r) || leida.decimal != regional.decimalSeparator ||
        leida.miles != regional.thousandsSeparator)
      lee(g, r, leida);
    LineaEnCurso a(*this, g, r, leida);
    if (!(a.vale() ? leida.codigo : tieneCodigo(g, r))) return;
    a.fallasAntes = paso_.fallas();
    // The line as the last pass worked it out: only the sums are made again.
    auto guardada = [&] {
      if (!a.vale() || !leida.calculada) return false;
      if (leida.exentoLinea) return leida.clave.exIva == clave.exIva && leida.clave.preciosFinales == clave.preciosFinales &&
                                    leida.clave.correccion == clave.correccion && leida.clave.alicIva == clave.alicIva &&
                                    leida.clave.alicIvaRec == clave.alicIvaRec;
      // Asked outside the steps: a window that cannot answer leaves the line to be worked out.
      const LineaArticuloLeida::Clave* c = nullptr;
      return claveGravadaLeida(c) && leida.clave == *c;
    };
    a.usaGuardada = guardada();
    a.pasoExento(exIvaArticulos);
    a.pasoCantidades(m3, bl, kg);
    a.pasoPrecios();
    a.pasoIva();
    a.pasoImportes();
    a.pasoNetos(correccionPosible);
    a.pasoAlicuota();
    // Kept only when every step ran clean on cells read before the pass: a failure is met again.
    if (!a.usaGuardada && paso_.fallas() == a.fallasAntes && a.vale()) {
      const LineaArticuloLeida::Clave* c = &clave;
      if (!(a.exento && !recargoVisto) && !claveGravadaLeida(c)) return;
      leida.clave = *c;
      a.guarda();
    }
  };

  // Where the last pass stood after the rows that are still as it saw them.
  clsTotales::PasadaArticulos& pasada = o_.pasadaArticulos_;
  const clsTotales::EstadoArticulos entrada{t, o_.mTotalM3, o_.mTotalBL, o_.mTotalKG, o_.mImporteIVAInsumos, false};
  const ui::FlexGrid::Reading ahora = g.ReadingNow();
  int desde = 1;
  if (pasada.vale && pasada.clave == clave && pasada.m3 == m3 && pasada.bl == bl && pasada.kg == kg &&
      pasada.decimal == regional.decimalSeparator && pasada.miles == regional.thousandsSeparator &&
      pasada.entrada == entrada) {
    size_t k = g.SameStampsSince(pasada.sellos, 1, pasada.leida);
    // Lines worked out for a customer who bore the surcharge, or did not, stand only for such.
    if (k > 0 && pasada.trasFila[k - 1].recargoVisto) {
      const LineaArticuloLeida::Clave* c = nullptr;
      if (!claveGravadaLeida(c) || c->recargo != pasada.recargo) k = 0;
    }
    pasada.sellos.resize(k);
    pasada.trasFila.resize(k);
    if (k > 0) {
      const clsTotales::EstadoArticulos& e = pasada.trasFila[k - 1];
      t = e.t;
      o_.mTotalM3 = e.m3;
      o_.mTotalBL = e.bl;
      o_.mTotalKG = e.kg;
      o_.mImporteIVAInsumos = e.ivaInsumos;
      desde = static_cast<int>(k) + 1;
    }
  } else {
    pasada = {};
    pasada.vale = true;
    pasada.clave = clave;
    pasada.m3 = m3;
    pasada.bl = bl;
    pasada.kg = kg;
    pasada.decimal = regional.decimalSeparator;
    pasada.miles = regional.thousandsSeparator;
    pasada.entrada = entrada;
  }
  pasada.leida = ahora;
  // A row is kept only while every row before it is: after a failed step, a row that changed
  // as it was gone through, a row that did not read or a window that did not answer, the rest
  // is worked out every time.
  bool guardaFilas = !claveFallida;

  for (int r = desde; r < g.Rows(); ++r) {
    const uint64_t sello = g.TextStamp(r);
    const int fallasFila = paso_.fallas();
    lineaArticulo(r);
    // A line whose cells did not all read was worked out from the grid, on whatever it depends.
    guardaFilas = guardaFilas && !claveFallida && paso_.fallas() == fallasFila && r < g.Rows() && g.TextStamp(r) == sello &&
                  leidas[static_cast<size_t>(r)].stamp == sello;
    if (!guardaFilas) continue;
    if (recargoVisto) pasada.recargo = clave.recargo;
    pasada.sellos.push_back(sello);
    pasada.trasFila.push_back({t, o_.mTotalM3, o_.mTotalBL, o_.mTotalKG, o_.mImporteIVAInsumos, recargoVisto});
  }
  // The lines' rounding adjustments go with the taxed net when there is one. A negative
  // adjustment counts too, or the voucher would total more than its lines.
  paso_([&] {
    if (t.articleExtraTotal.isZero()) return;
    if (t.taxedNet > Money()) t.taxedNet = t.taxedNet + t.articleExtraTotal;
    else t.nonTaxedNet = t.nonTaxedNet + t.articleExtraTotal;
  });
}

void clsTotales::Pasadas::otros(const ui::FlexGrid& g, bool exIvaOtros) {
  // The surcharge account is never blank: a row without an account cannot be the surcharge,
  // so the setting is read once the first row with an account comes.
  QString cuenta;
  bool cuentaLeida = false;
  for (int r = 1; r < g.Rows(); ++r) {
    if (!cuentaLeida && !rt::Trim(g.TextMatrix(r, CO::Cuenta)).isEmpty()) {
      cuentaLeida = true;
      paso_([&] {
        cuenta = rt::Trim(o_.entorno_.Cfg(QStringLiteral("CtaRecargo")));
        if (cuenta.isEmpty()) cuenta = QStringLiteral("43101");
      });
    }
    paso_([&] {
      if (cuentaLeida && igual(rt::Trim(g.TextMatrix(r, CO::Cuenta)), cuenta))
        t.cardSurchargeAmount = t.cardSurchargeAmount + importe(g.TextMatrix(r, CO::ImporteSIva));
    });
    if (!tieneCodigo(g, r)) continue;
    QString marca;
    paso_([&] { marca = rt::Trim(g.TextMatrix(r, CO::IdTipoBono)); });
    if (igual(marca, QStringLiteral("RB"))) {
      paso_([&] {
        t.grossIncomePerception = t.grossIncomePerception + importe(g.TextMatrix(r, CO::ImporteSIva));
      });
      continue;
    }
    if (igual(marca, QStringLiteral("RI"))) {
      paso_([&] { t.vatPerception = t.vatPerception + importe(g.TextMatrix(r, CO::ImporteSIva)); });
      continue;
    }
    Money cantidad, ivaLinea;
    paso_([&] {
      const Money a = importe(g.TextMatrix(r, CO::ImporteSIva));
      const Money ot = t.otherAmountTotal + a;
      const Money gt = t.grossTotal + a;
      cantidad = a;
      t.otherAmountTotal = ot;
      t.grossTotal = gt;
    });
    paso_([&] {
      if (exIvaOtros || rt::Trim(g.TextMatrix(r, CO::SinIva)) == kMenosUno) {
        const Money nt = t.nonTaxedNet + cantidad;
        const Money on = t.otherNonTaxedNet + cantidad;
        t.nonTaxedNet = nt;
        t.otherNonTaxedNet = on;
        return;
      }
      Money iva = amt(o_.ImporteIVA(cantidad, 0));
      // The card surcharge is an amount charged with its VAT inside: its VAT is what the net
      // leaves of it, so that both add up to the amount charged.
      if (cuentaLeida && igual(rt::Trim(g.TextMatrix(r, CO::Cuenta)), cuenta)) {
        const Money cobrado = importe(g.TextMatrix(r, CO::Importe));
        if (cobrado > cantidad && (cobrado - cantidad - iva).abs() < Money::fromDouble(0.01)) iva = cobrado - cantidad;
      }
      const Money recargo = o_.ImporteIVAREC(cantidad, Money());
      const Money tn = t.taxedNet + cantidad;
      const Money vt = t.vatTotal + iva;
      const Money st = t.surchargeTotal + recargo;
      const Money ov = t.otherVat + iva;
      const Money otn = t.otherTaxedNet + cantidad;
      const Money mo = o_.mImporteIVAOtros + iva;
      t.taxedNet = tn;
      t.vatTotal = vt;
      t.surchargeTotal = st;
      t.otherVat = ov;
      t.otherTaxedNet = otn;
      o_.mImporteIVAOtros = mo;
      ivaLinea = iva;
    });
    paso_([&] {
      const double propia = numero(g.TextMatrix(r, CO::SinIva));
      if (propia != 0 && !ivaLinea.isZero()) {
        t.ownRateFlag = true;
        if (!exIvaOtros) archiva(propia, ivaLinea, cantidad);
      } else if (!exIvaOtros && !ivaLinea.isZero()) {
        archiva(o_.gAlicIVA, ivaLinea, cantidad);
      }
    });
  }
}

RunningTotals clsTotales::TotalizaLineas(ui::FlexGrid* g1, ui::FlexGrid* g2, ui::FlexGrid* g3,
                                         const QString& Letra, bool ExIvaServicios,
                                         bool ExIvaArticulos, bool ExIvaOtros) {
  mTotalM3 = mTotalBL = mTotalKG = Money();
  mPorcentajeRetGan = mPorcentajeRetIB = mPorcentajeRetIVA = Money();
  mImporteIVAInsumos = mImporteIVAOtros = Money();
  unfiledRates_.clear();
  Pasadas p(*this, Letra);
  try {
    if (g1) p.tareas(*g1, ExIvaServicios);
    if (g2) p.articulos(*g2, ExIvaArticulos);
    if (g3) p.otros(*g3, ExIvaOtros);
  } catch (const SalirRutina&) {
    p.t.abandoned = true;
  }
  unfiledRates_ = p.t.unfiledRates;
  return std::move(p.t);
}

// ---- One line of each grid ----

void clsTotales::TotalizaLineaTareas(ui::FlexGrid& g, long Linea, const QString& Letra,
                                     const QString& IDTAREA, bool TotalFinal,
                                     bool EsExentoDeIvaServicios) {
  rt::StepRunner paso = pasos(entorno_, QStringLiteral("TotalizaLineaTareas"));
  const int r = static_cast<int>(Linea);
  try {
    double tasa = gAlicIVA;
    paso([&] {
      const double propia = numero(g.TextMatrix(r, CT::AuxTasaIVA));
      tasa = propia != 0 ? propia : gAlicIVA;
    });
    if (!TotalFinal) {
      Money neto;
      std::optional<bool> exenta;
      paso([&] {
        neto = importe(g.TextMatrix(r, CT::ImporteSinIVA));
        g.setTextMatrix(r, CT::ImporteSinIVA, celda::textoImporte(neto));
      });
      paso([&] { exenta = entorno_.TareaExenta(rt::Trim(IDTAREA)); });
      auto exentaLeida = [&] {
        if (!exenta)
          throw rt::RuntimeError(3021,
                                 QStringLiteral("No hay registro actual: la tarea ") + rt::Trim(IDTAREA) +
                                     QStringLiteral(" no existe"),
                                 QStringLiteral("TotalizaLineaTareas"));
        return *exenta;
      };
      paso([&] { g.setTextMatrix(r, CT::AuxEsExento, exentaLeida() ? QStringLiteral("1") : QStringLiteral("0")); });
      paso([&] {
        const bool conIva = igual(rt::Trim(Letra), kB) && !exentaLeida() && !EsExentoDeIvaServicios;
        g.setTextMatrix(r, CT::Importe, common::FmtMoneda(conIva ? ImporteConIva(neto, tasa) : neto, -1, false));
      });
    }
    paso([&] {
      const double minutos = std::nearbyint(common::ConvierteHora(
          rt::Trim(g.TextMatrix(r, CT::Cantidad)), QStringLiteral("HHHH"), QStringLiteral("MM"), true));
      // A negative time is worth nothing, as in the voucher totals.
      const double total = minutos > 0 ? importe(g.TextMatrix(r, CT::Importe)).toDouble() * minutos / 60 : 0;
      g.setTextMatrix(r, CT::Total, common::FmtMoneda(celda::textoDoble(total), -1, false));
    });
  } catch (const SalirRutina&) {
  }
}

bool clsTotales::escribeLineaArticulo(ui::FlexGrid& g, long Linea, QString& Letra, const QString&,
                                      bool TotalFinal, bool, bool EsExentoDeIvaArticulos,
                                      bool Redondear, const QString& TC, bool RobaIvaProforma) {
  rt::StepRunner paso = pasos(entorno_, QStringLiteral("TotalizarLineaArticulos"));
  const int r = static_cast<int>(Linea);
  auto celdaTexto = [&](int col) -> const QString& { return g.TextMatrix(r, col); };
  auto pon = [&](int col, const QString& v) { g.setTextMatrix(r, col, v); };
  try {
    int modo = -1;
    double tasa = 0, cantidad = 0;
    Money neto, descuento;
    bool exento = false;
    paso([&] { modo = Redondear ? -1 : -3; });
    paso([&] {
      const double col35 = numero(celdaTexto(CA::IVA));
      if (col35 == 0) tasa = es(TC, {"FP", "NCFP"}) && !RobaIvaProforma ? 0 : gAlicIVA;
      else tasa = col35;
    });
    paso([&] {
      if (igual(Letra, kC) || (!igual(Letra, kB) && mPreciosFinales)) Letra = kB;
    });
    const bool letraB = igual(Letra, kB);
    if (!TotalFinal) {
      paso([&] { neto = importe(celdaTexto(CA::AuxPrecioSinIVA)); });
      paso([&] { descuento = ImportePorcentajeDto(neto, numero(celdaTexto(CA::PorcDto))); });
      paso([&] {
        cantidad = numero(celdaTexto(CA::Cant));
        exento = numero(celdaTexto(CA::AuxEsExento)) != 0;
      });
    }
    // A final total only (TotalFinal) keeps the unit price shown as it is.
    if (!TotalFinal) paso([&] {
      if (letraB && !mPreciosFinalesNeto) {
        if (exento) {
          pon(CA::Importe, celda::textoImporte(neto));
        } else if (EsExentoDeIvaArticulos) {
          pon(CA::Importe, common::FmtMoneda(neto, modo, false));
        } else if (rt::Trim(celdaTexto(CA::AuxListaConIVA)) == kMenosUno) {
          if (importe(celdaTexto(CA::AuxPrecioConIVA)) > Money()) pon(CA::Importe, celdaTexto(CA::AuxPrecioConIVA));
          else pon(CA::Importe, common::FmtMoneda(ImporteConIva(neto, tasa), modo, false));
        } else {
          pon(CA::Importe, celda::textoImporte(ImporteConIva(neto, tasa)));
        }
      } else {
        pon(CA::Importe, celda::textoImporte(neto));
      }
    });
    if (!TotalFinal && !entorno_.sesion.ModoMaderera) {
      auto decimales = [&] { return numero(celdaTexto(CA::CantEquiv)) > 1 && modo != -1 ? 3 : modo; };
      paso([&] { pon(CA::Importe, common::FmtMoneda(celdaTexto(CA::Importe), decimales(), false)); });
      paso([&] {
        if (!letraB || mPreciosFinalesNeto)
          pon(CA::AuxPrecioSinIVA, common::FmtMoneda(celdaTexto(CA::AuxPrecioSinIVA), decimales(), false));
      });
    }
    if (letraB && !EsExentoDeIvaArticulos && !mPreciosFinalesNeto) {
      // Prices shown with VAT: the line's discount carries VAT at the line's rate.
      paso([&] {
        const Money descLinea = descuento.timesTyped(cantidad);
        pon(CA::AuxImporteDescuentoArticulo, celda::textoImporte(ImporteConIva(descLinea, exento ? 0 : tasa)));
      });
      paso([&] {
        const Money unit = importe(celdaTexto(CA::Importe));
        if (!descuento.isZero())
          pon(CA::Total, celda::textoImporte(unit.timesTyped(cantidad) -
                                             importe(celdaTexto(CA::AuxImporteDescuentoArticulo))));
        else
          pon(CA::Total, celda::textoDoble(unit.toDouble() * cantidad));
      });
    } else {
      paso([&] { pon(CA::AuxImporteDescuentoArticulo, celda::textoDoble(descuento.toDouble() * cantidad)); });
      paso([&] {
        const double unit = importe(celdaTexto(CA::Importe)).toDouble();
        pon(CA::Total, celda::textoDoble(unit * cantidad - descuento.toDouble() * cantidad));
      });
      paso([&] {
        if (rt::Trim(celdaTexto(CA::AuxListaConIVA)) != kMenosUno)
          pon(CA::AuxPrecioConIVA,
              celda::textoImporte(ImporteConIva(neto - descuento, importe(celdaTexto(CA::IVA)).toDouble())));
        else if (descuento > Money())
          pon(CA::AuxPrecioConIVA, celda::textoImporte(ImporteConIva(neto - descuento, numero(celdaTexto(CA::IVA)))));
      });
      paso([&] { pon(CA::AuxPrecioConIVA, celda::textoImporte(importe(celdaTexto(CA::AuxPrecioConIVA)))); });
    }
    paso([&] {
      const Money total = importe(celdaTexto(CA::Total)) +
                          importe(celdaTexto(CA::Impuestos)).timesTyped(cantidad) +
                          importe(celdaTexto(CA::ITC)).timesTyped(cantidad);
      pon(CA::TotalFinal, common::FmtMoneda(total, modo, false));
    });
    paso([&] {
      pon(CA::TotalFinal, celda::textoImporte(importe(celdaTexto(CA::TotalFinal)) +
                                              importe(celdaTexto(CA::AuxRedondeoLinea))));
    });
    if (mPreciosFinales) {
      paso([&] {
        const Money unit = importe(celdaTexto(CA::Importe)) + importe(celdaTexto(CA::Impuestos)) +
                           importe(celdaTexto(CA::ITC));
        pon(CA::Importe, common::FmtMoneda(unit, numero(celdaTexto(CA::CantEquiv)) > 1 ? 3 : modo, false));
      });
    }
  } catch (const SalirRutina&) {
    return false;
  }
  return paso.fallas() == 0;
}


namespace {

// The cells TotalizaLineaArticulos reads before writing them: always, and in some cases (the
// price with VAT of a list that holds it, the unit price of a final total only).
constexpr int kLeidasLinea[] = {CA::IVA,         CA::AuxPrecioSinIVA, CA::PorcDto,   CA::Cant,
                                CA::AuxEsExento, CA::AuxListaConIVA,  CA::CantEquiv, CA::Impuestos,
                                CA::ITC,         CA::AuxRedondeoLinea, CA::AuxPrecioConIVA, CA::Importe};
constexpr size_t kConIvaLeido = 10, kUnitarioLeido = 11;
// The cells it writes.
constexpr int kEscritasLinea[] = {CA::Importe, CA::AuxPrecioSinIVA, CA::AuxImporteDescuentoArticulo,
                                  CA::Total,   CA::AuxPrecioConIVA, CA::TotalFinal};

int ultimaColumnaLinea() {
  int c = 0;
  for (int k : kLeidasLinea) c = std::max(c, k);
  for (int k : kEscritasLinea) c = std::max(c, k);
  return c;
}

// Amount decimals the formatting cannot fail on (a failure is reported at every call, so a line
// formatted with other decimals is always written).
bool decimalesSanos(const QString& ajuste) {
  const double n = rt::Val(ajuste);
  return n >= 0 && n <= 8 && n == std::floor(n);
}

}  // namespace

void clsTotales::TotalizaLineaArticulos(ui::FlexGrid& g, long Linea, QString& Letra, const QString& IdArticulo,
                                        bool TotalFinal, bool Compras, bool EsExentoDeIvaArticulos,
                                        bool Redondear, const QString& TC, bool RobaIvaProforma) {
  const int r = static_cast<int>(Linea);
  static const int kUltima = ultimaColumnaLinea();
  const bool legible = r >= 0 && r < g.Rows() && kUltima < g.Cols();
  const rt::Regional& regional = rt::regional();
  const QString& decimales = common::formatoSettings().CantidadDecimales;
  LineaArticuloEscrita& e = lineaEscrita_;
  // Whether cell i of kLeidasLinea is read on the line as it stands (AuxListaConIVA is read
  // always, and compared as it is).
  const auto leida = [&](size_t i) {
    if (i == kConIvaLeido) return rt::Trim(g.TextMatrix(r, CA::AuxListaConIVA)) == QLatin1String("-1");
    if (i == kUnitarioLeido) return TotalFinal;
    return true;
  };
  // The cells the steps read only as numbers (never copied as text) are the same when they
  // hold the same plain number: the net price written as "147" by one rule and as "147,00" by
  // this one, the quantity typed "2" and formatted "2,00". Plain numbers of one value read as
  // the same amount and the same double.
  const auto mismoImporte = [](const QString& a, const QString& b) {
    return a == b || (celda::simple(a) && celda::simple(b) && importe(a) == importe(b));
  };
  const auto porValor = [](int col) { return col != CA::AuxListaConIVA && col != CA::AuxPrecioConIVA && col != CA::Importe; };
  const auto mismaLlamada = [&] {
    if (!e.valida || e.grilla != &g || e.fila != r || e.letra != Letra || e.tc != TC || e.totalFinal != TotalFinal ||
        e.exento != EsExentoDeIvaArticulos || e.redondear != Redondear || e.robaIva != RobaIvaProforma ||
        e.preciosFinales != mPreciosFinales || e.preciosFinalesNeto != mPreciosFinalesNeto ||
        e.maderera != entorno_.sesion.ModoMaderera || e.alicIva != gAlicIVA || e.decimales != decimales ||
        e.decimal != regional.decimalSeparator || e.miles != regional.thousandsSeparator ||
        e.fechas != regional.dateSeparator || e.digitos != regional.currencyDigits || e.diaPrimero != regional.dayFirst)
      return false;
    for (size_t i = 0; i < std::size(kLeidasLinea); ++i) {
      if (!leida(i)) continue;
      const QString& t = g.TextMatrix(r, kLeidasLinea[i]);
      if (porValor(kLeidasLinea[i]) ? !mismoImporte(t, e.leidas[i]) : t != e.leidas[i]) return false;
    }
    return true;
  };
  if (legible && mismaLlamada()) {
    // The steps would write what they wrote then: only a cell that holds something else since
    // is written again. The letter is still worked out as the steps work it out.
    if (igual(Letra, kC) || (!igual(Letra, kB) && mPreciosFinales)) Letra = kB;
    for (size_t i = 0; i < std::size(kEscritasLinea); ++i)
      if (e.escribe[i] && g.TextMatrix(r, kEscritasLinea[i]) != e.escritas[i]) g.setTextMatrix(r, kEscritasLinea[i], e.escritas[i]);
    return;
  }
  e.valida = false;
  if (!legible || !decimalesSanos(decimales)) {
    escribeLineaArticulo(g, Linea, Letra, IdArticulo, TotalFinal, Compras, EsExentoDeIvaArticulos, Redondear, TC,
                         RobaIvaProforma);
    return;
  }
  e.grilla = &g;
  e.fila = r;
  e.letra = Letra;
  e.tc = TC;
  e.totalFinal = TotalFinal;
  e.exento = EsExentoDeIvaArticulos;
  e.redondear = Redondear;
  e.robaIva = RobaIvaProforma;
  e.preciosFinales = mPreciosFinales;
  e.preciosFinalesNeto = mPreciosFinalesNeto;
  e.maderera = entorno_.sesion.ModoMaderera;
  e.alicIva = gAlicIVA;
  e.decimales = decimales;
  e.decimal = regional.decimalSeparator;
  e.miles = regional.thousandsSeparator;
  e.fechas = regional.dateSeparator;
  e.digitos = regional.currencyDigits;
  e.diaPrimero = regional.dayFirst;
  for (size_t i = 0; i < std::size(kLeidasLinea); ++i) e.leidas[i] = g.TextMatrix(r, kLeidasLinea[i]);
  // Kept only when every step ran clean on the line as it was read.
  if (!escribeLineaArticulo(g, Linea, Letra, IdArticulo, TotalFinal, Compras, EsExentoDeIvaArticulos, Redondear, TC,
                            RobaIvaProforma) ||
      r >= g.Rows() || kUltima >= g.Cols())
    return;
  // The cells the steps wrote on this road (Letra is the letter they worked with).
  const bool letraB = igual(Letra, kB);
  const bool conIvaEnPrecio = letraB && !EsExentoDeIvaArticulos && !mPreciosFinalesNeto;
  e.escribe = {!TotalFinal || mPreciosFinales,
               !TotalFinal && !entorno_.sesion.ModoMaderera && (!letraB || mPreciosFinalesNeto),
               true,
               true,
               !conIvaEnPrecio,
               true};
  for (size_t i = 0; i < std::size(kEscritasLinea); ++i) e.escritas[i] = g.TextMatrix(r, kEscritasLinea[i]);
  e.valida = true;
}

void clsTotales::TotalizaLineaOtrosConceptos(ui::FlexGrid& g, long Linea, const QString&,
                                             bool TotalFinal, bool, bool ExentoIva) {
  rt::StepRunner paso = pasos(entorno_, QStringLiteral("TotalizaLineaOtrosConceptos"));
  const int r = static_cast<int>(Linea);
  try {
    const double tasa = gAlicIVA;
    if (TotalFinal) return;
    Money neto;
    paso([&] {
      neto = importe(g.TextMatrix(r, CO::ImporteSIva));
      g.setTextMatrix(r, CO::ImporteSIva, common::FmtMoneda(neto, -1, false));
    });
    paso([&] {
      const bool sinIva = ExentoIva || rt::Trim(g.TextMatrix(r, CO::SinIva)) == kMenosUno;
      g.setTextMatrix(r, CO::Importe, common::FmtMoneda(sinIva ? neto : ImporteConIva(neto, tasa), -1, false));
    });
  } catch (const SalirRutina&) {
  }
}

}  // namespace totals
