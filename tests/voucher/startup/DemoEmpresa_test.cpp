// The company corner of the demo's form with the demo's logo where the demo puts it (the picture
// folder of the program folder), as the program shows it on scripts/run-demo: beside the logo
// nothing of the company labels under it shows.
#include "voucher/DemoFormFixture.h"

#include "voucher/startup/Arranque.h"
#include "platform/runtime/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace demoempresa_test {
namespace {

// The demo's form loaded with the demo's logo already where scripts/run-demo leaves it.
struct ConLogo : vouchertest::SesionDemo {
  ConLogo() {
    logo = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes/ImagenesWeb/logo.jpg"));
    QDir().mkpath(QFileInfo(logo).path());
    QFile::remove(logo);
    copiado = QFile::copy(QStringLiteral(VENTAS_SOURCE_DIR "/db/demo/logo.jpg"), logo);
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    cargado = vouchertest::abreParaEntrada(f);
  }
  ~ConLogo() { QFile::remove(logo); }
  QString logo;
  bool copiado = false;
  bool cargado = false;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(EsquinaEmpresaDemo, JuntoAlLogoNoAsomanLasEtiquetas) {
  ConLogo d;
  ASSERT_TRUE(d.copiado);
  ASSERT_TRUE(d.cargado);
  d.f.resize(1280, 1024);
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.f.arranque().DatosEmpresaPantalla();
  QCoreApplication::processEvents();
  ASSERT_FALSE(d.f.ImgEmpre.isNull());
  ASSERT_TRUE(d.f.PicEmpre->isVisible());
  // The corner as the operator sees it: right of the logo box only the corner's own colour.
  QWidget& esquina = *d.f.LblEmpresa[0]->parentWidget();
  const QImage vista = esquina.grab().toImage();
  const QString capturas = qEnvironmentVariable("VENTAS_CAPTURAS");
  if (!capturas.isEmpty()) vista.save(QDir(capturas).filePath(QStringLiteral("EsquinaEmpresa.png")));
  const QRect logoBox = d.f.PicEmpre->geometry();
  const qreal escala = vista.devicePixelRatio();
  const auto pixel = [&](int x, int y) { return vista.pixelColor(static_cast<int>(x * escala), static_cast<int>(y * escala)); };
  const QColor fondo = pixel(esquina.width() - 1, esquina.height() - 1);
  int distintos = 0;
  for (int x = logoBox.right() + 1; x < esquina.width(); ++x)
    for (int y = logoBox.top(); y <= logoBox.bottom() && y < esquina.height(); ++y)
      if (pixel(x, y) != fondo) ++distintos;
  EXPECT_GT(esquina.width(), logoBox.right() + 1);
  EXPECT_EQ(distintos, 0) << "pixels beside the logo, in the strip from x " << logoBox.right() + 1 << " to " << esquina.width();
  d.f.hide();
}
}  // namespace demoempresa_test
