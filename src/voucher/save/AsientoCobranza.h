#pragma once
// The collection of a counted sale, in pieces that need no window: one payment line of the
// totals window read from its grid row, and what its payment class makes of it (the account,
// the bank and card values of its entry line, the side, the total it adds to, or the refusal).
// The save's ArmaAsientoCobranza walks the lines with them.

#include "voucher/save/Asiento.h"

#include "platform/runtime/Money.h"

#include <QDate>
#include <QString>

namespace ui {
class FlexGrid;
}

namespace voucher {

// The payment classes, in the order they are tested.
enum class ClasePago { Ninguna, DC, Efectivo, Cheque, Tarjeta, DB };

// What the chart of accounts says of a payment code: its class, the account whose optional code
// it is (trimmed Codigo) and that account's description (untrimmed).
struct CuentaPago {
  ClasePago Clase = ClasePago::Ninguna;
  QString Cuenta;
  QString Descripcion;
};

// One payment line as the grid holds it; the amount already converted.
struct LineaPago {
  QString Codigo;  // trimmed "Cpte"
  QString CodBanco, Serie, Numero, Vencimiento, Clearing;
  QString SocioNro, CuponNro, Cuotas, Autorizacion, Observaciones;
  QString Moneda, Cotizacion;
  rt::Money Importe;
};

// Row `fila` of the payment grid. The amount is read strictly: a cell that is no number raises
// a type mismatch (the save's error routine takes it); a blank one is zero.
LineaPago LeeLineaPago(const ui::FlexGrid& grilla, int fila);

// Which total of the fiscal print a line adds to.
enum class TotalCobro { Ninguno, Efectivo, Cheques, Tarjetas };

// What one payment line makes.
struct PagoClasificado {
  QString Rechazo;      // not empty: the save is refused with it
  LineaAsiento Linea;   // account, side, amount, bank and card values (SucursalCuenta "0")
  bool Asienta = false; // the line is posted
  TotalCobro Total = TotalCobro::Ninguno;
  bool EsTarjeta = false;  // counted as a card line (also when refused)
};

// The class table applied to one line. A credit note posts on "H"; a negative amount takes the
// other side, unsigned. The clearing days and the cheque's due date are read strictly (a text
// that is no number or no date raises); a blank clearing is 0.
PagoClasificado ClasificaPago(const LineaPago& pago, const CuentaPago& cuenta, bool NotaCredito);

// The collection voucher's type for the voucher's type code: "CBFP" for "FP" and "NCFP", else
// "CBCT".
QString TipoCobranza(const QString& TC);

}  // namespace voucher
