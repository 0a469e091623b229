// The card instalment dialog: its plan boxes, the plan the typed instalments pick, the
// surcharge and the amount, the field checks and its keys (F2 accepts, Esc cancels).
#include "payments/FrmCuotas.h"

#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "data/Settings.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCloseEvent>
#include <QColor>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace payments {

using rt::Money;

namespace {

constexpr int kKeyF2 = 113;

// A maximo of 0 means the box has no limit of its own; construye then sets 32767. A soloLectura
// box is also taken out of the focus order.
struct CampoCuotas {
  const char* dataField;
  const char* etiqueta;
  bool soloLectura;
  int maximo;
};

// The position in this table is both the control index in TxtFields and the row on screen. Boxes
// are looked up by dataField, so moving a row breaks no lookup, but construye right-aligns indexes
// 0 to 4, so the amounts and the instalments have to stay in the first five places.
constexpr CampoCuotas kCampos[] = {
    {"TOTAL", "Importe Total Comprobante   ", true, 0},  {"PERCEPCIONES", "Percepciones", true, 0},
    {"CUOTAS", "INGRESE LA CANTIDAD DE CUOTAS   ", false, 0}, {"IMPORTE", "IMPORTE A PAGAR   ", false, 0},
    {"RECARGO", "IMPORTE RECARGO   ", true, 0},            {"SOCIO", "Tarjeta Nº", false, 20},
    {"CUPONNRO", "Cupón Nº", false, 20},                    {"AUTORIZACION", "Autorización", false, 20},
};

using common::es;

// The text colour goes back to black unless one is given, so repainting a box white also undoes
// the focus text colour.
void fondo(QLineEdit* caja, const QColor& color, const QColor& texto = Qt::black) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, color);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
}

QString plano(Money m) { return rt::Trim(rt::CStr(rt::Value(m))); }

Money aMoneda(const QString& texto) { return helper::utiles().TextoACurrency(texto); }

// Typed instalments and plan boxes both pass through this conversion, so CuotaValida compares like
// with like.
int entero(const QString& texto) { return static_cast<int>(rt::CLng(rt::Value(aMoneda(texto)))); }

}  // namespace

FrmCuotas::FrmCuotas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCuotas"));
  setWindowTitle(QStringLiteral("Cobranzas con Tarjetas de Crédito. "));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  construye();
}

FrmCuotas::~FrmCuotas() = default;

// The order is part of the plan choice: CuotaValida takes the first plan that is not below the
// typed number, which is the nearest one only while DENOMINACION rises.
QString FrmCuotas::SentenciaPlanes(const QString& cuenta) {
  return QStringLiteral("SELECT * FROM TA_MONEDAS_BILLETE WHERE CUENTA = ") + data::gDB().SQLValue(rt::Value(cuenta), QStringLiteral("'")) +
         QStringLiteral(" ORDER BY DENOMINACION ");
}

// Builds the controls and reads no data; the plans and totals come in with the first call of
// carga.
void FrmCuotas::construye() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  ui::Move(this, 0, 0, 9000, 5400);
  setFixedSize(size());
  LBLTARJETA = r.add(new QLabel(this), QStringLiteral("LBLTARJETA"));
  ui::Move(LBLTARJETA, 120, 60, 8700, 300);
  auto* marco = r.add(new QGroupBox(this), QStringLiteral("Frame1"));
  ui::Move(marco, 120, 400, 8700, 1500);
  // Disabling the frame disables the boxes inside it, so the plans are shown but cannot take the
  // focus.
  marco->setEnabled(false);
  for (int banda = 0; banda < 2; ++banda) {
    const int top = banda * 700;
    auto* l1 = new QLabel(QStringLiteral("CUOTAS"), marco);
    ui::Move(l1, 60, top + 60, 900, 300);
    auto* l2 = new QLabel(QStringLiteral("RECARGO"), marco);
    ui::Move(l2, 60, top + 360, 900, 300);
    for (int c = 0; c < 12; ++c) {
      // Two bands of twelve fill the kPlanes slots. Band 1, column 3 is slot 15, placed at x =
      // 1000 + 3 * 640 = 2920 and 700 units below its neighbour in band 0.
      const int i = banda * 12 + c;
      TxtBilletes[i] = r.add(new QLineEdit(marco), QStringLiteral("TxtBilletes"), i);
      ui::setDataField(TxtBilletes[i], QStringLiteral("Denominacion"));
      // Despite the name, these boxes hold the surcharge percentage of the plan in the same slot
      // of TxtBilletes; CargarCuotas fills them from the Recargo column.
      TxtCantidad[i] = r.add(new QLineEdit(marco), QStringLiteral("TxtCantidad"), i);
      ui::setDataField(TxtCantidad[i], QStringLiteral("Cantidad"));
      for (QLineEdit* t : {TxtBilletes[i], TxtCantidad[i]}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        fondo(t, Qt::white);
      }
      ui::Move(TxtBilletes[i], 1000 + c * 640, top + 60, 620, 300);
      ui::Move(TxtCantidad[i], 1000 + c * 640, top + 360, 620, 300);
    }
  }
  int i = 0;
  for (const CampoCuotas& c : kCampos) {
    auto* l = new QLabel(QString::fromUtf8(c.etiqueta), this);
    ui::Move(l, 120, 2000 + i * 330, 3300, 300);
    auto* t = r.add(new QLineEdit(this), QStringLiteral("TxtFields"), i);
    ui::setDataField(t, QLatin1String(c.dataField));
    t->setReadOnly(c.soloLectura);
    t->setMaxLength(c.maximo == 0 ? 32767 : c.maximo);
    if (i <= 4) t->setAlignment(Qt::AlignRight);
    if (c.soloLectura) t->setFocusPolicy(Qt::NoFocus);
    ui::Move(t, 3500, 2000 + i * 330, 2500, 300);
    // The filter sits on the boxes and on both buttons, so F2 and Esc work whichever of them has
    // the focus.
    t->installEventFilter(this);
    ++i;
  }
  CmdAceptar = r.add(new QPushButton(QStringLiteral("Aceptar"), this), QStringLiteral("CmdAceptar"));
  ui::Move(CmdAceptar, 5800, 4600, 1200, 375);
  CmdCancelar = r.add(new QPushButton(QStringLiteral("[ESC] Cancelar"), this), QStringLiteral("CmdCancelar"));
  // Wide enough for its caption inside the window (it ran out over the window's edge).
  ui::Move(CmdCancelar, 7100, 4600, 1800, 375);
  // In a QDialog, Enter can click an auto-default button while the cursor is in a box. Here Enter
  // has to check the field instead.
  CmdAceptar->setAutoDefault(false);
  CmdCancelar->setAutoDefault(false);
  CmdAceptar->installEventFilter(this);
  CmdCancelar->installEventFilter(this);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

// Loads the dialog first, then lets ClsID turn the field name into an index of TxtFields. The
// public members must be set before the first call, because a later change of pCuenta or the
// totals does not reload anything by itself.
QLineEdit* FrmCuotas::campo(const QString& dataField) {
  carga();
  ui::ControlArray a = ui::WidgetRegistry::of(this).array(QStringLiteral("TxtFields"));
  return a.as<QLineEdit>(common::gTexto().ClsID(dataField, a));
}

Money FrmCuotas::importeCampo(const QString& dataField) { return aMoneda(campo(dataField)->text()); }

void FrmCuotas::carga() {
  if (cargado_) return;
  // The flag is set before Form_Load because Form_Load calls campo, which comes back here; set
  // afterwards, the two would call each other without end.
  cargado_ = true;
  Form_Load();
}

void FrmCuotas::Form_Load() {
  // Each step runs even when the one before failed.
  rt::StepRunner paso(QStringLiteral("Form_Load"), [](rt::RuntimeError&) { return 5; });
  paso.intenta([&] { helper::utiles().CentraFormulario(*this); });
  paso.intenta([&] { LBLTARJETA->setText(QStringLiteral("TARJETA DE CREDITO ") + pCuenta); });
  paso.intenta([&] { CargarCuotas(); });
  paso.intenta([&] {
    campo(QStringLiteral("TOTAL"))->setText(plano(pTotalTjt));
    campo(QStringLiteral("PERCEPCIONES"))->setText(plano(pTotalPer));
  });
  // Only SI, in either letter case and with blanks around it ignored, takes the perceptions out of
  // the surcharge base. Another value, or an empty one, leaves them in.
  paso.intenta([&] {
    sinPercepciones_ = rt::Trim(data::Cfg(QStringLiteral("NoIncluirPercepcionEnCoefTJT"))).compare(
                           QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  });
}

void FrmCuotas::CargarCuotas() {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = SentenciaPlanes(pCuenta);
  base.AbrirRecordset(sql, rs);
  // All slots are emptied first, so a shorter list, or a recordset that did not open, leaves no
  // plan of an earlier load behind.
  for (int i = 0; i < kPlanes; ++i) {
    TxtBilletes[i]->clear();
    TxtCantidad[i]->clear();
  }
  // Plans beyond the 24 slots are not loaded and so cannot be picked. With a State() of 0 both the
  // reading and the closing are skipped.
  for (int i = 0; i < kPlanes && rs.State() != 0 && !rs.EOF(); ++i) {
    TxtBilletes[i]->setText(rt::Trim(rt::toText(rs.value(QStringLiteral("Denominacion")))));
    TxtCantidad[i]->setText(rt::Trim(rt::toText(rs.value(QStringLiteral("Recargo")))));
    rs.MoveNext();
  }
  if (rs.State() != 0) base.CierraRecordset(rs);
}

// Picks the first filled slot whose instalments reach the typed number. With plans 1, 3, 6 and 12,
// typing 4 passes over 1 and 3 and picks 6; typing 13 finds none and returns false, and then
// pRecargoTjt, RECARGO and IMPORTE keep their earlier values.
bool FrmCuotas::CuotaValida() {
  const int n = entero(campo(QStringLiteral("CUOTAS"))->text());
  for (int i = 0; i < kPlanes; ++i) {
    // Every slot goes back to white before the search, so at most one plan stays yellow, and none
    // after a failed search.
    fondo(TxtBilletes[i], Qt::white);
    fondo(TxtCantidad[i], Qt::white);
  }
  for (int i = 0; i < kPlanes; ++i) {
    if (rt::Trim(TxtBilletes[i]->text()).isEmpty()) continue;
    if (entero(TxtBilletes[i]->text()) < n) continue;
    fondo(TxtBilletes[i], Qt::yellow);
    fondo(TxtCantidad[i], Qt::yellow);
    // CalculaRecargo works from this member, so the percentage has to be stored before the call.
    pRecargoTjt = aMoneda(TxtCantidad[i]->text());
    CalculaRecargo();
    return true;
  }
  return false;
}

// The perceptions may leave the base of the surcharge but stay in the amount to pay. With a total
// of 1210, perceptions of 10, the setting on and a plan of 10, the base is 1200, RECARGO is 120
// and IMPORTE is 1330.
void FrmCuotas::CalculaRecargo() {
  const Money base = sinPercepciones_ ? pTotalTjt - pTotalPer : pTotalTjt;
  const QString recargo = common::FmtMoneda(Money::fromDouble((base * pRecargoTjt).toDouble() / 100), -1, false);
  campo(QStringLiteral("RECARGO"))->setText(recargo);
  // The surcharge is read back from its formatted text, so IMPORTE adds up with the figure the
  // operator sees.
  campo(QStringLiteral("IMPORTE"))->setText(plano(pTotalTjt + aMoneda(recargo)));
}

// Checks CUOTAS and IMPORTE; other fields pass. The outcome is left in ErrorValidacion, which the
// key handler reads before it moves on. The returns inside the step leave the lambda, not this
// method.
void FrmCuotas::CampoValida(QLineEdit& caja) {
  ErrorValidacion = false;
  const QString df = ui::DataField(&caja);
  auto rechaza = [&](const char* texto) {
    ErrorValidacion = true;
    ui::MsgBox(QString::fromUtf8(texto), ui::vbCritical, QStringLiteral("Aviso al operador..."));
  };
  rt::StepRunner paso(QStringLiteral("CAMPO_VALIDA"),
                      [](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, QStringLiteral("CAMPO_VALIDA")); });
  paso.ejecuta([&] {
    if (es(df, "CUOTAS")) {
      // Zero has to be refused before the plan search, since CuotaValida would accept it with the
      // first plan whose instalments are not negative.
      if (aMoneda(caja.text()) <= Money()) return rechaza("Debe ingresar un valor mayor a cero!!!");
      if (!CuotaValida()) rechaza("Cantidad de Cuotas incorrecto");
    } else if (es(df, "IMPORTE")) {
      const Money v = aMoneda(caja.text());
      const Money r = importeCampo(QStringLiteral("RECARGO"));
      if (v <= Money()) return rechaza("Debe ingresar un valor mayor a cero!!!");
      // With a total of 1000, a RECARGO of 100 and no perceptions, 1100 is the highest amount
      // taken. Paying 550 on a plan of 10 counts as a part payment and rewrites RECARGO to 55.
      if (v > r + pTotalTjt) return rechaza("Importe Incorrecto, no puede superar el total mas recargos");
      // A part payment carries the plan's percentage of what it pays.
      if (v.rounded(2) < (r + pTotalTjt - pTotalPer).rounded(2))
        campo(QStringLiteral("RECARGO"))->setText(rt::CStr(rt::Value((v * pRecargoTjt).toDouble() / 100)));
    }
  });
}

void FrmCuotas::CmdAceptar_Click() {
  // Closing checks no field again: the box the cursor leaves is not the operator's doing.
  marcado_ = nullptr;
  pAceptar = true;
  // From here the member holds an amount, no longer a percentage: a plan of 10 may become 120.
  // CalculaRecargo and the part payment must not run after this, as they would use the amount as a
  // percentage.
  pRecargoTjt = importeCampo(QStringLiteral("RECARGO"));
  done(QDialog::Accepted);
}

void FrmCuotas::CmdCancelar_Click() {
  descarga();
  done(QDialog::Rejected);
}

// The mark is cleared before the dialog goes, because the focus lost in closing would otherwise
// check the marked box and could show its message on a cancelled dialog.
void FrmCuotas::descarga() {
  marcado_ = nullptr;
  pRecargoTjt = Money();
  pAceptar = false;
}

// QDialog calls this for an Esc that gets past the filter, so that way out resets the outcome too.
void FrmCuotas::reject() { CmdCancelar_Click(); }

void FrmCuotas::closeEvent(QCloseEvent* event) {
  // The base handler calls reject on a visible dialog, so the reset can run twice, which changes
  // nothing. Done here, it also covers a dialog closed while hidden.
  descarga();
  QDialog::closeEvent(event);
}

bool FrmCuotas::eventFilter(QObject* watched, QEvent* event) {
  auto* caja = qobject_cast<QLineEdit*>(watched);
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    int code = ui::keyCodeOf(*k);
    if (code == kKeyF2) {
      CmdAceptar_Click();
      return true;
    }
    if (code == ui::vbKeyEscape) {
      CmdCancelar_Click();
      return true;
    }
    // Enter on a focused button presses it, as the operator expects (they are no default buttons).
    if (auto* boton = qobject_cast<QPushButton*>(watched); boton && code == ui::vbKeyReturn) {
      boton->click();
      return true;
    }
    if (!caja) return QDialog::eventFilter(watched, event);
    if (common::gTexto().ClsValidar(code)) {
      CampoValida(*caja);
      // The box has just been checked. Without clearing the mark, the focus change that ClsKeyDown
      // can cause would check it again on FocusOut.
      marcado_ = nullptr;
      if (!ErrorValidacion) common::gTexto().ClsKeyDown(code);
      return true;
    }
    if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
      // ClsDatosOk may set the code to 0 to refuse the character, and the key is then swallowed.
      // Otherwise the line edit handles it as usual.
      int ascii = k->text().at(0).unicode();
      common::gTexto().ClsDatosOk(*caja, ascii);
      if (ascii == 0) return true;
    }
  } else if (caja && event->type() == QEvent::FocusIn) {
    marcado_ = caja;
    const data::Session& s = data::Session::current();
    // A focus background of 0 counts as not set and falls back to cyan, which is 0xFFFF00 in
    // blue-green-red order. The text colour has no such fallback, so 0 there is black.
    fondo(caja, rt::colorFromBgr(s.ColorFondoFoco == 0 ? 0xFFFF00 : s.ColorFondoFoco), rt::colorFromBgr(s.ColorTextoFoco));
  } else if (caja && event->type() == QEvent::FocusOut) {
    fondo(caja, Qt::white);
    // IMPORTE is checked only by Enter, Up or Down.
    if (marcado_ == caja && !es(ui::DataField(caja), "IMPORTE")) CampoValida(*caja);
    marcado_ = nullptr;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace payments
