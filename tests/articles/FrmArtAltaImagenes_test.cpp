// The picture operations of the registration window offscreen: choose, paste, remove, web
// search, and the download by barcode from a picture server on 127.0.0.1.
#include "articles/ArtAltaFixture.h"

#include "platform/runtime/Paths.h"
#include "support/LocalHttpServer.h"
#include "common/Archivos.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

namespace frmartaltaimagenes_test {
namespace {

using artaltatest::config;
using artaltatest::Sesion;

// Brings the window's backslash paths to the slashes that Qt uses, for comparing.
QString barras(QString ruta) { return ruta.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// Records the addresses the window asks to open instead of starting a browser, so the web search
// can be checked by its text.
class AltaQueAbre : public articles::FrmArtAlta {
 public:
  // In the order the searches were made.
  QStringList abiertas;
  void AbreDireccion(const QString& d) override { abiertas << d; }
};

// Builds the picture in memory, so the server has real PNG bytes to send without a file on disk.
QByteArray png() {
  QImage img(30, 20, QImage::Format_RGB32);
  img.fill(Qt::green);
  QByteArray datos;
  QBuffer b(&datos);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "PNG");
  return datos;
}

// The name is TMP_ plus the article code, with the point turned into an underscore: 12.5 gives
// TMP_12_5.jpg. An empty folder setting puts the file directly in the program folder.
TEST(ImagenesArtAlta, PegarEscribeElTemporalEnLaCarpeta) {
  struct Caso {
    const char* carpeta;
    const char* codigo;
    const char* esperado;  // under the program folder, "" when absolute
  } casos[] = {{"Imagenes", "12.5", "Imagenes/TMP_12_5.jpg"}, {"", "A1", "TMP_A1.jpg"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.carpeta);
    Sesion s(config(QStringLiteral("RutaImagenes"), QLatin1String(c.carpeta)));
    // Pasting doesn't create the folder, so it has to be there first. For the empty name there is
    // nothing to make, and the result is not looked at.
    QDir(rt::programFolder()).mkpath(QLatin1String(c.carpeta));
    auto& f = s.f();
    QImage img(50, 40, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    // The clipboard is shared by the whole process, so each case fills it just before the click.
    QGuiApplication::clipboard()->setImage(img);
    s.campo("IdArticulo").setText(QLatin1String(c.codigo));
    f.CmdPegar->click();
    const QString esperado = QDir(rt::programFolder()).filePath(QLatin1String(c.esperado));
    // Cleaning the path takes out doubled separators, so the check doesn't depend on how the
    // window joins folder and name.
    EXPECT_EQ(QDir::cleanPath(barras(s.campo("RutaImagen").text())), esperado);
    EXPECT_TRUE(QFile::exists(esperado));
    EXPECT_FALSE(f.imglogoImagen.isNull());
    EXPECT_FALSE(f.PicLogo->pixmap().isNull());
  }
  // An absolute folder holds the file directly.
  const QString absoluta = QDir(rt::programFolder()).filePath(QStringLiteral("abs"));
  QDir().mkpath(absoluta);
  Sesion s(config(QStringLiteral("RutaImagenes"), absoluta));
  s.campo("IdArticulo").setText(QStringLiteral("7"));
  // Just the name is asked for; nothing is pasted, so no file is expected here.
  EXPECT_EQ(QDir::cleanPath(barras(s.f().ArchivoTemporal())), absoluta + QStringLiteral("/TMP_7.jpg"));
}

// The failed write ends in the general error box, answered with Abort, and the path box stays
// empty, so it never points to a file that was not written.
TEST(ImagenesArtAlta, PegarEnUnaCarpetaQueNoExisteVaAlErrorComun) {
  Sesion s(config(QStringLiteral("RutaImagenes"), QStringLiteral("NoHay")));
  QImage img(5, 5, QImage::Format_RGB32);
  img.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(img);
  s.campo("IdArticulo").setText(QStringLiteral("1"));
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("Error de acceso")).answer(ui::vbAbort);
  s.f().CmdPegar->click();
  EXPECT_EQ(s.campo("RutaImagen").text(), QString());
}

TEST(ImagenesArtAlta, BuscarQuitarYBuscarEnLaWeb) {
  Sesion s(config(QStringLiteral("RutaImagenes"), QStringLiteral("Imagenes")));
  auto* f = new AltaQueAbre;
  // Set before s.f() so that the session works with this subclass; the test then drives the window
  // through the same pointer.
  s.e().fabrica = [f] { return f; };
  s.f();
  // Gives the cancelled dialog something to lose.
  s.campo("RutaImagen").setText(QStringLiteral("antes"));
  s.dialogs.expectOpenFile().filter(QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico")).title(
      QStringLiteral("Buscar Archivos")).cancel();
  f->CmdBuscar1->click();
  EXPECT_EQ(s.campo("RutaImagen").text(), QStringLiteral("antes"));  // a cancel changes nothing

  const QString archivo = QDir(rt::programFolder()).filePath(QStringLiteral("foto.bmp"));
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::blue);
  ASSERT_TRUE(img.save(archivo, "BMP"));
  s.dialogs.expectOpenFile().answer(archivo);
  f->CmdBuscar1->click();
  EXPECT_EQ(s.campo("RutaImagen").text(), archivo);
  EXPECT_FALSE(f->imglogoImagen.isNull());

  f->CmdQuitar1->click();
  EXPECT_EQ(s.campo("RutaImagen").text(), QString());
  EXPECT_TRUE(f->imglogoImagen.isNull());
  EXPECT_TRUE(f->PicLogo->pixmap().isNull());
  EXPECT_TRUE(QFile::exists(archivo));  // removing deletes no file

  // The outer blanks are dropped and the inner ones become plus signs: LECHE+ENTERA+1L. No search
  // site is configured yet, so the default address is used.
  s.campo("Descripcion").setText(QStringLiteral(" LECHE ENTERA 1L "));
  f->CmdGoogle->click();
  // Changed with the window already open: the next search must pick it up. The final slash of the
  // address must not be doubled before "search".
  s.setCfg(QLatin1String(articles::kCfgBuscadorWeb), QStringLiteral("https://buscador.example/"));
  // The signs & and + mean something in a query, so they must be sent as %26 and %2B; left as they
  // are, the & would end the search text and the + would be read as a blank.
  s.campo("Descripcion").setText(QStringLiteral("CAFE & TE+"));
  f->CmdGoogle->click();
  EXPECT_EQ(f->abiertas, (QStringList{QStringLiteral("https://www.google.com/search?q=LECHE+ENTERA+1L"),
                                      QStringLiteral("https://buscador.example/search?q=CAFE+%26+TE%2B")}));
}

// The address is the configured server, then /UPC/, the trimmed barcode and .png. A 404 and a
// reply that can't be read as an image end in the same message.
TEST(ImagenesArtAlta, DescargaPorCodigoDeBarras) {
  testsupport::LocalHttpServer servidor;
  const QByteArray imagen = png();
  servidor.handle([&](const testsupport::LocalHttpServer::Received& r) {
    testsupport::LocalHttpServer::Script s;
    // The blank at the end closes the address, so nothing may follow .png for the request to
    // match.
    if (r.requestLine.startsWith("GET /img/UPC/7790001.png ")) s.body = imagen;
    else if (r.requestLine.startsWith("GET /img/UPC/7790002.png ")) s.body = "<html>no</html>";
    else s.status = 404, s.body = "no";
    return s;
  });
  struct Caso {
    const char* codigo;
    const char* mensaje;
    bool imagen;
  } casos[] = {
      {" 7790001 ", "Imagen descargada con exito...", true},
      {"7790009", "No se encontro la imagen para el Codigo 7790009", false},
      {"7790002", "No se encontro la imagen para el Codigo 7790002", false},  // a reply that is no picture
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    Sesion s(config(QStringLiteral("RutaImagenes"), QStringLiteral("Imagenes")) +
             config(QLatin1String(articles::kCfgServidorImagenes), servidor.url(QStringLiteral("/img"))));
    // The folder must exist for the later check on the temporary file to mean anything, since no
    // file could be left in a folder that isn't there.
    QDir(rt::programFolder()).mkpath(QStringLiteral("Imagenes"));
    auto& f = s.f();
    s.campo("IdArticulo").setText(QStringLiteral("125"));
    s.campo("RutaImagen").setText(QStringLiteral("guardada"));
    s.campo("Codigo").setText(QLatin1String(c.codigo));
    f.DescargarImagen();
    EXPECT_EQ(f.lblMensaje->text(), QLatin1String(c.mensaje));
    // The box itself is trimmed, not just the code put in the address.
    EXPECT_EQ(s.campo("Codigo").text(), QString::fromLatin1(c.codigo).trimmed());
    EXPECT_EQ(f.PicLogo->pixmap().isNull(), !c.imagen);
    EXPECT_TRUE(f.imglogoImagen.isNull());                          // only shown
    EXPECT_EQ(s.campo("RutaImagen").text(), QStringLiteral("guardada"));  // the save does not take it
    // Checked for successes and failures alike: no temporary file may be left behind.
    EXPECT_FALSE(QFile::exists(common::RutaEnDisco(f.ArchivoTemporal())));
    // The call returns with the download already over, which is why the checks can follow it
    // directly without waiting.
    EXPECT_FALSE(f.Descargando());
  }
}

// Two ways to end before any request: no barcode, and no server configured. The connection counter
// runs through both halves and must still be 0 at the end.
TEST(ImagenesArtAlta, DescargaSinCodigoDeBarras) {
  testsupport::LocalHttpServer servidor;
  Sesion s(config(QLatin1String(articles::kCfgServidorImagenes), servidor.url(QStringLiteral("/img"))));
  // With the barcode box empty the window asks for the code; cancelling leaves it without one.
  s.dialogs.expectInputBox().prompt(QStringLiteral("Ingrese el codigo de barras")).title(QStringLiteral("Codigo de Barra")).cancel();
  s.f().DescargarImagen();
  EXPECT_EQ(s.f().lblMensaje->text(), QStringLiteral("para descargar la imagen debe informar el codigo de barras..."));
  EXPECT_EQ(servidor.connections(), 0);
  // Without a picture server nothing is asked either.
  s.setCfg(QLatin1String(articles::kCfgServidorImagenes), QString());
  s.campo("Codigo").setText(QStringLiteral("7790001"));
  s.f().DescargarImagen();
  // The same text as for a picture the server doesn't have, so the message alone doesn't tell that
  // no server is configured.
  EXPECT_EQ(s.f().lblMensaje->text(), QStringLiteral("No se encontro la imagen para el Codigo 7790001"));
  EXPECT_EQ(servidor.connections(), 0);
}

}  // namespace
}  // namespace frmartaltaimagenes_test
