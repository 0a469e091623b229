// Pictures of a WhatsApp message: the fitting into the frame's box, the reduced copy of at most
// 1100 x 950 pixels, a picture pasted or picked uploaded and its link added to the text, a
// reduction that fails, a clipboard without a picture, "Abrir" without one, and "Abrir" opening the
// picture in the article viewer.
#include "EnvioFixture.h"
#include "articles/FrmImgNew.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/FrmEnviar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace imagenesmensaje_test {
using namespace enviotest;
using namespace sending;

namespace {

// The smaller of the two ratios rules, and nothing is enlarged. 30000 x 9000 is limited by the
// width: 11295/30000 = 0.3765, so the height is 3388.5. 20000 x 15000 would be about 8471 high at
// full width, so the height rules: 4095/15000 = 0.273, which gives 5460 x 4095. 5000 x 3000
// already fits and stays.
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
  // Day, month, hour, minute and second are all below ten, so a missing zero would shorten the 14
  // digits.
  EXPECT_EQ(FrmEnviar::IdImagen(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))), QStringLiteral("20240305090703"));
}

TEST(GeneraThumb, LaCopiaReducidaComoMuchoDe1100Por950) {
  Sesion s;
  settingstest::abre(data::gDBEstadisticas(), s.db);
  QDir().mkpath(rt::programFile(QStringLiteral("IMAGENES")));
  // 2200 x 950 is too wide only, so it is halved to 1100 x 475; 800 x 600 is within both limits
  // and keeps its size.
  const struct {
    int w, h, rw, rh;
  } casos[] = {{2200, 950, 1100, 475}, {800, 600, 800, 600}};
  for (const auto& c : casos) {
    FrmEnviar v;
    v.pSilencioso = true;
    // The width goes into the id, so the two cases do not share files.
    const QString id = QStringLiteral("P%1").arg(c.w);
    // The path is passed by reference: it goes in as the temporary JPG and comes back as the
    // reduced BMP, so the checks below read the new file through the same variable.
    QString tmp = rt::programFile(QStringLiteral("IMAGENES")) + QStringLiteral("/TMP_") + id + QStringLiteral(".jpg");
    QImage img(c.w, c.h, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(tmp, "JPG"));
    ASSERT_TRUE(v.GeneraThumb(tmp, id));
    EXPECT_TRUE(tmp.endsWith(QStringLiteral("/thumbs5/") + id + QStringLiteral(".bmp"))) << tmp.toStdString();
    const QImage r(tmp);
    EXPECT_EQ(r.size(), QSize(c.rw, c.rh));
    EXPECT_EQ(v.TextoCampo(QStringLiteral("RutaImagen")), tmp);
    // The temporary original is removed once the copy exists, so its name has to be built again
    // here.
    EXPECT_FALSE(QFile::exists(rt::programFile(QStringLiteral("IMAGENES")) + QStringLiteral("/TMP_") + id + QStringLiteral(".jpg")));
    EXPECT_TRUE(v.LinkDocumento.isEmpty());
  }
}

// The window with the upload recorded: the link names the file uploaded.
class VentanaImagenes : public FrmEnviar {
 public:
  // Stands in for the upload. The width is read from the file at the moment of the call, which
  // shows whether the reduced copy or the original was sent. It sets LinkDocumento, from which the
  // message's link line is made, and returns an empty text.
  QString uploadAdjuntoWeb(const QString& archivo, const QString& nombre, const QString& ext, bool, bool, bool) override {
    subidas << nombre + QLatin1Char('|') + ext + QLatin1Char('|') + QString::number(QImage(archivo).width());
    LinkDocumento = QStringLiteral("https://docs/") + QFileInfo(archivo).fileName();
    return QString();
  }
  // The registry takes a non-const window, hence the cast; the text is only read.
  QString texto() const {
    return ui::WidgetRegistry::of(const_cast<VentanaImagenes*>(this)).as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->toPlainText();
  }
  QStringList subidas;
};

TEST(PegarImagen, LaCopiaReducidaSeSubeYSuLinkVaAlTexto) {
  Sesion s;
  settingstest::abre(data::gDBEstadisticas(), s.db);
  const QString carpeta = rt::programFile(QStringLiteral("IMAGENES"));
  QDir().mkpath(carpeta);
  VentanaImagenes v;
  v.Carga();
  QImage grande(2200, 950, QImage::Format_RGB32);
  grande.fill(Qt::blue);
  QApplication::clipboard()->setImage(grande);
  v.cmdPegar_Click();
  // The pasted picture is 2200 wide, so 1100 proves that the reduction came before the upload. The
  // test stops here if it fails, since the rest depends on that copy.
  ASSERT_EQ(v.subidas, QStringList{QStringLiteral("DOCUMENTO_IMAGEN|bmp|1100")});
  const QString copia = v.TextoCampo(QStringLiteral("RutaImagen"));
  EXPECT_TRUE(copia.startsWith(carpeta + QStringLiteral("/thumbs5/"))) << copia.toStdString();
  EXPECT_TRUE(v.texto().endsWith(QStringLiteral("Link del documento : https://docs/") + QFileInfo(copia).fileName()))
      << v.texto().toStdString();
  // The copy and the temporary file share the same id, so the copy's base name leads to the name
  // that must be gone.
  EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/TMP_") + QFileInfo(copia).baseName() + QStringLiteral(".jpg")));
  EXPECT_TRUE(v.frmEspera()->isHidden());

  // A picked file: its own reduced copy uploaded, one more link line; a cancelled pick changes nothing.
  const QString elegida = testsupport::freshFolder(QStringLiteral("fotos")) + QStringLiteral("/foto.bmp");
  // Smaller than the limits, so it is uploaded at its own width of 800. The different size also
  // tells this upload from the pasted one.
  QImage chica(800, 600, QImage::Format_RGB32);
  chica.fill(Qt::green);
  ASSERT_TRUE(chica.save(elegida, "BMP"));
  s.dialogos.expectOpenFile().title(QStringLiteral("Buscar Archivos")).answer(elegida);
  v.CmdBuscar_Click();
  EXPECT_EQ(v.subidas.size(), 2);
  EXPECT_EQ(v.subidas.value(1), QStringLiteral("DOCUMENTO_IMAGEN|bmp|800"));
  // The second link is added to the text and the first one stays.
  EXPECT_EQ(v.texto().count(QStringLiteral("Link del documento : ")), 2);
  EXPECT_EQ(v.ImagenLogo.size(), QSize(800, 600));
  // After a cancel both the number of uploads and the whole text must be as before.
  s.dialogos.expectOpenFile().cancel();
  const QString antes = v.texto();
  v.CmdBuscar_Click();
  EXPECT_EQ(v.subidas.size(), 2);
  EXPECT_EQ(v.texto(), antes);
}

// The copy that cannot be made keeps the earlier link; a reduced copy that is not there
// afterwards (the file was no picture) leaves none. Neither is uploaded.
TEST(GeneraThumb, UnaReduccionFallidaAvisaYNoSube) {
  const struct {
    const char* nombre;
    const char* contenido;  // nullptr: no file
    const char* link;
  } casos[] = {{"TMP_X1.jpg", nullptr, "https://docs/anterior.pdf"}, {"TMP_X2.jpg", "no es una imagen", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    const QString carpeta = rt::programFile(QStringLiteral("IMAGENES"));
    QDir().mkpath(carpeta);
    const QString origen = carpeta + QLatin1Char('/') + QLatin1String(c.nombre);
    if (c.contenido) escribe(origen, c.contenido);
    VentanaImagenes v;
    // An earlier link is set in both cases, so that keeping it and clearing it can be told apart.
    v.LinkDocumento = QStringLiteral("https://docs/anterior.pdf");
    // The thumbnail routine tells of the copy it could not make.
    if (!c.contenido) s.dialogos.expectMsgBox().promptContains(QStringLiteral("No se pudo cargar la imagen "));
    // Raised in both cases. With no source file it comes second, after the thumbnail routine's own
    // notice.
    s.dialogos.expectMsgBox()
        .prompt(QStringLiteral("Error al subir la imagen. Intente nuevamente."))
        .style(ui::vbInformation)
        .title(QStringLiteral("Aviso"));
    QString tmp = origen;
    // The id is the base name without its first four characters, "TMP_", so TMP_X1.jpg gives X1.
    EXPECT_FALSE(v.GeneraThumb(tmp, QFileInfo(origen).baseName().mid(4)));
    EXPECT_TRUE(v.subidas.isEmpty());
    EXPECT_EQ(v.LinkDocumento, QLatin1String(c.link));
    EXPECT_TRUE(v.frmEspera()->isHidden());
    QFile::remove(origen);
  }
}

TEST(PegarImagen, SinImagenEnElPortapapelesAvisaYAbrirSinRutaNada) {
  Sesion s;
  FrmEnviar v;
  // Text on the clipboard is content but no picture, so the paste must be refused.
  QApplication::clipboard()->setText(QStringLiteral("texto"));
  s.dialogos.expectMsgBox().prompt(QStringLiteral("Imagen no válida")).style(ui::vbCritical).title(QStringLiteral("Aviso"));
  v.cmdPegar_Click();
  EXPECT_TRUE(v.frmEspera()->isHidden());
  v.cmdAbrirImg_Click();
  // Still one dialog, the paste's notice: opening without a stored path showed nothing.
  EXPECT_EQ(s.dialogos.asked().size(), 1u);
}

TEST(PegarImagen, AbrirMuestraLaImagenEnElVisorDeArticulos) {
  Sesion s;
  QDir().mkpath(rt::programFile(QStringLiteral("IMAGENES")));
  const QString ruta = rt::programFile(QStringLiteral("IMAGENES")) + QStringLiteral("/VISOR.jpg");
  QImage img(300, 200, QImage::Format_RGB32);
  img.fill(Qt::blue);
  ASSERT_TRUE(img.save(ruta, "JPG"));
  FrmEnviar v;
  // The path is put straight into the field, so the viewer is tested without a paste or an upload.
  v.AsignaCampo(QStringLiteral("RutaImagen"), ruta);
  // The function runs while the viewer is open and has to close it, or the modal call would not
  // return. The cast relies on the form name matched just before. The size expected is the
  // picture's own, 300 x 200.
  s.dialogos.expectModal().form(QStringLiteral("FrmImgNew")).drive([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), ruta);
    EXPECT_EQ(static_cast<articles::FrmImgNew&>(d).Image1.size(), QSize(300, 200));
    d.reject();
  });
  v.cmdAbrirImg_Click();
  EXPECT_EQ(s.dialogos.asked().size(), 1u);
}

}  // namespace
}  // namespace imagenesmensaje_test
