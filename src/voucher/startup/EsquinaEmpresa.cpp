// The company corner's arithmetic: a picture fitted into its box and centred, and the corner's
// places from the company name's left edge.
#include "voucher/startup/EsquinaEmpresa.h"

#include "common/Rt_ImgThumbs.h"

namespace voucher {

namespace {

// Enough for any real picture; only a size that is no number could take more.
constexpr int kPasosAjuste = 64;

}  // namespace

void AjustaMedidas(float ancho, float alto, float anchoCaja, float altoCaja, float& anchoAjustado, float& altoAjustado) {
  for (int i = 0; i < kPasosAjuste; ++i) {
    if (ancho <= anchoCaja && alto <= altoCaja) break;
    if (ancho <= anchoCaja || (ancho > anchoCaja && alto > altoCaja && ancho < alto))
      common::ReduceProporcional(alto, ancho, alto - altoCaja);
    else
      common::ReduceProporcional(ancho, alto, ancho - anchoCaja);
  }
  anchoAjustado = ancho;
  altoAjustado = alto;
}

QRectF UbicacionImagen(float ancho, float alto, float anchoCaja, float altoCaja) {
  float w = 0, h = 0;
  AjustaMedidas(ancho, alto, anchoCaja, altoCaja, w, h);
  return QRectF((anchoCaja - w) / 2.0f, (altoCaja - h) / 2.0f, w, h);
}

DisposicionEmpresa DisponeEmpresa(float izquierda, float anchoForm) {
  DisposicionEmpresa d;
  const float ancho = anchoForm - izquierda;
  for (int i = 0; i < 3; ++i) d.Etiquetas[i] = QRectF(izquierda, kTopEmpresa[i], ancho, kAltoEmpresa[i]);
  d.Imagen = QRectF(izquierda, kTopEmpresa[0], ancho - kMargenImagenEmpresa, kAltoImagenEmpresa);
  return d;
}

}  // namespace voucher
