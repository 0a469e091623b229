/*
 * Passes texts to one shared wait window and reads its stop request back.
 */
#include "platform/helper/ClsProgreso.h"

namespace helper {

void ClsProgreso::Muestra(const QString& titulo, bool cancelable) { ventana_.show(titulo, cancelable); }

void ClsProgreso::Actualiza(bool& Detener, const QString& leyenda, const QString& linea1, const QString& linea2) {
  ventana_.update(leyenda, linea1, linea2);
  // Detener is raised here but not reset, so the caller must start it at false.
  if (ventana_.stopRequested()) Detener = true;
}

void ClsProgreso::Actualiza(const QString& leyenda, const QString& linea1, const QString& linea2) {
  ventana_.update(leyenda, linea1, linea2);
}

void ClsProgreso::Cierra() { ventana_.close(); }

ClsProgreso& progreso() {
  static ClsProgreso instancia;
  return instancia;
}

}  // namespace helper
