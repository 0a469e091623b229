// The request and result records as a new one reads, and the export item list written and read
// back through its two routines.
#include "einvoice/ItemsFactura.h"
#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"

#include "platform/runtime/Regional.h"

#include <gtest/gtest.h>

namespace registros_test {
using namespace einvoice;

TEST(Registros, NuevosVacios) {
  const clsCpteElect c;
  EXPECT_FALSE(c.pEsMiPyMEsFCE);
  EXPECT_FALSE(c.AplicacionMiPymeRechazado);
  EXPECT_EQ(c.concepto, 0);
  for (const QString* t : {&c.CbuEmisor, &c.TC, &c.Sucursal, &c.Letra, &c.TCAplicacion, &c.FechaAplicacion,
                           &c.tipoDocCliente, &c.NombreCliente, &c.cuitPaisCliente, &c.domicilioCliente,
                           &c.idImpositivo, &c.incoterm, &c.nombrePaisDestino, &c.nombreTipoExportacion,
                           &c.fechaPagoExportacion, &c.itemsFactura})
    EXPECT_TRUE(t->isEmpty());
  for (const rt::Money* m : {&c.importeTributos, &c.importeOperacionesExentas, &c.tipoExportacion, &c.paisDestino,
                             &c.importeNetoGravadoBI4, &c.importeIva4, &c.AlicIva4, &c.importeTotal})
    EXPECT_TRUE(m->isZero());
  const ResCpteEleC r;
  EXPECT_FALSE(r.success);
  EXPECT_TRUE(r.Mensaje.isEmpty());
  EXPECT_TRUE(r.DetalleError.isEmpty());
  EXPECT_TRUE(r.Cae.isEmpty());
}

TEST(Registros, ItemsFacturaIdaYVuelta) {
  rt::RegionalGuard regional(rt::Regional::esAR());
  QString items;
  AgregaItemFactura(items, QStringLiteral("  A-1 "), QStringLiteral("Caja | 10 @ x"), rt::Money::fromRaw(25000),
                    rt::Money::fromRaw(1234500), QStringLiteral("7"), rt::Money::fromRaw(3086250));
  AgregaItemFactura(items, QStringLiteral("SERV"), QStringLiteral("Mano de obra"), rt::Money::fromUnits(1),
                    rt::Money::fromUnits(100), QStringLiteral("7"), rt::Money::fromUnits(100));
  EXPECT_EQ(items.toStdString(), "A-1|Caja  10  x|2,5|123,45|7|308,625|0@SERV|Mano de obra|1|100|7|100|0@");
  const QList<ItemFactura> leidos = LeeItemsFactura(items);
  ASSERT_EQ(leidos.size(), 2);
  const ItemFactura& a = leidos.at(0);
  EXPECT_EQ(QStringList({a.codigo, a.descripcion, a.cantidad, a.precioUnitario, a.unidad, a.importe, a.ultimo}),
            QStringList({"A-1", "Caja  10  x", "2,5", "123,45", "7", "308,625", "0"}));
  EXPECT_EQ(leidos.at(1).descripcion.toStdString(), "Mano de obra");
  EXPECT_TRUE(LeeItemsFactura(QString()).isEmpty());
}
}  // namespace registros_test
