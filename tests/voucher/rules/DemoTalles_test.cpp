// On the demo database, through the loaded form: the T-shirt model entered with quantity 7 and
// spread 2 and 5 over two of its variants gives two validated lines; the milk in December
// shows the colour of its depot's December stock window.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"
#include "articles/FrmSexoTalleColor.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace demotalles_test {
namespace {

namespace col = common::ColArticulo;

// Fixes the clock at 1 June 2030 while the invoice is dated 15 December 2030. The two fall in
// different stock windows, so a lookup by the clock instead of the voucher's date would show in
// the milk test.
class PreciosReloj : public voucher::Precios {
 public:
  using Precios::Precios;
  QDate FechaReloj() const override { return QDate(2030, 6, 1); }
};

struct FacturaDemo {
  // A constructor cannot use the ASSERT macros, which return from the function, so the outcome is
  // kept in ok and each test asserts it first.
  FacturaDemo() {
    // Installed before the form is opened, so that opening and header entry already run with the
    // fixed date.
    f.instala<PreciosReloj>();
    ok = vouchertest::abreParaEntrada(f);
    if (!vouchertest::cabeceraFacturaDemo(f, "15/12/2030")) ok = false;
  }
  bool entra(int fila, int columna, const char* texto) { return vouchertest::entraEnGrilla(f, fila, columna, QLatin1String(texto)); }
  // Members are built in this order and destroyed in reverse: the demo session has to be there
  // before the form and outlive it.
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  bool ok = false;
};

TEST(TallesDemo, ElModeloConSieteDaDosLineasValidadas) {
  FacturaDemo t;
  ASSERT_TRUE(t.ok);
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  ASSERT_TRUE(t.entra(1, col::IdArticulo, "8001"));
  // A search limited to position 0 is a prefix test, so text after the model's name does not
  // matter.
  EXPECT_EQ(str(g.TextMatrix(1, col::Descripcion)).rfind("REMERA ALGODON", 0), 0u);

  // The dialog opens inside the quantity's entry below, so its script has to be registered before.
  // The function plays the operator while the entry waits.
  t.dialogs.expectModal().form(QStringLiteral("FrmSexoTalleColor")).drive([](QDialog& d) {
    auto& dlg = static_cast<articles::FrmSexoTalleColor&>(d);
    EXPECT_EQ(dlg.pCantOriginal, 7);
    ASSERT_EQ(dlg.MSFlexGrid1.Rows(), 5);  // three variants and the empty last row
    // Rows are found by variant code and not by position, so the dialog's order does not matter.
    // The quantities 2 and 5 add up to the 7 asked for, and the third variant is left alone.
    for (int r = 1; r < dlg.MSFlexGrid1.Rows(); ++r) {
      const QString codigo = dlg.MSFlexGrid1.TextMatrix(r, articles::FrmSexoTalleColor::kColArticulo);
      if (codigo == QLatin1String("8001|ROJO-S")) dlg.MSFlexGrid1.setTextMatrix(r, articles::FrmSexoTalleColor::kColCantidad, "2");
      if (codigo == QLatin1String("8001|AZUL-L")) dlg.MSFlexGrid1.setTextMatrix(r, articles::FrmSexoTalleColor::kColCantidad, "5");
    }
    dlg.CmdAceptar_Click();
  });
  t.dialogs.allowUnasked();
  EXPECT_TRUE(t.entra(1, col::Cant, "7"));
  struct Fila {
    int fila;
    const char* codigo;
    const char* descripcion;
    const char* cant;
  } filas[] = {{1, "8001|AZUL-L", "REMERA ALGODON AZUL L", "5"}, {2, "8001|ROJO-S", "REMERA ALGODON ROJO S", "2"}};
  for (const Fila& f : filas) {
    EXPECT_EQ(str(g.TextMatrix(f.fila, col::IdArticulo)), f.codigo) << f.fila;
    EXPECT_EQ(str(g.TextMatrix(f.fila, col::Descripcion)).rfind(f.descripcion, 0), 0u) << f.fila;
    EXPECT_EQ(str(g.TextMatrix(f.fila, col::Cant)), f.cant) << f.fila;
    // A price on both lines shows that the added one was priced too, not just given a code and a
    // quantity.
    EXPECT_FALSE(g.TextMatrix(f.fila, col::AuxPrecioSinIVA).trimmed().isEmpty()) << f.fila;
  }
  // The heading, the two variants and one empty line ready for the next article.
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_TRUE(g.TextMatrix(3, col::IdArticulo).trimmed().isEmpty());
}

TEST(TallesDemo, LaLecheEnDiciembreTomaElColorDeLaVentana) {
  FacturaDemo t;
  ASSERT_TRUE(t.ok);
  // The switch and the colours have to be set before the article is entered, since the entry
  // paints the cell. The two levels get different colours so that the result tells which one was
  // chosen.
  t.f.estado.MostrarStockenConsultas = true;
  t.f.estado.StkNivel2 = rt::Value(int32_t(0x00FF00));
  t.f.estado.StkNivel3 = rt::Value(int32_t(0x0000FF));
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  ASSERT_TRUE(t.entra(1, col::IdArticulo, "7001"));
  // Two in stock: under December's minimum of 10 (above the 1 of the rest of the year).
  EXPECT_EQ(str(g.TextMatrix(1, col::AuxStockDisponible)), "2");
  EXPECT_EQ(str(g.TextMatrix(1, col::PuntoPedido)), "10");
  EXPECT_EQ(str(g.TextMatrix(1, col::PuntoMaximo)), "40");
  // With 2 in stock against a minimum of 10 the cell takes the third level's colour. Against the
  // minimum of 1 used in the other months, 2 would not be short.
  EXPECT_EQ(g.cellBackColor(1, col::IdArticulo), 0x0000FF);
}

}  // namespace
}  // namespace demotalles_test
