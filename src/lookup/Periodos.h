#pragma once
// The fiscal period of a date and an operator's right to an accounting account.

#include <QString>
#include <cstdint>

namespace lookup {

// The Periodo of the MV_EJERCICIOS row whose [FECHA DESDE] and [FECHA HASTA] hold the date (both
// bounds included); 0 when none does. `Fecha` is a date as text ("DD/MM/YYYY"); it reaches the
// SQL as a date literal. A date that cannot be read or a null period raise to the caller.
int16_t ObtienePeriodo(const QString& Fecha);

// Whether the operator's group may use the account: always with the account lock off
// ("SS_BloqueoActivo"), for an operator with a blank group, for an account listed for the group
// in MA_CUENTAS_USUARIOS or listed for no group at all. When the operator's group cannot be read
// (the failure answered Ignore or Abort, or no connection) or the search for the account's rows
// fails, the account is refused.
bool CuentaHabilitadaUsuario(const QString& Usuario, const QString& Cuenta);

}  // namespace lookup
