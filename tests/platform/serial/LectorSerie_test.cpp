// The serial port read as its bytes arrive: chunks handed over on the event loop, the framing
// taken by the line, and the other end going away told once.
#include "platform/serial/LectorSerie.h"

#include "platform/runtime/RuntimeError.h"

#include <QTest>

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace lectorserie_test {
namespace {

// The test keeps the master end of a pseudo-terminal and the reader opens the slave by its name.
// Data comes by signal, so each wait has to run the event loop.
TEST(LectorSerie, EntregaLoQueLlegaYAvisaCuandoElOtroExtremoSeVa) {
  int maestro = -1, esclavo = -1;
  char n[256] = {};
  ASSERT_EQ(::openpty(&maestro, &esclavo, n, nullptr, nullptr), 0);
  serie::LectorSerie lector;
  QByteArray llegado;
  int cortes = 0;
  // Chunks are added up because the bytes of one write may arrive over several signals.
  QObject::connect(&lector, &serie::LectorSerie::datos, [&](const QByteArray& b) { llegado += b; });
  QObject::connect(&lector, &serie::LectorSerie::cortado, [&] { ++cortes; });
  lector.abre(QString::fromLocal8Bit(n), 4800, QLatin1Char('E'), 7, QStringLiteral("2"), 0);
  ::close(esclavo);
  termios t{};
  ASSERT_EQ(::tcgetattr(maestro, &t), 0);  // the master sees the slave's line
  // The literal is split so that the hex escape ends at 02; joined, the digits after it would be
  // read as part of it.
  ASSERT_EQ(::write(maestro, "\x02" "00", 3), 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return llegado.size() == 3; }, 5000));
  ASSERT_EQ(::write(maestro, "1234", 4), 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return llegado == QByteArray("\x02" "001234"); }, 5000));
  lector.escribe(QByteArray(1, '\x05'));
  char c = 0;
  ASSERT_EQ(::read(maestro, &c, 1), 1);
  EXPECT_EQ(c, '\x05');
  EXPECT_EQ(cortes, 0);
  ::close(maestro);
  ASSERT_TRUE(QTest::qWaitFor([&] { return cortes == 1; }, 5000));
  // One more turn of the event loop gives a repeated notice the chance to show before the count is
  // checked again.
  QCoreApplication::processEvents();
  EXPECT_EQ(cortes, 1);
  lector.cierra();
  EXPECT_FALSE(lector.abierto());
}

TEST(LectorSerie, UnEncuadreQueElPuertoNoTomaSeRechaza) {
  int maestro = -1, esclavo = -1;
  char n[256] = {};
  ASSERT_EQ(::openpty(&maestro, &esclavo, n, nullptr, nullptr), 0);
  serie::LectorSerie lector;
  // Just outside the 5 to 8 data bits that termios can set.
  for (int bits : {4, 9}) {
    EXPECT_THROW(lector.abre(QString::fromLocal8Bit(n), 9600, QLatin1Char('N'), bits, QStringLiteral("1"), 0),
                 rt::RuntimeError);
    EXPECT_FALSE(lector.abierto());
  }
  // The framing here is an ordinary one, so the refusal comes from the speed.
  EXPECT_THROW(lector.abre(QString::fromLocal8Bit(n), 14400, QLatin1Char('N'), 8, QStringLiteral("1"), 0), rt::RuntimeError);
  ::close(maestro);
  ::close(esclavo);
}

}  // namespace
}  // namespace lectorserie_test
