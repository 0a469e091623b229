// Acceptance and cancellation of the totals window: the VAT-rate guard, the payment totals and
// the duplicate check, the final checks, the copy of the shown totals into the members, the
// card surcharge carried into the voucher and the rule that sends the operator to the payments
// tab before a voucher is accepted without payment.
#include "payments/FrmMvVentasTotales.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "payments/ComprobanteTotales.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace payments {

using rt::Money;
namespace CM = common::ColMedioPago;

namespace {

// Text to Money goes through the shared helper, so field texts and grid cells in these routines
// are converted alike before they are added or compared.
Money aImporte(const QString& texto) { return helper::utiles().TextoACurrency(texto); }
QString enFormato(Money m) { return common::FmtMoneda(m, -1, false); }

// A routine whose every failing step is skipped.
rt::StepRunner sinErrores(const QString& rutina) {
  return rt::StepRunner(rutina, [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

}  // namespace

// Aceptando stays true from step 2 until a check stops the acceptance or Aceptar clears it, so a
// new early return placed after step 2 has to clear it too.
void FrmMvVentasTotales::CmdAceptar_Click() {
  carga();
  EstadoTotales& s = estado;
  // 1.
  if (!pEsProveedores) {
    CampoValida(*campo(QStringLiteral("PorcentDescuento")));
    const int impDescuento = common::gTexto().ClsID(QStringLiteral("ImpDescuento"), TxtFields());
    // The discount amount is validated here only when it is the field IndiceCampoFoco points to;
    // the percentage above is validated whichever field has the focus.
    if (s.IndiceCampoFoco == impDescuento) CampoValida(*campo(QStringLiteral("ImpDescuento")));
  }
  // 2.
  s.Aceptando = true;
  // 3. An acceptance that stops lets the next change be recomputed again: Aceptando is cleared.
  if (!ValidaAlicuotasIVA()) {
    ui::MsgBox(QStringLiteral("Datos no válidos, no puede haber neto gravado sin alícuotas de iva"),
               ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    s.Aceptando = false;
    return;
  }
  // 4.
  bool lerror = false;
  // ObtieneTotales sets lerror to true on a duplicate but does not set it back to false, so the
  // variable has to start as false.
  ObtieneTotales(lerror);
  if (lerror) {
    s.Aceptando = false;
    return;
  }
  // 5. A code and an amount typed but not yet confirmed become a payment line.
  if (aImporte(TxtTot_Cobrado->text()).isZero()) {
    ObtieneTotales(lerror);
    if (lerror) {
      s.Aceptando = false;
      return;
    }
    // The key handler is called directly with 13, the Enter code, as if the operator had confirmed
    // the box. An empty box is passed over.
    if (!TxtAux1->text().isEmpty()) {
      int enter = 13;
      TxtAux1_KeyPress(enter);
    }
    if (!TxtAux2->text().isEmpty()) {
      int enter = 13;
      TxtAux2_KeyPress(enter);
    }
  }
  // 6.
  Aceptar();
}

// True means the acceptance may go on: some rate is set, there is no taxed net, or CondIvaEmpresa
// is 5 or 7. A net of 100.00 with the four rates at zero is refused for any other value.
bool FrmMvVentasTotales::ValidaAlicuotasIVA() {
  const Money tasas = importeCampo(QStringLiteral("AlicIva")) + importeCampo(QStringLiteral("AlicIVARec")) +
                      importeCampo(QStringLiteral("AlicIVA2")) + importeCampo(QStringLiteral("AlicIVA3"));
  if (!tasas.isZero() || importeCampo(QStringLiteral("NetoGravado")).isZero()) return true;
  const int c = data::Session::current().CondIvaEmpresa;
  return c == 5 || c == 7;
}

// Works the payment totals out again from the grid on each call. The steps are nested in one
// runner that skips failures, so a line that cannot be read does not keep the others from being
// added or the later totals from being shown.
void FrmMvVentasTotales::ObtieneTotales(bool& lerror) {
  carga();
  rt::StepRunner paso = sinErrores(QStringLiteral("ObtieneTotales"));
  ui::FlexGrid& g = pagos_;
  Money cobrado, creditos, recargo;
  paso.ejecuta([&] {
    // 2.
    for (int f = 1; f < g.Rows(); ++f) {
      paso([&] {
        cobrado += aImporte(g.TextMatrix(f, CM::Importe));
        const QString obs = g.TextMatrix(f, CM::Observaciones);
        // An observation that starts with "@" carries the card surcharge of its line: "@150" adds
        // 150 to recargo, while the line's own amount goes to cobrado.
        if (obs.startsWith(QLatin1Char('@'))) recargo += aImporte(obs.mid(1));
        // The cell is rewritten in display format after its amount has been added, so the sum uses
        // the text as it was entered.
        g.setTextMatrix(f, CM::Importe, common::FmtMoneda(g.TextMatrix(f, CM::Importe), -1, false));
      });
    }
    // 3.
    paso([&] { cobrado += aImporte(TxtTot_Descuentos->text()); });
    // 4.
    paso([&] {
      TxtTot_Cobrado->setText(enFormato(cobrado));
      TxtTot_Creditos->setText(enFormato(creditos));
      TxtImporteRecargo->setText(enFormato(recargo));
    });
    // 5.
    paso([&] {
      // The advance is what was collected beyond the voucher and its surcharge. With 1200
      // collected, debits of 1000 and a surcharge of 50 it is 150; with 900 collected the result
      // is -150 and is shown as zero.
      Money anticipo = (cobrado + creditos) - (aImporte(TxtTot_Debitos->text()) + recargo);
      if (anticipo < Money()) anticipo = Money();
      TxtAnticipo->setText(enFormato(anticipo));
    });
    // 6.
    paso([&] { Tot_Retenciones(); });
    // 7.
    paso([&] { LBLTOTAL->setText(QStringLiteral("Total :   ") + enFormato(importeCampo(QStringLiteral("TOTAL")) + recargo)); });
    // 8. A negative line as large as the voucher is a line entered twice with the wrong sign.
    paso([&] {
      const Money debitos = aImporte(TxtTot_Debitos->text());
      for (int f = 1; f < g.Rows(); ++f) {
        const Money m = aImporte(g.TextMatrix(f, CM::Importe));
        // With debits of 500.00 a line of -500.00 stops the acceptance and one of -499.99 does
        // not. The first match ends the search, so one message is shown. Debits of zero never
        // match, as the line must be below zero.
        if (m < Money() && -m == debitos) {
          ui::MsgBox(QStringLiteral("Medios de pago incorrectos, verifique duplicados."), ui::vbCritical,
                     QStringLiteral("Aviso"));
          lerror = true;
          return;
        }
      }
    });
  });
}

// Runs after the checks of CmdAceptar_Click and ends in one of three ways: refused by
// DatosValidos, sent to the payments tab with the window still open, or hidden.
void FrmMvVentasTotales::Aceptar() {
  EstadoTotales& s = estado;
  // 1.
  bool ignorado = false;
  // Totals are taken again because the Enter presses in CmdAceptar_Click may have added payment
  // lines since the last run.
  ObtieneTotales(ignorado);
  // 2. The receipt choice is remembered even when the checks below refuse.
  data::GrabaCfg(QLatin1String(kClaveImprimeRecibo), rt::Value(ChkImprimeCobranza->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
                 QString(), false, QStringLiteral("DATOS"));
  // 3.
  if (!DatosValidos()) {
    s.Aceptando = false;
    return;
  }
  // 4.
  CargarValores();
  // 5.
  pImprimirRecibo = ChkImprimeCobranza->isChecked();
  // This is set before step 8, so it is already true while the operator is sent to the payments
  // tab; cmdCancelar_Click puts it back to false.
  pAcepto = true;
  s.Aceptando = false;
  // 6.
  pCargoMediosDePago = CargoMediosDePago();
  // 7. The card surcharge goes into the voucher and the discount is spread again.
  const Money recargo = aImporte(TxtImporteRecargo->text());
  if (pCargoMediosDePago && recargo > Money()) {
    comprobante_.AgregoRegargo(recargo);
    // The amount due grows by the surcharge: debits of 1000 with a surcharge of 50 become 1050.
    TxtTot_Debitos->setText(rt::CStr(rt::Value(aImporte(TxtTot_Debitos->text()) + recargo)));
    TxtImporteRecargo->setText(QString());
    s.TextoAnterior[QStringLiteral("PORCENTDESCUENTO")] = QStringLiteral("0");
    CampoValida(*campo(QStringLiteral("PorcentDescuento")));
    // CargarValores copied the net before the surcharge entered the voucher, so the member is read
    // again from the field.
    pNetoGravado = importeCampo(QStringLiteral("NetoGravado"));
  }
  // 8. Without payments the operator is sent to the payments tab twice.
  if (SSTab1->currentIndex() == 0 || !pCargoMediosDePago) {
    // This overrides the receipt choice taken in step 5, and the discount and withholding totals
    // are dropped with it, since no payment goes with the voucher on this path.
    pImprimirRecibo = false;
    mTotalDescuentos = Money();
    mTotalRetGan = Money();
    mTotalRetIB = Money();
    mTotalRetIVA = Money();
    // When the payments tab is hidden there is nowhere to send the operator, and the window closes
    // at the first attempt.
    if (SSTab1->isTabVisible(1)) {
      SSTab1->setCurrentIndex(1);
      ++s.IntentosSinPago;
      // Counting from zero, attempts one and two return with the window open and the third falls
      // through to Hide. An acceptance made from the payments tab with payments loaded does not
      // enter this block.
      if (s.IntentosSinPago < 3) return;
    }
  }
  // 9.
  Hide();
}

// The members take the amounts the fields show, so the voucher gets what the operator saw. The
// second and third VAT rates with their amounts, and the ITC, are not copied here.
void FrmMvVentasTotales::CargarValores() {
  pParcial = importeCampo(QStringLiteral("Parcial"));
  pDescuento = importeCampo(QStringLiteral("PorcentDescuento")).toDouble();
  pDescuento1 = importeCampo(QStringLiteral("PorcentDescuento1")).toDouble();
  pDescuento2 = importeCampo(QStringLiteral("PorcentDescuento2")).toDouble();
  pDescuento3 = importeCampo(QStringLiteral("PorcentDescuento3")).toDouble();
  pImporteDescuento = importeCampo(QStringLiteral("ImpDescuento"));
  pImporteDescuento1 = importeCampo(QStringLiteral("ImpDescuento1"));
  pImporteDescuento2 = importeCampo(QStringLiteral("ImpDescuento2"));
  pImporteDescuento3 = importeCampo(QStringLiteral("ImpDescuento3"));
  pSubtotal = importeCampo(QStringLiteral("SubTOTAL"));
  pAlicIVA = textoCampo(QStringLiteral("AlicIva"));
  pAlicIVARec = textoCampo(QStringLiteral("AlicIvaRec"));
  pImporteIVA = importeCampo(QStringLiteral("ImporteIVA"));
  pImporteIVARec = importeCampo(QStringLiteral("ImpIVARec"));
  pPercepcionIVA = importeCampo(QStringLiteral("PercepIVA"));
  pPercepcionIBrutos = importeCampo(QStringLiteral("PercepIB"));
  pImpuestoInterno = importeCampo(QStringLiteral("ImpuestoInt"));
  pNetoGravado = importeCampo(QStringLiteral("NetoGravado"));
  pNetoNoGravado = importeCampo(QStringLiteral("NetoNoGravado"));
  pTotal = importeCampo(QStringLiteral("Total"));
}

// CampoValida reports through the shared flag ErrorValidacion, which is why it is cleared first
// and read after each call. The first failure ends the checks.
bool FrmMvVentasTotales::DatosValidos() {
  EstadoTotales& s = estado;
  // 1.
  s.ErrorValidacion = false;
  // 2.
  const ui::ControlArray txt = TxtFields();
  for (int i : txt.indexes()) {
    // A control of the array that is not a line edit gives a null pointer and is passed over.
    if (auto* t = txt.as<QLineEdit>(i)) CampoValida(*t);
    if (s.ErrorValidacion) return false;
  }
  // 3. Every payment line through the grid's editor, cell by cell.
  ui::FlexGrid& g = pagos_;
  for (int f = 1; f < g.Rows(); ++f) {
    // A row without a Cpte is not taken as a payment line and goes unchecked.
    if (g.TextMatrix(f, CM::Cpte).isEmpty()) continue;
    g.setRow(f);
    for (int c : {CM::Cpte, CM::Numero, CM::Importe, CM::Vencimiento}) {
      g.setCol(c);
      const QString celda = g.TextMatrix(f, c);
      // The amount goes into the editor as a plain number instead of the formatted text that
      // ObtieneTotales left in the cell.
      txtEdit2->setText(c == CM::Importe ? rt::CStr(rt::Value(aImporte(celda))) : celda);
      // One editor serves four columns, so it has to take on the properties of the current column
      // before CampoValida looks at it.
      TextPropiedades(*txtEdit2, c);
      CampoValida(*txtEdit2);
      if (s.ErrorValidacion) return false;
    }
  }
  // 4.
  return true;
}

// Gives a payment editor the data field, tag and length of a grid column. A control with any other
// name is left untouched.
void FrmMvVentasTotales::TextPropiedades(QLineEdit& Texto, long Columna) {
  const QString nombre = ui::Name(&Texto);
  bool editor = false;
  for (const char* n : {"TxtEdit2", "TXTAUX1", "TXTAUX2"})
    editor = editor || nombre.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
  if (!editor) return;
  struct Propiedades {
    const char* dataField;
    const char* tag;
    int largo;
  };
  // A column not listed below keeps these blanks, which clear what the previous column left in the
  // editor.
  Propiedades p{"", "", 0};
  switch (Columna) {
    case CM::Cpte: p = {"MP_Cuenta", "", 4}; break;
    case CM::Descripcion: p = {"MP_Descripcion", "", 0}; break;
    case CM::CodBanco: p = {"MP_Banco", "V_TA_BANCOS", 4}; break;
    case CM::Serie: p = {"MP_Serie", "Serie", 8}; break;
    case CM::Numero: p = {"MP_Comprobante", "", 0}; break;
    case CM::Vencimiento: p = {"MP_Vencimiento", "FECHA", 10}; break;
    case CM::Importe: p = {"MP_Importe", "", 0}; break;
    case CM::Clearing: p = {"MP_CLEARING", "", 0}; break;
    default: break;
  }
  ui::setDataField(&Texto, QLatin1String(p.dataField));
  ui::setTag(&Texto, QLatin1String(p.tag));
  ui::setMaxLength(Texto, p.largo);
}

// The flags are cleared before Hide, so the cancellation stands even if hiding the window raises a
// runtime error, which is swallowed.
void FrmMvVentasTotales::cmdCancelar_Click() {
  estado.Aceptando = false;
  pImprimirRecibo = false;
  pAcepto = false;
  try {
    Hide();
  } catch (const rt::RuntimeError&) {
  }
}

void FrmMvVentasTotales::Command1_Click() {
  try {
    // If this call raises a runtime error the acceptance is not run, and the error ends here
    // without a message.
    comprobante_.PresionaBotonImp(5);
    CmdAceptar_Click();
  } catch (const rt::RuntimeError&) {
  }
}

void FrmMvVentasTotales::Command2_Click() {
  try {
    // As in Command1_Click, the button press comes first and a runtime error in it leaves the
    // voucher unaccepted.
    comprobante_.PresionaBotonImp(1);
    CmdAceptar_Click();
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace payments
