#pragma once
// Account and task lookups by a code the operator typed; none opens a window.
//
// ExisteCliPro and ExisteCuenta open their queries in the caller's recordset and hand it back
// on the row found (callers read the credit limit, VAT condition, price list... from it);
// SoloLectura opens forward-only and read-only, otherwise dynamic and optimistic. Codes reach the
// SQL only as text literals. ExisteCliPro, ExisteCuenta and PuedeModificarImporte run their
// statements under the common error protocol (ManejaError with the routine's name: Retry repeats
// the statement, Ignore goes on, anything else leaves with the result reached);
// ExisteNumeroDocumento traps nothing.

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>

namespace lookup {

// A customer or supplier account by code, else by optional code (which is then replaced by the
// account's code), in `Tabla`; with Sucursal 1 or more, only the customer branch in
// MA_CUENTASSUC. "MA_CUENTASSUC" with no branch searches MA_CUENTAS. A ledger account under the
// customers' heading ("TituloClientes") looked up on "vt_clientes" is marked as a customer
// (TIPOVISTA "CL") on the way, for good.
bool ExisteCliPro(const QString& Tabla, QString& Codigo, db::Recordset& Rs, bool SoloLectura, int32_t Sucursal);

// Any account of MA_CUENTAS by code or optional code (the one PorCodigoOpcional names first);
// found by optional code in the second try, PorCodigoOpcional becomes true. Codigo becomes the
// account's code when found by optional code.
bool ExisteCuenta(QString& Codigo, db::Recordset& Rs, bool SoloLectura, bool& PorCodigoOpcional);

// The code of the first customer (EsCliente) or supplier whose NUMERO_DOCUMENTO matches the
// number in any usual layout (as typed, without separators, then 2-8-1 joined by "-", "/", "\",
// "." or a blank); empty when none. When neither the number as typed nor stripped matched,
// NumeroDocumento is left stripped.
QString ExisteNumeroDocumento(QString& NumeroDocumento, bool EsCliente);

// Whether the task lets the operator change a task line's amount (its modificavalor); false for
// an unknown task and, through the error protocol, for a null flag.
bool PuedeModificarImporte(const QString& IdTarea);

}  // namespace lookup
