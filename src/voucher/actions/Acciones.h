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

  // ---- Checks the save asks for (actions/ServiciosGrabacion.cpp); least forms until the
  // save's last checks land: both let the voucher be saved ----
  // False refuses the save with the message to show.
  virtual void ValidacionesPrevias(QString& Mensaje, bool& Resultado);
  // False refuses the save; it sets HuboError and informs the operator itself.
  virtual void ValidaCondCpraFinal(const QString& TC, const QString& CondicionVenta, bool& HuboError, bool& Resultado);
};

}  // namespace voucher
