#pragma once
// The helper library's wait window over the program's own (ui::WaitWindow): a title, a caption
// and up to two detail lines; with a stop button when asked for, whose press the work reads at
// its next Actualiza.

#include "platform/ui/WaitWindow.h"

#include <QString>

namespace helper {

class ClsProgreso {
 public:
  // Shows the window with `titulo`; `cancelable` offers the stop button.
  void Muestra(const QString& titulo, bool cancelable = false);
  // Sets the texts; `Detener` becomes true once the operator pressed the stop button.
  void Actualiza(bool& Detener, const QString& leyenda, const QString& linea1 = QString(), const QString& linea2 = QString());
  void Actualiza(const QString& leyenda, const QString& linea1 = QString(), const QString& linea2 = QString());
  // Closes the window; harmless when none is shown.
  void Cierra();

  const ui::WaitWindow& ventana() const { return ventana_; }

 private:
  ui::WaitWindow ventana_;
};

// The shared instance, created on first use.
ClsProgreso& progreso();

}  // namespace helper
