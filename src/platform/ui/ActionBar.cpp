#include "platform/ui/ActionBar.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLayout>
#include <QToolButton>

#include <algorithm>

namespace ui {

namespace {

enum Indice { kNuevo, kGrabar, kBorrar, kPlanilla, kConsultar, kReporte, kCerrar, kCancelar };

[[noreturn]] void fueraDeRango() {
  throw rt::RuntimeError(381, QStringLiteral("Subíndice fuera del intervalo"), QStringLiteral("ActionBar"));
}

}  // namespace

const std::array<QString, 8>& ActionBar::Acciones() {
  static const std::array<QString, 8> a{QStringLiteral("NUEVO"),     QStringLiteral("GRABAR"),  QStringLiteral("BORRAR"),
                                        QStringLiteral("PLANILLA"),  QStringLiteral("CONSULTAR"),
                                        QStringLiteral("REPORTE"),   QStringLiteral("CERRAR"),  QStringLiteral("CANCELAR")};
  return a;
}

ActionBar::ActionBar(QWidget* parent, Orientacion orientacion) : QWidget(parent) {
  setObjectName(QStringLiteral("UtilKit"));
  auto* caja = new QBoxLayout(orientacion == Orientacion::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  caja->setContentsMargins(2, 2, 2, 2);
  caja->setSpacing(2);
  for (size_t i = 0; i < botones_.size(); ++i) {
    auto* b = new QToolButton(this);
    const QString accion = Acciones()[i];
    b->setObjectName(accion);
    b->setText(accion.left(1) + accion.mid(1).toLower());
    b->setToolTip(accion);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QToolButton::clicked, this, [this, accion] { Dispara(accion); });
    caja->addWidget(b);
    botones_[i] = b;
  }
  caja->addStretch(1);
  vertical_ = orientacion == Orientacion::Vertical;
  ajustaAncho();
  setStyleBar(1);
  botones_[kConsultar]->setEnabled(permiteConsulta_);
}

void ActionBar::ajustaAncho() {
  if (!vertical_) return;
  int ancho = rt::twipsToPixels(975);
  const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
  for (const QToolButton* b : botones_)
    if (b) ancho = std::max(ancho, b->sizeHint().width() + m.left() + m.right());
  setFixedWidth(ancho);
}

void ActionBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ajustaAncho();
}

void ActionBar::setStyleBar(int estilo) {
  styleBar_ = estilo;
  for (QToolButton* b : botones_) b->setAutoRaise(estilo != 0);
}

void ActionBar::setPermiteGrabar(bool permite) {
  permiteGrabar_ = permite;
  botones_[kGrabar]->setEnabled(permite);
}

void ActionBar::setPermiteConsulta(bool permite) {
  permiteConsulta_ = permite;
  botones_[kConsultar]->setEnabled(permite);
}

bool ActionBar::Edicion(int n) const {
  if (n < 1 || n > 5) fueraDeRango();
  return edicion_[static_cast<size_t>(n - 1)];
}
void ActionBar::setEdicion(int n, bool valor) {
  if (n < 1 || n > 5) fueraDeRango();
  edicion_[static_cast<size_t>(n - 1)] = valor;
}
bool ActionBar::Inicio(int n) const {
  if (n < 1 || n > 3) fueraDeRango();
  return inicio_[static_cast<size_t>(n - 1)];
}
void ActionBar::setInicio(int n, bool valor) {
  if (n < 1 || n > 3) fueraDeRango();
  inicio_[static_cast<size_t>(n - 1)] = valor;
}

bool ActionBar::nuevovisible() const { return !botones_[kNuevo]->isHidden(); }
void ActionBar::setNuevovisible(bool v) { botones_[kNuevo]->setVisible(v); }
bool ActionBar::borrarvisible() const { return !botones_[kBorrar]->isHidden(); }
void ActionBar::setBorrarvisible(bool v) { botones_[kBorrar]->setVisible(v); }
bool ActionBar::reportevisible() const { return !botones_[kReporte]->isHidden(); }
void ActionBar::setReportevisible(bool v) { botones_[kReporte]->setVisible(v); }

int ActionBar::Width() const { return rt::pixelsToTwips(width()); }

QString ActionBar::AccionDeTecla(int16_t KeyCode) {
  switch (KeyCode) {
    case 113: return QStringLiteral("GRABAR");     // F2
    case 114: return QStringLiteral("NUEVO");      // F3
    case 115: return QStringLiteral("BORRAR");     // F4
    case 116: return QStringLiteral("CONSULTAR");  // F5
    case 121: return QStringLiteral("PLANILLA");   // F10
    case 27: return QStringLiteral("CANCELAR");    // Escape
    default: return QString();
  }
}

bool ActionBar::TeclaAccion(int16_t KeyCode) {
  const QString accion = AccionDeTecla(KeyCode);
  if (accion.isEmpty()) return false;
  Dispara(accion);
  return true;
}

void ActionBar::Dispara(const QString& Accion) {
  const QString a = Accion.toUpper();
  if (!filtraAcciones_) {
    Q_EMIT click(Accion);
    return;
  }
  if ((a == QLatin1String("GRABAR") || a == QLatin1String("BORRAR")) && !listo_) {
    MsgBox(QStringLiteral("PROCESANDO ESPERE...!"));
    return;
  }
  if (a == QLatin1String("GRABAR") && !permiteGrabar_) return;
  Q_EMIT click(Accion);
}

QToolButton* ActionBar::boton(const QString& Accion) const {
  for (size_t i = 0; i < botones_.size(); ++i)
    if (Acciones()[i].compare(Accion, Qt::CaseInsensitive) == 0) return botones_[i];
  return nullptr;
}

}  // namespace ui
