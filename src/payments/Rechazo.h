#pragma once
// The refusal of a value by the totals window's checks: the message box and ErrorValidacion,
// then the check ends.

#include "payments/EstadoTotales.h"

#include <QString>

namespace payments {

// Thrown by rechazaValor; CampoValida catches it.
struct Rechazo {};

// Shows `mensaje` (critical, "Aviso al operador!!"), sets ErrorValidacion and ends the check.
[[noreturn]] void rechazaValor(EstadoTotales& s, const QString& mensaje);

}  // namespace payments
