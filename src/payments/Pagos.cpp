// The payments tab of the totals window: the payment grid's set-up, the default line and the
// change line, the balance shown in lblVuelto, the quick entry by code, amount and picture
// button, a cheque entered twice, emptying a line, the retention sums; and the least forms of
// the card, currency and portfolio dialogs and the lookups.
#include "payments/FrmMvVentasTotales.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "payments/MediosDePago.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"

#include <QAbstractButton>
#include <algorithm>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace payments {

using rt::Money;
namespace CM = common::ColMedioPago;

namespace {

// The carriage return code. The picture buttons and the event routine pass it in a variable,
// because the KeyPress handlers take the key by reference and set it to 0.
constexpr int kEnter = 13;

Money importeDe(const QString& texto) { return helper::utiles().TextoACurrency(texto); }

// Works on a copy of the box's palette and replaces two roles, so its other colours stay as they
// were.
void colorCaja(QLineEdit* caja, const QColor& fondo, const QColor& texto) {
  if (!caja) return;
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
}

void blanca(QLineEdit* caja) { colorCaja(caja, Qt::white, Qt::black); }

// The session keeps these colours in blue-green-red order, hence the conversion before they reach
// a Qt palette.
void colorFoco(QLineEdit* caja) {
  const data::Session& s = data::Session::current();
  colorCaja(caja, rt::colorFromBgr(s.ColorFondoFoco), rt::colorFromBgr(s.ColorTextoFoco));
}

// The payment account of an optional code, left open in `rs`.
bool cuentaDeCodigo(const QString& codigo, db::Recordset& rs) {
  return common::BuscaEnTabla(QStringLiteral("MA_CUENTAS"), rt::Trim(codigo), QStringLiteral("CodigoOpcional"), &rs);
}


// Amounts go into cells and boxes as plain text, which importeDe reads back later.
QString textoPlano(Money m) { return rt::Trim(rt::CStr(rt::Value(m))); }

// The change line: a negative line of the cash code (the one the window wrote, or one typed);
// 0 when there is none.
int filaVuelto(const ui::FlexGrid& g, const QString& codigoContado) {
  const QString contado = rt::Trim(codigoContado);
  // Without this test an empty cash code would match lines that have no code yet.
  if (contado.isEmpty()) return 0;
  // The search starts at 1 because row 0 is the heading, which leaves 0 free to mean "none". With
  // cash lines of 1200 and -200 it returns the row of the -200.
  for (int f = 1; f < g.Rows(); ++f)
    if (rt::Trim(g.TextMatrix(f, CM::Cpte)).compare(contado, Qt::CaseInsensitive) == 0 &&
        importeDe(g.TextMatrix(f, CM::Importe)) < Money())
      return f;
  return 0;
}

// A routine whose every failing step is skipped.
rt::StepRunner salteaErrores(const QString& rutina) {
  return rt::StepRunner(rutina, [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

}  // namespace

// Each step has its own runner call, so one that fails does not keep the next ones from running.
// carga() stands outside the runner, so its errors are not skipped.
void FrmMvVentasTotales::InicializaGrids() {
  carga();
  rt::StepRunner paso = salteaErrores(QStringLiteral("InicializaGrids"));
  paso.ejecuta([&] {
    paso([&] { InicializaGridsMP(pagos_, *this); });
    paso([&] { pagos_.Refresh(); });
    paso([&] { txtEdit2->setVisible(false); });
    paso([&] { ChkImprimeCobranza->setChecked(rt::Val(rt::Trim(data::Cfg(QLatin1String(kClaveImprimeRecibo)))) != 0); });
  });
}

// Works out the balance, then either adjusts the change line already in the grid or proposes a
// cash line, and writes lblVuelto last. A positive balance is still owed by the customer; a
// negative one is change to hand back. TxtAux2_KeyPress calls it after each accepted payment, and
// TxtAux1_KeyPress when a code's line was taken away.
void FrmMvVentasTotales::MediosPagoDefault() {
  carga();
  EstadoTotales& s = estado;
  if (s.Aceptando) return;
  ui::FlexGrid& g = pagos_;
  // Shared by the steps below. As failing steps are skipped, it stays zero if the first one fails,
  // and zero proposes no line.
  Money saldo;
  bool termina = false;
  rt::StepRunner paso = salteaErrores(QStringLiteral("MediosPagoDefault"));

  // The default step on row `r`; sets `termina` when the change line is refused.
  auto lineaDefault = [&](int r) {
    db::Recordset rs;
    // Two rows are the heading and a single payment line: at that point the quick entry boxes are
    // filled with the cash code and the balance, ready for Enter.
    if (g.Rows() == 2) {
      paso([&] { TxtAux1->setText(s.CodigoContado); });
      paso([&] {
        if (cuentaDeCodigo(s.CodigoContado, rs)) {
          LblDescAux->setText(db::fieldText(rs, "Descripcion"));
          TxtAux2->setText(textoPlano(saldo));
        }
      });
    }
    // Change is written into the grid at once, while an amount still owed remains a proposal in
    // the boxes. With 1000 to pay and 1200 paid the balance is -200, and a cash line of -200 is
    // written.
    if (saldo < Money()) {
      // Starts false because a lookup that fails is skipped; in that case, as when no account
      // matches, the routine returns before writing an amount.
      bool hallada = false;
      paso([&] { g.setTextMatrix(r, CM::Cpte, s.CodigoContado); });
      paso([&] { hallada = cuentaDeCodigo(s.CodigoContado, rs); });
      if (!hallada) return;
      paso([&] { g.setTextMatrix(r, CM::Descripcion, db::fieldText(rs, "Descripcion")); });
      paso([&] {
        if (rt::Trim(db::fieldText(rs, "TipoVista")).compare(QLatin1String("BC"), Qt::CaseInsensitive) == 0)
          g.setTextMatrix(r, CM::CodBanco, accounting::ObtieneBancoDeCuenta(db::fieldText(rs, "CODIGO")));
      });
      // The amount must be in its cell before ObtieneTotales runs, so that the totals are taken
      // with the change line included.
      paso([&] { g.setTextMatrix(r, CM::Importe, textoPlano(saldo)); });
      paso([&] { PintarImportes(); });
      bool rechazo = false;
      paso([&] { ObtieneTotales(rechazo); });
      // A refused change line ends the whole routine, so the balance label keeps its previous
      // text.
      if (rechazo) {
        s.ErrorValidacion = true;
        termina = true;
        return;
      }
      paso([&] { g.setCol(CM::Cpte); });
    } else {
      paso([&] { PintarImportes(); });
      bool ignorado = false;
      paso([&] { ObtieneTotales(ignorado); });
    }
  };

  paso.ejecuta([&] {
    // 1.
    paso([&] {
      // ObtieneTotales runs before the three boxes are read. Its refusal does not matter here,
      // since no line has been written yet.
      bool ignorado = false;
      ObtieneTotales(ignorado);
      saldo = SaldoPago(importeDe(TxtTot_Debitos->text()), importeDe(TxtImporteRecargo->text()),
                        importeDe(TxtTot_Cobrado->text()));
    });
    // 2. An amount to collect handed over stands for the balance until it has been shown once.
    paso([&] {
      if (pTotalCobrarComanda > Money() && !YaPaso) {
        saldo = pTotalCobrarComanda;
        TxtTot_Debitos->setText(textoPlano(pTotalCobrarComanda));
      }
    });
    // A line paid after the change was given changes that change line instead of adding another:
    // the window shows one change, the one the lines hand back.
    const int vuelto = pEsProveedores || saldo.isZero() ? 0 : filaVuelto(g, s.CodigoContado);
    if (vuelto > 0) {
      paso([&] {
        // The balance is added to the change and capped at zero, so the line never turns into a
        // payment. A change of -200 with a further 50 paid becomes -250; with 300 more owed, -200
        // + 300 gives 100, which is capped to 0, and the line is emptied.
        const Money nuevo = std::min(Money(), importeDe(g.TextMatrix(vuelto, CM::Importe)) + saldo);
        if (nuevo.isZero())
          PagoCpteMPVaciaLinea(vuelto);
        else
          g.setTextMatrix(vuelto, CM::Importe, textoPlano(nuevo));
        PintarImportes();
        bool ignorado = false;
        ObtieneTotales(ignorado);
        // The balance is taken again because the change line has just moved: in the capped case
        // above, 100 is still owed and must be shown as missing.
        saldo = SaldoPago(importeDe(TxtTot_Debitos->text()), importeDe(TxtImporteRecargo->text()),
                          importeDe(TxtTot_Cobrado->text()));
        // Searched again by content, as emptying the line may have removed its row and moved the
        // later ones up.
        const int queda = filaVuelto(g, s.CodigoContado);
        // Once the lines settle the total the balance is zero, so the label takes the change
        // line's own negative amount and still tells the operator how much to hand back.
        if (queda > 0 && saldo.isZero()) saldo = importeDe(g.TextMatrix(queda, CM::Importe));
      });
    }
    // 3.
    if (vuelto == 0 && !saldo.isZero() && !pEsProveedores && !rt::Trim(s.CodigoContado).isEmpty()) {
      // Stays -1 when no row qualifies, and then nothing is proposed.
      int fila = -1;
      paso([&] {
        // The current row is taken if it has no code, otherwise the one below if that is free. At
        // the end of the grid a row is added just for change, since an amount still owed needs no
        // line of its own.
        const int r = g.Row();
        if (g.TextMatrix(r, CM::Cpte).isEmpty()) {
          fila = r;
        } else if (r + 1 < g.Rows()) {
          if (g.TextMatrix(r + 1, CM::Cpte).isEmpty()) {
            g.setRow(r + 1);
            fila = r + 1;
          }
        } else if (saldo < Money()) {
          g.setRows(g.Rows() + 1);
          g.setRow(r + 1);
          fila = r + 1;
        }
      });
      if (fila > 0) lineaDefault(fila);
      if (termina) return;
    }
    // 4.
    paso([&] {
      // Shown without its sign because the wording carries it. A zero balance takes the second
      // branch.
      const QString importe = common::FmtMoneda(saldo.abs(), -1, false);
      if (saldo > Money()) {
        lblVuelto->setText(QStringLiteral("Faltante: ") + importe);
        lblVuelto->setColores(Qt::black, Qt::white);
      } else {
        lblVuelto->setText(QStringLiteral("Su vuelto: ") + importe);
        lblVuelto->setColores(Qt::red, Qt::white);
      }
    });
  });
}

// Refreshes the label alone: unlike MediosPagoDefault it writes no payment line and does not look
// at pTotalCobrarComanda, so it can be called without altering what the operator has entered.
void FrmMvVentasTotales::MuestraVuelto() {
  carga();
  bool ignorado = false;
  ObtieneTotales(ignorado);
  Money saldo = SaldoPago(importeDe(TxtTot_Debitos->text()), importeDe(TxtImporteRecargo->text()),
                          importeDe(TxtTot_Cobrado->text()));
  // Settled by a change line: the change it hands back is what the operator must see.
  const int vuelto = pEsProveedores ? 0 : filaVuelto(MSFlexGrid2(), estado.CodigoContado);
  // With 1000 to pay and lines of 1200 and -200, the balance is 0 but the label shows 200 as
  // change.
  if (saldo.isZero() && vuelto > 0) saldo = importeDe(MSFlexGrid2().TextMatrix(vuelto, CM::Importe));
  if (saldo > Money()) {
    lblVuelto->setText(QStringLiteral("Faltante: ") + common::FmtMoneda(saldo, -1, false));
    lblVuelto->setColores(Qt::black, Qt::white);
  } else if (saldo.isZero()) {
    lblVuelto->setText(QStringLiteral("Su vuelto: 0"));
    lblVuelto->setColores(Qt::black, Qt::white);
  } else {
    lblVuelto->setText(QStringLiteral("Su vuelto: ") + common::FmtMoneda(saldo.abs(), -1, false));
    lblVuelto->setColores(Qt::red, Qt::white);
  }
}

// Looks for the same cheque by bank, series and number; the payment code plays no part in it.
// Enfila is written only when the result is true, with the first matching row.
bool FrmMvVentasTotales::PagoCpteMPDuplicado(const QString&, const QString& Banco, const QString& Serie,
                                             const QString& Numero, int16_t& Enfila) {
  const ui::FlexGrid& g = MSFlexGrid2();
  for (int f = 1; f < g.Rows(); ++f) {
    // The current row holds the cheque being entered and would match itself.
    if (f == g.Row()) continue;
    if (MismoCheque(g.TextMatrix(f, CM::CodBanco), g.TextMatrix(f, CM::Serie), g.TextMatrix(f, CM::Numero), Banco,
                    Serie, Numero)) {
      Enfila = static_cast<int16_t>(f);
      return true;
    }
  }
  return false;
}

// Keeps at least one payment line under the heading: the last one left is blanked, any other is
// removed. Removal moves the rows below up by one, so a caller must look up again any row number
// it holds. The totals are taken afresh in both cases.
void FrmMvVentasTotales::PagoCpteMPVaciaLinea(int Enfila) {
  ui::FlexGrid& g = MSFlexGrid2();
  if (g.Rows() > 2) {
    g.RemoveItem(Enfila);
  } else {
    for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(Enfila, c, QString());
  }
  bool ignorado = false;
  ObtieneTotales(ignorado);
}

// One line with a code is enough, whatever its amount, and the search stops there. A run-time
// failure goes to the common error dialog, whose answer tells the runner how to go on.
bool FrmMvVentasTotales::CargoMediosDePago() {
  const ui::FlexGrid& g = MSFlexGrid2();
  bool hay = false;
  rt::StepRunner paso(QStringLiteral("CargoMediosDePago"), [](rt::RuntimeError& e) {
    return data::gDB().TratamientoErrores(e, 18, QStringLiteral("CargoMediosDePago"));
  });
  paso.ejecuta([&] {
    for (int f = 1; f < g.Rows() && !hay; ++f)
      paso([&] { hay = !rt::Trim(g.TextMatrix(f, CM::Cpte)).isEmpty(); });
  });
  return hay;
}

void FrmMvVentasTotales::Tot_Retenciones() {
  const ui::FlexGrid& g = MSFlexGrid2();
  // Summed in locals and stored at the end, so repeated calls do not pile up.
  Money iva, ib, gan;
  for (int f = 1; f < g.Rows(); ++f) {
    const QString clase = rt::Trim(g.TextMatrix(f, CM::AuxMedioDePago)).toUpper();
    const Money m = importeDe(g.TextMatrix(f, CM::Importe));
    if (clase == QLatin1String("RI")) iva += m;
    else if (clase == QLatin1String("RB")) ib += m;
    else if (clase == QLatin1String("RG")) gan += m;
  }
  // Assigned even when no line matched, which brings the three sums back to zero after the last
  // retention line is removed. Two of these members are also set by reglaImportes when a
  // perception is typed.
  mTotalRetGan = gan;
  mTotalRetIB = ib;
  mTotalRetIVA = iva;
}

// ---- Quick entry ----

void FrmMvVentasTotales::TxtAux1_KeyPress(int& KeyAscii) {
  carga();
  EstadoTotales& s = estado;
  ui::FlexGrid& g = pagos_;
  // Read before CampoValida, which can leave the box empty; the cell is later written from this
  // copy.
  const QString codigo = rt::Trim(TxtAux1->text());
  if (KeyAscii != kEnter) return;
  // A code this long is no payment code (a picture button may carry one).
  if (codigo.length() > 10) {
    KeyAscii = 0;
    return;
  }
  KeyAscii = 0;
  if (codigo.isEmpty()) return;
  // Entry goes to the last row. If that row already has a code, a new one is added so that no
  // payment is overwritten.
  g.setRow(g.Rows() - 1);
  g.setCol(CM::Cpte);
  if (!rt::Trim(g.TextMatrix(g.Row(), CM::Cpte)).isEmpty()) {
    g.setRows(g.Rows() + 1);
    g.setRow(g.Rows() - 1);
  }
  // The box is prepared for the code column first, because CampoValida chooses its rule by the
  // box's DataField.
  TextPropiedades(*TxtAux1, CM::Cpte);
  s.TxtActivo = TxtAux1;
  CampoValida(*TxtAux1);
  const int fila = g.Row();
  if (s.ErrorValidacion) {
    // A refused code must not stay in the line, or CargoMediosDePago would count it as a payment.
    g.setTextMatrix(fila, CM::Cpte, QString());
    // A card window cancelled took its line away: the window proposes again what it proposed
    // before, for the next keys to replace.
    if (TxtAux1->text().isEmpty()) {
      MediosPagoDefault();
      TxtAux1->selectAll();
    }
    return;
  }
  g.setTextMatrix(fila, CM::Cpte, helper::utiles().AjustaCodigo(codigo, 4));
  enfoca(TxtAux2);
  LblDescAux->setText(g.TextMatrix(fila, CM::Descripcion));
  // A card plan with a surcharge has already put its amount into the amount box.
  if (g.TextMatrix(fila, CM::Observaciones).startsWith(QLatin1Char('@'))) {
    // Confirms the amount as if Enter had been pressed in its box, so the line is completed
    // without another key.
    int enter = kEnter;
    TxtAux2_KeyPress(enter);
  }
}

void FrmMvVentasTotales::TxtAux2_KeyPress(int& KeyAscii) {
  carga();
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  EstadoTotales& s = estado;
  ui::FlexGrid& g = pagos_;
  g.setRow(g.Rows() - 1);
  g.setCol(CM::Importe);
  TextPropiedades(*TxtAux2, CM::Importe);
  s.TxtActivo = TxtAux2;
  // Only a positive amount is copied before the check; zero or a negative one reaches CampoValida
  // through the box alone.
  if (importeDe(TxtAux2->text()) > Money()) g.setTextMatrix(g.Row(), CM::Importe, TxtAux2->text());
  CampoValida(*TxtAux2);
  if (s.ErrorValidacion) {
    // The card line went with its card window: the next code starts a new one.
    if (rt::Trim(g.TextMatrix(g.Row(), CM::Cpte)).isEmpty()) {
      enfoca(TxtAux1);
      TxtAux1->clear();
      TxtAux2->clear();
    }
    return;
  }
  // Must run before the blank row is added, while the line just paid is still the last: change is
  // then placed right below it. If row 1 pays 1200 of 1000, row 2 gets -200 and row 3 becomes the
  // blank one.
  MediosPagoDefault();
  g.setRows(g.Rows() + 1);
  g.setRow(g.Rows() - 1);
  if (MSFlexGrid2View && MSFlexGrid2View->CellTop() + MSFlexGrid2View->CellHeight() > MSFlexGrid2View->Height())
    g.setTopRow(g.TopRow() + 1);
  enfoca(TxtAux1);
  TxtAux1->clear();
  TxtAux2->clear();
}

// Called before the box takes the key, so the length measured is that of the text already there.
void FrmMvVentasTotales::TxtAux1_KeyDown(int&, int) {
  // A code too long to be one is no longer shown.
  if (rt::Trim(TxtAux1->text()).length() > 10) colorCaja(TxtAux1, Qt::white, Qt::white);
}

void FrmMvVentasTotales::TxtAux1_GotFocus() {
  colorFoco(TxtAux1);
  TxtAux1->setSelection(0, rt::Trim(TxtAux1->text()).length());
  // The other box loses its focus background but keeps its text colour, unlike with blanca.
  colorCaja(TxtAux2, Qt::white, TxtAux2->palette().color(QPalette::Text));
  pagos_.setRow(pagos_.Rows() - 1);
  pagos_.setCol(CM::Cpte);
  TextPropiedades(*TxtAux1, CM::Cpte);
  estado.TxtActivo = TxtAux1;
}

void FrmMvVentasTotales::TxtAux2_GotFocus() {
  rt::StepRunner paso = salteaErrores(QStringLiteral("TxtAux2_GotFocus"));
  paso.ejecuta([&] {
    paso([&] { colorFoco(TxtAux2); });
    paso([&] { TxtAux2->setSelection(0, rt::Trim(TxtAux2->text()).length()); });
    paso([&] { colorCaja(TxtAux1, Qt::white, TxtAux1->palette().color(QPalette::Text)); });
    // An amount needs a code first, so with none typed the focus goes back to the code box.
    paso([&] {
      if (rt::Trim(TxtAux1->text()).isEmpty()) enfoca(TxtAux1);
    });
  });
}

void FrmMvVentasTotales::TxtAux1_LostFocus() { blanca(TxtAux1); }
void FrmMvVentasTotales::TxtAux2_LostFocus() { blanca(TxtAux2); }
void FrmMvVentasTotales::txtEdit2_LostFocus() { blanca(txtEdit2); }

// The button's Tag holds the payment code; putting it in the box and sending Enter gives a click
// the same checks as typing.
void FrmMvVentasTotales::ImgMP_Click(int Index) {
  carga();
  const ui::ControlArray img = ui::WidgetRegistry::of(this).array(QStringLiteral("ImgMP"));
  TxtAux1->setText(ui::Tag(img(Index)));
  int enter = kEnter;
  TxtAux1_KeyPress(enter);
}

void FrmMvVentasTotales::MSFlexGrid2_EnterCell() {
  estado.TxtActivo = txtEdit2;
  TextPropiedades(*txtEdit2, pagos_.Col());
}

void FrmMvVentasTotales::conectaEntradaRapida() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  const ui::ControlArray img = r.array(QStringLiteral("ImgMP"));
  // The index is captured by value, as the loop variable is gone by the time of the click.
  for (int i : img.indexes())
    if (auto* b = img.as<QAbstractButton>(i)) connect(b, &QAbstractButton::clicked, this, [this, i] { ImgMP_Click(i); });
  // The grid view must exist by now: it is used here without a null test.
  MSFlexGrid2View->EnterCell = [this] { MSFlexGrid2_EnterCell(); };
}

// Returns true for an event dealt with here. Focus events return false, so the box still does its
// own focus handling.
bool FrmMvVentasTotales::eventoEntradaRapida(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (watched == TxtAux1 || watched == TxtAux2) {
    if (t == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (watched == TxtAux1) {
        // KeyDown goes first, for every key in the code box, Enter included.
        int codigo = ui::keyCodeOf(*k);
        TxtAux1_KeyDown(codigo, ui::shiftOf(k->modifiers()));
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        int enter = kEnter;
        if (watched == TxtAux1) TxtAux1_KeyPress(enter);
        else TxtAux2_KeyPress(enter);
        return true;
      }
    } else if (t == QEvent::FocusIn) {
      if (watched == TxtAux1) TxtAux1_GotFocus();
      else TxtAux2_GotFocus();
    } else if (t == QEvent::FocusOut) {
      if (watched == TxtAux1) TxtAux1_LostFocus();
      else TxtAux2_LostFocus();
    }
    return false;
  }
  if (watched == txtEdit2 && t == QEvent::FocusOut) {
    txtEdit2_LostFocus();
    return false;
  }
  if (t == QEvent::MouseButtonPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    const QString nombre = w ? ui::Name(w) : QString();
    if (nombre.compare(QLatin1String("LblCod"), Qt::CaseInsensitive) == 0 ||
        nombre.compare(QLatin1String("LblMPDesc"), Qt::CaseInsensitive) == 0) {
      // The labels share their index with the picture button, so a click on either acts as a click
      // on the picture.
      ImgMP_Click(ui::Index(w));
      return true;
    }
  }
  return false;
}

}  // namespace payments
