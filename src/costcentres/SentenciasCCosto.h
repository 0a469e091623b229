#pragma once
// The two texts the cost centres speak: the save's entry-line INSERTs, read back column by
// column, and the one INSERT of a MV_ASIENTOSCCOSTO row.
//
// The reader takes the column list up to its ")" and cuts the values at the commas that stand
// outside single quotes, so a concept holding a comma keeps its place and the last column is
// found like any other. Both the distribution (ClsCCosto) and the reconciliation guard read the
// list through it; statements without a column list holding "CUENTA", without "VALUES" or whose
// values do not open with "('" are not read.
//
// The row writer puts texts between quotes through the literal builder (quotes doubled) and
// amounts through SQLValue "@". The entry number and the sequence stand bare: they must be whole
// numbers, or the placeholders "@@@@9999" and "@@@@8888" a later step replaces; anything else
// raises a type mismatch rather than reach the statement.

#include "platform/runtime/Value.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace costcentres {

inline constexpr char kMarcaAsiento[] = "@@@@9999";
inline constexpr char kMarcaSecuencia[] = "@@@@8888";

struct InsertLeido {
  QStringList Columnas;  // trimmed names, in order
  QStringList Valores;   // trimmed pieces, quotes kept
  // 0-based position of the column, compared without regard to case; -1 when absent.
  int Posicion(const QString& columna) const;
  // The column's value: its quotes taken off (a doubled quote read as one), trimmed; empty when
  // the column or its value is missing.
  QString Texto(const QString& columna) const;
  // The bare piece as written (a number, NULL, or the quoted text with its quotes).
  QString Pieza(const QString& columna) const;
};

// Reads `Sentencia` when it holds `Marca` (without regard to case): "MV_ASIENTOS" for the
// distribution, "INSERT INTO MV_ASIENTOS" for the guard. False when it is not an entry-line
// insert as described above.
bool LeeInsert(const QString& Sentencia, const QString& Marca, InsertLeido& Leido);

// A date as the statements write it: "DD/MM/YYYY" (read day/month/year) or the literal form
// "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS", "YYYYMMDD"; an invalid date for anything else.
QDate LeeFechaSentencia(const QString& Texto);

struct FilaCCosto {
  QString Periodo, NumeroAsiento, DebeHaber, TipoReg, Moneda, Fecha, Cuenta, Secuencia, CCosto;
  rt::Value Porcentaje, Importe;
};

// "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,
// MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES (...)", MES_OPERATIVO the
// month of Fecha (an unreadable date raises a type mismatch), CCosto trimmed. The date goes in
// as the date literal of the day it names, so a server with another date order reads the same
// day.
QString InsertCCosto(const FilaCCosto& Fila);

}  // namespace costcentres
