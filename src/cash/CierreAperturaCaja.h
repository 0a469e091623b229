#pragma once
// The cash box's day record: one row of V_MV_CIERRECAJA per box and operating date, opened
// (created) for the date, looked up by box and date, and closed with the day's nine totals, the
// counted cash, the opening and closing change and the cash difference.
//
// The box code is fitted to width 4 before any statement; the date is "DD/MM/YYYY" text and
// reaches SQL as a date literal. There is no transaction: each statement stands by itself and
// a failed one shows its first error (OK only) and the routine goes on.
//
// A new id is the table's highest plus one, read without a lock: when two boxes open at once
// the second insert meets the first one's id (native 2627) and takes the next id, up to five
// tries, so no box is left without its record or closes under another box's number.
//
// The counted cash and the opening change come into the row from outside this system; the
// closing only reads them (an empty value counts as 0).

#include "platform/runtime/Money.h"

#include <QString>
#include <cstdint>

namespace cash {

struct TotalesCaja {
  rt::Money TotalVenta, TotalProforma, TotalCob, TotalCobP, TotalGastos, TotalTarjetas, TotalEfectivo, DifCaja,
      TotalEfectivoInformado, TotalOtros, CambioInicial, CambioFinal, TotalOtrosIngresos;
};

// The IdCierre of the box's row for the date, 0 without one; the run's current closing id
// takes it.
int32_t ObtieneIdCierre(QString& IdCaja, QString& Fecha);
// Creates the box's row for the date when it has none; IdCierre receives the new id, or the
// current closing id when a row existed. Failures go to the common error routine as
// "VerificaApertura".
void VerificaApertura(QString& IdCaja, QString& Fecha, int32_t& IdCierre);
// Closes the box's row: the closing date and operator, then the totals. Without a row nothing
// is written and IdCierre keeps its value.
void CierraCaja(QString& IdCaja, QString& Fecha, int32_t& IdCierre);
// The day's totals; writes nothing. The fitted box code goes back into IdCaja.
void CalculaTotalesCaja(QString& IdCaja, QString& Fecha, TotalesCaja& Totales);
// The counted cash of the box's row; with an empty box code, the sum over the date's rows.
rt::Money ObtieneEfectivoInformado(QString& IdCaja, QString& Fecha);
// The opening change of the box's row; with an empty box code, the first row of the date.
rt::Money ObtieneCambioInicial(QString& IdCaja, QString& Fecha);

// The date literal of a "DD/MM/YYYY" text (raises a type mismatch on any other text).
QString LiteralFecha(const QString& Fecha);

}  // namespace cash
