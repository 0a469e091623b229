// What the picking dialog returns for a line is what the save groups: a quantity of 2,5 in the
// regional cells comes back as "2.5" in the line's list and is grouped as 2.5, not 2.
#include "voucher/save/DatosLineas.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "stock/PideLotes.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace lotesdeldialogo_test {
namespace {

namespace col = common::ColArticulo;

TEST(LotesDelDialogo, UnaCantidadConDecimalesLlegaSinCortarALaGrabacion) {
  auto& u = helper::utiles();
  stocktest::SesionStock s(
      QStringLiteral("INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES ('") +
      u.AjustaCodigo(QStringLiteral("7001"), 25) + QStringLiteral("', '") + u.AjustaCodigo(QStringLiteral("1"), 4) +
      QStringLiteral("', 'L1', 5)\n"));
  testsupport::ScriptedDialogs dialogs;
  ui::FlexGrid g = stocktest::grilla({stocktest::linea(QStringLiteral("7001"), QStringLiteral("2,5"),
                                                       {{col::AuxPidelote, QStringLiteral("-1")}})});
  QString deposito = QStringLiteral("1"), lotes, cantidades;
  double cantidad = 2.5;
  stock::PideSerieLote_Salidas(stock::DialogosLotesEnVentana(), g, QStringLiteral("7001"), QStringLiteral("ARTICULO"),
                               cantidad, QString(), QString(), lotes, cantidades, true, false, false, deposito, false);
  EXPECT_EQ(cantidades, QStringLiteral("|2.5|0|"));
  g.setTextMatrix(1, col::AuxNroLote, lotes);
  g.setTextMatrix(1, col::AuxNroSerie, cantidades);
  QString agrupados, sumas;
  voucher::AgrupaLotesFila(g, 1, agrupados, sumas);
  ASSERT_TRUE(sumas.startsWith(QStringLiteral("|2.5|"))) << sumas.toStdString();
  EXPECT_TRUE(agrupados.startsWith(QStringLiteral("|L1"))) << agrupados.toStdString();
  EXPECT_TRUE(dialogs.asked().empty());
}

}  // namespace
}  // namespace lotesdeldialogo_test
