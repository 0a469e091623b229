#pragma once
// The error protocol of the stock routines that trap their failures: the data layer's error
// dialog under the routine's name, with Abort, Retry and Ignore.

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/StepProtocol.h"

#include <QString>

namespace stock {

inline rt::StepRunner pasos(const QString& rutina) {
  return rt::StepRunner(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
}

}  // namespace stock
