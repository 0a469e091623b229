#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <deque>

namespace steprunner_test {
using namespace data;

namespace {

// Three steps, the second failing `fallas` times; the answers come from the list.
struct Corrida {
  QStringList hechos;
  bool completa = false;
  int consultas = 0;
  std::optional<rt::RuntimeError> fallaFinal;
};

Corrida corre(int fallas, std::deque<int> respuestas, long numero = 11) {
  Corrida c;
  common::StepRunner paso(QStringLiteral("Rutina"), 18, [&](const rt::RuntimeError&, int, const QString&) {
    ++c.consultas;
    const int r = respuestas.empty() ? 3 : respuestas.front();
    if (!respuestas.empty()) respuestas.pop_front();
    return r;
  });
  int quedan = fallas;
  c.completa = paso.ejecuta([&] {
    paso([&] { c.hechos << "1"; });
    paso([&] {
      if (quedan > 0) {
        --quedan;
        throw rt::RuntimeError(numero, QStringLiteral("División por cero"));
      }
      c.hechos << "2";
    });
    paso([&] { c.hechos << "3"; });
  });
  c.fallaFinal = paso.fallaFinal();
  return c;
}

TEST(StepRunner, ProtocoloDeRespuestas) {
  struct Caso {
    int fallas;
    std::deque<int> respuestas;
    const char* hechos;
    bool completa;
    int consultas;
  } casos[] = {
      {0, {}, "1,2,3", true, 0},
      {1, {4}, "1,2,3", true, 1},        // Retry runs the failing step again
      {2, {4, 4}, "1,2,3", true, 2},
      {1, {5}, "1,3", true, 1},          // Ignore goes on with the next step
      {1, {3}, "1", false, 1},           // Abort leaves with what was reached
      {1, {2}, "1", false, 1},           // Cancel, and anything else, leaves too
      {3, {4, 4, 1}, "1", false, 3},
      {1, {0}, "1", false, 1},
  };
  for (const Caso& c : casos) {
    const Corrida r = corre(c.fallas, c.respuestas);
    EXPECT_EQ(r.hechos.join(","), QString::fromUtf8(c.hechos)) << c.fallas << " " << c.respuestas.size();
    EXPECT_EQ(r.completa, c.completa);
    EXPECT_EQ(r.consultas, c.consultas);
    EXPECT_EQ(r.fallaFinal.has_value(), !c.completa);
  }
}

TEST(StepRunner, ConLaRutinaComun) {
  Session::reset();
  testsupport::ScriptedDialogs dialogos;
  // A failure without a source carries the program's name, and the routine's.
  dialogos.expectMsgBox()
      .prompt("Ha ocurrido el Siguiente Error (11) División por cero")
      .title(DB_Dll::programaVentas() + " - Rutina Aviso al operador!!! - 2 ")
      .style(18)
      .answer(ui::vbRetry);
  common::StepRunner paso(QStringLiteral("Rutina"));
  int intentos = 0;
  const bool completa = paso.ejecuta([&] {
    paso([&] {
      if (++intentos == 1) throw rt::RuntimeError(11, QStringLiteral("División por cero"));
    });
  });
  EXPECT_TRUE(completa);
  EXPECT_EQ(intentos, 2);
  EXPECT_TRUE(paso.huboFallas());
  EXPECT_EQ(paso.ultimaRespuesta(), ui::vbRetry);
  QFile::remove(common::ArchivoLogError());
}

TEST(StepRunner, IntentaDevuelveEnLugarDeSalir) {
  common::StepRunner paso(QStringLiteral("R"), 5, [](const rt::RuntimeError&, int botones, const QString& rutina) {
    EXPECT_EQ(botones, 5);
    EXPECT_EQ(rutina, QStringLiteral("R"));
    return 2;
  });
  EXPECT_FALSE(paso.intenta([] { throw rt::RuntimeError(9, QStringLiteral("x")); }));
  EXPECT_TRUE(paso.intenta([] {}));
  EXPECT_EQ(paso.fallas(), 1);
}

}  // namespace
}  // namespace steprunner_test
