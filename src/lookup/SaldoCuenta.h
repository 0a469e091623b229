#pragma once
// ObtieneSaldoCuenta: a customer account's current balance, in total or for one seller (positive:
// owed by the customer). Where it comes from depends on the workstation: with a point-of-sale
// server (EstadoLookup::gUsaServidorTPV) and its connection gDBRemoto open, that server's account
// views; with the connection closed, the local running balance MA_CUENTAS_SALDOS; without a
// server, the account views of the own database. The final-consumer account (setting
// "CuentaConsunmidorFinal") is 0 without reading any balance.
//
// Only the empty text means no seller (blanks select the seller rows). A missing row or a null
// sum counts 0; a failed query is reported by the data layer and anything else reaches the
// caller.

#include "platform/runtime/Money.h"

#include <QString>

namespace lookup {

rt::Money ObtieneSaldoCuenta(const QString& Cuenta, const QString& IdVendedor);

}  // namespace lookup
