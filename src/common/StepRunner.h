#pragma once
// The error protocol of a routine whose steps the system lists: a step that raises goes to the
// common error routine under the routine's name; the answer 4 (Retry) runs the same step again,
// 5 (Ignore) goes on with the next step, anything else (and 0, for error number 0) leaves the
// routine with what it reached. A step computes first and assigns last, so that running it
// again never counts anything twice.
//
//   common::StepRunner paso(QStringLiteral("GrabaAlgo"));
//   const bool completa = paso.ejecuta([&] {
//     paso([&] { ... });     // step 1
//     paso([&] { ... });     // step 2
//   });
//
// A failure without a source gets the program's name, as the old run-time errors carried the
// project's name.

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace common {

// Thrown by a step runner when the routine must leave; ejecuta() catches it.
struct SalirRutina {};

class StepRunner {
 public:
  // error, style, routine -> answer. Empty: common::ManejaError.
  using Rutina = std::function<int(const rt::RuntimeError& error, int botones, const QString& rutina)>;

  explicit StepRunner(QString rutina, int botones = 18, Rutina manejador = {});

  // Runs one step. Returns when it succeeded or was ignored; throws SalirRutina otherwise.
  template <typename F>
  void operator()(F&& paso) {
    if (!intenta(std::forward<F>(paso))) throw SalirRutina{};
  }

  // The same, returning false (leave) instead of throwing.
  template <typename F>
  bool intenta(F&& paso) {
    return rt::intentaPaso(std::forward<F>(paso), [this](const rt::RuntimeError& e) { return reporta(e); });
  }

  // Runs the body of the routine; true when it ran to its end, false when a step left.
  template <typename F>
  bool ejecuta(F&& cuerpo) {
    try {
      cuerpo();
      return true;
    } catch (const SalirRutina&) {
      return false;
    }
  }

  const QString& rutina() const { return rutina_; }
  // Whether any step failed, whatever was answered.
  bool huboFallas() const { return fallas_ > 0; }
  int fallas() const { return fallas_; }
  // The answer to the last failure (0 before any).
  int ultimaRespuesta() const { return ultimaRespuesta_; }
  // The failure that made the routine leave, if it left.
  const std::optional<rt::RuntimeError>& fallaFinal() const { return fallaFinal_; }

  static constexpr int kReintentar = rt::kRespuestaReintentar;
  static constexpr int kIgnorar = rt::kRespuestaIgnorar;

 private:
  int reporta(const rt::RuntimeError& e);

  QString rutina_;
  int botones_;
  Rutina manejador_;
  int fallas_ = 0;
  int ultimaRespuesta_ = 0;
  std::optional<rt::RuntimeError> fallaFinal_;
};

}  // namespace common
