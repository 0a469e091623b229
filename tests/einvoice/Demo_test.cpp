// The demo company's electronic invoicing: the homologation services, so the progress window
// says it is the test environment, and the company's CUIT as the issuer of both units.
#include "einvoice/CodigoBarraCAE.h"
#include "einvoice/EmisorFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"

#include "einvoice/EinvoiceFixture.h"
#include "platform/db/SchemaLoader.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace demo_test {
using namespace einvoice;

TEST(DemoFE, AmbienteDePruebaYTresLineas) {
  einvoicetest::Sesion s;
  db::SchemaLoader::applyDemo(s.db.connection(), db::SchemaLoader::sourceDemoFolder());
  LiberaDisplayFE();
  IniciaDisplayFE(true);
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  EXPECT_EQ(w.LblModo->text().toStdString(), "AMBIENTE DE PRUEBA");
  for (const char* linea : {"Creando Objecto WSAA", "Creando Objecto WSFEv1", "Obteniendo Token y Firma"})
    w.agregaMensaje(QLatin1String(linea));
  EXPECT_EQ(w.texto().toStdString(), "Creando Objecto WSAA\r\nCreando Objecto WSFEv1\r\nObteniendo Token y Firma\r\n");
  EXPECT_TRUE(w.isVisible());
  LiberaDisplayFE();

  for (const char* unidad : {"   1", "   2", ""}) EXPECT_EQ(CuitEmisorFE(QLatin1String(unidad)).toStdString(), "30000000000") << unidad;
  EXPECT_TRUE(ArmaCodigoBarraCAE(QStringLiteral("   1"), QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("B"),
                                 QStringLiteral("71234567890123"), QStringLiteral("20260630"), 0)
                  .startsWith(QLatin1String("30000000000060001")));
}
}  // namespace demo_test
