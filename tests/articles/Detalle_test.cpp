// The detail panel, the similar articles with their prices, the stock per deposit, and the
// window's layout in twips.
#include "ArticulosFixture.h"

#include "articles/DisposicionConsulta.h"
#include "common/Rt_ImgThumbs.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGridView.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace detalle_test {
using arttest::Base;

namespace {

// Decodes as UTF-8, so an accented literal such as "Presentación" compares as one character per
// letter; read as Latin-1, the ó would become two.
QString t(const char* s) { return QString::fromUtf8(s); }

// Writes a plain red 200 x 240 picture for the tests to find. The folder is made first because
// QImage::save does not create missing folders. The ASSERT ends only this helper: the calling test
// runs on, already marked as failed.
void guardaBmp(const QString& ruta) {
  QDir().mkpath(QFileInfo(ruta).path());
  QImage i(200, 240, QImage::Format_RGB32);
  i.fill(Qt::red);
  ASSERT_TRUE(i.save(ruta, "BMP"));
}

}  // namespace

TEST(Detalle, DatosNotasImagenYDepositos) {
  // Only 701 gets a supplier, a note and a location, and its stock is in deposit 2 alone. 702 gets
  // just a picture name, for the "nothing to show" half of the test. No x.jpg or y.jpg is ever
  // written.
  Base b(QStringLiteral(
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('P1', 'PROVEEDOR DE NOMBRE LARGO SA')\n"
             "INSERT INTO MA_CUENTASADIC (CODIGO, ProveedorCompartido) VALUES ('P1', 1)\n"
             "UPDATE V_MA_ARTICULOS SET CuentaProveedor = 'P1', notas = 'Nota', RutaImagen = 'x.jpg', "
             "ubicacion_habitual = ' G3 ' WHERE IDARTICULO = '%1'\n"
             "UPDATE V_MA_ARTICULOS SET RutaImagen = 'y.jpg' WHERE IDARTICULO = '%2'\n"
             "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('%1', 'UN  ', '   2', 6)\n")
             .arg(arttest::art("701"), arttest::art("702")));
  auto& f = b.abre();
  f.CarpetaImagenes = t("Imagenes\\Art\\");
  // The thumbnail is named after the article code, not after RutaImagen ('x.jpg'), and sits in
  // thumbs3 below the folder set in CarpetaImagenes.
  guardaBmp(QDir(rt::programFolder()).filePath(t("Imagenes/Art/thumbs3/701.bmp")));
  f.MuestraDatosArticulo(t("701"));
  EXPECT_EQ(f.TxtOculto->text(), t("701"));
  EXPECT_FALSE(f.PctImagen->pixmap().isNull());
  // The supplier's name is cut to its first 18 characters: "PROVEEDOR DE NOMBRE LARGO SA" reads
  // "PROVEEDOR DE NOMBR".
  EXPECT_EQ(f.lblMasDatos->text(), t("Cod. Prov......: P1\r\nNombre Prov.: PROVEEDOR DE NOMBR\r\nArt. Prov........: P-701"));
  // ' G3 ' is stored with blanks and shown without them; SI comes from ProveedorCompartido = 1 of
  // supplier P1.
  EXPECT_EQ(f.lblMasdatos2->text(), t("Ud. Medida...: UN\r\nCompartido....: SI\r\nUbicacion...: G3"));
  EXPECT_TRUE(f.lblDatos->text().startsWith(t("Presentación: UN\r\nMarca...........: SUR\r\nCod. Barra....: B701")));
  EXPECT_TRUE(f.TxtNotas->toPlainText().contains(t("Nota")));
  EXPECT_EQ(f.LblDescripcion->text(), t("MOTOR DE LICUADORA"));
  EXPECT_EQ(f.TxtUnidad->text(), t("UN"));
  // One row per deposit and the empty one; no stock reads 0.
  EXPECT_EQ(f.MSFlexGrid3.Rows(), 4);
  // Row 0 holds the headings, so the 4 rows are headings, deposits 1 and 2, and the blank one.
  // Column 1 joins code and name, column 2 is the stock.
  EXPECT_EQ(f.MSFlexGrid3.TextMatrix(1, 1), t("1-CENTRAL"));
  EXPECT_EQ(f.MSFlexGrid3.TextMatrix(1, 2), t("0"));
  EXPECT_EQ(f.MSFlexGrid3.TextMatrix(2, 2), t("6"));

  // A picture recorded without its thumbnail shows nothing; no supplier: "NO".
  f.MuestraDatosArticulo(t("702"));
  EXPECT_TRUE(f.PctImagen->pixmap().isNull());
  // Only the first line of the label is compared; without a supplier the caption stays, with its
  // trailing blank.
  EXPECT_EQ(f.lblMasDatos->text().section(t("\r\n"), 0, 0), t("Cod. Prov......: "));
  EXPECT_TRUE(f.lblMasdatos2->text().contains(t("Compartido....: NO")));

  // An empty code empties labels, notes and the picture.
  f.MuestraDatosArticulo(t("701"));
  // 701 is shown again just before, since 702 has already left the picture empty and clearing it
  // would prove nothing.
  f.MuestraDatosArticulo(QString());
  EXPECT_TRUE(f.TxtOculto->text().isEmpty());
  EXPECT_TRUE(f.lblDatos->text().isEmpty());
  EXPECT_TRUE(f.TxtNotas->toPlainText().isEmpty());
  EXPECT_TRUE(f.PctImagen->pixmap().isNull());
  // The deposits stay listed even without an article.
  EXPECT_EQ(f.MSFlexGrid3.Rows(), 4);

  // Keys are matched whatever their case but as a whole: "art_701" finds ART_701, while its
  // beginning "ART_70" does not.
  f.ImageArticulos.insert(t("ART_701"), QIcon());
  EXPECT_TRUE(f.existeEnImage(t("art_701")));
  EXPECT_FALSE(f.existeEnImage(t("ART_70")));
}

// 701 stands first in one pair (701, 702) and second in the other (1201, 701), so both codes must
// be found from 701.
TEST(Similares, EquivalenciasEnAmbosSentidosPrecioConRecargoYTopeDeCincuenta) {
  QString filas = QStringLiteral(
                      "INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES ('%1', '%2')\n"
                      "INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES ('%3', '%1')\n"
                      "INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES ('%2', '   1', 4)\n")
                      .arg(arttest::art("701"), arttest::art("702"), arttest::art("1201"));
  Base b(filas);
  auto& f = b.abre();
  // CVENTA is set and validated before the load, because the similar articles' prices are worked
  // out while the grid fills: 1201 must show 110,00 and not its master price of 100.
  f.txtField(t("CVENTA"))->setText(t("3"));
  f.Validar();
  f.CargaArticulosSimilares(t("701"));
  EXPECT_TRUE(f.TieneSimilares);
  QStringList codigos;
  // Skips the headings and the blank last row. The codes are sorted as text ("1201" before "702"),
  // so the test does not depend on the grid's row order.
  for (int r = 1; r < f.MSFlexGrid1.Rows() - 1; ++r) codigos << f.MSFlexGrid1.TextMatrix(r, 1);
  codigos.sort();
  EXPECT_EQ(codigos, (QStringList{t("1201"), t("702")}));
  for (int r = 1; r < f.MSFlexGrid1.Rows() - 1; ++r) {
    if (f.MSFlexGrid1.TextMatrix(r, 1) != t("1201")) continue;
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(r, 3), t("    110,00 c/iva"));  // master Precio1 100 + 10 %
  }
  EXPECT_TRUE(f.MSFlexGrid1.TextMatrix(f.MSFlexGrid1.Rows() - 1, 1).isEmpty());
  EXPECT_FALSE(f.VistaMSFlexGrid1->isHidden());

  // The empty last row: Enter opens the frame with a blank description.
  f.MSFlexGrid1.setRow(f.MSFlexGrid1.Rows() - 1);
  f.MuestraCantidad(true);
  EXPECT_TRUE(f.LblDescripcion->text().isEmpty());
  EXPECT_EQ(f.TxtSimilarTmp->text(), t("1"));

  f.CargaArticulosSimilares(t("704"));
  // With no equivalence the grid keeps 2 rows, the headings and the blank one.
  EXPECT_FALSE(f.TieneSimilares);
  EXPECT_EQ(f.MSFlexGrid1.Rows(), 2);

  // 60 equivalences: the first 50 of the others.
  QString muchas;
  // Codes run from 9000 to 9059, each right-aligned to 25 characters: 21 blanks and 4 digits.
  for (int i = 0; i < 60; ++i) {
    const QString c = QStringLiteral("9%1").arg(i, 3, 10, QLatin1Char('0'));
    muchas += QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('%1', 'EQ')\n"
                             "INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES ('%2', '%1')\n")
                  .arg(QStringLiteral("%1").arg(c, 25), arttest::art("703"));
  }
  b.db.execute(muchas);
  f.CargaArticulosSimilares(t("703"));
  // 52 rows less the headings and the blank one leave 50; the other 10 equivalences are dropped.
  EXPECT_EQ(f.MSFlexGrid1.Rows() - 2, 50);
  // A quote in the code is a literal, not a break.
  f.CargaArticulosSimilares(t("7'01"));
  EXPECT_FALSE(f.TieneSimilares);
}

TEST(Disposicion, TamanoDeDisenoYModoCatalogo) {
  // All sizes are in twips. Of the two flags, the first turns on the strip of similar articles and
  // the second the catalogue mode, as the calls further down show.
  const articles::Disposicion d =
      articles::CalculaDisposicion(articles::DisposicionDiseno(), 12720, 7770, false, false);
  const auto r = [&](const char* n) { return d.value(QLatin1String(n)); };
  // The sizes hang together: SSTab1 takes 2805, so SSTab2 gets 12720 - 2805 - 220 = 9695 and the
  // list inside it 150 less, 9545. Lists and trees are 400 lower than their tabs: 3075 gives 2675
  // and 3125 gives 2725.
  EXPECT_DOUBLE_EQ(r("SSTab2").width, 9695);
  EXPECT_DOUBLE_EQ(r("SSTab2").height, 3075);
  EXPECT_DOUBLE_EQ(r("ListView1").width, 9545);
  EXPECT_DOUBLE_EQ(r("ListView1").height, 2675);
  EXPECT_DOUBLE_EQ(r("ListView1").left, 100);
  EXPECT_DOUBLE_EQ(r("FrmDetalle").top, 3965);
  EXPECT_DOUBLE_EQ(r("SSTab1").height, 3125);
  EXPECT_DOUBLE_EQ(r("TreeView1").height, 2725);
  EXPECT_DOUBLE_EQ(r("TreeView2").height, 2725);
  EXPECT_DOUBLE_EQ(r("FrmFiltros").top, 4065);
  EXPECT_FALSE(r("MSFlexGrid1").visible);
  // The buttons from the right edge: 955, 1810, 2785, 3760, 4735 and 5710.
  const struct {
    const char* n;
    double desdeDerecha;
  } botones[] = {{"CmdCancelar", 955},      {"CmdExpExcel", 1810},  {"CmdConsultar", 2785},
                 {"CmdAceptaCierra", 3760}, {"cmdDescargar", 4735}, {"cmdAsignarImagenes", 5710}};
  // Measured from the right edge, so CmdCancelar's left is 12720 - 955 = 11765. The next button
  // stands 855 further left and the others follow at steps of 975.
  for (const auto& b : botones) EXPECT_DOUBLE_EQ(12720 - r(b.n).left, b.desdeDerecha) << b.n;

  const articles::Disposicion c = articles::CalculaDisposicion(articles::DisposicionDiseno(), 12720, 7770, false, true);
  // The picture frame takes its room from the list: 2908.5 + 6386.5 = 9295, which is 250 less than
  // the 9545 of the plain mode. The list then starts 200 beyond the frame's width, at 3108.5.
  EXPECT_DOUBLE_EQ(c.value(t("frmImgCatalogo")).width, 2908.5);
  EXPECT_DOUBLE_EQ(c.value(t("ListView1")).width, 6386.5);
  EXPECT_DOUBLE_EQ(c.value(t("ListView1")).left, 3108.5);
  EXPECT_TRUE(c.value(t("frmImgCatalogo")).visible);

  // The strip: the first layout uses the grid's design height, the next ones 1200.
  const articles::Disposicion s1 = articles::CalculaDisposicion(articles::DisposicionDiseno(), 12720, 7770, true, false);
  // The result of one layout is the input of the next. The first call takes off the design height,
  // 3075 - 1335 = 1740, and sets the grid to 1200; the second starts from s1 and takes off 1200,
  // leaving 1875.
  EXPECT_DOUBLE_EQ(s1.value(t("SSTab2")).height, 3075 - 1335);
  EXPECT_DOUBLE_EQ(s1.value(t("MSFlexGrid1")).height, 1200);
  const articles::Disposicion s2 = articles::CalculaDisposicion(s1, 12720, 7770, true, false);
  EXPECT_DOUBLE_EQ(s2.value(t("SSTab2")).height, 3075 - 1200);
}

TEST(Disposicion, LaVentanaAplicaLaDisposicionYNoSeRompeAchicada) {
  Base b;
  auto& f = b.abre();
  // The design's size, or wider where the top row's texts need it.
  f.resize(rt::twipsToPixels(QSize(12720, 7770)));
  f.Form_Resize();
  const int ancho = rt::pixelsToTwips(f.width());
  EXPECT_GE(f.width(), rt::twipsToPixels(12720) - 1);
  // The same sum as in the design layout, taken from the window's real width. The margin of 15
  // twips is one pixel at 96 dpi, lost when twips are rounded to pixels.
  EXPECT_NEAR(ui::Width(f.SSTab2), ancho - ui::Width(f.SSTab1) - 220, 15);
  EXPECT_NEAR(ui::Left(f.ListView1), 100, 15);
  f.resize(20, 20);  // sizes that come out negative leave their control as it was
  f.Form_Resize();
  // The width is read back from the window instead of assumed to be 20 pixels, as a window may
  // refuse to go below its minimum size. The list's 370 is the 220 beside the tabs plus the 150
  // inside.
  EXPECT_NEAR(ui::Width(f.ListView1), rt::pixelsToTwips(f.width()) - ui::Width(f.SSTab1) - 370, 15);
  EXPECT_TRUE(b.dialogs.asked().empty());
}

TEST(Disposicion, DosTamanosSinControlesQueSeTapen) {
  Base b;
  auto& f = b.abre();
  // Controls of the window that stand side by side or one under the other.
  const auto rect = [](QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
  // Two sizes by two modes give four layouts. The mode is set before Form_Resize so that the
  // layout being checked already counts with it.
  for (const QSize tam : {QSize(12720, 7770), QSize(19200, 11400)}) {
    for (bool catalogo : {false, true}) {
      f.chkImagenes->setChecked(catalogo);
      f.resize(rt::twipsToPixels(tam));
      f.Form_Resize();
      const QList<QWidget*> columna = {f.SSTab1, f.FrmFiltros};
      const QList<QWidget*> derecha = {f.SSTab2, f.FrmDetalle};
      const QList<QWidget*> botones = {f.CmdCancelar, f.CmdExpExcel, f.CmdConsultar, f.CmdAceptaCierra, f.cmdDescargar,
                                       f.FrmBuscar, f.FrmBC};
      // Each pair of a group is compared once: one pair per column and 21 among the seven entries
      // of the button row. Controls that merely touch do not count, since QRect::intersects needs
      // a shared pixel.
      for (const QList<QWidget*>& grupo : {columna, derecha, botones})
        for (int i = 0; i < grupo.size(); ++i)
          for (int j = i + 1; j < grupo.size(); ++j)
            EXPECT_FALSE(rect(grupo[i]).intersects(rect(grupo[j])))
                << grupo[i]->objectName().toStdString() << " / " << grupo[j]->objectName().toStdString() << " at "
                << tam.width() << (catalogo ? " catalogo" : "");
      for (QWidget* w : columna)
        for (QWidget* d : derecha) EXPECT_FALSE(rect(w).intersects(rect(d))) << w->objectName().toStdString();
      if (catalogo) EXPECT_FALSE(rect(f.frmImgCatalogo).intersects(rect(f.ListView1)));
    }
  }
}

TEST(Catalogo, ModoCatalogoMuestraLasMiniaturasQueHay) {
  // Here the folder comes from the settings table, so the row must exist before the window opens.
  // It differs from the Imagenes/Art of the detail test, whose 701.bmp would otherwise give 701 a
  // thumbnail.
  Base b(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'RutaImagenes', 'Imagenes\\Cat\\')\n"));
  auto& f = b.abre();
  guardaBmp(QDir(rt::programFolder()).filePath(t("Imagenes/Cat/thumbs3/702.bmp")));
  // Ticked before the load, as the thumbnails are gathered while the list fills.
  f.chkImagenes->setChecked(true);
  f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  EXPECT_TRUE(f.existeEnImage(t("ART_702")));
  EXPECT_FALSE(f.existeEnImage(t("ART_701")));
  EXPECT_FALSE(b.fila(t("702"))->icon(0).isNull());
  EXPECT_TRUE(b.fila(t("701"))->icon(0).isNull());
}
}  // namespace detalle_test
