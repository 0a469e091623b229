// Bad input typed into the article grid of the shown demo form: a quantity or a price that is no
// number, a negative price. Each is answered with a plain message, the cell keeps what it had,
// nothing is saved, and the line takes a good value typed next.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "support/Texto.h"
#include "voucher/actions/Acciones.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace demoentradamala_test {
namespace {

namespace col = common::ColArticulo;

void teclea(const QString& texto) {
  for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

// A new invoice to C0001 on the shown form with `articulo` typed into its first line.
void facturaConArticulo(vouchertest::FormularioDemo& d, const char* articulo) {
  d.f.estado.pLlamadaInterna = false;
  d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.caja("Fecha").setText(QStringLiteral("02/04/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  if (g.Rows() < 2) g.setRows(2);
  g.setRow(1);
  g.setCol(col::IdArticulo);
  d.f.VistaMSFlexGrid2->setFocus();
  teclea(QLatin1String(articulo));
  tecla(Qt::Key_Return);
  d.asienta();
  ASSERT_EQ(str(g.TextMatrix(1, col::IdArticulo).trimmed()), articulo);
}

}  // namespace

TEST(EntradaMalaDemo, CadaDatoMaloTieneSuMensajeYLaLineaSigueUsable) {
  const struct {
    const char* que;
    int columna;
    const char* escrito;
    const char* mensaje;  // part of the message shown
    const char* bueno;    // typed next, accepted
  } casos[] = {
      {"cantidad que no es numero", col::Cant, "abc", "Debe ingresar un valor numerico en Cant.", "3"},
      {"precio que no es numero", col::Importe, "abc", "Debe ingresar un valor numerico", "1400"},
      {"precio negativo", col::Importe, "-100", "El precio no puede ser negativo", "1400"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    vouchertest::FormularioDemo d;
    ASSERT_TRUE(d.cargado);
    facturaConArticulo(d, "1001");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ui::FlexGrid& g = d.f.MSFlexGrid2;
    const QString antes = g.TextMatrix(1, c.columna);
    const QString totalAntes = g.TextMatrix(1, col::Total);
    ASSERT_FALSE(antes.trimmed().isEmpty());
    const long guardados = d.db.count(QStringLiteral("V_MV_CPTE"));

    g.setRow(1);
    g.setCol(c.columna);
    d.f.VistaMSFlexGrid2->setFocus();
    d.dialogs.expectMsgBox().promptContains(QLatin1String(c.mensaje));
    teclea(QLatin1String(c.escrito));
    // What is shown is never part of the operator's typing stuck to the old value ("1,5bc").
    const QString abierto = d.f.txtEdit2->text();
    EXPECT_TRUE(abierto == QLatin1String(c.escrito) || abierto == antes)
        << str(abierto);
    tecla(Qt::Key_Return);
    d.asienta();
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_EQ(str(g.TextMatrix(1, c.columna)), str(antes));
    EXPECT_EQ(str(g.TextMatrix(1, col::Total)), str(totalAntes));
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE")), guardados);

    // The operator types a good value into the same cell.
    if (QApplication::focusWidget() == static_cast<QWidget*>(d.f.txtEdit2)) {
      d.f.txtEdit2->selectAll();
    } else {
      g.setRow(1);
      g.setCol(c.columna);
      d.f.VistaMSFlexGrid2->setFocus();
    }
    teclea(QLatin1String(c.bueno));
    tecla(Qt::Key_Return);
    d.asienta();
    EXPECT_EQ(helper::utiles().TextoACurrency(g.TextMatrix(1, c.columna)),
              helper::utiles().TextoACurrency(QLatin1String(c.bueno)));
    EXPECT_EQ(d.dialogs.remaining(), 0);
    d.f.hide();
  }
}

// A letter among digits is not written and the digits around it stand: "1b5" is 15, without a
// message (a cashier typing ahead gets the quantity his digits said); "(2+b3)*2" is 10.
TEST(EntradaMalaDemo, UnaLetraEntreCifrasNoSeEscribeYLasCifrasQuedan) {
  const struct {
    const char* escrito;
    double cantidad;
  } casos[] = {{"1b5", 15}, {"(2+b3)*2", 10}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito);
    vouchertest::FormularioDemo d;
    ASSERT_TRUE(d.cargado);
    facturaConArticulo(d, "1002");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ui::FlexGrid& g = d.f.MSFlexGrid2;
    // The cursor is in the line's quantity: the letter is dropped as it is typed.
    ASSERT_EQ(g.Col(), col::Cant);
    teclea(QLatin1String(c.escrito));
    tecla(Qt::Key_Return);
    d.asienta();
    EXPECT_TRUE(d.dialogs.asked().empty());
    EXPECT_EQ(helper::utiles().TextoACurrency(g.TextMatrix(1, col::Cant)), rt::Money::fromDouble(c.cantidad));
    d.f.hide();
  }
}
}  // namespace demoentradamala_test
