#pragma once
// The error protocol of a routine whose statements are covered by the common error routine:
// a failing step goes to ManejaError under the routine's name; Retry runs it again, Ignore goes
// on with the next step, any other answer leaves the routine (SalirRutina is thrown for the
// routine's top level to catch). A step computes first and assigns last, so that running it
// again never counts anything twice.

#include "platform/runtime/StepProtocol.h"
#include "totals/TotalesEntorno.h"

#include <QString>
#include <utility>

namespace totals {

struct SalirRutina {};

class Pasos {
 public:
  Pasos(TotalesEntorno& entorno, QString rutina) : entorno_(entorno), rutina_(std::move(rutina)) {}

  template <typename F>
  void operator()(F&& paso) {
    const bool sigue = rt::intentaPaso(std::forward<F>(paso), [this](rt::RuntimeError& e) {
      if (e.source().isEmpty()) e.setSource(rutina_);
      return entorno_.ManejaError(e, rutina_);
    });
    if (!sigue) throw SalirRutina{};
  }

 private:
  TotalesEntorno& entorno_;
  QString rutina_;
};

}  // namespace totals
