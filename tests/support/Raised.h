#pragma once
// The error number a call raises, for tables of failing cases; 0 when it raises nothing.

#include "platform/runtime/RuntimeError.h"

namespace testsupport {

template <class F>
long raisedNumber(F&& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace testsupport
