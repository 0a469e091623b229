#pragma once
// The column/value builders of the save routines and the small SQL text helpers around them.
//
// A routine adds the pairs of one row to the shared list ParesSQL() (the first pair with the
// reset flag), then ArmaSentencia turns the list into an INSERT or UPDATE and appends it to the
// routine's statement list, which GActualizarDatoScript (Scripts.h) runs in one transaction.
// Values always enter the text as literals of DB_Dll::SQLValue: a text keeps its apostrophes,
// doubled inside the literal ("O'Brien" is stored as typed).
//
// Failures are raised to the caller (its own error trap handles them), except ArmaCondicion,
// which turns any failure into "1=1".

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace db {
class Recordset;
}

namespace common {

// One column and its value, already written as an SQL literal.
struct ParSQL {
  QString Campo;
  QString Valor;
};
using ListaParesSQL = QList<ParSQL>;

// The one shared pair list (index 0 first).
ListaParesSQL& ParesSQL();

// The technicians master program of the family, the one program that writes the picture column
// "RutaImagen" as "Fotografia". The sales program never does.
inline constexpr char kProgramaTecnicos[] = "V_MA_TECNICOS";

// Adds one pair to ParesSQL(). With `Reinicia` the list becomes this one pair. `Tipo` is the
// literal kind of SQLValue: "@" number, "'" text, anything else the value as it stands. A value
// reading "NULL" in any case gives the unquoted literal Null. For the kinds that are not text
// every apostrophe is dropped from the value (also in the caller's variable): such a value is a
// number or an SQL fragment and a stray quote must not open a literal in it.
void AgregaValorSQL(const QString& Campo, QString& Valor, const QString& Tipo, bool Reinicia);
void AgregaValorSQL(const QString& Campo, const QString& Valor, const QString& Tipo, bool Reinicia);

// Adds one pair choosing the literal from the type of the recordset's field of that column:
// texts fitted (under 30 characters, AjustaCodigo) or trimmed, blank texts Null; numbers and
// amounts as numbers; Booleans '1' / '0'; dates as a date literal, an invalid date Null; anything
// else quoted. "[" and "]" are removed from the column name (also in the caller's variable).
void AgregaCampoSQL(db::Recordset& rs, QString& Campo, const QString& Valor, bool Reinicia);

// Builds "UPDATE t SET a = x,b = y <condition>" (the condition gets " WHERE " in front, also in
// the caller's variable, when it holds no WHERE) or "INSERT INTO t (a,b) VALUES (x,y)" from the
// pairs, appends it to `Sentencias` followed by one empty entry, and unless `Conserva` leaves the
// pair list as one empty pair.
void ArmaSentencia(ListaParesSQL& Pares, QStringList& Sentencias, const QString& Tabla, bool Actualiza,
                   QString& Condicion, bool Conserva = false);
void ArmaSentencia(ListaParesSQL& Pares, QStringList& Sentencias, const QString& Tabla, bool Actualiza,
                   const QString& Condicion = QString(), bool Conserva = false);

// Appends "(a,b) VALUES (x,y)" to `Texto`; with `Limpia` the pair list is emptied afterwards
// (the next pair must then be added with the reset flag).
void ArmaInsert(QString& Texto, ListaParesSQL& Pares, bool Limpia);

// Campo + Operador + literal of each value, joined by `Conector`; `Comilla` "@" writes the values
// as numbers, anything else as quoted texts (SQLValue). With `OmiteVacios` the blank values after
// the first are left out; with `IncluyeNulos` the condition ends with Conector + Campo +
// " is null ". No values, or any failure: "1=1".
QString ArmaCondicion(const QString& Campo, const QString& Operador, const QStringList& Valores,
                      const QString& Conector, const QString& Comilla, bool IncluyeNulos, bool OmiteVacios);

// Index of the first element from `Inicio` on equal to `Texto` without regard to case, or -1.
// A start outside the array raises 9 (subscript out of range).
int16_t BuscaEnArreglo(const QStringList& Arreglo, const QString& Texto, int Inicio);

bool TieneComilla(const QString& Texto);

// On an Oracle connection (the provider of gDB().gConnString is Oracle's): the single word
// "LEN" becomes "LENGTH" and "SELECT TOP n * ..." becomes "SELECT * ... WHERE ROWNUM <= n".
// Anything else, and every text on other connections, comes back unchanged.
QString AdaptaSQLOracle(const QString& SentenciaSQL);

// The value written after `Clave` (found without regard to case) up to the next `Terminador`,
// every "=" removed, trimmed; empty when the key or its terminator is missing.
QString ObtieneValorParametro(const QString& Texto, const QString& Clave, const QString& Terminador);

// The item at `Posicion` (from 1) of the text split at `Separador` (without regard to case),
// trimmed; empty below 1 or past the last item.
QString ObtieneToken(const QString& Texto, int32_t Posicion, const QString& Separador);

}  // namespace common
