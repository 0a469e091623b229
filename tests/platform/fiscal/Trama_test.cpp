// The first generation's frames: their checksum, what a reader accepts, and the rest of a frame
// as a port delivers it (the unit's DC2 and DC4 while it works, a frame cut short).
#include "platform/fiscal/Trama.h"

#include <gtest/gtest.h>

namespace trama_test {
using namespace controlador;

TEST(Trama, SeArmaConSecuenciaComandoCamposYSumaDeControl) {
  struct Caso {
    char secuencia;
    QByteArray cuerpo;
    QByteArray trama;
  } casos[] = {
      // 02 + 20 + 2A + 03 = 0x4F
      {0x20, QByteArray("\x2A"), QByteArray("\x02\x20\x2A\x03" "004F")},
      // 02 + 21 + 40 + 1C + 42('B') + 1C + 54('T') + 03 = 0x134
      {0x21, QByteArray("\x40\x1C" "B\x1C" "T"), QByteArray("\x02\x21\x40\x1C" "B\x1C" "T\x03" "0134")},
      // High bytes count as unsigned: 02 + 7F + 98 + 03 = 0x11C
      {0x7F, QByteArray("\x98"), QByteArray("\x02\x7F\x98\x03" "011C")},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(armaTrama(c.secuencia, c.cuerpo), c.trama) << c.trama.toHex().constData();
    const std::optional<TramaLeida> t = leeTrama(c.trama);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->secuencia, c.secuencia);
    EXPECT_EQ(t->comando, static_cast<unsigned char>(c.cuerpo.at(0)));
  }
  const std::optional<TramaLeida> t = leeTrama(armaTrama(0x22, QByteArray("\x42\x1C" "A\x1C\x1C" "C")));
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->campos, (QList<QByteArray>{"A", "", "C"}));
}

TEST(Trama, UnaTramaDaniadaNoSeLee) {
  const QByteArray buena = armaTrama(0x20, QByteArray("\x2A\x1C" "0000"));
  QByteArray sumaMala = buena;
  sumaMala[sumaMala.size() - 1] = sumaMala.endsWith('0') ? '1' : '0';
  QByteArray campoCambiado = buena;
  campoCambiado[5] = '1';
  const QByteArray casos[] = {
      sumaMala, campoCambiado, buena.left(buena.size() - 1), buena.mid(1),
      QByteArray("\x02\x20\x2A" "0000\x03" "00DF"),  // fields without their separator
  };
  for (const QByteArray& c : casos) EXPECT_FALSE(leeTrama(c).has_value()) << c.toHex().constData();
}

TEST(Trama, ElRestoDeUnaTramaPasaPorAltoLosCaracteresDeOcupadoYUnCorteDaVacio) {
  const QByteArray trama = armaTrama(0x25, QByteArray("\x45\x1C" "0000\x1C" "0000\x1C" "12"));
  const QByteArray flujo = trama.mid(1, 3) + QByteArray("\x12\x14\x12") + trama.mid(4) + "resto";
  qsizetype i = 0;
  const auto lee = [&](int) { return i < flujo.size() ? int(static_cast<unsigned char>(flujo.at(i++))) : -1; };
  EXPECT_EQ(recibeResto(lee, 100), trama);
  // What is left is no frame: the line goes quiet before one is whole.
  EXPECT_TRUE(recibeResto(lee, 100).isEmpty());
}
}  // namespace trama_test
