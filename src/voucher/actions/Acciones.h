#pragma once
// The voucher form's commands: the action bar's handler (UtilKit1_click, one action text:
// "NUEVO", "GRABAR", "BORRAR", "PLANILLA", "CONSULTAR", "REPORTE", "CERRAR", "CANCELAR") and the
// bar's key method. Only the closing is here so far; each action lands with its routine.

#include "voucher/Subsistema.h"

#include <QString>

#include <cstdint>

namespace voucher {

class Acciones : public Subsistema {
 public:
  using Subsistema::Subsistema;

  virtual void UtilKit1_click(const QString& Accion);
  // The action bar's key method.
  virtual void TeclaBarra(int16_t KeyCode);
};

}  // namespace voucher
