#pragma once
// The program's step runner (rt::StepRunner) reporting to the common error routine: a failing
// step goes to ManejaError under the routine's name with the routine's button style.
//
//   common::StepRunner paso(QStringLiteral("GrabaAlgo"));
//   const bool completa = paso.ejecuta([&] {
//     paso([&] { ... });     // step 1
//     paso([&] { ... });     // step 2
//   });

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <QString>
#include <functional>

namespace common {

using SalirRutina = rt::SalirRutina;

class StepRunner : public rt::StepRunner {
 public:
  // error, style, routine -> answer. Empty: common::ManejaError.
  using Rutina = std::function<int(const rt::RuntimeError& error, int botones, const QString& rutina)>;

  explicit StepRunner(QString rutina, int botones = 18, Rutina manejador = {});
};

}  // namespace common
