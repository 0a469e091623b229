// The demo's voucher-type list as the start-up builds it: each electronic type once (the demo has
// no voucher-type row that would list one again from the table), and the electronic invoice the
// demo starts on is the form's own "E-Factura" entry.
#include "voucher/DemoFormFixture.h"

#include "support/Texto.h"
#include "voucher/types/CatalogoTC.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QStringList>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace listademo_test {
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

// The README's pending orders: an order saved, then an invoice chosen in the list. The order
// hid the load-from buttons it has no use for; the invoice shows them again, the orders' one
// ("(F9) - Cargar desde Notas de Pedido") included.
TEST(ListaTiposDemo, LaFacturaDespuesDeUnPedidoCargaPedidosYRemitos) {
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  const auto elige = [&](const char* tc) {
    d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QLatin1String(tc)));
    Q_EMIT d.f.CmbTC->activated(d.f.CmbTC->currentIndex());
  };
  const auto boton = [&](int n) { return voucher::FrmMvVentas::Boton(d.f.TbrCargaCpte, n)->isVisible(); };
  elige("NP");
  ASSERT_FALSE(boton(4));
  elige("FC");
  EXPECT_TRUE(boton(4));
  EXPECT_TRUE(boton(3));
  EXPECT_TRUE(boton(2));
  d.f.hide();
}

// The list opened as the operator opens it shows each type whole, the longest electronic ones
// ("E-Nota de Crédito Exportación") with their codes too.
TEST(ListaTiposDemo, LaListaAbiertaMuestraCadaTipoEntero) {
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  d.f.resize(1280, 1024);
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.f.CmbTC->showPopup();
  QAbstractItemView& v = *d.f.CmbTC->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.window()));
  const QFontMetrics fm(v.font());
  QStringList cortadas;
  for (int i = 0; i < d.f.CmbTC->count(); ++i) {
    const QModelIndex ix = v.model()->index(i, 0);
    const QString texto = d.f.CmbTC->itemText(i);
    if (fm.horizontalAdvance(texto) > std::min(v.visualRect(ix).width(), v.viewport()->width()) - 4) cortadas << texto.simplified();
  }
  d.f.CmbTC->hidePopup();
  EXPECT_EQ(str(cortadas.join(QStringLiteral(" | "))), "");
  d.f.hide();
}
}  // namespace listademo_test
