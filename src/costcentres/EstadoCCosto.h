#pragma once
// What the cost centres keep for the whole run: the count of the cost-centre rows the dialog
// writes while a script is built (-1: rows not counted). It is 0 outside SCriptCCosto; only
// ActualizaHayCuentasCC2 reads it, to put it in place of the sequence placeholder.

#include <cstdint>

namespace costcentres {

struct EstadoCCosto {
  int16_t gSecuenciaCCosto = 0;
};

// The session's values (Session::current()'s).
EstadoCCosto& estadoCCosto();

}  // namespace costcentres
