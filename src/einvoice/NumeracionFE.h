#pragma once
// The numbering of the electronic points of sale kept in step with the tax authority: for every
// point of sale the settings name, the last number authorised per code and letter, plus one, into
// its book of V_TA_CPTE and TA_COMPROBANTES. It runs as the check mode of a road (after its
// login, connection and server check, before its exit step), so it shares the road's progress
// window and error path.
//
// Two things beyond the plain rewrite:
// - The X letter is not numbered by the authority: an existing book keeps its X numbers (only a
//   created book starts X at 1), so the next X voucher does not take a used number.
// - A numbering row that cannot be written is a failure of the check: "* ERROR: " and the
//   database's message in the progress log, a row in the error log, and the result failed.
//
// The rows are written one statement at a time on the main connection; every caller runs it
// with no transaction open (the save's correction runs after its rollback), so they stay.

#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"
#include "platform/runtime/Value.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace einvoice {

// One last-number query on the road's connected component: the authority's voucher code and the
// point of sale; null when the service gives none.
using UltimoAutorizado = std::function<rt::Value(int16_t tipoCbte, const QString& sucursal)>;

// The check of every point of sale the settings name ("PV_eFacturaCredito" with the MiPyME
// codes, then "PV_EFACTURA" to "PV_EFACTURA4"), asking `ultimo`; `unidad` the business unit the
// created rows get. Both roads run it in their check mode.
void VerificaPuntosDeVenta(clsCpteElect& c, const QString& unidad, ResCpteEleC& r, const UltimoAutorizado& ultimo);

// The book of `TC` ("FC", "NC", "ND", "CBCT" or "CBFP") for point of sale `Sucursal`, found by
// its A_SUC_DEFAULT or created (book = highest + 1, 0 for a code without one), given the last
// numbers per letter (empty: 0); `SoloCrear` never changes an existing book. False when a
// statement failed (each failure logged as said above).
bool ActualizaNumeracionTalonario(QString TC, QString Sucursal, QString Unegocio, QString UltimoA, QString UltimoB,
                                  QString UltimoC, QString UltimoM, QString UltimoX, bool SoloCrear);

}  // namespace einvoice
