/*
 * Copies a picture into a folder under the database's own, named from a code and a number, and
 * makes scaled BMP thumbnails of it; it also deletes these files and draws a picture centred in a
 * label. Both generators keep one order: name the target, compare it with the source, make the
 * folders, copy, then read the copy and scale it. The target's relative name goes back through
 * destino before the copy, so it is set even when they return false. Thumbnails and label share
 * the arithmetic of AjustaProporcional, which shrinks but does not enlarge.
 */
#include "common/Rt_ImgThumbs.h"

#include "common/Archivos.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace common {

namespace {

// Deletion knows the code and number but not the extension the picture was stored with, so it
// tries these in turn.
const QStringList kExtensiones = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                  QStringLiteral("gif"), QStringLiteral("png")};

// The open database's own folder: a relative picture folder is its.
QString programa() { return helper::utiles().AgregaBarra(rt::databaseFolder()); }

// A code that names a folder would reach outside the picture folder.
bool codigoSeguro(const QString& codigo) {
  return !codigo.contains(QLatin1Char('/')) && !codigo.contains(QLatin1Char('\\'));
}

// Folder "fotos\", code "A1", number 2 and "jpg" give "fotos\A1_2.jpg"; number 0 leaves out the
// suffix. The folder must bring its own trailing separator.
QString nombreImagen(const QString& carpeta, const QString& codigo, int16_t numero, const QString& extension) {
  QString d = carpeta + codigo.trimmed();
  if (numero != 0) d += QLatin1Char('_') + QString::number(numero);
  return d + QLatin1Char('.') + extension;
}

QString conBarras(const QString& ruta) {
  QString r = ruta;
  r.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return r;
}

// The picture folder and the given subfolders under the program folder, each made when missing.
void creaCarpetas(const QString& carpeta, std::initializer_list<QString> subcarpetas) {
  // The base is made before its subfolders because CreaCarpeta creates a single level.
  const QString base = programa() + carpeta;
  if (!ExisteCarpeta(base)) CreaCarpeta(base);
  for (const QString& s : subcarpetas)
    if (!ExisteCarpeta(base + s)) CreaCarpeta(base + s);
}

// When the source already is the target the copy is skipped and counts as done, but the code is
// still checked. A failure is shown to the operator here, so callers only pass the false on.
bool copia(const QString& origen, const QString& destino, const QString& codigo, bool mismo) {
  if (codigoSeguro(codigo) && (mismo || CopiaArchivo(origen, programa() + destino))) return true;
  ui::MsgBox(QStringLiteral("No se pudo cargar la imagen ") + origen + QStringLiteral("\r\nen ") + destino, ui::vbOKOnly);
  return false;
}

// The picture and the size it has in its file.
struct ImagenLeida {
  QImage imagen;
  // Sets the thumbnail's proportions, even when the picture was decoded at a reduced size.
  QSize original;
};

// `mayor`: the largest thumbnail box it is read for. A JPEG of at least twice that box in every
// direction is decoded at 1/2, 1/4 or 1/8 of its size, keeping twice the box: the decoder gives
// each pixel the mean of its block, the smooth scaling averages on from there, and a camera
// picture is not decoded and averaged whole five times.
ImagenLeida leeImagen(const QString& ruta, QSize mayor = QSize()) {
  QImageReader lector(RutaEnDisco(ruta));
  // The content decides: a PNG saved under ".jpg" is still read.
  lector.setDecideFormatFromContent(true);
  ImagenLeida r;
  r.original = lector.size();
  if (mayor.isValid() && r.original.isValid() && lector.format() == "jpeg") {
    // Tries the strongest reduction first. For a 200 by 200 box and a 4000 by 3000 JPEG, 1/8 gives
    // 500 by 375, whose height is under 400; 1/4 gives 1000 by 750 and is taken.
    for (int k : {8, 4, 2}) {
      const QSize reducido(r.original.width() / k, r.original.height() / k);
      if (reducido.width() >= 2 * mayor.width() && reducido.height() >= 2 * mayor.height()) {
        lector.setScaledSize(reducido);
        break;
      }
    }
  }
  r.imagen = lector.read();
  // After a reduced decode the size from the file's header must stand, as the picture in memory is
  // smaller. Otherwise the decoded size is used, which also covers files whose header gives none.
  if (!r.original.isValid() || lector.scaledSize().isEmpty()) r.original = r.imagen.size();
  return r;
}

void haceThumb(const ImagenLeida& leida, const QString& carpeta, const QString& subcarpeta, const QString& codigo,
               int anchoMaximo, int altoMaximo) {
  const QImage& imagen = leida.imagen;
  // A picture that could not be read, or a box side of zero or less, produces no thumbnail and no
  // message.
  if (imagen.isNull() || anchoMaximo <= 0 || altoMaximo <= 0) return;
  float w = 0, h = 0;
  AjustaProporcional(float(leida.original.width()), float(leida.original.height()), float(anchoMaximo),
                     float(altoMaximo), w, h);
  // Halves to the even pixel (the default rounding mode).
  const int ancho = std::max(1, int(std::nearbyint(w)));
  // A 2000 by 3 picture in a 100 by 100 box comes to a height of 0.15, which rounds to 0; the
  // floor of 1 keeps a line of it.
  const int alto = std::max(1, int(std::nearbyint(h)));
  const QImage thumb =
      ImagenDesdeBitmap(imagen.scaled(ancho, alto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  const QString archivo = programa() + carpeta + subcarpeta + QLatin1Char('\\') + codigo + QStringLiteral(".bmp");
  thumb.save(RutaEnDisco(archivo), "BMP");
}

// Compares the target as named, then as a full path with the slashes made alike. Without exacto,
// case and outer blanks are ignored too, so "C:\db\Fotos\a1.JPG" matches "c:/db/fotos/A1.jpg". A
// match keeps copia from copying a file onto itself.
bool esElMismo(const QString& origen, const QString& destino, bool exacto) {
  if (origen == destino) return true;
  if (exacto) return conBarras(programa() + destino) == conBarras(origen);
  return conBarras(programa() + destino).trimmed().toUpper() == conBarras(origen).trimmed().toUpper();
}

}  // namespace

bool GeneraThumbsArticulo(const QString& carpeta, const QString& origen, const QString& codigo, int16_t numero,
                          QString& destino, bool jpg) {
  QString dir, nombre, extension;
  helper::utiles().SeparaRuta(origen.trimmed(), dir, nombre, extension);
  // Only the target's name takes this extension; nothing here re-encodes the picture, and
  // leeImagen goes by content.
  if (jpg) extension = QStringLiteral("jpg");
  destino = nombreImagen(carpeta, codigo, numero, extension);
  const bool mismo = esElMismo(origen, destino, false);
  // The folders must exist before the copy and the thumbnail saves, which write into them.
  creaCarpetas(carpeta, {QStringLiteral("thumbs0"), QStringLiteral("thumbs1"), QStringLiteral("thumbs2"),
                         QStringLiteral("thumbs3"), QStringLiteral("thumbs4")});
  if (!copia(origen, destino, codigo, mismo)) return false;
  // Read once: every box is made from the same picture.
  QSize mayor(0, 0);
  // Width and height grow separately: boxes of 100 by 300 and 200 by 150 give 200 by 300, so the
  // one decoded picture is large enough for each box.
  for (const CajaThumb& caja : kCajasThumbs) mayor = mayor.expandedTo(QSize(caja.ancho, caja.alto));
  const ImagenLeida imagen = leeImagen(programa() + destino, mayor);
  for (const CajaThumb& caja : kCajasThumbs)
    haceThumb(imagen, carpeta, QString::fromLatin1(caja.carpeta), codigo, caja.ancho, caja.alto);
  return true;
}

// Makes a single thumbnail in the caller's box. Unlike GeneraThumbsArticulo it keeps the source's
// extension, respects case when comparing paths, and decodes at full size because it passes no
// largest box.
bool GeneraThumbMedida(const QString& carpeta, const QString& origen, const QString& codigo, int16_t numero,
                       QString& destino, int16_t anchoMaximo, int16_t altoMaximo) {
  QString dir, nombre, extension;
  helper::utiles().SeparaRuta(origen.trimmed(), dir, nombre, extension);
  destino = nombreImagen(carpeta, codigo, numero, extension);
  const bool mismo = esElMismo(origen, destino, true);
  creaCarpetas(carpeta, {QString::fromLatin1(kCarpetaThumbMedida)});
  if (!copia(origen, destino, codigo, mismo)) return false;
  haceThumb(leeImagen(programa() + destino), carpeta, QString::fromLatin1(kCarpetaThumbMedida), codigo, anchoMaximo,
            altoMaximo);
  return true;
}

void BorraImagenArticulo(const QString& carpeta, const QString& codigo, int16_t numero) {
  // A separator in the code could point the deletions at another folder.
  if (!codigoSeguro(codigo)) return;
  QString base = carpeta + codigo.trimmed();
  if (numero != 0) base += QLatin1Char('_') + QString::number(numero);
  // The dot is added before the path is resolved, so each extension can be appended directly to
  // the result.
  base = RutaImagenAbsoluta(base + QLatin1Char('.'));
  for (const QString& ext : kExtensiones)
    if (ExisteArchivo(base + ext)) QFile::remove(RutaEnDisco(base + ext));
  // Thumbnail names carry the code without the number, so deleting any numbered picture removes
  // the code's thumbnails too.
  for (const char* sub : {"thumbs4", "thumbs3", "thumbs2", "thumbs1", "thumbs0"}) {
    const QString thumb = RutaImagenAbsoluta(carpeta + QString::fromLatin1(sub) + QLatin1Char('\\') +
                                             codigo.trimmed() + QStringLiteral(".bmp"));
    if (ExisteArchivo(thumb)) QFile::remove(RutaEnDisco(thumb));
  }
}

QString RutaImagenAbsoluta(const QString& ruta) { return RutaAbsolutaBajo(ruta, rt::databaseFolder()); }

// Keeps a known extension and turns the other dots into underscores: "a.b.jpg" gives "a_b.jpg",
// and "a.b" gives "a_b".
QString NombreArchivoImagen(const QString& texto) {
  QString stem = texto;
  QString extension;
  if (texto.endsWith(QLatin1String(".jpeg"))) {
    stem.chop(5);
    extension = QStringLiteral(".jpeg");
  } else {
    for (const char* e : {".bmp", ".jpg", ".png", ".gif"}) {
      if (texto.endsWith(QLatin1String(e))) {
        stem.chop(4);
        extension = QString::fromLatin1(e);
        break;
      }
    }
  }
  stem.replace(QLatin1Char('.'), QLatin1Char('_'));
  return stem + extension;
}

// Fitting 400 by 300 into 100 by 50 first cuts the width, giving 100 by 75, then the height,
// giving 66.67 by 50. A picture that already fits leaves the loop at once with its size unchanged.
void AjustaProporcional(float ancho, float alto, float anchoMaximo, float altoMaximo, float& anchoAjustado,
                        float& altoAjustado) {
  float w = ancho, h = alto;
  // Each step brings one side to its limit; two steps at most, a few more allowed for rounding.
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    const bool anchoExcede = w > anchoMaximo;
    const bool altoExcede = h > altoMaximo;
    if (!anchoExcede && !altoExcede) break;
    const bool porAlto = anchoExcede && altoExcede ? w < h : altoExcede;
    if (porAlto) ReduceProporcional(h, w, h - altoMaximo);
    else ReduceProporcional(w, h, w - anchoMaximo);
  }
  anchoAjustado = w;
  altoAjustado = h;
}

void ReduceProporcional(float& a, float& b, float paso) {
  // The ratio has to be taken before a changes. With a 400, b 300 and a step of 300 it is 75, so a
  // becomes 100 and b 75; an a of zero gives ratio 0 and so b 0.
  const float razon = a > 0 ? b * 100.0f / a : 0.0f;
  a = a - paso;
  b = a * razon / 100.0f;
}

QRectF UbicacionImagen(float ancho, float alto, float anchoCaja, float altoCaja) {
  float w = 0, h = 0;
  AjustaProporcional(ancho, alto, anchoCaja, altoCaja, w, h);
  // The space left over is split evenly: 66.67 by 50 in a box of 100 by 50 starts at left 16.67,
  // top 0.
  return QRectF((anchoCaja - w) / 2.0f, (altoCaja - h) / 2.0f, w, h);
}

void Escalar_Imagen(const QImage& Img1, QLabel* Destino) {
  if (Img1.isNull() || !Destino) return;
  const QSize caja = Destino->size();
  const auto twips = [](int px) { return static_cast<float>(rt::pixelsToTwips(px)); };
  const auto pixeles = [](double tw) { return rt::twipsToPixels(tw); };
  // The picture's own size at the screen's resolution, in whole hundredths of a millimetre and
  // then in twips, as the box converts it.
  const auto himetrico = [](int px) { return std::round(px * 2540.0 / rt::logicalDpi()); };
  const float ancho = static_cast<float>(himetrico(Img1.width()) * rt::kTwipsPerInch / 2540.0);
  const float alto = static_cast<float>(himetrico(Img1.height()) * rt::kTwipsPerInch / 2540.0);
  const QRectF r = UbicacionImagen(ancho, alto, twips(caja.width()), twips(caja.height()));
  const QRect destino(pixeles(r.left()), pixeles(r.top()), pixeles(r.width()), pixeles(r.height()));
  // Painting the same picture at the same place again changes nothing on screen.
  const QString clave = QStringLiteral("%1:%2,%3,%4,%5:%6x%7")
                            .arg(Img1.cacheKey())
                            .arg(destino.x())
                            .arg(destino.y())
                            .arg(destino.width())
                            .arg(destino.height())
                            .arg(caja.width())
                            .arg(caja.height());
  // The pixmap is checked as well, because a label cleared elsewhere keeps its property while
  // showing nothing.
  if (Destino->property("ventas_pintado").toString() == clave && !Destino->pixmap().isNull()) return;
  Destino->clear();
  // A label without area gets a 1 by 1 canvas; a null pixmap would not pass the repeat check above
  // on the next call.
  QPixmap lienzo(caja.isEmpty() ? QSize(1, 1) : caja);
  lienzo.fill(Destino->palette().color(QPalette::Window));
  if (!destino.isEmpty()) {
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(destino, Img1);
  }
  Destino->setPixmap(lienzo);
  Destino->setProperty("ventas_pintado", clave);
}

QImage ImagenDesdeBitmap(const QImage& bitmap) {
  if (bitmap.isNull()) return QImage();
  // Three 8-bit channels and no alpha, whatever format the scaling produced.
  return bitmap.convertToFormat(QImage::Format_RGB888);
}

bool ExisteCarpeta(const QString& ruta) { return QFileInfo(RutaEnDisco(ruta)).isDir(); }

bool CreaCarpeta(const QString& ruta) {
  QString r = conBarras(ruta);
  while (r.size() > 1 && r.endsWith(QLatin1Char('/'))) r.chop(1);
  // Trailing slashes are gone by now; with one left, fileName would be empty and there would be
  // nothing to create.
  const QFileInfo fi(r);
  const QString padre = RutaEnDisco(fi.path());
  // Makes the last level only, and gives false when the parent is missing or the folder already
  // exists, so callers test with ExisteCarpeta first.
  return QDir(padre).mkdir(fi.fileName());
}

}  // namespace common
