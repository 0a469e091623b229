// On the demo database, through the loaded form: a demo article on an invoice line changes to its
// box of 12 and is then re-priced from the demo's list with VAT included.
#include "voucher/FormFixture.h"
#include "data/DB_Dll.h"
#include "voucher/VoucherFixture.h"
#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace demoprecios_test {
namespace {

namespace col = common::ColArticulo;

rt::Money dinero(const QString& s) { return helper::utiles().TextoACurrency(s); }

TEST(PreciosDemo, CajaDeDoceYRepreciadoDesdeLaListaConIva) {
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
  ASSERT_GE(fc, 0);
  f.CmbTC->setCurrentIndex(fc);
  ASSERT_EQ(f.tipos().FNTC().toStdString(), "FC");
  f.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(QStringLiteral("1"));
  f.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
  f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral("1"));
  data::gDB().gUsuario = QStringLiteral("DEMO");  // the re-validation of the lines asks the operator's classes

  // Yerba mate as the article line leaves it: in its base unit, priced from the net list.
  ui::FlexGrid& g = f.MSFlexGrid2;
  for (const auto& [c, t] : std::initializer_list<std::pair<int, const char*>>{
           {col::IdArticulo, "1001"}, {col::UD, "UN"}, {col::IdUnidadBase, "UN"}, {col::Cant, "2"},
           {col::AuxEsExento, "0"}, {col::IVA, "21"}})
    g.setTextMatrix(1, c, QString::fromUtf8(t));
  bool calcular = true;
  int16_t clase = 0;
  QString lista;
  f.precios().TotalizarDetalleArticulos(calcular, clase, lista);
  const rt::Money base = dinero(g.TextMatrix(1, col::Importe));
  EXPECT_EQ(base, dinero(QStringLiteral("1500")));
  const QString totalBase = f.StatB.Text(QStringLiteral("Total"));

  // The operator changes the unit to the box.
  g.setRow(1);
  g.setTextMatrix(1, col::UD, QStringLiteral("CJ"));
  bool largo = false;
  f.precios().CalculaLineaArticulo(largo, nullptr, QStringLiteral("UD"));
  EXPECT_FALSE(f.estado.mErrorValidacion);
  EXPECT_EQ(dinero(g.TextMatrix(1, col::Importe)), rt::Money::fromUnits(12) * base);
  EXPECT_EQ(dinero(g.TextMatrix(1, col::AuxPrecioSinIVA)), rt::Money::fromUnits(18000));
  EXPECT_EQ(g.TextMatrix(1, col::Cant).toStdString(), "2");
  EXPECT_NE(f.StatB.Text(QStringLiteral("Total")), totalBase);

  // Every line re-priced from the list with VAT included ("   2").
  f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral("2"));
  f.precios().TotalizarDetalleArticulos(calcular, clase, lista);
  EXPECT_EQ(g.TextMatrix(1, col::AuxListaConIVA).toStdString(), "-1");
  EXPECT_EQ(g.TextMatrix(1, col::IdUnidadGrabada).toStdString(), "UN");
  EXPECT_EQ(dinero(g.TextMatrix(1, col::AuxPrecioSinIVA)), rt::Money::fromUnits(18000));  // 1815 with VAT, 1500 net, a box
  EXPECT_EQ(dinero(g.TextMatrix(1, col::AuxPrecioConIVA)), rt::Money::fromUnits(21780));
  EXPECT_FALSE(f.StatB.Text(QStringLiteral("Total")).isEmpty());
  EXPECT_FALSE(f.estado.RecorriendoArticulos);
}

}  // namespace
}  // namespace demoprecios_test
