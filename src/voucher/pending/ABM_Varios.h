#pragma once
// Miscellaneous lookups of work orders.

#include <QString>

namespace voucher {

// The latest status code recorded for a work order's task (by its own sequence first, then by
// the task, then by the order itself), latest movement first; empty when none is recorded. Every
// failing query is passed over and the next one asked.
QString ObtieneEstadoTareaOT(const QString& tc, const QString& idcomprobante, const QString& idtarea, int secuencia);

}  // namespace voucher
