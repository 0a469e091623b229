// The scale's frames as they arrive, the framing text of the settings file, the status texts of
// the port's events and the label's bar-code text.
#include "voucher/scale/ProtocoloBalanza.h"

#include "platform/helper/ClsReportes.h"
#include "support/Texto.h"

#include <gtest/gtest.h>

namespace protocolo_test {
namespace {

using voucher::ProtocoloBalanza;

TEST(ProtocoloBalanza, LosSettingsSeLeenDesdeElFinal) {
  struct Caso {
    const char* settings;
    const char* velocidad;
    char paridad;
    const char* bits;
    const char* parada;
  };
  const Caso casos[] = {
      {"9600,n,8,1", "9600", 'n', "8", "1"},
      {"9600,N,8,1.5", "9600", 'N', "8", "1.5"},
      {"115200,o,7,2", "115200", 'o', "7", "2"},
      {"1200,m,8,1", "1200", 'm', "8", "1"},
      // Too short to hold its parts: nothing read outside the text.
      {"9,", "", '\0', "", ","},
      {"", "", '\0', "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.settings);
    const voucher::TramaPuerto t = voucher::PartesSettings(QLatin1String(c.settings));
    EXPECT_EQ(str(t.velocidad), c.velocidad);
    EXPECT_EQ(t.paridad.toLatin1(), c.paridad);
    EXPECT_EQ(str(t.bitsDatos), c.bits);
    EXPECT_EQ(str(t.bitsParada), c.parada);
  }
  EXPECT_EQ(str(voucher::ArmaSettings(QStringLiteral(" 9600"), QStringLiteral("None"), QStringLiteral("8"), QStringLiteral("1 "))),
            "9600,N,8,1");
  EXPECT_EQ(str(voucher::ArmaSettings(QStringLiteral("2400"), QStringLiteral("Mark"), QStringLiteral("7"), QStringLiteral("1.5"))),
            "2400,M,7,1.5");
}

TEST(ProtocoloBalanza, CadaModeloPideElPesoASuManera) {
  EXPECT_EQ(voucher::PedidoPeso(voucher::kModeloGenerico), QByteArray(1, '\x05'));
  EXPECT_EQ(voucher::PedidoPeso(voucher::kModeloKretz), QByteArray("W"));
  EXPECT_TRUE(voucher::PedidoPeso(7).isEmpty());
}

TEST(ProtocoloBalanza, ElMarcoGenericoSeLeeCompletoEnDecimas) {
  ProtocoloBalanza p;
  // In two pieces: nothing until the ninth character.
  auto l = p.recibe(QByteArray("\x02" "001", 4));
  EXPECT_FALSE(l.completa);
  EXPECT_FALSE(l.peso);
  l = p.recibe(QByteArray("234\r\x03", 5));
  EXPECT_TRUE(l.completa);
  ASSERT_TRUE(l.peso);
  EXPECT_EQ(str(*l.peso), "123,4");
  EXPECT_TRUE(p.buffer().isEmpty());
  // A "-" at the second place or later waits for ten.
  l = p.recibe(QByteArray("\x02-001234\r", 9));
  EXPECT_FALSE(l.completa);
  EXPECT_EQ(p.largoEsperado(), 10);
  l = p.recibe(QByteArray("\x03"));
  ASSERT_TRUE(l.peso);
  EXPECT_EQ(str(*l.peso), "-123,4");
  // A blank frame ends but says nothing.
  l = p.recibe(QByteArray("\x02      \r\x03", 9));
  EXPECT_TRUE(l.completa);
  EXPECT_FALSE(l.peso);
  // What comes after a frame in the same read is dropped with it.
  l = p.recibe(QByteArray("\x02" "000125\r\x03" "\x02" "00", 12));
  ASSERT_TRUE(l.peso);
  EXPECT_EQ(str(*l.peso), "12,5");
  EXPECT_TRUE(p.buffer().isEmpty());
}

TEST(ProtocoloBalanza, ElOtroModeloTomaCadaLecturaComoViene) {
  ProtocoloBalanza p(voucher::kModeloKretz);
  auto l = p.recibe(QByteArray(" 1,250\r"));
  ASSERT_TRUE(l.peso);
  EXPECT_EQ(str(*l.peso), "1,250");
  l = p.recibe(QByteArray("2,5"));
  ASSERT_TRUE(l.peso);
  EXPECT_EQ(str(*l.peso), "2,5");  // not divided
  EXPECT_TRUE(p.buffer().isEmpty());
}

TEST(ProtocoloBalanza, CadaEventoTieneSuTextoDeEstado) {
  const std::pair<int, const char*> casos[] = {
      {1, ""},
      {2, ""},
      {3, "Detectado cambio en CTS"},
      {4, "Detectado cambio en DSR"},
      {5, "Detectado cambio en CD"},
      {6, "El teléfono está sonando"},
      {7, "Detectado el final del archivo"},
      {1001, "Parada recibida"},
      {1002, "Soprepasado el tiempo de espera de CTS"},
      {1003, "Sobrepasado el tiempo de espera de DSR"},
      {1004, ""},
      {1006, "Error de sobrecarga"},
      {1007, "Sobrepasado el tiempo de espera de detección de portadora"},
      {1008, "Desbordamiento en el búfer de recepción"},
      {1009, ""},
      {1010, "Búfer de transmisión lleno"},
      {1011, "Error recibiendo DCB"},
      {1005, "Error o evento desconocido"},
      {42, "Error o evento desconocido"},
  };
  for (const auto& [evento, texto] : casos) EXPECT_EQ(str(voucher::TextoEstado(evento)), texto) << evento;
}

TEST(ProtocoloBalanza, ElCodigoDeBarrasLlenaCadaParteACincoDigitos) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"123", "1,25", "0012300125"},
      {"123", "1.25", "0012300125"},
      {"0042", "10", "0004200010"},
      {"1234567", "123456", "1234567123456"},  // longer numbers keep their digits
      {"ABC", "1,5", "ABC00015"},              // a code that is not a number stays
  };
  for (const auto& [articulo, peso, esperado] : casos)
    EXPECT_EQ(str(voucher::CodigoBarrasEtiqueta(QLatin1String(articulo), QString::fromUtf8(peso))), esperado) << articulo;
}

TEST(ProtocoloBalanza, LasFormulasDelReporteDoblanLosApostrofes) {
  EXPECT_EQ(str(helper::FormulaNombrada(QStringLiteral("cliente"), QStringLiteral("C0001 - O'Brien"))),
            "cliente='C0001 - O''Brien'");
  EXPECT_EQ(str(helper::FormulaNombrada(QStringLiteral("Ean"), QString())), "Ean=''");
}

}  // namespace
}  // namespace protocolo_test
