#pragma once
// What the layout routines need of a window beyond its controls: the old border style (kept on
// the form, as the designer set it) and the screen it is on, in twips.

#include <QWidget>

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

}  // namespace common
