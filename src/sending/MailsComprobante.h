#pragma once
// The recipients of a saved voucher: the addresses of the account's contacts that take that kind
// of document (payment orders and receipts, work orders, purchase orders, or any other), or the
// account's own address when none does; joined by ";" without a final one.

#include <QString>

namespace sending {

QString ObtieneMailsComprobante(const QString& TC, const QString& Cuenta);

}  // namespace sending
