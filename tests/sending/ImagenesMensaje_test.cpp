// Pictures of a WhatsApp message: the fitting into the frame's box, the reduced copy of at most
// 1100 x 950 pixels, a clipboard without a picture, and "Abrir" without one.
#include "EnvioFixture.h"
#include "platform/runtime/Paths.h"
#include "sending/FrmEnviar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace enviotest;
using namespace sending;

namespace {

TEST(AjustaMedidas, EnLaCajaSinAgrandar) {
  const struct {
    float w, h, nw, nh;
  } casos[] = {{30000, 9000, 11295, 3388.5f}, {9000, 30000, 1228.5f, 4095}, {20000, 15000, 5460, 4095}, {5000, 3000, 5000, 3000}};
  for (const auto& c : casos) {
    float w = 0, h = 0;
    FrmEnviar::AjustaMedidas(c.w, c.h, 11295, 4095, w, h);
    EXPECT_NEAR(w, c.nw, 0.5) << c.w << "x" << c.h;
    EXPECT_NEAR(h, c.nh, 0.5) << c.w << "x" << c.h;
  }
}

TEST(IdImagen, ConElDiaYSusCeros) {
  EXPECT_EQ(FrmEnviar::IdImagen(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))), QStringLiteral("20240305090703"));
}

TEST(GeneraThumb, LaCopiaReducidaComoMuchoDe1100Por950) {
  Sesion s;
  settingstest::abre(data::gDBEstadisticas(), s.db);
  QDir().mkpath(rt::programFile(QStringLiteral("IMAGENES")));
  const struct {
    int w, h, rw, rh;
  } casos[] = {{2200, 950, 1100, 475}, {800, 600, 800, 600}};
  for (const auto& c : casos) {
    FrmEnviar v;
    v.pSilencioso = true;
    const QString id = QStringLiteral("P%1").arg(c.w);
    QString tmp = rt::programFile(QStringLiteral("IMAGENES")) + QStringLiteral("/TMP_") + id + QStringLiteral(".jpg");
    QImage img(c.w, c.h, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(tmp, "JPG"));
    ASSERT_TRUE(v.GeneraThumb(tmp, id));
    EXPECT_TRUE(tmp.endsWith(QStringLiteral("/thumbs5/") + id + QStringLiteral(".bmp"))) << tmp.toStdString();
    const QImage r(tmp);
    EXPECT_EQ(r.size(), QSize(c.rw, c.rh));
    EXPECT_EQ(v.TextoCampo(QStringLiteral("RutaImagen")), tmp);
    EXPECT_FALSE(QFile::exists(rt::programFile(QStringLiteral("IMAGENES")) + QStringLiteral("/TMP_") + id + QStringLiteral(".jpg")));
    EXPECT_TRUE(v.LinkDocumento.isEmpty());
  }
}

TEST(PegarImagen, SinImagenEnElPortapapelesAvisaYAbrirSinRutaNada) {
  Sesion s;
  FrmEnviar v;
  QApplication::clipboard()->setText(QStringLiteral("texto"));
  s.dialogos.expectMsgBox().prompt(QStringLiteral("Imagen no válida")).style(ui::vbCritical).title(QStringLiteral("Aviso"));
  v.cmdPegar_Click();
  EXPECT_TRUE(v.frmEspera()->isHidden());
  v.cmdAbrirImg_Click();
  EXPECT_EQ(s.dialogos.asked().size(), 1u);
}

}  // namespace
