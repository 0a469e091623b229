#pragma once
// The voucher form sees every key before the focused control: what a key does there, as one
// function of the key, its shift state and what the form shows. The form's event filter applies
// the answer; the start-up code asks it too.

#include <cstdint>
#include <vector>

namespace voucher {

enum class AccionTecla {
  SiguientePestana,  // the key is swallowed; the detail tabs move on and the tab's grid takes the focus
  Ninguna,           // nothing here (a menu shortcut, or a key typed while a code-search box is shown)
  Barra,             // the key goes to the action bar's key method
  F5Cabecera,        // the header search box's code into the header field, then F5 to the bar
  F5Grilla,          // the grid search box's code into the visible cell editors, then F5 to the bar
};

struct EstadoVistaPrevia {
  bool BusquedaCabecera = false;  // BusquedaCodigo1 shown
  bool BusquedaGrilla = false;    // BusquedaCodigo2 shown
};

// Key: the old key code (13 Enter, 38 Up, 40 Down, 112-123 F1-F12); Shift: 1 Shift, 2 Ctrl,
// 4 Alt, summed.
AccionTecla VistaPreviaTecla(int KeyCode, int Shift, const EstadoVistaPrevia& Estado);

// The next visible tab after `Actual`, wrapping from the last to the first; each tab is looked
// at once, the current one last. -1 when no tab is visible.
int SiguientePestanaVisible(int Actual, const std::vector<bool>& Visibles);

}  // namespace voucher
