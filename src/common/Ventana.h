#pragma once
// What the layout routines need of a window beyond its controls: the old border style (kept on
// the form, as the designer set it) and the screen it is on, in twips.

#include <QWidget>

class QCheckBox;
class QRadioButton;

namespace common {

// The old BorderStyle values.
enum BorderStyle : int {
  kBordeNinguno = 0,
  kBordeFijoSimple = 1,
  kBordeAjustable = 2,  // the default of a form
  kBordeDialogoFijo = 3,
  kBordeHerramientaFija = 4,
  kBordeHerramientaAjustable = 5,
};

int BorderStyleDe(const QWidget* formulario);
void setBorderStyle(QWidget* formulario, int estilo);
// Fixed single, fixed dialog or fixed tool window: the designed size stays.
bool BordeFijo(const QWidget* formulario);

// The width and height of the screen the window is on (the primary one when it is on none), in
// twips.
int AnchoPantalla(const QWidget* formulario);
int AltoPantalla(const QWidget* formulario);

// Values as the old controls had them: a check box 0 unchecked, 1 checked, 2 greyed (other
// values raise 380); an option button may be cleared even when it is the checked one of its group.
int ValorMarca(const QCheckBox& marca);
void setValorMarca(QCheckBox& marca, int valor);
void setValorOpcion(QRadioButton& opcion, bool valor);

}  // namespace common
