#pragma once
// The currency list of the voucher form and the rate of a currency on a date. Currency codes
// "1" to "5" name the columns Moneda1 to Moneda5 of TA_COTIZACION; code 1 is the local currency.

#include "platform/runtime/Money.h"

#include <QString>

class QComboBox;

namespace lookup {

// Shows the box only with the multi-currency setting, and then fills it with the TA_MONEDAS
// descriptions (trimmed, upper case) in CODIGO order, the first one selected. Without the
// setting the box ends hidden and empty and nothing is read. Failures reach the caller.
void CargaMonedas(QComboBox& Combo);

// The rate of `Moneda` (trimmed in place; empty gives 1) on `Fecha` ("DD/MM/YYYY" as the voucher
// shows it, that day at 00:00; empty or blank becomes today's date, written back). A row recorded
// at that very moment applies: code 1 and codes other than 2-5 give 1. Otherwise the latest
// earlier row: codes 1-5 its column, any other 0; no earlier row gives 1. The totals' currency
// conversion reads the rate the same way, so a voucher's rate and its prices agree. Nothing is
// reported: a null rate or a failed read leaves 0.
rt::Money ObtieneCotizacion(QString& Moneda, QString& Fecha);

}  // namespace lookup
