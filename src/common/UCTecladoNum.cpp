/*
 * Builds the keypad's buttons from a position table and turns mouse presses on them into edits of
 * one text box, which holds the amount. Digit and decimal keys are handled in eventFilter, press
 * then release, while Supr and OK act through their clicked signals. Whatever changes the box, its
 * textChanged signal reports the new amount, so the editing methods do not raise ValorTecleado
 * themselves. typing_ tells whether a key press continues the amount or starts another:
 * eventFilter sets it and aceptar clears it. For keyboard input the filter just recolours the
 * matching key and lets the box do the typing.
 */
#include "common/UCTecladoNum.h"

#include "common/Dll_Texto.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace common {

namespace {

constexpr const char* kPropColor = "BackColor";

struct Lugar {
  int index;
  int left;
  int top;
};

// Element, left, top in twips; element 10 is the decimal key.
constexpr Lugar kTeclas[] = {{7, 40, 120},   {8, 960, 120},   {9, 1875, 120},  {4, 40, 960},
                             {5, 960, 960},  {6, 1875, 960},  {1, 40, 1800},   {2, 960, 1800},
                             {3, 1875, 1800}, {10, 40, 2640}, {0, 960, 2640}};

// Every failure of a key's handling (a control that cannot take the focus) is passed over.
void ignora(const std::function<void()>& paso) {
  // Each call gets a runner of its own, so consecutive calls are independent: one whose step fails
  // does not keep the next from running.
  rt::StepRunner(QStringLiteral("UCTecladoNum"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; }).intenta(paso);
}

}  // namespace

UCTecladoNum::UCTecladoNum(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("UCTecladoNum"));
  resize(rt::twipsToPixels(QSize(3720, 3420)));
  setAutoFillBackground(true);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, rt::colorFromBgr(0x0080FF80));
  setPalette(fondo);

  // Must be set before the first key is built, since tecla calls pinta, which reads normalColour_.
  pressedColour_ = rt::colorFromBgr(0x0000FF00);
  normalColour_ = rt::colorFromBgr(rt::vbButtonFace);

  QFont fuente(QStringLiteral("Calibri"));
  fuente.setPointSizeF(8.25);
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  const auto tecla = [&](const QString& caption, const QString& name, int index) {
    auto* b = r.add(new QPushButton(caption, this), name, index, QString::fromLatin1(ui::kCommandButton));
    b->setFont(fuente);
    b->setAutoFillBackground(true);
    // Reachable by Tab but not by clicking, so a mouse press on a key does not itself move the
    // focus.
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
    pinta(b, false);
    return b;
  };
  for (const Lugar& l : kTeclas) {
    QPushButton* b = tecla(l.index == 10 ? QStringLiteral(".") : QString::number(l.index), QStringLiteral("CmbBoton"),
                           l.index);
    ui::Move(b, l.left, l.top, 855, 735);
    // Stored by element, not by table position: the first entry, 7, fills slot 7. The table names
    // 0 to 10 once each, so no slot stays null.
    cmbBoton_[static_cast<std::size_t>(l.index)] = b;
  }
  cmdBorrar_ = tecla(QStringLiteral("Supr"), QStringLiteral("CmdBorrar"), -1);
  ui::Move(cmdBorrar_, 2800, 120, 855, 735);
  cmdAceptar_ = tecla(QStringLiteral("OK"), QStringLiteral("CmdAceptar"), -1);
  ui::Move(cmdAceptar_, 2800, 960, 855, 2295);
  connect(cmdBorrar_, &QPushButton::clicked, this, &UCTecladoNum::borra);
  connect(cmdAceptar_, &QPushButton::clicked, this, &UCTecladoNum::aceptar);

  txtImporte_ = r.add(new QLineEdit(this), QStringLiteral("TxtImporte"));
  ui::Move(txtImporte_, 2160, 2880, 255, 285);
  txtImporte_->setAlignment(Qt::AlignRight);
  QFont negrita = txtImporte_->font();
  negrita.setBold(true);
  txtImporte_->setFont(negrita);
  QPalette p = txtImporte_->palette();
  // Text and background share one colour, so the amount blends into its box; the host gets it from
  // ValorTecleado.
  p.setColor(QPalette::Base, normalColour_);
  p.setColor(QPalette::Text, normalColour_);
  txtImporte_->setPalette(p);
  txtImporte_->setFrame(false);
  txtImporte_->installEventFilter(this);
  connect(txtImporte_, &QLineEdit::textChanged, this, [this](const QString& t) { Q_EMIT ValorTecleado(t); });
}

QColor UCTecladoNum::colorDe(const QPushButton* tecla) { return tecla->property(kPropColor).value<QColor>(); }

void UCTecladoNum::pinta(QPushButton* tecla, bool presionada) {
  const QColor c = presionada ? pressedColour_ : normalColour_;
  tecla->setProperty(kPropColor, c);
  QPalette p = tecla->palette();
  p.setColor(QPalette::Button, c);
  tecla->setPalette(p);
}

void UCTecladoNum::setImporte(const QString& importe) { txtImporte_->setText(importe); }

void UCTecladoNum::TeclaPulsada() { Q_EMIT ValorTecleado(txtImporte_->text()); }

void UCTecladoNum::TeclaOK() { Q_EMIT OKPulsado(); }

// The offset from the first code of a range is the key's element: keypad code 101 gives 101 - 96 =
// 5.
void UCTecladoNum::ColorTeclaPresionada(int KeyCode, bool presionada) {
  if (KeyCode == ui::vbKeyBack) pinta(cmdBorrar_, presionada);
  else if (KeyCode >= ui::vbKey0 && KeyCode <= ui::vbKey9) pinta(CmbBoton(KeyCode - ui::vbKey0), presionada);
  else if (KeyCode >= ui::vbKeyNumpad0 && KeyCode <= ui::vbKeyNumpad9) pinta(CmbBoton(KeyCode - ui::vbKeyNumpad0), presionada);
}

void UCTecladoNum::sueltaTecla(int index) {
  ignora([&] { pinta(CmbBoton(index), false); });
  ignora([&] {
    QString importe = txtImporte_->text();
    if (index == 10) {
      // One separator of either kind is enough: with a comma as the symbol, "12" becomes "12,",
      // and a second decimal key changes nothing.
      if (!importe.contains(QLatin1Char('.')) && !importe.contains(QLatin1Char(','))) importe += gTexto().SimboloDec();
    } else {
      importe += QString::number(index);
    }
    txtImporte_->setText(importe);
  });
  ignora([&] {
    txtImporte_->setFocus();
    txtImporte_->setCursorPosition(static_cast<int>(txtImporte_->text().size()));
  });
}

void UCTecladoNum::borra() {
  ignora([&] { txtImporte_->setFocus(); });
  ignora([&] {
    const int largo = static_cast<int>(rt::Trim(txtImporte_->text()).size());
    txtImporte_->setCursorPosition(largo);
    if (largo > 0) txtImporte_->setText(txtImporte_->text().left(largo - 1));
  });
}

void UCTecladoNum::aceptar() {
  // Written back before OKPulsado, so if normalising changes the text, the host hears the new
  // amount through ValorTecleado first.
  setImporte(rt::toText(rt::Value(helper::utiles().TextoACurrency(txtImporte_->text()))));
  typing_ = false;
  Q_EMIT OKPulsado();
}

bool UCTecladoNum::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type tipo = event->type();
  if (watched == txtImporte_) {
    if (tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (!k->isAutoRepeat()) ColorTeclaPresionada(ui::keyCodeOf(*k), tipo == QEvent::KeyPress);
    }
    return false;
  }
  auto* tecla = qobject_cast<QPushButton*>(watched);
  if (!tecla) return false;
  const int index = ui::Index(tecla);
  // The range test comes first because CmbBoton uses at(), which throws outside 0 to 10; Supr and
  // OK were registered with -1.
  const bool esTecla = index >= 0 && index <= 10 && CmbBoton(index) == tecla;
  if (tipo == QEvent::MouseButtonPress) {
    if (esTecla) {
      // After OK on "12,5", pressing 7 empties the box here and the release writes "7"; the next
      // key finds typing_ set and appends.
      if (!typing_) {
        txtImporte_->clear();
        typing_ = true;
      }
      pinta(tecla, true);
    } else if (tecla == cmdBorrar_) {
      pinta(tecla, true);
    }
  } else if (tipo == QEvent::MouseButtonRelease) {
    if (esTecla) sueltaTecla(index);
    else if (tecla == cmdBorrar_) pinta(tecla, false);
  } else if (tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) {
    if ((tecla == cmdBorrar_ || tecla == cmdAceptar_) && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
      pinta(tecla, tipo == QEvent::KeyPress);
  }
  return false;
}

}  // namespace common
