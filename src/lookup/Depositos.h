#pragma once
// The deposit a new voucher proposes for an operator, and whether a deposit belongs to a
// business unit. Both only read; database errors are handled by the data layer.

#include <QString>

namespace lookup {

// The operator's business unit (TA_USUARIOS.UNEGOCIO, else the setting "UNEGOCIO") with an
// associated deposit gives that deposit (or, with DepositoDiferencias, its deposit for
// differences, together with MotivoDiferencias and BloqueaDiferencias). Otherwise the unit's
// deposits are walked in IDDEPOSITO order: the distribution centre ("DEPOSITO_CENTRODISTRIBUCION")
// or the operator's own deposit ends the walk, whichever comes first; the default deposit
// ("DepositoDefault") replaces the result when the walk met it first and did not stop at the
// distribution centre. Nothing found gives the operator's own deposit.
QString ObtieneDepositoDefault(const QString& Usuario, bool DepositoDiferencias, QString& MotivoDiferencias,
                               bool& BloqueaDiferencias);
// The same deposit, for callers that want neither the deposit for differences nor its motive.
QString ObtieneDepositoDefault(const QString& Usuario);

// True when the deposit exists and belongs to no business unit or to `Unegocio` (trimmed, any
// letter case).
bool DepositoPerteneceUnegocio(const QString& Unegocio, const QString& Deposito);

}  // namespace lookup
