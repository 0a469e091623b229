#pragma once
// The payment means shared by the totals window and its dialogs: the layout of the payment
// grid, the payment accounts an operator may pick and use, and the plain rules the window's
// payment entry and checks are made of.

#include "platform/runtime/Money.h"

#include <QString>

class QWidget;

namespace ui {
class FlexGrid;
}

namespace payments {

// Empties `grilla` and lays out the payment line: 18 columns, widths from the text width of
// samples of X in `formulario`'s font. Failures go to the common error dialog under
// "InicializaGridsMP NroErr% = " and the step.
void InicializaGridsMP(ui::FlexGrid& grilla, const QWidget& formulario);

// The optional code of the payment account the operator picks from a list, or "".
QString ConsultaCuentasMedioPago();
// Whether the logged-in operator may use the account of optional code `Codigo`; `Codigo`
// becomes the account's CODIGO (empty when there is none). An operator with no row in
// MA_CUENTAS_USUARIOS may use every account; a failed read allows none.
bool ValidaCuentaMedioPago(QString& Codigo);

// What is still to pay (> 0) or the change to give back (< 0). The discount typed in the
// totals frame is already part of the collected amount.
rt::Money SaldoPago(rt::Money debitos, rt::Money recargo, rt::Money cobrado);

// The whole text reads as a number in the regional format (sign, digits, separators).
bool EsNumeroRegional(const QString& texto);
// The number a range test reads: the regional value of a number, else the leading number
// with a point as the decimal separator (0 for a text without one).
double NumeroRango(const QString& texto);

// Whether two cheques are the same: bank, series and number each trimmed, letter case ignored.
bool MismoCheque(const QString& banco1, const QString& serie1, const QString& numero1, const QString& banco2,
                 const QString& serie2, const QString& numero2);

// The clearing times a cheque may have, in hours.
bool ClearingValido(double horas);

}  // namespace payments
