// The packages-and-kilos pop-up on the demo's form as wide as the screen the README's demo runs
// on (1280 pixels): typed as the operator does, it opens over the quantity cell of the line,
// also when the quantity column sits beside the window's right edge; the packages typed in it
// stay on the line.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/FlexGridModel.h"
#include "support/Texto.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace demobultos_test {
namespace {

namespace col = common::ColArticulo;

// The cell and the pop-up on the screen.
QRect celda(ui::FlexGridView& v, int fila, int columna) {
  const QRect r = v.visualRect(v.gridModel()->index(v.gridModel()->modelRow(fila), columna));
  return QRect(v.viewport()->mapToGlobal(r.topLeft()), r.size());
}
QRect enPantalla(const QWidget& w) { return QRect(w.mapToGlobal(QPoint()), w.size()); }
// Keys sent where the focus is, as the keyboard does (the first key of a cell opens its editor).
void teclea(const QString& texto) {
  for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

}  // namespace

TEST(BultosDemo, LaVentanaSeAbreSobreSuCeldaTambienJuntoAlBordeDerecho) {
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  d.f.resize(1280, 1024);
  ASSERT_TRUE(d.facturaEnLaGrilla("C0001"));
  ASSERT_EQ(d.f.width(), 1280);
  // 4001, Enter: the line asks for its bags and kilos.
  teclea(QStringLiteral("4001"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  d.asienta();
  ASSERT_TRUE(d.f.PctBLKG->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), d.f.txtBlKG[0]);
  ui::FlexGridView& v = *d.f.VistaMSFlexGrid2;
  const auto sobreLaCelda = [&](const char* donde) {
    const QRect c = celda(v, 1, col::Cant);
    const QRect p = enPantalla(*d.f.PctBLKG);
    SCOPED_TRACE(donde);
    EXPECT_LE(p.left(), c.left() + 2) << p.left() << " " << c.left();
    EXPECT_GE(p.right(), c.right()) << p.right() << " " << c.right();
    EXPECT_LE(p.top(), c.top() + 2) << p.top() << " " << c.top();
    EXPECT_GE(p.bottom(), c.bottom()) << p.bottom() << " " << c.bottom();
    // Whole inside the window.
    EXPECT_TRUE(enPantalla(d.f).contains(p));
    EXPECT_EQ(d.f.PctBLKG->visibleRegion().boundingRect().size(), d.f.PctBLKG->size());
    // VENTAS_CAPTURAS names a folder for the pictures to look at.
    const QString capturas = qEnvironmentVariable("VENTAS_CAPTURAS");
    if (!capturas.isEmpty()) d.f.grab().save(QDir(capturas).filePath(QStringLiteral("PctBLKG %1.png").arg(QLatin1String(donde))));
  };
  sobreLaCelda("en su lugar");
  // The bags and the kilos typed: the pop-up closes on the quantity.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  teclea(QStringLiteral("10"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  d.asienta();
  EXPECT_FALSE(d.f.PctBLKG->isVisible());
  EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, col::Cant).trimmed()), "10");
  EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, col::CANT_BL).trimmed()), "2");

  // The description as wide as puts the quantity beside the window's right edge; a click on it.
  const int derecha = v.mapTo(&d.f, QPoint(v.viewport()->width(), 0)).x();
  const QRect antes = celda(v, 1, col::Cant);
  const int ancho = v.columnWidth(col::Descripcion) + (d.f.mapToGlobal(QPoint(derecha, 0)).x() - antes.right()) - 6;
  v.setColumnWidth(col::Descripcion, ancho);
  d.asienta();
  const QRect c = celda(v, 1, col::Cant);
  ASSERT_GT(c.right(), d.f.mapToGlobal(QPoint(d.f.width() - d.f.PctBLKG->width(), 0)).x());
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.viewport()->mapFromGlobal(c.center()));
  d.asienta();
  ASSERT_TRUE(d.f.PctBLKG->isVisible());
  sobreLaCelda("junto al borde derecho");
  d.f.hide();
}
}  // namespace demobultos_test
