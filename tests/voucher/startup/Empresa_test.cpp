// The company corner: how a picture is fitted into a box and centred (twips, single precision),
// the corner's layout, and the logo "logo.jpg" of the picture folder loaded, kept and replaced.
#include "platform/runtime/Units.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/startup/EsquinaEmpresa.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace empresa_test {
using namespace voucher;

namespace {

// A picture of the colour, whose size in twips is 15 times its pixels at 96 DPI.
QString guarda(const QTemporaryDir& d, int ancho, int alto, QColor color, const char* nombre = "logo.jpg") {
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(color);
  const QString ruta = QDir(d.path()).filePath(QLatin1String(nombre));
  img.save(ruta, "JPG");
  return ruta;
}

struct Dpi {
  Dpi() { rt::setLogicalDpi(96); }
  ~Dpi() { rt::setLogicalDpi(0); }
};

}  // namespace

TEST(EsquinaEmpresa, ImagenAjustadaYCentrada) {
  struct Caso {
    float ancho, alto, anchoCaja, altoCaja;
    float izquierda, arriba, anchoFinal, altoFinal;
  } casos[] = {
      {6000, 3000, 3000, 3495, 0, 997.5f, 3000, 1500},
      {1000, 1000, 3000, 3495, 1000, 1247.5f, 1000, 1000},   // never enlarged
      {4000, 5000, 3000, 3495, 102, 0, 2796, 3495},          // reduced to the height first
      {5000, 5000, 3000, 3495, 0, 247.5f, 3000, 3000},        // equal sides: the width first
      {2000, 9000, 3000, 3495, 1111.6666f, 0, 776.6667f, 3495},  // only the height too large
      {3000, 3495, 3000, 3495, 0, 0, 3000, 3495},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ancho << "x" << c.alto);
    const QRectF r = UbicacionImagen(c.ancho, c.alto, c.anchoCaja, c.altoCaja);
    EXPECT_NEAR(r.left(), c.izquierda, 0.01);
    EXPECT_NEAR(r.top(), c.arriba, 0.01);
    EXPECT_NEAR(r.width(), c.anchoFinal, 0.01);
    EXPECT_NEAR(r.height(), c.altoFinal, 0.01);
  }
  // A box of nothing takes the picture down to nothing, and the loop ends.
  float w = -1, h = -1;
  AjustaMedidas(100, 50, 0, 0, w, h);
  EXPECT_LE(w, 0.0f);
  EXPECT_LE(h, 0.0f);
}

TEST(EsquinaEmpresa, DisposicionDesdeElNombre) {
  const DisposicionEmpresa d = DisponeEmpresa(9000, 12600);
  const float tops[] = {120, 840, 2040}, altos[] = {735, 855, 495};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.Etiquetas[i], QRectF(9000, tops[i], 3600, altos[i])) << i;
  }
  EXPECT_EQ(d.Imagen, QRectF(9000, 120, 3400, 3495));
}

TEST(EsquinaEmpresa, LogoCargadoConservadoYReemplazado) {
  Dpi dpi;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  FrmMvVentas f;
  f.estado.RutaImagenes = carpeta.path() + QStringLiteral("/");
  f.resize(1200, 800);
  const QString textoNombre = QStringLiteral("Mi Empresa");
  f.LblEmpresa[0]->setText(textoNombre);

  // 900 x 450 pixels: 13500 x 6750 twips, wider than the box.
  guarda(carpeta, 900, 450, Qt::red);
  f.arranque().DatosEmpresaPantalla();
  EXPECT_FALSE(f.PicEmpre->isHidden());
  EXPECT_FALSE(f.PicEmpre->pixmap().isNull());
  EXPECT_EQ(f.ImgEmpre.size(), QSize(900, 450));
  EXPECT_EQ(f.PicEmpre->x(), f.LblEmpresa[0]->x());
  EXPECT_EQ(f.PicEmpre->y(), f.LblEmpresa[0]->y());
  EXPECT_EQ(f.PicEmpre->width(), f.LblEmpresa[0]->width() - rt::twipsToPixels(200));
  EXPECT_EQ(f.PicEmpre->height(), rt::twipsToPixels(3495));
  EXPECT_EQ(f.LblEmpresa[0]->text(), textoNombre);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(f.LblEmpresa[static_cast<size_t>(i)]->x(), f.LblEmpresa[0]->x());
    EXPECT_EQ(f.LblEmpresa[static_cast<size_t>(i)]->width(), f.LblEmpresa[0]->width());
  }
  // The picture's centre row is red, its top corner the box's own colour.
  const QImage pintada = f.PicEmpre->pixmap().toImage();
  const QColor centro = pintada.pixelColor(pintada.width() / 2, pintada.height() / 2);
  EXPECT_GT(centro.red(), 200);
  EXPECT_LT(centro.green(), 60);
  EXPECT_NE(pintada.pixelColor(pintada.width() / 2, 0), centro);

  // A file that is no picture keeps the one before.
  const qint64 clave = f.ImgEmpre.cacheKey();
  {
    QFile roto(QDir(carpeta.path()).filePath(QStringLiteral("logo.jpg")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    roto.write("no es una imagen");
  }
  f.arranque().DatosEmpresaPantalla();
  EXPECT_EQ(f.ImgEmpre.cacheKey(), clave);
  EXPECT_FALSE(f.PicEmpre->pixmap().isNull());

  // A replaced picture shows at the next activation.
  QFile::remove(QDir(carpeta.path()).filePath(QStringLiteral("logo.jpg")));
  guarda(carpeta, 300, 600, Qt::green);
  f.arranque().DatosEmpresaPantalla();
  EXPECT_EQ(f.ImgEmpre.size(), QSize(300, 600));

  // No file: the box is hidden for the rest of the run, the labels keep their place.
  const QRect nombre = f.LblEmpresa[0]->geometry();
  QFile::remove(QDir(carpeta.path()).filePath(QStringLiteral("logo.jpg")));
  f.arranque().DatosEmpresaPantalla();
  EXPECT_TRUE(f.PicEmpre->isHidden());
  EXPECT_TRUE(f.ImgEmpre.isNull());
  EXPECT_EQ(f.LblEmpresa[0]->geometry(), nombre);
  guarda(carpeta, 300, 600, Qt::green);
  f.arranque().DatosEmpresaPantalla();
  EXPECT_TRUE(f.PicEmpre->isHidden());
}

TEST(EsquinaEmpresa, SinLogoNadaSeMuestra) {
  Dpi dpi;
  QTemporaryDir carpeta;
  FrmMvVentas f;
  f.estado.RutaImagenes = carpeta.path() + QStringLiteral("/");
  f.PicLogo->show();
  f.arranque().DatosEmpresaPantalla();
  EXPECT_TRUE(f.PicEmpre->isHidden());
  EXPECT_TRUE(f.PicLogo->isHidden());
  // MostrarEmpresa with no logo paints nothing.
  f.arranque().MostrarEmpresa();
  EXPECT_TRUE(f.PicEmpre->pixmap().isNull());
}
}  // namespace empresa_test
