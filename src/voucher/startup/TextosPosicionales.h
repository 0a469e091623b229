#pragma once
// The fixed-position texts of the start-up: the supplier-debit batch list of the work mode, the
// applied voucher of "CPTE_AP:" / "@CPTE_AP:" and the items of the program's own command line
// that run up to "|". Pure functions: positions count from 1, a text shorter than a field gives
// the part it holds (empty past its end).

#include <QString>

namespace voucher {

// One item of the batch list (32 characters: type 1-4, branch 5-8, number 9-16, letter 17,
// account 18-32), each field trimmed.
struct ItemLoteND {
  QString TC;
  QString Sucursal;
  QString Numero;
  QString Letra;
  QString Cuenta;
  // Branch, number and letter run together.
  QString Comprobante() const { return Sucursal + Numero + Letra; }
};

inline constexpr int kLargoItemLoteND = 32;

// The batch list of a work mode: the mode with every "DebitosProveedores" removed.
QString ListaLoteND(const QString& modo, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
// The item at the head of the list.
ItemLoteND PrimerItemLoteND(const QString& lista);
// What is left after the head item: the list from position 33 on, trimmed.
QString RestoLoteND(const QString& lista);

// The value of "CPTE_AP:" / "@CPTE_AP:" by position: branch 1-4, number 5-12, letter 13, the
// voucher type from 14 to the end (untrimmed).
struct CpteAplicado {
  QString Sucursal;
  QString Numero;
  QString Letra;
  QString TC;
};
CpteAplicado DivideCpteAplicado(const QString& valor);

// The text of `linea` from just after `item` (its name with its ":" or "="), up to the next "|"
// after it, without regard to case. Raises 5 with a message naming `nombre` when `linea` holds
// `nombre` but not `item`, or no "|" follows. `presente` tells whether `nombre` is there at all
// (nothing raised, empty result when not).
QString ValorHastaBarra(const QString& linea, const QString& nombre, const QString& item, bool* presente = nullptr);

// ---- Voucher keys written after a "|" of the work mode ----
struct ClaveModo {
  QString Sucursal;
  QString Numero;
  QString Letra;
  QString Resto;  // the delivery run of a delivery note from an order; empty otherwise
  // Branch, number and letter run together.
  QString Comprobante() const { return Sucursal + Numero + Letra; }
};
// What follows the first "|" of the work mode; empty without one.
QString TextoTrasBarra(const QString& modo);
// A reception key: branch 1-4, number 6-13, letter 15 (5 and 14 separate them).
ClaveModo DivideClaveRecepcion(const QString& clave);
// An order key: branch 1-4, number 5-12, letter 13; the rest is not read.
ClaveModo DivideClavePedido(const QString& clave);
// The order and run of a delivery note from an order, counted from the third character after
// the work mode's first "|": branch 1-4, number 5-12, letter 13, the run from 14 on.
ClaveModo DivideClaveRemitoPedido(const QString& modo);

}  // namespace voucher
