/*
 * Answers questions about a form's border and screen, and translates check box and option button
 * states to and from plain values. The border style lives in a dynamic property on the form, read
 * through BorderStyleDe, on which BordeFijo relies. Screen sizes are taken in pixels and converted
 * to twips.
 */
#include "common/Ventana.h"

#include "platform/runtime/Units.h"

#include "platform/runtime/RuntimeError.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QVariant>

namespace common {

namespace {
constexpr const char* kPropiedadBorde = "BorderStyle";

QSize pantalla(const QWidget* formulario) {
  QScreen* s = formulario ? formulario->screen() : nullptr;
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? s->geometry().size() : QSize(1024, 768);
}
}  // namespace

int BorderStyleDe(const QWidget* formulario) {
  // A null form, or one never given a style, counts as adjustable (2), so BordeFijo returns false
  // for it.
  const QVariant v = formulario ? formulario->property(kPropiedadBorde) : QVariant();
  return v.isValid() ? v.toInt() : kBordeAjustable;
}

void setBorderStyle(QWidget* formulario, int estilo) {
  if (formulario) formulario->setProperty(kPropiedadBorde, estilo);
}

bool BordeFijo(const QWidget* formulario) {
  const int b = BorderStyleDe(formulario);
  return b == kBordeFijoSimple || b == kBordeDialogoFijo || b == kBordeHerramientaFija;
}

int AnchoPantalla(const QWidget* formulario) { return rt::pixelsToTwips(pantalla(formulario).width()); }
int AltoPantalla(const QWidget* formulario) { return rt::pixelsToTwips(pantalla(formulario).height()); }

int ValorMarca(const QCheckBox& marca) {
  switch (marca.checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void setValorMarca(QCheckBox& marca, int valor) {
  // Checked before anything changes, so a rejected value leaves the box as it was.
  if (valor < 0 || valor > 2) throw rt::RuntimeError(380, QStringLiteral("Valor de propiedad no válido"));
  if (valor == 2) {
    marca.setTristate(true);
    marca.setCheckState(Qt::PartiallyChecked);
  } else {
    marca.setCheckState(valor == 1 ? Qt::Checked : Qt::Unchecked);
  }
}

void setValorOpcion(QRadioButton& opcion, bool valor) {
  if (valor || !opcion.autoExclusive()) {
    opcion.setChecked(valor);
    return;
  }
  // An exclusive button refuses to be cleared directly.
  opcion.setAutoExclusive(false);
  opcion.setChecked(false);
  // Switched back on so that the group excludes again; clearing the checked button leaves the
  // group with none chosen.
  opcion.setAutoExclusive(true);
}

}  // namespace common
