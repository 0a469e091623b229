#pragma once
// The cash register's values of the run, on the session's typed store: whether an operating
// date has been accepted (the operating-date window ends the program when it closes before
// one was), and the closing id the day-record routines last found or gave.

#include <cstdint>

namespace cash {

struct EstadoCaja {
  bool mAceptado = false;
  int32_t IdCierreActual = 0;
};

EstadoCaja& estadoCaja();

}  // namespace cash
