#pragma once
// The company corner of the voucher form in twips: the three labels' design places, the logo
// box over them, and how a picture is fitted into a box and centred there. Pure functions in
// single precision, as the form's own arithmetic works.

#include <QRectF>

namespace voucher {

// Design sizes (twips): the picture boxes' height, the labels' tops and heights.
inline constexpr float kAltoImagenEmpresa = 3495;
inline constexpr float kTopEmpresa[3] = {120, 840, 2040};
inline constexpr float kAltoEmpresa[3] = {735, 855, 495};
// The logo box is this much narrower than the company name.
inline constexpr float kMargenImagenEmpresa = 200;

// Fits a picture of `ancho` x `alto` into a box, never enlarging it: reduced to the box's height
// when only the height exceeds it, or both do and the picture is taller than wide; otherwise to
// its width; again until it fits.
void AjustaMedidas(float ancho, float alto, float anchoCaja, float altoCaja, float& anchoAjustado, float& altoAjustado);

// Where the fitted picture is painted inside the box: centred, at its fitted size.
QRectF UbicacionImagen(float ancho, float alto, float anchoCaja, float altoCaja);

// The corner laid out from the company name's left edge and the form's width.
struct DisposicionEmpresa {
  QRectF Etiquetas[3];
  QRectF Imagen;  // ImgEmpre, PicEmpre and the article picture's place
};
DisposicionEmpresa DisponeEmpresa(float izquierda, float anchoForm);

}  // namespace voucher
