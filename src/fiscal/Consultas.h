#pragma once
// The controller's generation and date, in the form the set-up, the recovery loop and the
// print need them; the full queries (date, point of sale, next number) replace this file.

#include <QString>

namespace fiscal {

// True when the loaded record's model, trimmed, is "HASAR SMH/PT-250F" (any case). Reads only
// the loaded record.
bool EsImpresoraNuevaGeneracion();
// The controller's date as yymmdd; empty when it does not answer. Without controller work
// (gSinControladorFiscal) or in test mode, the workstation's date.
QString ObtieneFechaFiscal();

}  // namespace fiscal
