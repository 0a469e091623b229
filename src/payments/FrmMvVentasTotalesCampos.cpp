// The totals fields (TXTFIELDS) as the operator walks them: the focus colours, the caption
// highlighted while a field has the focus (Resalta), Enter, Up and Down validating and moving
// along the fields' tab order, the taxed net back-computed from a typed total, and the
// recomputation from the subtotals when the totals are typed by hand.
#include "payments/FrmMvVentasTotales.h"

#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payments {

using rt::Money;

namespace {

// The fields' focus order; the purchase side's check box and perception button follow.
constexpr const char* kOrdenCampos[] = {
    "ImpDescuento3",    "ImpDescuento2",     "ImpDescuento1",     "ImpMDescuento1",   "ImpMDescuento2",
    "ImpMDescuento3",   "ImpMDescuento4",    "ImpMDescuento5",    "PorcMDescuento1",  "PorcMDescuento2",
    "PorcMDescuento3",  "PorcMDescuento4",   "PorcMDescuento5",   "PorcentDescuento3", "PorcentDescuento2",
    "PorcentDescuento1", "Parcial",          "ImpIVARec",         "TOTAL",            "SubServicios",
    "SubArticulos",     "SubOtrosConceptos", "PorcentDescuento",  "ImpDescuento",     "SubTOTAL",
    "NetoGravado",      "NetoNoGravado",     "AlicIva",           "ImporteIVA",       "AlicIVARec",
    "AlicIVA2",         "ImpIVA2",           "AlicIVA3",          "ImpIVA3",          "ImpuestoInt",
    "PercepIVA",        "PercepIb",          "ITC",
};

// The caption of a field: a control array and its index; none for an empty name.
struct Rotulo {
  // Name under which the window's WidgetRegistry keeps the label array; Resalta looks it up there
  // at each highlight.
  const char* arreglo;
  int indice;
};

// `campo` is the index in the TxtFields array, not a place in the focus order. Several fields may
// share one caption: 14, 29 and 32 all light label 0 of lblSolapa. A field without a caption gets
// index -1, which makes Resalta skip the painting but still take the amounts.
Rotulo rotuloDe(int campo) {
  switch (campo) {
    case 0: return {"lblTotales", 0};
    case 4: return {"lblTotales", 3};
    case 6: return {"lblTotales", 4};
    case 7: return {"lblTotales", 5};
    case 8: return {"lblTotales", 6};
    case 9: return {"lblTotales", 7};
    case 10: return {"lblTotales", 8};
    case 11: return {"lblTotales", 9};
    case 13: return {"lblTotales", 1};
    case 28: return {"lblTotales", 21};
    case 36: return {"lblTotales", 2};
    // The captions of the three kinds of line, which carry their configured names.
    case 14: case 29: case 32: return {"lblSolapa", 0};
    case 15: case 30: case 33: return {"lblSolapa", 1};
    case 16: case 31: case 34: return {"lblSolapa", 2};
    default: return {"", -1};
  }
}

using common::es;

// The nine fields that share the lblSolapa captions. When the totals are typed by hand, Resalta
// recomputes everything from the subtotals as one of these gains or loses the focus.
bool esFilaSubtotal(int campo) { return campo == 14 || campo == 15 || campo == 16 || (campo >= 29 && campo <= 34); }

// The fields that go back to pale yellow instead of white when the focus leaves them.
bool fondoAmarillo(int campo) { return campo == 12 || campo == 14 || campo == 15 || campo == 16; }

void colores(QLineEdit* caja, const QColor& fondo, const QColor& texto) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
}

// Plain text of an amount, without the formatting FmtMoneda gives; used for the boxes rewritten
// from the subtotals.
QString plano(Money m) { return rt::Trim(rt::CStr(rt::Value(m))); }

}  // namespace

// Does nothing for an index that has no box. The index is kept in `estado` before Resalta runs,
// since Resalta can start a whole recomputation.
void FrmMvVentasTotales::TxtFields_GotFocus(int Index) {
  QLineEdit* caja = TxtFields().as<QLineEdit>(Index);
  if (!caja) return;
  estado.IndiceCampoFoco = static_cast<int16_t>(Index);
  const data::Session& s = data::Session::current();
  // A configured background of 0 counts as not set and falls back to 0xFFFF00, which is cyan
  // because the bytes run blue, green, red. The text colour has no such fallback: 0 is simply
  // black.
  colores(caja, rt::colorFromBgr(s.ColorFondoFoco == 0 ? 0xFFFF00 : s.ColorFondoFoco), rt::colorFromBgr(s.ColorTextoFoco));
  common::gTexto().ClsEnfoque(*caja, true);
  Resalta(Index, true);
}

// Undoes the focus colours with fixed ones, not with those the box had before, so a colour given
// to a field elsewhere is lost after its first visit.
void FrmMvVentasTotales::TxtFields_LostFocus(int Index) {
  QLineEdit* caja = TxtFields().as<QLineEdit>(Index);
  if (!caja) return;
  colores(caja, fondoAmarillo(Index) ? QColor(255, 255, 192) : QColor(Qt::white), Qt::black);
  Resalta(Index, false);
}

// Handles only the keys that ClsValidar accepts; any other key leaves the field unchecked and
// KeyCode as it came. The field is checked first, and the focus moves only if the check did not
// refuse it.
void FrmMvVentasTotales::TxtFields_KeyDown(int Index, int& KeyCode, int) {
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  QLineEdit* caja = TxtFields().as<QLineEdit>(Index);
  if (!caja) return;
  const QString nombre = ui::DataField(caja);
  CampoValida(*caja);
  // Copied now because moving the focus below can run TxtFields_Validate, whose own check may
  // change the flag before the last test reads it.
  const bool rechazado = estado.ErrorValidacion;
  QLineEdit* total = campo(QStringLiteral("TOTAL"));
  if (!rechazado) {
    // Two jumps leave the ordinary order: an editable PercepIb goes straight to TOTAL, and TOTAL
    // goes to the accept button. A read-only PercepIb moves on like the other fields.
    if (es(nombre, "PercepIb") && !caja->isReadOnly()) total->setFocus(Qt::OtherFocusReason);
    else if (es(nombre, "TOTAL")) CmdAceptar->setFocus(Qt::OtherFocusReason);
    else common::gTexto().ClsKeyDown(KeyCode);
  }
  // A refused total keeps the taxed net it had: the refused text is no total to work back from.
  if (es(nombre, "TOTAL") && !total->isReadOnly() && !rechazado) netoGravadoDesdeTotal();
  KeyCode = 0;
}

// The cancel argument is ignored, so a refused field does not hold the focus through it; the
// refusal shows only in ErrorValidacion.
void FrmMvVentasTotales::TxtFields_Validate(int Index, bool&) {
  // Only a move inside the window validates: focus going to a message box (the check's own
  // refusal among them) must not check the field again.
  QWidget* destino = QApplication::focusWidget();
  // validandoCampo_ stops a second check when the running one moves the focus itself. With no
  // focused widget at all the field is still checked.
  if (validandoCampo_ || (destino && destino->window() != this)) return;
  QLineEdit* caja = TxtFields().as<QLineEdit>(Index);
  if (!caja) return;
  validandoCampo_ = true;
  CampoValida(*caja);
  validandoCampo_ = false;
}

// Called with true on entering a field and false on leaving it, and the amounts are taken both
// times. Nothing happens while the voucher is being accepted, nor for indexes outside 0 to 36.
void FrmMvVentasTotales::Resalta(int lIndex, bool Resaltado) {
  if (estado.Aceptando || lIndex < 0 || lIndex > 36) return;
  const Rotulo r = rotuloDe(lIndex);
  if (r.indice >= 0) {
    if (auto* l = ui::WidgetRegistry::of(this).array(QLatin1String(r.arreglo)).as<QLabel>(r.indice)) {
      QFont f = l->font();
      f.setBold(Resaltado);
      l->setFont(f);
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, Resaltado ? QColor(0, 0, 255) : QColor(Qt::black));
      l->setPalette(p);
    }
  }
  const QString nombre = ui::DataField(TxtFields()(lIndex));
  // On the purchase side the nets shown are the operator's figures, so they replace both the
  // member and its "Orig" copy in `estado`; the two must stay equal here.
  if (pEsProveedores && es(nombre, "NetoGravado")) {
    pNetoGravado = importeCampo(QStringLiteral("NetoGravado"));
    estado.NetoGravadoOrig = pNetoGravado;
  } else if (pEsProveedores && es(nombre, "NetoNoGravado")) {
    pNetoNoGravado = importeCampo(QStringLiteral("NetoNoGravado"));
    estado.NetoNoGravadoOrig = pNetoNoGravado;
  } else if (pTotalManual && esFilaSubtotal(lIndex)) {
    recalculoTotalManual();
  }
}

// Subtracts from the total each tax, perception and untaxed amount shown. With a TOTAL of 1210,
// ImporteIVA of 210 and the rest at zero, the net is 1000. If the deductions exceed the total, the
// net stops at zero. Only the box is written here, not pNetoGravado.
void FrmMvVentasTotales::netoGravadoDesdeTotal() {
  Money neto = importeCampo(QStringLiteral("TOTAL"));
  for (const char* c : {"PercepIb", "PercepIVA", "ImpuestoInt", "ImpIVA3", "ImpIVA2", "ImpIVARec", "ImporteIVA",
                        "NetoNoGravado"})
    neto -= importeCampo(QLatin1String(c));
  if (neto < Money()) neto = Money();
  campo(QStringLiteral("NetoGravado"))->setText(common::FmtMoneda(neto, -1, false));
}

// Rebuilds the base from the three subtotals shown: 100, 50 and 25 give 175, which becomes the
// partial, its "Orig" copy and the taxed net, in members and boxes alike. CalcularTotales comes
// last so that it starts from these values, and it is told to recalculate neither VAT nor net.
void FrmMvVentasTotales::recalculoTotalManual() {
  EstadoTotales& s = estado;
  campo(QStringLiteral("TOTAL"))->setReadOnly(false);
  pDescuento1 = importeCampo(QStringLiteral("PorcentDescuento1")).toDouble();
  pDescuento2 = importeCampo(QStringLiteral("PorcentDescuento2")).toDouble();
  pDescuento3 = importeCampo(QStringLiteral("PorcentDescuento3")).toDouble();
  s.ServiciosSinIVAOrig = importeCampo(QStringLiteral("SubServicios"));
  s.RepuestosSinIVAOrig = importeCampo(QStringLiteral("SubArticulos"));
  s.OtrosSinIVAOrig = importeCampo(QStringLiteral("SubOtrosConceptos"));
  pParcial = s.ServiciosSinIVAOrig + s.RepuestosSinIVAOrig + s.OtrosSinIVAOrig;
  s.ParcialOrig = pParcial;
  campo(QStringLiteral("Parcial"))->setText(plano(pParcial));
  pNetoGravado = pParcial;
  campo(QStringLiteral("NetoGravado"))->setText(plano(pNetoGravado));
  CalcularTotales(false, false);
}

// Needs the controls already built, as it fills in their tab order and hooks. The 38 names of
// kOrdenCampos take positions 2 to 39, the check box 40 and the perception button 41.
void FrmMvVentasTotales::conectaCampos() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  const ui::ControlArray txt = r.array(QStringLiteral("TxtFields"));
  // The tab order: the quick-entry boxes first (the load puts them there), then the fields.
  int orden = 2;
  for (const char* nombre : kOrdenCampos) {
    // ClsID turns the field name into its index in the array, so the order does not depend on how
    // the boxes are numbered.
    QWidget* w = txt(common::gTexto().ClsID(QLatin1String(nombre), txt));
    r.setTabIndex(w, orden++);
  }
  r.setTabIndex(ChkNoPasarACosto_, orden++);
  r.setTabIndex(CmdCargaPercepciones, orden++);
  // The index is captured by value because the hook runs long after this loop has ended.
  for (int i : txt.indexes())
    ui::setValidate(txt(i), [this, i](bool& Cancel) { TxtFields_Validate(i, Cancel); });
  connect(CmdCargaPercepciones, &QPushButton::clicked, this, [this] { CmdCargaPercepciones_Click(); });
}

// Focus events are acted on but reported as not consumed, so the box still does its own focus
// work. Only a key handled by TxtFields_KeyDown is swallowed.
bool FrmMvVentasTotales::eventoCampos(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QLineEdit*>(watched);
  if (!w || ui::Name(w).compare(QLatin1String("TxtFields"), Qt::CaseInsensitive) != 0) return false;
  const int i = ui::Index(w);
  if (t == QEvent::FocusIn) {
    TxtFields_GotFocus(i);
  } else if (t == QEvent::FocusOut) {
    TxtFields_LostFocus(i);
  } else {
    auto* k = static_cast<QKeyEvent*>(event);
    int codigo = ui::keyCodeOf(*k);
    // Ordinary typing leaves here and reaches the box untouched.
    if (!common::gTexto().ClsValidar(codigo)) return false;
    TxtFields_KeyDown(i, codigo, ui::shiftOf(k->modifiers()));
    return true;
  }
  return false;
}

}  // namespace payments
