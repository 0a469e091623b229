// The demo's voucher-type list as the start-up builds it: each electronic type once (the demo has
// no voucher-type row that would list one again from the table), and the electronic invoice the
// demo starts on is the form's own "E-Factura" entry.
#include "voucher/DemoFormFixture.h"

#include "support/Texto.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

TEST(ListaTiposDemo, CadaTipoElectronicoUnaVezYArrancaEnEFactura) {
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  QStringList electronicos;
  for (int i = 0; i < d.f.CmbTC->count(); ++i) {
    const QString codigo = voucher::CodigoDeEntrada(d.f.CmbTC->itemText(i));
    if (codigo.startsWith(QLatin1Char('E'))) electronicos << codigo;
  }
  EXPECT_EQ(electronicos.count(QStringLiteral("EFC")), 1) << str(electronicos.join(QLatin1Char(' ')));
  QStringList distintos = electronicos;
  distintos.removeDuplicates();
  EXPECT_EQ(distintos, electronicos);
  EXPECT_TRUE(d.f.CmbTC->currentText().startsWith(QLatin1String("E-Factura "))) << str(d.f.CmbTC->currentText());
  EXPECT_EQ(str(voucher::CodigoDeEntrada(d.f.CmbTC->currentText())), "EFC");
}
