#pragma once
// The save of one cash movement: a two-line accounting entry (the means-of-payment account
// against the counter-account), the application row "VJ" that links it to an origin voucher,
// and the statement that advances the number series, sent as one batch after
// "BEGIN TRANSACTION" and then committed or rolled back by its error collection. A duplicate
// key (native 2627) is not an error of the save: the caller takes the next number and tries
// again.
//
// The values are the window's boxes as they stand after its whole-form check, so the save runs
// and is tested without widgets. Text literals lose their apostrophes, as the pair builder of
// the entry lines always wrote them; amounts go as numbers with a point.

#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>

namespace cash {

struct DatosMovimiento {
  QString TC, Sucursal, Numero, Letra;
  QString Cuenta;        // means of payment ("Medio de Pago")
  QString CuentaContra;  // counter-account ("Imputacion")
  QString Importe;       // the amount box's text
  QString Fecha;         // dd/mm/yyyy
  QString Concepto;      // as typed
  QString Tipo;          // the text of the movement-kind box
  QString Unegocio;      // the business-unit entry (its first four characters count)
  QString Recepcion;     // origin voucher, 13 characters, or empty
  QString IdCaja;        // the session's cash box
  QString Operador;      // the logged-in operator
};

// "INGRESOS" in any case is an income; any other text an expense.
bool EsIngreso(const QString& Tipo);

// What the save reports to its window.
struct ResultadoMovimiento {
  bool Error = false;       // not saved (a message has been shown)
  bool Duplicado = false;   // the batch met a taken key: try again under a new number
};

// The four statements of the batch, in order: entry line 1, entry line 2, the application row
// (led by a CR) and the number-series text. Empty when an account is missing, after "Faltan
// configurar las cuentas." ("Atención"). Derived values (period, journal, entry number, the
// type's system) are read here; a failure there raises to the caller.
QStringList SentenciasMovimiento(const DatosMovimiento& d);

// The batch text: "BEGIN TRANSACTION" and every statement, each followed by CR LF.
QString LoteMovimiento(const QStringList& sentencias);

// Builds, runs and judges the batch on the main connection, under the helper library's error
// dialog (4 repeats a step, 5 goes on, anything else leaves unsaved).
ResultadoMovimiento GrabaMovimiento(const DatosMovimiento& d);

}  // namespace cash
