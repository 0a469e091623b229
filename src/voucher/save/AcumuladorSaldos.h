#pragma once
// The running balances of a point-of-sale workstation (MA_CUENTAS_SALDOS) as statements of the
// save's batch: one "if exists ... UPDATE ... else insert" per account (empty seller) and per
// account and seller. Plain builders, so that tests read the texts without a window.

#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace voucher {

// The statement that adds Importe to the balance of the account and seller (the empty seller is
// the account's own row), creating the row with it when there is none. Account and seller go as
// text literals, the amount through SQLValue.
QString SentenciaSaldoCuenta(const QString& Cuenta, const QString& Vendedor, rt::Money Importe);

// The statements of one voucher, in their order: account then seller for Signo x Total, and,
// when something was collected, account then seller for minus Cobrado. Vendedor is already
// fitted; an empty one gives no seller statements.
QStringList SentenciasAcumulador(const QString& Cuenta, const QString& Vendedor, int16_t Signo, rt::Money Total,
                                 rt::Money Cobrado);

}  // namespace voucher
