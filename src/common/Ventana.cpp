#include "common/Ventana.h"

#include "platform/runtime/Units.h"

#include <QGuiApplication>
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

}  // namespace common
