// On a copy of the demo database: the registration window shows the general list, a known
// barcode loads its article with the list's price, and a new article with a new category saves
// its rows.
#include "articles/ArtAltaFixture.h"

#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsArchivoIni.h"
#include "support/maestro_sim/SimuladorMaestro.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace demoartalta_test {
namespace {

class SesionDemo : public artaltatest::Sesion {
 public:
  // A fresh workstation: the "keep values" choice an earlier window left in the program folder's
  // INI would bring the unknown-barcode notice.
  SesionDemo() {
    QFile::remove(helper::ClsArchivoIni::RutaArchivo(QLatin1String(articles::kIniArticulos)));
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
  }
};

TEST(DemoArtAlta, LaVentanaSobreLaDemo) {
  SesionDemo s;
  auto& f = s.f();
  EXPECT_EQ(f.LblLista->text(), QStringLiteral("Lista:    1 LISTA GENERAL"));  // the setting as stored
  EXPECT_EQ(s.e().DigitosEan, 5);
  EXPECT_FALSE(f.ChkBaseMaestra->isChecked());  // no catalogue configured
  f.show();
  QApplication::setActiveWindow(&f);
  s.campo("Codigo").setFocus();
  s.campo("Codigo").setText(QStringLiteral("7790001000017"));
  QTest::keyClick(&s.campo("Codigo"), Qt::Key_Return);
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("EL PRODUCTO YA EXISTE EN LA BASE DE DATOS"));
  EXPECT_EQ(s.campo("IdArticulo").text(), QStringLiteral("1001"));
  EXPECT_EQ(s.campo("Precio").text(), QStringLiteral("1500"));

  s.campo("Codigo").setFocus();
  s.campo("Codigo").setText(QStringLiteral("7799999000001"));
  QTest::keyClick(&s.campo("Codigo"), Qt::Key_Return);
  EXPECT_TRUE(s.e().EsNuevo);
  s.campo("Descripcion").setText(QStringLiteral("AGUA SABORIZADA 500 ML"));
  f.TxtDesc(0)->setText(QStringLiteral("BEBIDAS NUEVAS"));
  s.campo("Precio").setText(QStringLiteral("800"));
  s.campo("IdArticulo").clear();
  s.e().DesdeConsulta = true;
  QTest::keyClick(&s.campo("Precio"), Qt::Key_F2);
  ASSERT_FALSE(s.e().HayError);
  const QString codigo = s.e().CodArtNuevo;
  EXPECT_TRUE(f.LblProceso->text().startsWith(QStringLiteral("Se ha grabado correctamente el articulo ")));
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS WHERE Descripcion = 'BEBIDAS NUEVAS'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_PRECIOS WHERE IDLISTA = '   1' AND TIPOLISTA = 'V' AND PRECIO1 = 800 AND IDARTICULO = '") +
                       codigo + QStringLiteral("'")),
            1);
  f.hide();
}

}  // namespace

namespace {

TEST(DemoArtAlta, UnCodigoDesconocidoSeLlenaDesdeLaBaseMaestra) {
  testsupport::maestrosim::SimuladorMaestro maestro;
  SesionDemo s;
  s.setCfg(QStringLiteral("WSArticulos"), maestro.url());
  auto& f = s.f();
  ASSERT_TRUE(f.ChkBaseMaestra->isChecked());
  f.show();
  QApplication::setActiveWindow(&f);
  s.campo("Codigo").setFocus();
  s.campo("Codigo").setText(QStringLiteral("7790580000017"));
  QTest::keyClick(&s.campo("Codigo"), Qt::Key_Return);
  EXPECT_EQ(s.campo("Descripcion").text(), QStringLiteral("LECHE ENTERA 1L"));
  EXPECT_FALSE(s.campo("IdRubro").text().isEmpty());
  EXPECT_FALSE(s.campo("IdTipo").text().isEmpty());
  EXPECT_EQ(f.TxtDesc(0)->text(), QStringLiteral("LACTEOS"));
  EXPECT_EQ(f.TxtDesc(1)->text(), QStringLiteral("LA VAQUITA"));
  EXPECT_EQ(f.TxtDesc(2)->text(), QStringLiteral("UNIDAD"));
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Encontrado..."));
  f.hide();
}

}  // namespace
}  // namespace demoartalta_test
