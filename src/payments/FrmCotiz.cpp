// The currency-rate dialog of a payment line: the currency list, the rate proposed for the day,
// quantity times rate as the amount, the keys and the keypad.
#include "payments/FrmCotiz.h"
#include "payments/FrmMvVentasTotales.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/UCTecladoNum.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Monedas.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <memory>

namespace payments {

namespace {

// Changes a copy of the box's own palette, so the colour roles other than background and text keep
// their values.
void colores(QLineEdit* caja, const QColor& fondo, const QColor& texto) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
}

const QString kAviso = QStringLiteral("Aviso al operador");

}  // namespace

FrmCotiz::FrmCotiz(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCotiz"));
  setWindowTitle(QString::fromUtf8("Ingrese Moneda y Cotización"));
  // Fixed tool window without a control box.
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  construye();
}

void FrmCotiz::construye() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  ui::Move(this, 0, 0, 8100, 3900);
  setFixedSize(size());
  Frame1 = r.add(new QGroupBox(this), QStringLiteral("Frame1"));
  ui::Move(Frame1, 120, 60, 4080, 2760);
  const char* etiquetas[] = {"Moneda:", "Cotización:", "Cantidad", "Importe"};
  QLabel* labels[4] = {};
  // The 600 step matches the spacing of the boxes below. For i = 2 the label lands at 1500, beside
  // the quantity box at 1460.
  for (int i = 0; i < 4; ++i) {
    labels[i] = r.add(new QLabel(QString::fromUtf8(etiquetas[i]), Frame1), QStringLiteral("Label1"), i);
    ui::Move(labels[i], 120, 300 + i * 600, 1300, 300);
  }
  CmbMoneda = r.add(new QComboBox(Frame1), QStringLiteral("CmbMoneda"));
  ui::Move(CmbMoneda, 1440, 260, 2500, 315);
  TxtCotiz = r.add(new QLineEdit(Frame1), QStringLiteral("TxtCotiz"));
  ui::Move(TxtCotiz, 1440, 860, 2500, 315);
  TxtCantidad = r.add(new QLineEdit(Frame1), QStringLiteral("TxtCantidad"));
  ui::Move(TxtCantidad, 1440, 1460, 2500, 315);
  TxtImporte = r.add(new QLineEdit(Frame1), QStringLiteral("TxtImporte"));
  ui::Move(TxtImporte, 1440, 2060, 2500, 315);
  colores(TxtImporte, QColor(192, 255, 255), Qt::black);
  // Reached only by a click.
  TxtImporte->setFocusPolicy(Qt::ClickFocus);
  CmdOK = r.add(new QPushButton(QStringLiteral("&Aceptar"), this), QStringLiteral("CmdOK"));
  ui::Move(CmdOK, 120, 3000, 1900, 500);
  CmdCancelar = r.add(new QPushButton(QStringLiteral("&Cancelar"), this), QStringLiteral("CmdCancelar"));
  ui::Move(CmdCancelar, 2280, 3000, 1900, 500);
  // Without this, Enter could press a button through QDialog's default-button handling. In this
  // dialog Enter goes through eventFilter and siguiente().
  for (QPushButton* b : {CmdOK, CmdCancelar}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  UCTecladoNum1 = r.add(new common::UCTecladoNum(this), QStringLiteral("UCTecladoNum1"));
  ui::Move(UCTecladoNum1, 4300, 60);

  // Each call places its second widget right after its first, so the chain has to be built in
  // sequence. A new control must be inserted between the right pair of calls.
  setTabOrder(TxtCantidad, CmdOK);
  setTabOrder(CmdOK, TxtCotiz);
  setTabOrder(TxtCotiz, CmbMoneda);
  setTabOrder(CmbMoneda, TxtImporte);
  setTabOrder(TxtImporte, CmdCancelar);
  setTabOrder(CmdCancelar, UCTecladoNum1);

  for (QWidget* w : {static_cast<QWidget*>(CmbMoneda), static_cast<QWidget*>(TxtCotiz),
                     static_cast<QWidget*>(TxtCantidad), static_cast<QWidget*>(TxtImporte)})
    w->installEventFilter(this);
  // Every change of rate or quantity, typed or set, reaches the keypad; the amount's do not.
  for (QLineEdit* caja : {TxtCotiz, TxtCantidad})
    connect(caja, &QLineEdit::textChanged, this, [this](const QString& t) { UCTecladoNum1->setImporte(t); });
  // The activated signal comes only from a choice by the user. Filling the list or calling
  // setCurrentIndex from code does not run CargarCotizacionMoneda.
  connect(CmbMoneda, qOverload<int>(&QComboBox::activated), this, [this](int) { CargarCotizacionMoneda(); });
  connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(UCTecladoNum1, &common::UCTecladoNum::ValorTecleado, this, [this](const QString& v) { ValorTecleado(v); });
  connect(UCTecladoNum1, &common::UCTecladoNum::OKPulsado, this, [this] { OKPulsado(); });
}

// Loads once; later calls return at once and leave Cancelar as it is. It has to run before a
// currency is selected, because it fills the list that PideCotizacionMoneda then positions.
void FrmCotiz::Form_Load() {
  if (cargado_) return;
  cargado_ = true;
  helper::utiles().CentraFormulario(*this);
  CargarMonedas();
  Cancelar = false;
}

void FrmCotiz::CargarMonedas() {
  db::Recordset rs;
  try {
    // The order by CODIGO is part of the logic. Only descriptions are put in the list, and the
    // position plus one is later handed back as the currency number, so the third entry means "3".
    QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS  with(nolock)  ORDER BY CODIGO");
    data::gDB().AbrirRecordset(sql, rs);
    CmbMoneda->clear();
    while (!rs.EOF()) {
      CmbMoneda->addItem(rt::Trim(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Descripcion"))))));
      rs.MoveNext();
    }
    if (CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
  } catch (const rt::RuntimeError&) {
    // The items already added stay.
  }
}

// Amount = quantity times rate, so 10 at 2.5 shows 25 in the configured format. On overflow the
// amount box is emptied and the result is false; any other error passes to the caller. CmdOK_Click
// is the one caller that looks at the result.
bool FrmCotiz::ObtieneTxtImporte() {
  const helper::ClsUtiles& u = helper::utiles();
  QString texto;
  bool dentro = true;
  try {
    texto = common::FmtMoneda(u.TextoACurrency(TxtCantidad->text()) * u.TextoACurrency(TxtCotiz->text()), -1, false);
  } catch (const rt::RuntimeError& e) {
    if (e.number() != rt::kErrOverflow) throw;
    dentro = false;
  }
  const QSignalBlocker sin(TxtImporte);
  TxtImporte->setText(texto);
  return dentro;
}

// The amount is recomputed first, from the boxes as they stand, but its overflow is reported last.
// A rate that is itself not numeric, too large or zero gets its own message before that.
void FrmCotiz::CmdOK_Click() {
  const bool dentro = ObtieneTxtImporte();
  const helper::ClsUtiles& u = helper::utiles();
  const QString cotiz = rt::Trim(TxtCotiz->text());
  if (!u.EsNumerico(rt::Value(cotiz))) {
    ui::MsgBox(QString::fromUtf8("El campo cotización debe ser numérico"), ui::vbCritical, kAviso);
    return;
  }
  rt::Money valor;
  try {
    valor = u.TextoACurrency(cotiz);
  } catch (const rt::RuntimeError&) {
    ui::MsgBox(QString::fromUtf8("La cotización supera el máximo permitido"), ui::vbCritical, kAviso);
    return;
  }
  if (valor == rt::Money()) {
    ui::MsgBox(QStringLiteral("La cotización no puede ser un Cero (0)"), ui::vbCritical, kAviso);
    return;
  }
  // An amount the line could not hold must not leave the dialog.
  if (!dentro) {
    ui::MsgBox(QString::fromUtf8("El importe (cantidad por cotización) supera el máximo permitido"), ui::vbCritical,
               kAviso);
    return;
  }
  // The list counts from zero and currency numbers from one: the first entry gives "1", and no
  // selection gives "0".
  Moneda = QString::number(CmbMoneda->currentIndex() + 1);
  Cotizacion = valor;
  hide();
  done(QDialog::Accepted);
}

// Cancelar is what PideCotizacionMoneda tests after the dialog closes, so every way of cancelling
// must pass through here.
void FrmCotiz::CmdCancelar_Click() {
  Cancelar = true;
  hide();
  done(QDialog::Rejected);
}

// QDialog calls this for Escape. Without the override the dialog would close with Cancelar still
// false and be taken as accepted.
void FrmCotiz::reject() { CmdCancelar_Click(); }

// Without a control box the frame's closing can only come from the system: it cancels.
void FrmCotiz::closeEvent(QCloseEvent* event) {
  // Refusing the event leaves the closing to CmdCancelar_Click, which hides the window and records
  // the cancellation.
  event->ignore();
  CmdCancelar_Click();
}

void FrmCotiz::ValorTecleado(const QString& Valor) {
  // The numbers are those set by alEnfocar. Before any box has had the focus there may be no
  // target, and then only the amount is recomputed.
  QLineEdit* destino = campoTeclado_ == 1 ? TxtCotiz : campoTeclado_ == 2 ? TxtCantidad : campoTeclado_ == 3 ? TxtImporte
                                                                                                             : nullptr;
  if (destino) destino->setText(Valor);
  ObtieneTxtImporte();
}

void FrmCotiz::OKPulsado() {
  siguiente();
  ObtieneTxtImporte();
}

void FrmCotiz::siguiente() { common::gTexto().ClsKeyDown(ui::vbKeyReturn); }

// Makes this box the target of the keypad and loads the keypad with its present text. The target
// is not cleared when the focus leaves, so the keypad goes on writing to the last box even if a
// click on it takes the focus away.
void FrmCotiz::alEnfocar(QLineEdit* caja) {
  campoTeclado_ = caja == TxtCotiz ? 1 : caja == TxtCantidad ? 2 : 3;
  UCTecladoNum1->setImporte(caja->text());
  if (caja != TxtImporte) {
    const data::Session& s = data::Session::current();
    colores(caja, rt::colorFromBgr(s.ColorFondoFoco), rt::colorFromBgr(s.ColorTextoFoco));
  }
}

void FrmCotiz::alDesenfocar(QLineEdit* caja) {
  // The amount box keeps its own tint and is never recoloured, here or in alEnfocar. Leaving the
  // rate or the quantity restores white and brings the amount up to date.
  if (caja == TxtImporte) return;
  colores(caja, Qt::white, Qt::black);
  ObtieneTxtImporte();
}

// Focus events are only observed and still reach the box. For key presses, true means that the key
// was consumed and the control never sees it.
bool FrmCotiz::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  auto* caja = qobject_cast<QLineEdit*>(watched);
  if (caja && t == QEvent::FocusIn) alEnfocar(caja);
  if (caja && t == QEvent::FocusOut) alDesenfocar(caja);
  if (t == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const int code = ui::keyCodeOf(*k);
    const bool valida = common::gTexto().ClsValidar(code);
    if (watched == CmbMoneda) {
      // The list takes no key of its own.
      if (valida) siguiente();
      return true;
    }
    // For the quantity the amount is recomputed before moving on. For the rate that happens in
    // alDesenfocar, once the focus leaves the box. Keys in the amount box go through unchanged.
    if (valida && (caja == TxtCantidad || caja == TxtCotiz)) {
      if (caja == TxtCantidad) ObtieneTxtImporte();
      siguiente();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Moneda, Cotizacion, Cantidad and Importe are written only in the last step, after the dialog
// closed without Cancelar. The result is true only if that step reached its end.
bool FrmMvVentasTotales::PideCotizacionMoneda(QString& Moneda, QString& Cotizacion, QString& Cantidad, QString& Importe,
                                              const QString& Fecha) {
  const QString rutina = QStringLiteral("PideCotizacionMoneda");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  std::unique_ptr<FrmCotiz> d;
  bool aceptada = false;
  paso.ejecuta([&] {
    paso([&] {
      d = std::make_unique<FrmCotiz>(this);
      d->Form_Load();
    });
    paso([&] {
      d->TxtCantidad->setText(Cantidad);
      d->TxtImporte->setText(Importe);
    });
    paso([&] {
      const QString m = rt::Trim(Moneda);
      if (m.isEmpty()) {
        d->CmbMoneda->setCurrentIndex(-1);
        return;
      }
      // Turns the currency number into a list position: "2" selects position 1. "0", or a number
      // beyond the list, raises error 380 here instead of leaving another currency selected.
      const int posicion = static_cast<int>(rt::Val(m)) - 1;
      if (posicion < 0 || posicion >= d->CmbMoneda->count())
        throw rt::RuntimeError(380, QStringLiteral("Invalid property value"), rutina);
      d->CmbMoneda->setCurrentIndex(posicion);
    });
    // The currency comes from the payment line, so the user can change the rate and the quantity
    // but not the currency.
    paso([&] { d->CmbMoneda->setEnabled(false); });
    paso([&] {
      // The lookup gets copies, so nothing it does to its arguments can reach the caller's Moneda.
      QString m = Moneda, f = Fecha;
      d->TxtCotiz->setText(rt::Trim(rt::CStr(rt::Value(lookup::ObtieneCotizacion(m, f)))));
    });
    paso([&] {
      // Requested before the dialog is shown; Qt remembers it and opens the window with the
      // quantity focused.
      d->TxtCantidad->setFocus(Qt::OtherFocusReason);
      ui::dialogs().showModal(*d);
    });
    // A cancelled quotation hands nothing back: the line keeps what it had.
    if (d->Cancelar) return;
    paso([&] {
      Cantidad = d->TxtCantidad->text();
      Cotizacion = d->TxtCotiz->text();
      Importe = d->TxtImporte->text();
      Moneda = QString::number(d->CmbMoneda->currentIndex() + 1);
      // Set last, so an exception while copying the values back leaves the result false.
      aceptada = true;
    });
  });
  return aceptada;
}

}  // namespace payments
