// CampoValida: the one check of a totals field or a payment cell, chosen by the box's
// DataField; the totals fields' rules. A refused value is shown ("Aviso al operador!!") and
// sets ErrorValidacion; a run-time failure goes to the common error dialog under
// "CampoValida" and sets nothing.
#include "payments/FrmMvVentasTotales.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/MediosDePago.h"
#include "payments/Rechazo.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLineEdit>

namespace payments {

using rt::Money;

// Never returns, so the rules need no exit after calling it. The flag is set before the throw
// because it is what callers of CampoValida look at; the exception itself goes no further than
// CampoValida.
void rechazaValor(EstadoTotales& s, const QString& mensaje) {
  ui::MsgBox(mensaje, ui::vbCritical, QStringLiteral("Aviso al operador!!"));
  s.ErrorValidacion = true;
  throw Rechazo{};
}

namespace {

Money montoDe(const QString& texto) { return helper::utiles().TextoACurrency(texto); }
QString formateado(Money m) { return common::FmtMoneda(m, -1, false); }
QString planoValida(Money m) { return rt::Trim(rt::CStr(rt::Value(m))); }

using common::es;

}  // namespace

// Callers read the outcome in ErrorValidacion after the call. It can be entered again from within:
// reglaImporteDescuento calls it for the percentage box, and a refusal there is caught by the
// inner call while its flag stays set.
void FrmMvVentasTotales::CampoValida(QLineEdit& caja) {
  carga();
  EstadoTotales& s = estado;
  rt::StepRunner paso(QStringLiteral("CampoValida"), [](rt::RuntimeError& e) {
    return data::gDB().TratamientoErrores(e, 18, QStringLiteral("CampoValida"));
  });
  // Taken before any rule runs, as a recalculation could change the boxes being compared.
  // reglaNetos is the rule that uses it.
  bool netosEditados = false;
  QString dataField, texto;
  try {
    paso.ejecuta([&] {
      // 1. A net typed since the last computation no longer adds up to the subtotal.
      paso([&] {
        // With nets of 100 and 50 and an internal tax of 10 against a subtotal of 160, nothing was
        // edited; typing 120 over the 100 makes 180, and the flag goes up.
        const Money netos = importeCampo(QStringLiteral("NetoGravado")) + importeCampo(QStringLiteral("NetoNoGravado")) +
                            importeCampo(QStringLiteral("ImpuestoInt"));
        netosEditados = netos != importeCampo(QStringLiteral("SubTOTAL"));
      });
      // 2. and 3.
      paso([&] {
        dataField = rt::Trim(ui::DataField(&caja));
        texto = rt::Trim(caja.text());
      });
      // Cleared before the rules, so an earlier refusal does not carry over. Whatever is true
      // afterwards was set by this check.
      s.ErrorValidacion = false;
      // 4.
      if (dataField.startsWith(QLatin1String("MP_"), Qt::CaseInsensitive))
        validaPago(dataField, texto, caja, paso);
      else
        validaTotales(dataField, texto, caja, netosEditados, paso);
    });
  } catch (const Rechazo&) {
  } catch (rt::RuntimeError& e) {
    // A failure outside a listed step: reported, and the check ends.
    if (e.source().isEmpty()) e.setSource(QStringLiteral("CampoValida"));
    data::gDB().TratamientoErrores(e, 18, QStringLiteral("CampoValida"));
  }
}

// The field being checked and what its rules share.
struct FrmMvVentasTotales::CampoEnValidacion {
  // Holds references to the caller's variables, so it is valid only while validaTotales is
  // running.
  FrmMvVentasTotales& w;
  const QString& f;
  const QString& texto;
  QLineEdit& caja;
  bool netosEditados;
  rt::StepRunner& paso;
  // Converted once from `texto`, which is declared above it and therefore already bound.
  Money monto = montoDe(texto);

  void numerico(const char* mensaje) const {
    if (!EsNumeroRegional(texto)) rechazaValor(w.estado, QString::fromUtf8(mensaje));
  }
  // The value remembered for this field, keyed by its upper-case name, since field names are
  // compared without regard to case. The rules use it to tell a real change from a box merely
  // left.
  Money anterior() const { return montoDe(w.estado.TextoAnterior.value(f.toUpper())); }
  // Must be raised before recalcula, so that CalcularTotales finds the marks when it runs.
  void tresMarcas() const {
    w.estado.mRecalcularIVA = true;
    w.estado.mRecalcularIVARec = true;
    w.estado.mRecalcularIVA2 = true;
  }
  // Runs as a step of CampoValida, so a failure in the calculation is reported there under that
  // name.
  void recalcula(bool iva, bool neto) const { paso([&] { w.CalcularTotales(iva, neto); }); }
};

// Each rule returns true once the field is its own, and the first to do so ends the check. A
// refusal leaves by exception instead. A field that no rule knows is accepted unchanged.
void FrmMvVentasTotales::validaTotales(const QString& f, const QString& texto, QLineEdit& caja, bool netosEditados,
                                       rt::StepRunner& paso) {
  CampoEnValidacion c{*this, f, texto, caja, netosEditados, paso};
  if (reglaImportes(c) || reglaTasas(c) || reglaDescuentos(c) || reglaImporteDescuento(c) || reglaTotal(c) ||
      reglaNetos(c) || reglaParcial(c) || reglaCascada(c))
    return;
  reglaSubtotales(c);
}

bool FrmMvVentasTotales::reglaImportes(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const QString& f = c.f;
  const Money monto = c.monto;
  // Rule A: typed amounts.
  struct Importe {
    const char* campo;
    Money* miembro;
    Money* otro;
    const char* mensaje;
  };
  // The two perceptions also carry a second member: the amount typed is copied into the matching
  // retention total.
  const Importe importes[] = {
      {"ImporteIVA", &pImporteIVA, nullptr, "El campo debe ser numerico!!!"},
      {"ImpIVARec", &pImporteIVARec, nullptr, "El campo debe ser numerico!!!"},
      {"ImpIVA2", &pImporteIVA2, nullptr, "El campo debe ser numerico!!!"},
      {"ImpIVA3", &pImporteIVA3, nullptr, "El campo debe ser numerico!!!"},
      {"ImpuestoInt", &pImpuestoInterno, nullptr, "El campo debe ser numerico!!!"},
      {"PercepIVA", &pPercepcionIVA, &mTotalRetIVA, "El Campo debe ser numerico"},
      {"PercepIb", &pPercepcionIBrutos, &mTotalRetIB, "El Campo debe ser numerico"},
  };
  for (const Importe& i : importes) {
    if (!es(f, i.campo)) continue;
    c.numerico(i.mensaje);
    *i.miembro = monto;
    if (i.otro) *i.otro = monto;
    // Typed taxes lead to a recalculation on the purchase side alone, and not while the voucher is
    // being accepted or when the amount is the remembered one.
    if (pEsProveedores && !s.Aceptando && monto != c.anterior()) c.recalcula(false, false);
    return true;
  }
  return false;
}

bool FrmMvVentasTotales::reglaTasas(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const QString& f = c.f;
  const QString& texto = c.texto;
  const Money monto = c.monto;
  // Rule B: VAT rates.
  struct Tasa {
    const char* campo;
    bool* marca;
  };
  const Tasa tasas[] = {{"AlicIva", &s.mRecalcularIVA},
                        {"AlicIVARec", &s.mRecalcularIVARec},
                        {"AlicIVA2", &s.mRecalcularIVA2},
                        {"AlicIVA3", &s.mRecalcularIVA3}};
  for (const Tasa& t : tasas) {
    if (!es(f, t.campo)) continue;
    if (es(f, "AlicIVARec")) c.numerico("El campo debe ser numerico!!!");
    const double n = NumeroRango(texto);
    // Both ends are allowed: 0 and 100 pass, -1 and 100.5 are refused.
    if (n < 0 || n > 100) rechazaValor(s, QStringLiteral("La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"));
    if (es(f, "AlicIva")) pAlicIVA = formateado(monto);
    if (es(f, "AlicIVARec")) pAlicIVARec = formateado(monto);
    // Entering the same rate again marks nothing and recalculates nothing. The comparison is
    // between amounts, so a different way of writing the same number is no change.
    if (monto != c.anterior()) {
      *t.marca = true;
      // Remembered after the comparison above, which needs the earlier text.
      s.TextoAnterior[f.toUpper()] = texto;
      if (es(f, "AlicIVA2")) pAlicIVA2 = formateado(monto);
      if (es(f, "AlicIVA3")) pAlicIVA3 = formateado(monto);
      if (!s.Aceptando) {
        // The first rate asks for the VAT to be worked out again, and for the net too when a
        // global discount is in force.
        if (es(f, "AlicIva"))
          c.recalcula(true, importeCampo(QStringLiteral("PorcentDescuento")) > Money());
        else
          c.recalcula(false, false);
      }
    }
    if (es(f, "AlicIVA3")) pAlicIVA3 = formateado(monto);
    return true;
  }
  return false;
}

bool FrmMvVentasTotales::reglaDescuentos(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const helper::ClsUtiles& u = helper::utiles();
  const QString& f = c.f;
  const QString& texto = c.texto;
  const Money monto = c.monto;
  QLineEdit& caja = c.caja;
  rt::StepRunner& paso = c.paso;
  // Rules C and D: the global discount and the per-kind ones.
  struct Descuento {
    const char* campo;
    double* miembro;
    const Money* base;
    const char* mensaje;
  };
  const Descuento descuentos[] = {
      {"PorcentDescuento", &pDescuento, nullptr, nullptr},
      {"PorcentDescuento1", &pDescuento1, &s.ServiciosSinIVAOrig, "No puede descontar Servicios porque el Importe es 0.00"},
      {"PorcentDescuento2", &pDescuento2, &s.RepuestosSinIVAOrig, "No puede descontar Articulos porque el Importe es 0.00"},
      {"PorcentDescuento3", &pDescuento3, &s.OtrosSinIVAOrig,
       "No puede descontar Otros Conceptos porque el Importe es 0.00"},
  };
  for (const Descuento& d : descuentos) {
    if (!es(f, d.campo)) continue;
    c.numerico("El Campo debe ser numerico");
    const double n = NumeroRango(texto);
    if (n < 0 || n > 100) rechazaValor(s, QStringLiteral("El Porcentaje debe ser >= 0 y <= 100"));
    // The entries with a base are the per-kind discounts; the global one has none and goes on
    // below with its own limit.
    if (d.base) {
      // A discount on a kind with no amount is refused, and the box is set to zero beforehand
      // because rechazaValor does not come back. A discount of 0 passes even then.
      if (n > 0 && d.base->isZero()) {
        caja.setText(formateado(Money()));
        rechazaValor(s, QLatin1String(d.mensaje));
      }
      *d.miembro = u.TextoADouble(texto);
      if (monto != c.anterior()) {
        c.tresMarcas();
        s.TextoAnterior[f.toUpper()] = texto;
      }
      if (!s.Aceptando) c.recalcula(false, false);
      return true;
    }
    *d.miembro = u.TextoADouble(texto);
    bool cambio = false;
    if (monto != c.anterior()) {
      c.tresMarcas();
      cambio = true;
      s.TextoAnterior[f.toUpper()] = texto;
    }
    // The session's limit applies to sales, and a full 100 % is exempt from it. With a limit of
    // 20, both 20 and 100 pass and 25 is refused.
    const Money maximo = data::Session::current().DescuentoMaximo;
    if (!pEsProveedores && monto > Money() && monto != Money::fromUnits(100) && monto > maximo)
      rechazaValor(s, QStringLiteral("* No se puede ingresar un descuento mayor al ") + planoValida(maximo) + QStringLiteral(" %"));
    // A zero discount is recalculated each time, so that removing one takes effect; a positive one
    // needs the VAT mark, which tresMarcas raises on a change.
    if (!s.Aceptando && (monto <= Money() || s.mRecalcularIVA)) {
      c.recalcula(true, true);
      // Comes after the recalculation because the perceptions are computed from the net shown.
      // `cambio` forces it: going from 10 to 0 leaves the percentage at zero, and
      // RecalculaPercepcion would otherwise return at once.
      if (!pEsProveedores && (pPercepcionIVA > Money() || pPercepcionIBrutos > Money()))
        paso([&] { RecalculaPercepcion(cambio); });
    }
    return true;
  }
  return false;
}

bool FrmMvVentasTotales::reglaImporteDescuento(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const helper::ClsUtiles& u = helper::utiles();
  const QString& f = c.f;
  const QString& texto = c.texto;
  const Money monto = c.monto;
  // Rule E: the discount amount becomes a percentage of the total.
  if (es(f, "ImpDescuento")) {
    // An empty box leaves the present percentage alone.
    if (texto.isEmpty()) return true;
    c.numerico("El Campo debe ser numerico");
    // Compared as formatted text, so decimals that the box does not show are not taken for a new
    // amount.
    if (s.Aceptando || formateado(monto) == formateado(pImporteDescuento)) return true;
    const Money total = importeCampo(QStringLiteral("TOTAL"));
    // The total is the divisor below, so zero has to be refused first.
    if (total.isZero())
      rechazaValor(s, QStringLiteral("No se puede calcular el porcentaje de descuento: el TOTAL es 0"));
    // An amount of 50 on a total of 1000 gives 100 * 50 / 1000 = 5 %.
    const Money porcentaje = u.TextoACurrency(rt::CStr(rt::Value(100.0 * monto.toDouble() / total.toDouble())));
    QLineEdit* porc = campo(QStringLiteral("PorcentDescuento"));
    porc->setText(planoValida(porcentaje));
    // The percentage is checked as if it had been typed, so the range, the session's limit and the
    // recalculation all come from reglaDescuentos.
    CampoValida(*porc);
    return true;
  }
  return false;
}

bool FrmMvVentasTotales::reglaTotal(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const QString& f = c.f;
  const QString& texto = c.texto;
  const Money monto = c.monto;
  QLineEdit& caja = c.caja;
  // Rule F: the total.
  if (es(f, "TOTAL")) {
    if (!EsNumeroRegional(texto)) rechazaValor(s, QStringLiteral("Debe Ingresar un valor numérico."));
    // A negative total is refused only where it can be typed; in a read-only box it passes.
    if (!caja.isReadOnly() && monto < Money()) rechazaValor(s, QStringLiteral("Debe ingresar un positivo."));
    caja.setText(formateado(monto));
    return true;
  }
  return false;
}

bool FrmMvVentasTotales::reglaNetos(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const QString& f = c.f;
  const Money monto = c.monto;
  QLineEdit& caja = c.caja;
  const bool netosEditados = c.netosEditados;
  // Rule G: the nets.
  if (es(f, "NetoGravado") || es(f, "NetoNoGravado")) {
    c.numerico("El Campo debe ser numerico");
    // Leaving a net untouched must not start a recalculation, nor may a read-only box change the
    // stored nets.
    if (!netosEditados || caja.isReadOnly()) return true;
    if (es(f, "NetoGravado")) {
      // The stored net can hold more decimals than the box shows, so it is rounded before
      // comparing; otherwise an unedited net could look changed.
      if (monto != common::RedondeaMoneda(pNetoGravado)) {
        c.tresMarcas();
        pNetoGravado = monto;
        // A typed net becomes the new starting value, along with the current second and third
        // nets, so the Orig members match what is now in the voucher.
        s.NetoGravadoOrig = monto;
        s.NetoGravado2Orig = pNetoGravado2;
        s.NetoGravado3Orig = pNetoGravado3;
      }
      c.recalcula(false, false);
    } else {
      if (monto != pNetoNoGravado) c.tresMarcas();
      pNetoNoGravado = monto;
      s.NetoNoGravadoOrig = monto;
      if (!s.Aceptando) c.recalcula(false, false);
    }
    return true;
  }
  return false;
}

bool FrmMvVentasTotales::reglaParcial(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const QString& f = c.f;
  const Money monto = c.monto;
  QLineEdit& caja = c.caja;
  // Rule H: the partial, typed on the purchase side.
  if (es(f, "Parcial")) {
    // A disabled box cannot have been typed in, so its value is accepted without touching
    // pParcial.
    if (!caja.isEnabled()) return true;
    c.numerico("El Campo debe ser numerico");
    if (monto != pParcial) c.tresMarcas();
    pParcial = monto;
    // Both the working value and the Orig one take the typed amount, as with the nets.
    s.ParcialOrig = monto;
    if (!s.Aceptando) c.recalcula(false, false);
    return true;
  }
  return false;
}

bool FrmMvVentasTotales::reglaCascada(CampoEnValidacion& c) {
  EstadoTotales& s = estado;
  const helper::ClsUtiles& u = helper::utiles();
  const QString& f = c.f;
  const QString& texto = c.texto;
  // Rule I: the cascade discounts.
  for (int k = 1; k <= 5; ++k) {
    // Field numbers run from 1 and the array from 0, so PorcMDescuento3 is stored at index 2.
    if (f.compare(QStringLiteral("PorcMDescuento%1").arg(k), Qt::CaseInsensitive) != 0) continue;
    c.numerico("El Campo debe ser numerico");
    PorcMDescuento[static_cast<size_t>(k - 1)] = u.TextoADouble(texto);
    if (!s.Aceptando) c.recalcula(true, false);
    return true;
  }
  return false;
}

void FrmMvVentasTotales::reglaSubtotales(CampoEnValidacion& c) {
  const QString& f = c.f;
  const Money monto = c.monto;
  // Rule J: the per-kind subtotals, typed on the purchase side.
  if (pEsProveedores) {
    if (es(f, "SubServicios")) pServiciosSinIVA = monto;
    else if (es(f, "SubArticulos")) pRepuestosSinIVA = monto;
    else if (es(f, "SubOtrosConceptos")) pOtrosSinIVA = monto;
  }
}

}  // namespace payments
