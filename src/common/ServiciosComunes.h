#pragma once
// Wires the shared services once at start-up (and in tests that want the real ones):
// - the data layer's failures go to common::ManejaError (data/RutinaErrores.h);
// - FmtMoneda and MascaraHora send their failures to ManejaError (style 18);
// - the formatting reads settings through Cfg and the amount decimals the settings load keeps
//   (CantidadDecimales, or CantidadDecimalesVentas where the load puts it), refreshed after
//   every load and reload.
// Calling it again changes nothing.

namespace common {

void InstalaServiciosComunes();
// Takes the wiring back out (tests).
void RetiraServiciosComunes();

}  // namespace common
