// The article search's selection grid laid out by the voucher's grids: the line record of "IR",
// its editor hidden and bound to a column as the voucher binds its own.
#include "ClsCmnCptesFixture.h"
#include "articles/DisposicionBorrador.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/DisposicionBorradorIR.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace disposicionborradorir_test {
TEST(DisposicionBorradorIR, LaGrillaDelBorradorEsElRegistroDeLinea) {
  vouchertest::SesionVentas sesion(cmntest::tiposDeTresSistemas());
  testsupport::ScriptedDialogs dialogs;
  voucher::InstalaDisposicionBorrador();
  articles::DisposicionBorrador* d = articles::disposicionBorrador();
  ASSERT_NE(d, nullptr);
  QWidget ventana;
  ui::FlexGridEditor editor(&ventana);
  editor.setObjectName(QStringLiteral("txtEdit2"));
  editor.show();
  ui::FlexGrid g;
  g.setRows(5);
  d->InicializaGrids(g, &editor, ventana);
  EXPECT_EQ(g.Cols(), 117);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Descripción"));
  EXPECT_TRUE(editor.isHidden());
  d->TextPropiedades(editor, 0);
  EXPECT_EQ(ui::DataField(&editor).toUpper(), QStringLiteral("IDARTICULO"));
  d->TextPropiedades(editor, 8);
  EXPECT_EQ(ui::DataField(&editor), QStringLiteral("Cantidad"));
  articles::setDisposicionBorrador(nullptr);
}
}  // namespace disposicionborradorir_test
