// The company corner's arithmetic: a picture fitted into its box and centred, and the corner's
// places from the company name's left edge.
#include "voucher/startup/EsquinaEmpresa.h"

#include "common/Rt_ImgThumbs.h"

namespace voucher {

void AjustaMedidas(float ancho, float alto, float anchoCaja, float altoCaja, float& anchoAjustado, float& altoAjustado) {
  common::AjustaProporcional(ancho, alto, anchoCaja, altoCaja, anchoAjustado, altoAjustado);
}

QRectF UbicacionImagen(float ancho, float alto, float anchoCaja, float altoCaja) {
  return common::UbicacionImagen(ancho, alto, anchoCaja, altoCaja);
}

DisposicionEmpresa DisponeEmpresa(float izquierda, float anchoForm) {
  DisposicionEmpresa d;
  const float ancho = anchoForm - izquierda;
  for (int i = 0; i < 3; ++i) d.Etiquetas[i] = QRectF(izquierda, kTopEmpresa[i], ancho, kAltoEmpresa[i]);
  d.Imagen = QRectF(izquierda, kTopEmpresa[0], ancho - kMargenImagenEmpresa, kAltoImagenEmpresa);
  return d;
}

}  // namespace voucher
