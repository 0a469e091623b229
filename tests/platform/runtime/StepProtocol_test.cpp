/*
 * Checks which thrown failures each choice of template argument swallows and which it lets through
 * to the caller. A local probe turns "did the statement after the call run" into a bool, and one
 * table sets four kinds of throw against three argument types, so a change in what is caught shows
 * as a single wrong cell.
 */
#include "platform/runtime/StepProtocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace stepprotocol_test {
namespace {

// Whether a step that throws `lanza` is passed over (the statement after it runs) or the
// failure reaches the caller.
template <typename Atrapa>
bool pasaPorAlto(const std::function<void()>& lanza) {
  bool siguio = false;
  try {
    rt::pasaPorAlto<Atrapa>(lanza);
    // Reached only when the call returned normally, so a throw leaves the result false.
    siguio = true;
  } catch (...) {
  }
  return siguio;
}

TEST(PasaPorAlto, CadaLlamadaDiceQueAtrapa) {
  const std::function<void()> deEjecucion = [] { throw rt::RuntimeError(5, QStringLiteral("x")); };
  const std::function<void()> estandar = [] { throw std::logic_error("x"); };
  const std::function<void()> otra = [] { throw 7; };
  const std::function<void()> salir = [] { throw rt::SalirRutina{}; };
  // The rows keep references to the four functions above, which therefore have to outlive the
  // table.
  const struct {
    const char* falla;
    const std::function<void()>& lanza;
    bool deEjecucion, estandar, toda;
  } casos[] = {
      {"RuntimeError", deEjecucion, true, true, true},
      {"std::logic_error", estandar, false, true, true},
      {"int", otra, false, false, true},
      {"SalirRutina", salir, false, false, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(pasaPorAlto<rt::RuntimeError>(c.lanza), c.deEjecucion) << c.falla;
    EXPECT_EQ(pasaPorAlto<std::exception>(c.lanza), c.estandar) << c.falla;
    EXPECT_EQ(pasaPorAlto<rt::TodaFalla>(c.lanza), c.toda) << c.falla;
  }
  // A step that does not throw runs exactly once.
  int corridas = 0;
  rt::pasaPorAlto<rt::RuntimeError>([&] { ++corridas; });
  EXPECT_EQ(corridas, 1);
}

}  // namespace
}  // namespace stepprotocol_test
