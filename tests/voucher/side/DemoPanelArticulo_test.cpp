// On the demo database, through the loaded form: "Info" puts the article data panel beside the
// voucher; entering the yerba 1001 shows its data, stock per warehouse with the demo's order
// still pending,
// its offer in the voucher's list and its thumbnail; moving to a line of another article
// follows it; "Ver imagen" opens its picture; the sneaker model 8002 lists its four variants
// (the suspended one in red) and a quantity spread over two of them gives two lines.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "articles/FrmImgNew.h"
#include "articles/FrmSexoTalleColor.h"
#include "articles/frmDatosImagen.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace demopanelarticulo_test {
namespace {

namespace col = common::ColArticulo;

struct FacturaDemo {
  FacturaDemo() {
    // The demo's thumbnail and picture of 1001 where its picture folder is, as the demo run
    // copies them.
    const QString carpeta = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/thumbs3"));
    QDir().mkpath(carpeta);
    QFile::copy(QStringLiteral(VENTAS_SOURCE_DIR "/db/demo/thumbs3/1001.bmp"), carpeta + QStringLiteral("/1001.bmp"));
    QFile::copy(QStringLiteral(VENTAS_SOURCE_DIR "/db/demo/1001.jpg"), carpeta + QStringLiteral("/../1001.jpg"));
    ok = vouchertest::abreParaEntrada(f);
    if (!vouchertest::cabeceraFacturaDemo(f, "15/12/2026")) ok = false;
  }
  bool entra(int fila, int columna, const char* texto) { return vouchertest::entraEnGrilla(f, fila, columna, QLatin1String(texto)); }
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  bool ok = false;
};

QStringList entradas(const ui::FlexGrid& g) {
  QStringList r;
  for (int i = 1; i < g.Rows(); ++i)
    if (!g.TextMatrix(i, 1).isEmpty()) r << g.TextMatrix(i, 1) + u'=' + g.TextMatrix(i, 2);
  return r;
}

}  // namespace

TEST(PanelArticuloDemo, InfoMuestraElArticuloDeLaLineaAlLado) {
  FacturaDemo t;
  ASSERT_TRUE(t.ok);
  t.dialogs.allowUnasked();
  t.f.show();
  t.f.chkDatosImg->show();
  t.f.chkDatosImg->click();
  articles::frmDatosImagen* panel = articles::DatosImagenExistente();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->pos().x(), t.f.geometry().left() + t.f.geometry().width() + rt::twipsToPixels(20));

  ASSERT_TRUE(t.entra(1, col::IdArticulo, "1001"));
  const QStringList e = entradas(panel->MSFlexGrid1);
  for (const char* esperada : {"Marca=ALMACEN DEL SUR", "Cod. Barra=7790001000017", "Cod. Prov.=P0010 Yerbatera del Litoral",
                               "Ubicacion=G1-E3", "OFERTA HASTA AGOTAR=40", "Saldo Dep. 1=120,00", "Saldo Dep. 2=35,00",
                               "Saldo Total=155,00", "Pedidos Pendientes.=18", "Stock Disponible=137,00",
                               "O.Compra Pendientes=60,00 | 28/12/2026", "Ofertas disponibles=", "Precio Oferta=1350"})
    EXPECT_TRUE(e.contains(QString::fromUtf8(esperada))) << esperada << "\n" << e.join(u'\n').toStdString();
  EXPECT_FALSE(panel->PicImagen->pixmap().isNull());
  EXPECT_TRUE(panel->TxtNotas->toPlainText().contains(QStringLiteral("Con palo")));

  // "Ver imagen" opens its full-size picture.
  t.dialogs.expectModal().form(QStringLiteral("FrmImgNew")).drive([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Imagenes\\ImagenesWeb\\1001.jpg"));
    EXPECT_FALSE(static_cast<articles::FrmImgNew&>(d).Image1.isNull());
    d.reject();
  });
  panel->CmdVer->click();

  // A line of another article: the panel follows the cell move.
  if (t.f.MSFlexGrid2.Rows() < 3) t.f.MSFlexGrid2.AddItem(QString());
  ASSERT_TRUE(t.entra(2, col::IdArticulo, "7001"));
  EXPECT_EQ(str(panel->ArticuloMostrado.trimmed()), "7001");
  t.f.MSFlexGrid2.setRow(1);
  t.f.grillas().MSFlexGrid2_Click();
  EXPECT_EQ(str(panel->ArticuloMostrado.trimmed()), "1001");

  t.f.chkDatosImg->click();
  EXPECT_FALSE(panel->isVisible());
}

TEST(PanelArticuloDemo, ElModeloConCuatroVariantesDaUnaLineaPorVariante) {
  FacturaDemo t;
  ASSERT_TRUE(t.ok);
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  ASSERT_TRUE(t.entra(1, col::IdArticulo, "8002"));
  t.dialogs.expectModal().form(QStringLiteral("FrmSexoTalleColor")).drive([](QDialog& d) {
    auto& dlg = static_cast<articles::FrmSexoTalleColor&>(d);
    using F = articles::FrmSexoTalleColor;
    ASSERT_EQ(dlg.MSFlexGrid1.Rows(), 6);
    EXPECT_EQ(dlg.MSFlexGrid1.TextMatrix(4, F::kColArticulo), QStringLiteral("8002|U|40|GRIS"));
    EXPECT_EQ(dlg.MSFlexGrid1.TextMatrix(4, F::kColSexo), QStringLiteral("U"));
    EXPECT_EQ(dlg.MSFlexGrid1.cellBackColor(4, F::kColColor), F::kRojo);
    EXPECT_EQ(dlg.MSFlexGrid1.TextMatrix(1, F::kColStock), QStringLiteral("4"));
    dlg.MSFlexGrid1.setTextMatrix(1, F::kColCantidad, QStringLiteral("2"));
    dlg.MSFlexGrid1.setTextMatrix(3, F::kColCantidad, QStringLiteral("3"));
    dlg.CmdAceptar_Click();
  });
  t.dialogs.allowUnasked();
  EXPECT_TRUE(t.entra(1, col::Cant, "5"));
  struct Fila {
    int fila;
    const char* codigo;
    const char* cant;
  } filas[] = {{1, "8002|H|40|NEGRO", "2"}, {2, "8002|M|38|BLANCO", "3"}};
  for (const Fila& f : filas) {
    EXPECT_EQ(str(g.TextMatrix(f.fila, col::IdArticulo)), f.codigo) << f.fila;
    EXPECT_EQ(str(g.TextMatrix(f.fila, col::Cant)), f.cant) << f.fila;
    EXPECT_FALSE(g.TextMatrix(f.fila, col::Descripcion).trimmed().isEmpty()) << f.fila;
  }
}
}  // namespace demopanelarticulo_test
