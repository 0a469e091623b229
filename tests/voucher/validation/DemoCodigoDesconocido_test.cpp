// A code typed into the article cell of the shown demo form: the type-ahead list opens by the
// cell when something matches; a code nothing matches leaves no empty list behind, the keys go
// on into the cell and Enter answers "Codigo Inexistente".
#include "support/Texto.h"
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace democodigodesconocido_test {
namespace {

namespace col = common::ColArticulo;

struct Grilla : vouchertest::FormularioDemo {
  bool prepara() { return facturaEnLaGrilla("C0001"); }
  void tecla(char c) {
    QTest::keyClick(QApplication::focusWidget(), c);
    asienta();
  }
};

}  // namespace

TEST(CodigoDesconocidoDemo, SinCoincidenciasNoQuedaUnaListaVaciaQueTomeLasTeclas) {
  Grilla d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara());
  ui::CodeSearchPopup& lista = *d.f.BusquedaCodigo2;
  for (const char c : std::string("9999")) {
    d.tecla(c);
    EXPECT_FALSE(lista.isVisible()) << c;
  }
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  auto* caja = qobject_cast<QLineEdit*>(editor);
  ASSERT_NE(caja, nullptr) << editor->metaObject()->className();
  EXPECT_EQ(str(caja->text()), "9999");
  // The demo registers unknown codes on the fly: the registration window opens with its banner,
  // Esc there leaves the code unknown.
  d.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([](QDialog& alta) {
    EXPECT_TRUE(alta.findChild<QLabel*>(QStringLiteral("Label1"))->isVisible());
    QTest::keyClick(alta.findChild<QPushButton*>(QStringLiteral("CmdCancelar")), Qt::Key_Escape);
  });
  d.dialogs.expectMsgBox().promptContains("No existe el codigo de Articulo (9999)");
  QTest::keyClick(editor, Qt::Key_Return);
  d.asienta();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_TRUE(d.f.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed().isEmpty());
  // The focus is back on the code cell, not on a check box of the form: the next code typed
  // goes into the cell. The form's window active again, as the window manager leaves it once the
  // box is gone.
  QWidget& ventana = *d.f.window();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  EXPECT_TRUE(foco == d.f.txtEdit2 || foco == d.f.VistaMSFlexGrid2) << str(foco->objectName());
  EXPECT_EQ(d.f.MSFlexGrid2.Col(), col::IdArticulo);
  EXPECT_EQ(d.f.MSFlexGrid2.Row(), 1);
  const bool marca = d.f.ChkMarca->isChecked();
  // The refused code left the cell: the next code typed starts it afresh.
  EXPECT_TRUE(d.f.txtEdit2->text().trimmed().isEmpty()) << str(d.f.txtEdit2->text());
  d.tecla('1');
  EXPECT_EQ(d.f.ChkMarca->isChecked(), marca);
  EXPECT_EQ(str(d.f.txtEdit2->text()), "1");
}

TEST(CodigoDesconocidoDemo, LaListaSeAbreJuntoALaCeldaYSeCierraAlDejarDeCoincidir) {
  Grilla d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara());
  ui::CodeSearchPopup& lista = *d.f.BusquedaCodigo2;
  d.tecla('1');  // opens the cell's editor
  d.tecla('0');
  ASSERT_TRUE(lista.isVisible());
  ASSERT_GT(lista.filas(), 0);
  // Just below the cell's editor (or just above it), not at the form's corner.
  QWidget* editor = d.f.txtEdit2;
  const QRect celda(lista.parentWidget()->mapFromGlobal(editor->mapToGlobal(QPoint(0, 0))), editor->size());
  const QRect g = lista.geometry();
  EXPECT_TRUE(g.top() == celda.bottom() + 1 || g.bottom() + 1 == celda.top())
      << g.x() << "," << g.y() << " " << g.height() << " editor " << celda.x() << "," << celda.y() << " " << celda.height();
  EXPECT_EQ(g.left(), std::min(celda.left(), lista.parentWidget()->width() - g.width()));
  // "109" matches nothing: the list goes and the cell holds what was typed, with the focus.
  d.tecla('9');
  EXPECT_FALSE(lista.isVisible());
  auto* caja = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(caja, nullptr);
  EXPECT_EQ(str(caja->text()), "109");
  d.tecla('5');
  EXPECT_FALSE(lista.isVisible());
  EXPECT_EQ(str(caja->text()), "1095");
}

// The same refusal with the program's own windows, answered by keys as they come up.
TEST(CodigoDesconocidoDemo, TrasElAvisoElFocoVuelveALaCeldaDelCodigo) {
  Grilla d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.prepara());
  d.f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.f));
  for (const char c : std::string("9999")) d.tecla(c);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_EQ(editor, d.f.txtEdit2);
  QStringList vistas;
  {
    vouchertest::VentanasConTeclas ventanas({Qt::Key_Escape, Qt::Key_Return});
    QTest::keyClick(editor, Qt::Key_Return);
    d.asienta();
    vistas = ventanas.vistas;
  }
  EXPECT_EQ(vistas.size(), 2) << str(vistas.join(QLatin1Char(',')));
  // The widget that takes the keys once the form's window is active again.
  QWidget* foco = d.f.window()->focusWidget();
  ASSERT_NE(foco, nullptr);
  EXPECT_TRUE(foco == d.f.txtEdit2 || foco == d.f.VistaMSFlexGrid2) << str(foco->objectName());
}
}  // namespace democodigodesconocido_test
