#pragma once
// Article pictures: the picture copied into its folder beside the program (named after the
// article code), five thumbnails of fixed boxes in "thumbs0" to "thumbs4" (a sixth box, the
// caller's, in "thumbs5"), their removal, and the proportional fitting the picture frames use.
// Folder and destination texts keep the system's form ("IMAGENES\A1_2.jpg"), which callers
// store; only the file access reads "\" as the separator and finds names without regard to case.

#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>

class QLabel;

namespace common {

struct CajaThumb {
  const char* carpeta;
  int ancho;
  int alto;
};
inline constexpr CajaThumb kCajasThumbs[] = {
    {"thumbs0", 20, 24}, {"thumbs1", 60, 80}, {"thumbs2", 100, 120}, {"thumbs3", 200, 240}, {"thumbs4", 300, 360}};
inline constexpr const char* kCarpetaThumbMedida = "thumbs5";

// Copies `origen` as the article's picture (`numero` 0: no number; `jpg`: named ".jpg", content
// unchanged) and makes the five thumbnails. `destino` gets the picture's path relative to the
// program folder. False only when the copy failed (after telling the operator).
bool GeneraThumbsArticulo(const QString& carpeta, const QString& origen, const QString& codigo, int16_t numero,
                          QString& destino, bool jpg);
// The same with one thumbnail of the caller's box in "thumbs5".
bool GeneraThumbMedida(const QString& carpeta, const QString& origen, const QString& codigo, int16_t numero,
                       QString& destino, int16_t anchoMaximo, int16_t altoMaximo);
// Removes the picture in any of the five picture extensions and the five thumbnails ("thumbs5"
// stays).
void BorraImagenArticulo(const QString& carpeta, const QString& codigo, int16_t numero);

QString RutaImagenAbsoluta(const QString& ruta);
// A file-name stem without dots, but for a picture extension at its end ("A.12" -> "A_12").
QString NombreArchivoImagen(const QString& texto);

// Fits (ancho, alto) into the box without enlarging it.
void AjustaProporcional(float ancho, float alto, float anchoMaximo, float altoMaximo, float& anchoAjustado,
                        float& altoAjustado);
// One shrinking step: `a` less `paso`, `b` scaled with it.
void ReduceProporcional(float& a, float& b, float paso);
// Where a picture of `ancho` x `alto` is painted inside a box (all in twips): fitted, centred.
QRectF UbicacionImagen(float ancho, float alto, float anchoCaja, float altoCaja);
// Paints the whole picture into the box, fitted and centred (the picture windows' one fitting).
// A null picture leaves the box as it was, not even cleared; a box of no size gets nothing
// visible.
void Escalar_Imagen(const QImage& Img1, QLabel* Destino);
// The picture of a bitmap (a null image for none), 24-bit.
QImage ImagenDesdeBitmap(const QImage& bitmap);

bool ExisteCarpeta(const QString& ruta);
// One folder; its parent must exist.
bool CreaCarpeta(const QString& ruta);

}  // namespace common
