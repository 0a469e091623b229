#pragma once
// The retry protocol of the data-access object's routines: a failing step goes to the routine's
// error dialog; 4 runs the step again, 5 goes on with the next, any other answer leaves the
// routine (Salir, caught at the routine's top level). A step computes first and assigns last,
// so that running it again never counts anything twice.

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <functional>
#include <utility>

namespace dbdll {

struct Salir {};

class Pasos {
 public:
  using Dialogo = std::function<int(const rt::RuntimeError&)>;
  explicit Pasos(Dialogo dialogo) : dialogo_(std::move(dialogo)) {}

  template <typename F>
  void operator()(F&& paso) {
    if (!rt::intentaPaso(std::forward<F>(paso), [this](const rt::RuntimeError& e) { return dialogo_(e); }))
      throw Salir{};
  }

 private:
  Dialogo dialogo_;
};

}  // namespace dbdll
