#pragma once
// The error protocol of a routine whose steps the system lists: a step that raises is reported
// (to the common error routine, or to a routine's own dialog); the answer 4 runs the same step
// again, 5 goes on with the next step, anything else leaves the routine. Every runner of the
// program (common::StepRunner and the lower layers' own) is this one loop.

#include "platform/runtime/RuntimeError.h"

#include <utility>

namespace rt {

inline constexpr int kRespuestaReintentar = 4;
inline constexpr int kRespuestaIgnorar = 5;

// Runs `paso` under the protocol; `reporta(RuntimeError&)` returns the operator's answer.
// True when the step succeeded or was ignored; false when the routine must leave.
template <typename Paso, typename Reporta>
bool intentaPaso(Paso&& paso, Reporta&& reporta) {
  for (;;) {
    try {
      paso();
      return true;
    } catch (RuntimeError& e) {
      const int respuesta = reporta(e);
      if (respuesta == kRespuestaReintentar) continue;
      if (respuesta == kRespuestaIgnorar) return true;
      return false;
    }
  }
}

}  // namespace rt
