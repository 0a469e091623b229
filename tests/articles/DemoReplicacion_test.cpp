// On a copy of the demo database with two points of sale as database files of their own: an
// article saved with its picture in the registration window reaches both, and so does a change
// of its description (the window replicates the row once its picture is stored).
#include "articles/ArtAltaFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace demoreplicacion_test {
namespace {

class SesionDemo : public artaltatest::Sesion {
 public:
  SesionDemo() { db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder()); }
};

QString descripcionEn(testsupport::TestDatabase& d, const QString& codigo) {
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) = '") + codigo.trimmed() + QStringLiteral("'"),
          &d.connection());
  return rs.EOF() ? QStringLiteral("-") : db::fieldText(rs, "DESCRIPCION");
}

TEST(DemoReplicacion, UnArticuloGrabadoLlegaALosDosPuntosDeVenta) {
  testsupport::TestDatabase pv1, pv2;
  SesionDemo s;
  int i = 0;
  for (testsupport::TestDatabase* d : {&pv1, &pv2})
    s.db.execute(QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Descripcion, Server, Dbname, Usuario, Password, INTERNET, BAJA) "
                                "VALUES ('%1', 'Sucursal %1', 'SQLITE', '%2', '', '', 0, 0)")
                     .arg(++i)
                     .arg(d->path()));
  auto& f = s.f();
  f.ChkLimpiar->setChecked(false);  // kept per operator between runs: no notice on an unknown barcode
  f.show();
  QApplication::setActiveWindow(&f);
  s.campo("Codigo").setFocus();
  s.campo("Codigo").setText(QStringLiteral("7799999000002"));
  QTest::keyClick(&s.campo("Codigo"), Qt::Key_Return);
  ASSERT_TRUE(s.e().EsNuevo);
  s.campo("Descripcion").setText(QStringLiteral("JUGO D'ORO 1 L"));
  s.campo("Precio").setText(QStringLiteral("900"));
  f.imglogoImagen = QImage(4, 4, QImage::Format_RGB32);
  s.campo("IdArticulo").clear();
  s.e().DesdeConsulta = true;
  QTest::keyClick(&s.campo("Precio"), Qt::Key_F2);
  ASSERT_FALSE(s.e().HayError);
  const QString codigo = s.e().CodArtNuevo;
  ASSERT_FALSE(codigo.isEmpty());
  EXPECT_EQ(descripcionEn(pv1, codigo), QStringLiteral("JUGO D'ORO 1 L"));
  EXPECT_EQ(descripcionEn(pv2, codigo), QStringLiteral("JUGO D'ORO 1 L"));

  s.campo("Codigo").setFocus();
  s.campo("Codigo").setText(QStringLiteral("7799999000002"));
  QTest::keyClick(&s.campo("Codigo"), Qt::Key_Return);
  ASSERT_FALSE(s.e().EsNuevo);
  s.campo("Descripcion").setText(QStringLiteral("JUGO D'ORO 1 LITRO"));
  f.imglogoImagen = QImage(4, 4, QImage::Format_RGB32);
  QTest::keyClick(&s.campo("Precio"), Qt::Key_F2);
  ASSERT_FALSE(s.e().HayError);
  EXPECT_EQ(descripcionEn(pv1, codigo), QStringLiteral("JUGO D'ORO 1 LITRO"));
  EXPECT_EQ(descripcionEn(pv2, codigo), QStringLiteral("JUGO D'ORO 1 LITRO"));
  f.hide();
  for (data::DB_Dll* b : {&data::gDBGrupo(), &data::gDBCentral()})
    if (b->gOpenFlag) {
      b->gCnn().Close();
      b->gOpenFlag = false;
    }
}

}  // namespace
}  // namespace demoreplicacion_test
