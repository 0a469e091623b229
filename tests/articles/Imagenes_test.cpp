// The picture commands against a picture server on 127.0.0.1 and the folder's bitmaps, and the
// catalogue view's buttons.
#include "ArticulosFixture.h"

#include "data/PasswordHash.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "support/LocalHttpServer.h"

#include "platform/helper/ClsProgreso.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace imagenes_test {
using arttest::Base;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// The columns the picture registration writes are in the article master's schema.
const QString kColumnasImagen;

// The picture is encoded in memory: the buffer writes into b, so it has to be open for writing
// before the image is saved to it.
QByteArray png(QColor color) {
  QImage i(40, 30, QImage::Format_RGB32);
  i.fill(color);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  i.save(&buf, "PNG");
  return b;
}

QString carpeta() { return QDir(rt::programFolder()).filePath(t("Imagenes/ImagenesWeb")); }

// Base is built first, then the picture folder is deleted and created empty. The folder lies under
// the program folder and outlives a test, so without this a picture left by an earlier test could
// satisfy a file check here.
struct Imagenes : Base {
  explicit Imagenes(const QString& mas = QString()) : Base(mas, kColumnasImagen) {
    QDir(carpeta()).removeRecursively();
    QDir().mkpath(carpeta());
  }
  // A NULL path comes back as an empty string, so the tests check for "no picture registered" with
  // isEmpty().
  QString ruta(const char* codigo) {
    const rt::Value v = db.firstValue(
        QStringLiteral("SELECT RutaImagen FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(arttest::art(codigo)), t("RutaImagen"));
    return v.isNull() ? QString() : rt::CStr(v);
  }
};

}  // namespace

TEST(Imagenes, DescargaPorCodigoDeBarra) {
  testsupport::LocalHttpServer servidor;
  // The answer depends on the barcode in the request line: B701 gets a real PNG, B702 gets plain
  // text, and anything else, B1201 included, gets a 404.
  servidor.handle([](const testsupport::LocalHttpServer::Received& r) {
    testsupport::LocalHttpServer::Script s;
    if (r.requestLine.contains("/UPC/B701.png")) s.body = png(Qt::green);
    else if (r.requestLine.contains("/UPC/B702.png")) s.body = "no soy una imagen";
    else s.status = 404;
    return s;
  });
  // The server's address is stored without its final slash, since the requested path brings its
  // own, as in "/UPC/B1201.png". The first update blanks the barcode of every article but four,
  // which keeps the rest out of the download; the second gives 703 a barcode of three blanks.
  Imagenes i(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'UrlServidorImagenes', '%1')\n"
                            "UPDATE V_MA_ARTICULOS SET codigobarra = '' WHERE IDARTICULO NOT IN ('%2', '%3', '%4', '%5')\n"
                            "UPDATE V_MA_ARTICULOS SET codigobarra = '   ' WHERE IDARTICULO = '%4'\n")
                 .arg(servidor.url(t("/")).chopped(1), arttest::art("701"), arttest::art("702"), arttest::art("703"), arttest::art("1201")));
  auto& f = i.abre();
  f.cmdDescargar_Click();
  // 701: the picture, its five thumbnails and the row.
  EXPECT_TRUE(QFile::exists(QDir(carpeta()).filePath(t("701.jpg"))));
  for (const char* sub : {"thumbs0", "thumbs1", "thumbs2", "thumbs3", "thumbs4"})
    EXPECT_TRUE(QFile::exists(QDir(carpeta()).filePath(t(sub) + t("/701.bmp")))) << sub;
  // The stored path is relative to the program folder and uses backslashes, unlike the slashes
  // used to look for the files.
  EXPECT_EQ(i.ruta("701"), t("Imagenes\\ImagenesWeb\\701.jpg"));
  EXPECT_TRUE(rt::toBool(i.db.firstValue(
      QStringLiteral("SELECT desdetrigger FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(arttest::art("701")), t("desdetrigger"))));
  // 702: a text answer is deleted, the article left as it was; no temporary file stays.
  EXPECT_TRUE(i.ruta("702").isEmpty());
  EXPECT_FALSE(QFile::exists(QDir(carpeta()).filePath(t("702.jpg"))));
  EXPECT_TRUE(QDir(carpeta()).entryList({t("TMP_*")}).isEmpty());
  // A barcode of blanks equals '' to the database's comparison: that article is not read.
  QStringList pedidos;
  for (const auto& r : servidor.requests()) pedidos << QString::fromLatin1(r.requestLine);
  // An empty barcode would be requested as "/UPC/.png", so this also covers the articles blanked
  // by the first update.
  EXPECT_EQ(pedidos.filter(t("/UPC/.png")).size(), 0);
  EXPECT_TRUE(i.ruta("703").isEmpty());
  // A 404 skips the article.
  EXPECT_TRUE(pedidos.contains(t("GET /UPC/B1201.png HTTP/1.1")));
  EXPECT_TRUE(i.ruta("1201").isEmpty());
  // The progress window has to be closed at the end even though some articles failed or were
  // skipped.
  EXPECT_FALSE(helper::progreso().ventana().isShown());
}

TEST(Imagenes, AvanzadoConLaClaveConvierteLosBmpUnaVezYSaltaCodigosConRutas) {
  // The setting holds a hash of the key, not the key itself. The article "../x" is there for its
  // path: joined to the picture folder, its bitmap would be Imagenes/x.bmp, one level above.
  Imagenes i(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'ClaveAsignarImagenes', '%1')\n"
                            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV) VALUES ('../x', 'MALO', 0, 0)\n")
                 .arg(data::claves::HashClaveCancelar(t("zekt@"), data::claves::kIteracionesMinimas)));
  auto& f = i.abre();
  QImage bmp(30, 30, QImage::Format_RGB32);
  bmp.fill(Qt::blue);
  // ASSERT, because the later check that 701.bmp is gone would also pass if it had never been
  // written.
  ASSERT_TRUE(bmp.save(QDir(carpeta()).filePath(t("701.bmp")), "BMP"));
  ASSERT_TRUE(bmp.save(QDir(rt::programFolder()).filePath(t("Imagenes/x.bmp")), "BMP"));
  // A wrong key ends it silently.
  i.dialogs.expectInputBox().prompt(t("Ingrese la clave")).title(t("Clave")).answer("otra");
  f.cmdAsignarImagenes_Click();
  EXPECT_TRUE(QFile::exists(QDir(carpeta()).filePath(t("701.bmp"))));
  // Outer blanks and capitals in the typed key make no difference.
  i.dialogs.expectInputBox().answer("  ZEKT@ ");
  i.dialogs.expectMsgBox().prompt(t("Finalizado"));
  f.cmdAsignarImagenes_Click();
  EXPECT_FALSE(QFile::exists(QDir(carpeta()).filePath(t("701.bmp"))));
  EXPECT_TRUE(QFile::exists(QDir(carpeta()).filePath(t("701.jpg"))));
  EXPECT_EQ(i.ruta("701"), t("Imagenes\\ImagenesWeb\\701.jpg"));
  EXPECT_TRUE(QFile::exists(QDir(rt::programFolder()).filePath(t("Imagenes/x.bmp"))));  // "../x" passed over
  // A second run touches nothing.
  i.db.execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET RutaImagen = NULL"));
  // The paths were just cleared, so a new write would show. 701.bmp is already gone, so the run
  // finds nothing to convert for 701 and leaves its path empty although 701.jpg exists; the
  // closing message still appears.
  i.dialogs.expectInputBox().answer("zekt@");
  i.dialogs.expectMsgBox().prompt(t("Finalizado"));
  f.cmdAsignarImagenes_Click();
  EXPECT_TRUE(i.ruta("701").isEmpty());
}

TEST(Imagenes, SinClaveConfiguradaNadaPasa) {
  Imagenes i;
  auto& f = i.abre();
  i.dialogs.expectInputBox().answer("zekt@");
  f.cmdAsignarImagenes_Click();
  // The one dialog is the key prompt, so no closing message followed it.
  EXPECT_EQ(i.dialogs.asked().size(), 1u);
}

TEST(Catalogo, MasMenosYAgregar) {
  Base b;
  auto& f = b.abre();
  // An empty box counts as 0, so plus gives 1. Minus never goes below zero: 0.5 less 1 would be
  // -0.5, so the text stays "0.5", while 3 becomes 2.
  const struct {
    const char* antes;
    bool mas;
    const char* despues;
  } casos[] = {{"", true, "1"}, {"2", true, "3"}, {"0", false, "0"}, {"0.5", false, "0.5"}, {"3", false, "2"}};
  for (const auto& c : casos) {
    f.txtCatcantidad->setText(t(c.antes));
    c.mas ? f.cmdCatAgregar_Click() : f.cmdCatQuitar_Click();
    EXPECT_EQ(f.txtCatcantidad->text(), t(c.despues)) << c.antes;
  }
  f.cmdCatAdd_Click();  // no row chosen: nothing
  EXPECT_EQ(f.MSFlexGrid2.Rows(), 2);
  f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  // Adding takes the article from the list's current row, so the list must be loaded and a row
  // chosen first.
  f.ListView1->setCurrentItem(b.fila(t("702")));
  f.txtCatcantidad->setText(t("4"));
  f.cmdCatAdd_Click();
  EXPECT_EQ(f.MSFlexGrid2.TextMatrix(1, 0), t("702"));
  EXPECT_EQ(f.MSFlexGrid2.TextMatrix(1, 8), t("4"));
  // The quantity also goes to column 8 of the list row, and bold marks the article as chosen.
  EXPECT_EQ(b.fila(t("702"))->text(8), t("4"));
  EXPECT_TRUE(b.fila(t("702"))->font(1).bold());
  // The mode switch lays the window out again without reloading the list.
  b.script->sent.clear();
  f.chkImagenes->click();
  // isHidden() looks at the frame's own state, so the check does not depend on its parents being
  // on screen.
  EXPECT_FALSE(f.frmImgCatalogo->isHidden());
  // The log of sent statements was emptied just before the click, so a match here could come only
  // from the mode switch.
  EXPECT_TRUE(b.enviadas(t("VT_RubroTipoArtDesc")).isEmpty());
}
}  // namespace imagenes_test
