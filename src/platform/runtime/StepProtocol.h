#pragma once
// The error protocol of a routine whose steps the system lists: a step that raises is reported
// (to the common error routine, or to a routine's own dialog); the answer 4 runs the same step
// again, 5 goes on with the next step, anything else leaves the routine with what it reached.
// A step computes first and assigns last, so that running it again never counts anything twice.
//
//   rt::StepRunner paso(QStringLiteral("GrabaAlgo"), reporta);
//   const bool completa = paso.ejecuta([&] {
//     paso([&] { ... });     // step 1
//     paso([&] { ... });     // step 2
//   });
//
// This is the one runner of the program: common::StepRunner only supplies the common error
// routine as its reporter. A failure without a source gets the routine's name, or the source
// the runner was given (the common routine's failures carry the program's name, as the old
// run-time errors carried the project's).

#include "platform/runtime/RuntimeError.h"

#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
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

// Whatever a step throws, of any type.
struct TodaFalla {};

// A step whose failure is passed over without a word, the next statement running. What it
// passes over is said at each call: RuntimeError (the run-time's failures), std::exception
// (those and what the standard library and Qt raise) or TodaFalla (anything thrown).
template <typename Atrapa, typename Paso>
void pasaPorAlto(Paso&& paso) {
  if constexpr (std::is_same_v<Atrapa, TodaFalla>) {
    try {
      paso();
    } catch (...) {
    }
  } else {
    try {
      paso();
    } catch (const Atrapa&) {
    }
  }
}

// Thrown by a step runner when the routine must leave; ejecuta() catches it, or the routine's
// own top level does.
struct SalirRutina {};

class StepRunner {
 public:
  // The failure (its source already set) -> the answer.
  using Reporta = std::function<int(RuntimeError&)>;

  StepRunner(QString rutina, Reporta reporta, QString fuente = QString())
      : rutina_(std::move(rutina)), fuente_(fuente.isEmpty() ? rutina_ : std::move(fuente)),
        reporta_(std::move(reporta)) {}

  // Runs one step. Returns when it succeeded or was ignored; throws SalirRutina otherwise.
  template <typename F>
  void operator()(F&& paso) {
    if (!intenta(std::forward<F>(paso))) throw SalirRutina{};
  }

  // The same, returning false (leave) instead of throwing.
  template <typename F>
  bool intenta(F&& paso) {
    return intentaPaso(std::forward<F>(paso), [this](RuntimeError& e) { return reporta(e); });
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
  const std::optional<RuntimeError>& fallaFinal() const { return fallaFinal_; }

  static constexpr int kReintentar = kRespuestaReintentar;
  static constexpr int kIgnorar = kRespuestaIgnorar;

 private:
  int reporta(RuntimeError& e) {
    ++fallas_;
    if (e.source().isEmpty() && !fuente_.isEmpty()) e.setSource(fuente_);
    ultimaRespuesta_ = reporta_ ? reporta_(e) : 0;
    if (ultimaRespuesta_ != kReintentar && ultimaRespuesta_ != kIgnorar) fallaFinal_ = e;
    return ultimaRespuesta_;
  }

  QString rutina_;
  QString fuente_;
  Reporta reporta_;
  int fallas_ = 0;
  int ultimaRespuesta_ = 0;
  std::optional<RuntimeError> fallaFinal_;
};

}  // namespace rt
