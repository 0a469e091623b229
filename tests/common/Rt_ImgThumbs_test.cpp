/*
 * Checks the handling of article pictures on real files under the program folder. A source picture
 * is copied into IMAGENES under its code and number, then reduced into 24-bit bitmaps in the
 * folders thumbs0 to thumbs4; another call makes one thumbnail of a given size in thumbs5, and a
 * third deletes a picture with its thumbnails. The size arithmetic is also tested by itself,
 * without files. The last tests cover how a picture is placed and painted in a box on screen.
 */
#include "common/Rt_ImgThumbs.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace rt_imgthumbs_test {
using namespace common;

namespace {

QString programa() { return QDir(rt::programFolder()).absolutePath() + QLatin1Char('/'); }

// A picture with detail in it, so that the stretch has something to average.
QString generaImagen(const QString& nombre, int w, int h, const char* formato) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
  const QString ruta = programa() + QStringLiteral("origen/") + nombre;
  QDir().mkpath(programa() + QStringLiteral("origen"));
  // EXPECT and not ASSERT, because the googletest ASSERT macros return without a value and cannot
  // be used in a function that returns a QString.
  EXPECT_TRUE(img.save(ruta, formato));
  return ruta;
}

// A missing or unreadable file gives an invalid QSize, which equals none of the expected sizes, so
// the comparison fails.
QSize tamanio(const QString& ruta) {
  QImageReader r(ruta);
  return r.size();
}

QByteArray cabecera(const QString& ruta, int n) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

class Thumbs : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(programa() + QStringLiteral("IMAGENES")).removeRecursively();
    QDir(programa() + QStringLiteral("origen")).removeRecursively();
  }
  // Folders 0 to 4 are filled by GeneraThumbsArticulo and 5 by GeneraThumbMedida. The name holds
  // just the code, without the picture number.
  QString thumb(int n, const QString& codigo = QStringLiteral("A1")) {
    return programa() + QStringLiteral("IMAGENES/thumbs%1/").arg(n) + codigo + QStringLiteral(".bmp");
  }
  testsupport::ScriptedDialogs dialogs;
};

// The result is the largest size with the same proportions that fits both sides, without
// enlarging. 600x800 in 20x24 would be 26.67 high at full width, so the height rules and gives
// 18x24; 30x100 becomes 30 * 24 / 100 = 7.2 wide; 10x10 stays.
TEST(AjustaProporcional, Cajas) {
  struct Caso {
    float w, h, cw, ch, ew, eh;
  } casos[] = {
      {800, 600, 20, 24, 20, 15},   {600, 800, 20, 24, 18, 24}, {10, 10, 20, 24, 10, 10},
      {30, 100, 20, 24, 7.2f, 24},  {400, 390, 300, 360, 300, 292.5f}, {100, 30, 20, 24, 20, 6},
  };
  for (const Caso& c : casos) {
    float w = 0, h = 0;
    AjustaProporcional(c.w, c.h, c.cw, c.ch, w, h);
    EXPECT_FLOAT_EQ(w, c.ew) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(h, c.eh) << c.w << "x" << c.h;
  }
  float a = 0, b = 5;
  // The first side is reduced by the step, 0 - 1 = -1, and the second follows by the ratio, which
  // is 0 here instead of a division by zero.
  ReduceProporcional(a, b, 1);
  EXPECT_FLOAT_EQ(a, -1);
  EXPECT_FLOAT_EQ(b, 0) << "a zero side gives a zero ratio";
}

// Dots inside the name become underscores, while the last dot stays before jpeg, png and gif. In
// FOTO.JPG and A.12 the last dot is replaced too.
TEST(NombreArchivoImagen, Casos) {
  const char* casos[][2] = {{"FOTO.V2.jpeg", "FOTO_V2.jpeg"}, {"FOTO.JPG", "FOTO_JPG"}, {"A.12", "A_12"},
                            {"a.b.png", "a_b.png"},          {"x.gif", "x.gif"},      {"sin", "sin"}};
  for (const auto& c : casos) EXPECT_EQ(NombreArchivoImagen(QString::fromLatin1(c[0])), QString::fromLatin1(c[1]));
}

TEST_F(Thumbs, CincoMiniaturasPorCaja) {
  struct Caso {
    int w, h;
    // Expected sizes in the first box, 20x24, and the last, 300x360. Halves go to the even number:
    // 400x390 gives 20x19.5, saved as 20x20, and 300x292.5, saved as 300x292.
    QSize t0, t4;
  } casos[] = {
      {800, 600, {20, 15}, {300, 225}},
      {600, 800, {18, 24}, {270, 360}},
      {30, 100, {7, 24}, {30, 100}},
      {400, 390, {20, 20}, {300, 292}},
      {10, 10, {10, 10}, {10, 10}},
  };
  for (const Caso& c : casos) {
    const QString origen = generaImagen(QStringLiteral("foto.jpg"), c.w, c.h, "JPG");
    QString destino;
    ASSERT_TRUE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), origen, QStringLiteral("A1"), 0, destino, false));
    EXPECT_EQ(destino, QStringLiteral("IMAGENES\\A1.jpg"));
    EXPECT_EQ(tamanio(thumb(0)), c.t0) << c.w << "x" << c.h;
    EXPECT_EQ(tamanio(thumb(4)), c.t4) << c.w << "x" << c.h;
    for (int i = 0; i < 5; ++i) {
      const QByteArray h = cabecera(thumb(i), 30);
      // Must stop here on a short file, because h[28] below would read past the end. Byte 28 of a
      // bitmap file holds the bits per pixel.
      ASSERT_EQ(h.size(), 30);
      EXPECT_EQ(h.left(2), QByteArray("BM"));
      EXPECT_EQ(quint8(h[28]), 24) << "24-bit bitmap";
    }
  }
  // The files now come from the last case, 10x10, which must not be enlarged in a middle box
  // either.
  EXPECT_EQ(tamanio(thumb(2)), QSize(10, 10));
}

TEST_F(Thumbs, FotoGrandeDaLasMismasMiniaturas) {
  // A camera-sized picture of odd sides: its thumbnails keep the sizes of the whole picture and
  // look as the whole picture averaged down does.
  QImage img(2411, 1813, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x / 10 & 255, y / 8 & 255, (x + y) / 17 & 255));
  QDir().mkpath(programa() + QStringLiteral("origen"));
  const QString origen = programa() + QStringLiteral("origen/grande.jpg");
  ASSERT_TRUE(img.save(origen, "JPG", 95));
  // Read back from the saved JPEG and not taken from img, so that the compression loss is on both
  // sides and the comparison measures just the reduction.
  const QImage entera = QImage(origen).convertToFormat(QImage::Format_RGB32);
  QString destino;
  ASSERT_TRUE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), origen, QStringLiteral("A1"), 0, destino, false));
  for (int i = 0; i < 5; ++i) {
    const CajaThumb& caja = kCajasThumbs[i];
    float w = 0, h = 0;
    AjustaProporcional(2411, 1813, float(caja.ancho), float(caja.alto), w, h);
    // nearbyint rounds halves to even in the default mode, as the sizes in the test above require;
    // std::round would turn 292.5 into 293.
    const QSize esperado(int(std::nearbyint(w)), int(std::nearbyint(h)));
    const QImage t = QImage(thumb(i)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(t.size(), esperado) << i;
    const QImage referencia = entera.scaled(esperado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double suma = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        const QRgb a = t.pixel(x, y), b = referencia.pixel(x, y);
        suma += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      }
    // Mean difference per colour channel, on a scale of 0 to 255. The limit leaves room for a
    // different way of averaging, so the pixels need not match exactly.
    EXPECT_LT(suma / (3.0 * t.width() * t.height()), 2.0) << i;
  }
}

TEST_F(Thumbs, ImagenNumeradaYBorrado) {
  const QString jpg = generaImagen(QStringLiteral("foto.jpg"), 64, 48, "JPG");
  QString destino;
  ASSERT_TRUE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), jpg, QStringLiteral(" A1 "), 2, destino, false));
  EXPECT_EQ(destino, QStringLiteral("IMAGENES\\A1_2.jpg"));
  EXPECT_TRUE(QFile::exists(programa() + QStringLiteral("IMAGENES/A1_2.jpg")));
  // The caller passes the code trimmed for the thumbnails.
  ASSERT_TRUE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), jpg, QStringLiteral("A1"), 2, destino, false));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(QFile::exists(thumb(i))) << i;

  const QString png = generaImagen(QStringLiteral("foto.png"), 64, 48, "PNG");
  // With true as the last argument the PNG goes into the .jpg name with its bytes unchanged, so
  // the ending no longer tells the format and the thumbnails depend on the content.
  ASSERT_TRUE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), png, QStringLiteral("A1"), 2, destino, true));
  EXPECT_EQ(destino, QStringLiteral("IMAGENES\\A1_2.jpg"));
  EXPECT_EQ(cabecera(programa() + QStringLiteral("IMAGENES/A1_2.jpg"), 4), QByteArray("\x89PNG")) << "content kept";
  EXPECT_EQ(tamanio(thumb(0)), QSize(20, 15)) << "read by its content";

  QString medida;
  // Here the stored name keeps the source's own ending, png, and 64x48 fits into 32x32 as 32x24.
  ASSERT_TRUE(GeneraThumbMedida(QStringLiteral("IMAGENES\\"), png, QStringLiteral("A1"), 2, medida, 32, 32));
  EXPECT_EQ(medida, QStringLiteral("IMAGENES\\A1_2.png"));
  EXPECT_EQ(tamanio(programa() + QStringLiteral("IMAGENES/thumbs5/A1.bmp")), QSize(32, 24));

  // With the jpg and png made above, picture 2 now exists under five endings, and deletion must
  // remove each of them. A1.jpg, which has no number, has to stay, and so has the thumbnail in
  // thumbs5.
  for (const char* ext : {"jpeg", "bmp", "gif"}) {
    QFile f(programa() + QStringLiteral("IMAGENES/A1_2.") + QLatin1String(ext));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QFile otra(programa() + QStringLiteral("IMAGENES/A1.jpg"));
  ASSERT_TRUE(otra.open(QIODevice::WriteOnly));
  otra.close();
  BorraImagenArticulo(QStringLiteral("IMAGENES\\"), QStringLiteral("A1"), 2);
  const QStringList quedan = QDir(programa() + QStringLiteral("IMAGENES")).entryList(QDir::Files);
  EXPECT_EQ(quedan, QStringList{QStringLiteral("A1.jpg")}) << "only picture 2 goes";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(QFile::exists(thumb(i))) << i;
  EXPECT_TRUE(QFile::exists(programa() + QStringLiteral("IMAGENES/thumbs5/A1.bmp")));
}

TEST_F(Thumbs, ElOrigenYaEnSuLugarNoSeCopia) {
  const QString origen = generaImagen(QStringLiteral("foto.jpg"), 64, 48, "JPG");
  QString destino;
  ASSERT_TRUE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), origen, QStringLiteral("A1"), 0, destino, false));
  // Removed so that its return proves the thumbnails were made again by the second call.
  QFile::remove(thumb(1));
  // The destination itself, written with spaces around it and in another letter case. It has to be
  // recognised as the same file, and the picture must still be 64x48 afterwards.
  const QString enSuLugar = QStringLiteral("  ") + (programa() + QStringLiteral("imagenes/a1.JPG")) + QStringLiteral(" ");
  ASSERT_TRUE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), enSuLugar, QStringLiteral("A1"), 0, destino, false));
  EXPECT_TRUE(QFile::exists(thumb(1))) << QDir(programa() + QStringLiteral("IMAGENES/thumbs1")).entryList().join(",").toStdString() << " " << destino.toStdString();
  EXPECT_EQ(tamanio(programa() + QStringLiteral("IMAGENES/A1.jpg")), QSize(64, 48));
}

TEST_F(Thumbs, CopiaFallidaAvisaYDevuelveFalso) {
  QString destino;
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("No se pudo cargar la imagen /no/existe.jpg\r\nen IMAGENES\\A1.jpg"))
      .style(0)
      .answer(ui::vbOK);
  EXPECT_FALSE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), QStringLiteral("/no/existe.jpg"), QStringLiteral("A1"),
                                    0, destino, false));
  EXPECT_FALSE(QFile::exists(thumb(0)));
}

TEST_F(Thumbs, UnCodigoConBarrasNoSaleDeLaCarpeta) {
  const QString origen = generaImagen(QStringLiteral("foto.jpg"), 64, 48, "JPG");
  QFile afuera(programa() + QStringLiteral("afuera.jpg"));
  ASSERT_TRUE(afuera.open(QIODevice::WriteOnly));
  afuera.write("no tocar");
  afuera.close();
  QString destino;
  // Joined to IMAGENES and .jpg, these codes lead to afuera.jpg one level up: x/../../afuera goes
  // into x, out of it and then out of IMAGENES. Both generators must refuse with a message, and
  // deletion must leave the file alone without showing a box.
  for (const char* codigo : {"../afuera", "..\\afuera", "x/../../afuera"}) {
    dialogs.expectMsgBox().promptContains(QStringLiteral("No se pudo cargar la imagen ")).answer(ui::vbOK);
    EXPECT_FALSE(GeneraThumbsArticulo(QStringLiteral("IMAGENES\\"), origen, QString::fromLatin1(codigo), 0, destino,
                                      false));
    dialogs.expectMsgBox().promptContains(QStringLiteral("No se pudo cargar la imagen ")).answer(ui::vbOK);
    EXPECT_FALSE(GeneraThumbMedida(QStringLiteral("IMAGENES\\"), origen, QString::fromLatin1(codigo), 0, destino, 10,
                                   10));
    BorraImagenArticulo(QStringLiteral("IMAGENES\\"), QString::fromLatin1(codigo), 0);
  }
  EXPECT_EQ(cabecera(programa() + QStringLiteral("afuera.jpg"), 100), QByteArray("no tocar"));
  EXPECT_FALSE(QFile::exists(programa() + QStringLiteral("afuera.bmp")));
}

}  // namespace

// The one fitting of every picture box: reduced with its proportions, never enlarged, centred.
TEST(EscalarImagen, UbicacionEnLaCaja) {
  // The free space is split evenly: 1000x500 in 2000x2000 starts at (2000 - 1000) / 2 = 500 and
  // (2000 - 500) / 2 = 750. 3000x3000 in 2000x1000 goes to 2000x2000 by the width, then to
  // 1000x1000 by the height.
  struct Caso {
    float w, h, cw, ch;
    QRectF esperado;
  } casos[] = {
      {1000, 500, 2000, 2000, QRectF(500, 750, 1000, 500)},
      {4000, 2000, 2000, 2000, QRectF(0, 500, 2000, 1000)},
      {3000, 6000, 2000, 2000, QRectF(500, 0, 1000, 2000)},   // taller: the height first
      {3000, 3000, 2000, 1000, QRectF(500, 0, 1000, 1000)},   // square: the width, then the height
      {2000, 2000, 2000, 2000, QRectF(0, 0, 2000, 2000)},     // exactly the box
      {3000, 3000, 0, 0, QRectF(0, 0, 0, 0)},                 // a box of no size
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.cw << "x" << c.ch);
    const QRectF r = UbicacionImagen(c.w, c.h, c.cw, c.ch);
    EXPECT_NEAR(r.left(), c.esperado.left(), 0.5);
    EXPECT_NEAR(r.top(), c.esperado.top(), 0.5);
    EXPECT_NEAR(r.width(), c.esperado.width(), 0.5);
    EXPECT_NEAR(r.height(), c.esperado.height(), 0.5);
  }
}

TEST(EscalarImagen, PintaLaCajaYUnaImagenVaciaNoLaToca) {
  QLabel caja;
  caja.resize(100, 100);
  QImage antes(10, 10, QImage::Format_RGB32);
  antes.fill(Qt::red);
  caja.setPixmap(QPixmap::fromImage(antes));
  // The cacheKey of a pixmap changes when its content does, so an equal key proves that the empty
  // image left the box as it was.
  const qint64 clave = caja.pixmap().cacheKey();
  Escalar_Imagen(QImage(), &caja);
  EXPECT_EQ(caja.pixmap().cacheKey(), clave);  // not even cleared

  QImage ancha(400, 100, QImage::Format_RGB32);
  ancha.fill(Qt::blue);
  Escalar_Imagen(ancha, &caja);
  const QImage pintada = caja.pixmap().toImage();
  // The pixmap has the size of the whole box, although the picture covers 100x25 of it, from about
  // row 37 to row 62. So row 50 is blue and row 5 is background.
  EXPECT_EQ(pintada.size(), QSize(100, 100));
  EXPECT_EQ(QColor(pintada.pixel(50, 50)), QColor(Qt::blue));  // the band in the middle
  EXPECT_NE(QColor(pintada.pixel(50, 5)), QColor(Qt::blue));   // above it, the box's own colour
}
}  // namespace rt_imgthumbs_test
