// The fiscal print as scripts/run-demo sets it up: the real serial driver on the simulator's
// pseudo-terminal, named COM1 in Puertos.ini, and the workstation's record of a first-generation
// model. A ticket comes out whole in the unit's journal.
#include "ImpresionFixture.h"

#include "platform/fiscal/DriverRed.h"
#include "platform/fiscal/DriverSerie.h"
#include "platform/runtime/Paths.h"

#include <QFile>

namespace impresionserie_test {
using namespace impresiontest;

TEST_F(Impresion, UnTicketSaleEnteroPorElPuertoSerie) {
  simfiscal::FrenteSerie frente{s.nucleo};
  fiscal::InstalaControles reales([] {
    return fiscal::Controles{std::make_unique<controlador::DriverSerie>(), std::make_unique<controlador::DriverRed>()};
  });
  {
    QFile ini(rt::programFolder() + QStringLiteral("/Puertos.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Puertos]\nCOM1=" + frente.dispositivo().toUtf8() + "\n");
  }
  data::Session::current().DecimalesImportes = QStringLiteral("2");
  base.execute(QStringLiteral(
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdArticulo, Descripcion, Cantidad, Importe, "
      "Importe_S_IVA, Exento, alicIva) VALUES ('TK  ', '000100000042B', 0, '1001', 'Azucar', 2, 60.5, 50, 0, 21)\n"
      "UPDATE V_MV_CPTE SET Importe = 121 WHERE ID = 1"));
  fiscal::liberaPRNFiscal();
  modelo("HASAR SMH/P-615F", "", "COM1", {{"Velocidad", "9600"}});
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [](fiscal::EjecucionFiscal& e) {
    e.ImporteEfectivo = rt::Money::fromDouble(121);
  });
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(r.TotalFiscal, rt::Money::fromDouble(121));
  QStringList unidad;
  for (const simfiscal::Llamada& l : s.nucleo.diario())
    if (l.frente == QLatin1String("serie") && QStringList{"Abrir", "Item", "Subtotal", "Pago", "Cerrar"}.contains(l.nombre))
      unidad << l.nombre;
  EXPECT_EQ(unidad, (QStringList{"Abrir", "Item", "Subtotal", "Pago", "Cerrar"}));
  EXPECT_EQ(s.nucleo.fase(), simfiscal::Fase::Cerrado);
  fiscal::liberaPRNFiscal();
  QFile::remove(rt::programFolder() + QStringLiteral("/Puertos.ini"));
}
}  // namespace impresionserie_test
