// The file dialog's answer with several files (the folder and each name, or one whole path),
// and a message body normalised for sending.
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsUtiles.h"

#include <gtest/gtest.h>

namespace dialogoytextoenvio_test {
namespace {

QString nul(const char* texto, int largo) { return QString::fromLatin1(texto, largo); }

TEST(SeparaSeleccion, CarpetaYNombresOUnaRuta) {
  EXPECT_EQ(helper::SeparaSeleccion(QString()), QStringList());
  EXPECT_EQ(helper::SeparaSeleccion(QStringLiteral("/x/y.pdf")), QStringList{QStringLiteral("/x/y.pdf")});
  EXPECT_EQ(helper::SeparaSeleccion(nul("/x/\0a\0b", 8)), (QStringList{QStringLiteral("/x/a"), QStringLiteral("/x/b")}));
  EXPECT_EQ(helper::SeparaSeleccion(nul("/x\0a\0b\0\0", 9)), (QStringList{QStringLiteral("/x/a"), QStringLiteral("/x/b")}));
  EXPECT_EQ(helper::SeparaSeleccion(nul("C:\\d\0a", 6)), QStringList{QStringLiteral("C:\\d\\a")});
}

}  // namespace

namespace {

TEST(NormalizaTextoEnvio, SaltosComoCrLfYSinOtrosControles) {
  const struct {
    QString texto, esperado;
  } casos[] = {
      {QStringLiteral("a\nb\r\nc\rd"), QStringLiteral("a\r\nb\r\nc\r\nd")},
      {QStringLiteral("  Camión 'x' \"y\"\t\x01z  "), QStringLiteral("  Camión 'x' \"y\"\tz  ")},
      {QString(), QString()},
  };
  for (const auto& c : casos) EXPECT_EQ(helper::utiles().NormalizaTextoEnvio(c.texto), c.esperado);
}

}  // namespace
}  // namespace dialogoytextoenvio_test
